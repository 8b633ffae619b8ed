// The corpus test program. With --rewrite it writes the reference anew from
// the program as it stands and runs no test: the one way the reference changes.
// With --births N ... it prints the lines of the corpus's births of those
// numbers (draws, or below 0 births picked by hand) whole; --review FILE reads
// such lines as the code before a change printed them and prints, birth by
// birth, what the code as it stands gives otherwise, in words
// (tools/corpus_review.py runs both). With --draws FIRST LAST it prints the
// lines of those draws of the corpus's seed whole, with every run. With
// --condition-lines it prints each line of the reading code that holds a
// comparison or a branch, and each condition of the profession tables, as
// "where TAB hash TAB line" (the pick names them in deciders.txt). In the
// measuring build (scripts/cover-build.sh) --measure FILE FIRST LAST LISTED
// measures those draws (the births picked by hand with the first) with every
// run, listing for each goal up to LISTED runs that met it; --measure-runs FILE
// LIST LISTED measures the births and runs a list names, and --measure-corpus
// FILE LISTED the corpus itself (corpus/measure.h). tools/corpus_pick.py reads
// what they write.
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "corpus/corpus.h"
#include "corpus/measure.h"
#include "support/test_runner.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--rewrite") == 0) {
        std::cout << "written " << rewrite_reference() << " (" << corpus_births().size() << " births)\n";
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--condition-lines") == 0) {
        for (const ConditionLine& c : condition_lines()) std::cout << c.where << '\t' << c.hash << '\t' << c.line << '\n';
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--draws") == 0) {
        const int first = std::stoi(argv[2]), last = std::stoi(argv[3]);
        const std::vector<CorpusBirth> draws = corpus_draws(last);
        BirthRecorder recorder;
        for (int n = first; n <= last; ++n) std::cout << kept_text(draws[static_cast<std::size_t>(n - 1)], recorder, true);
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], "--births") == 0) {
        BirthRecorder recorder;
        for (int i = 2; i < argc; ++i) {
            const CorpusBirth* b = corpus_birth(std::stoi(argv[i]));
            if (!b) {
                std::cerr << "the corpus has no birth " << argv[i] << " (tests/corpus/chosen.txt)\n";
                return 1;
            }
            std::cout << kept_text(*b, recorder, true);
        }
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--review") == 0) {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << argv[2] << "\n";
            return 1;
        }
        std::cout << review_births(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        return 0;
    }
    if (argc == 6 && std::strcmp(argv[1], "--measure") == 0) {
        const int first = std::stoi(argv[3]), last = std::stoi(argv[4]);
        std::vector<CorpusBirth> births = corpus_draws(last);
        births.erase(births.begin(), births.begin() + (first - 1));
        // The births picked by hand go with the first draws.
        if (first == 1)
            for (CorpusBirth& b : hand_picked_births()) births.push_back(std::move(b));
        return measure_births(births, argv[2], std::stoi(argv[5])) ? 0 : 1;
    }
    if (argc == 5 && std::strcmp(argv[1], "--measure-runs") == 0) {
        // Lines "birth runs": a draw's number or a hand-picked birth's (below 0),
        // and its runs after the personal horoscope (corpus.h, BirthRuns).
        std::ifstream list(argv[3]);
        std::vector<int> numbers;
        std::vector<unsigned> runs;
        for (int n; list >> n;) {
            numbers.push_back(n);
            runs.push_back(0);
            list >> runs.back();
        }
        std::vector<CorpusBirth> births = births_by_number(numbers);
        for (std::size_t i = 0; i < births.size(); ++i) births[i].runs = runs[i];
        return measure_births(births, argv[2], std::stoi(argv[4])) ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "--measure-corpus") == 0)
        return measure_births(corpus_births(), argv[2], std::stoi(argv[3])) ? 0 : 1;
    return run_all_tests(argc, argv);
}
