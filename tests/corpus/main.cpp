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
// "where TAB key TAB line" (the pick names them in deciders.txt); with
// --line-keys it reads lines of the reading code, one a line, and prints the
// key of each (line_key), for the pick to name the lines its sites stand on.
// What births decide in the reading code is measured by a program of its own,
// tools/corpus_measure/, in the measuring build.
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "corpus/corpus.h"
#include "support/test_runner.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--rewrite") == 0) {
        std::cout << "written " << rewrite_reference() << " (" << corpus_births().size() << " births)\n";
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--condition-lines") == 0) {
        for (const ConditionLine& c : condition_lines()) std::cout << c.where << '\t' << c.key << '\t' << c.line << '\n';
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--line-keys") == 0) {
        for (std::string line; std::getline(std::cin, line);) std::cout << line_key(line) << '\n';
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
    return run_all_tests(argc, argv);
}
