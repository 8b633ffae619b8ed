// The program that measures what births decide in the reading code, for the
// pick of the corpus (tools/corpus_pick.py runs it, in several processes, and
// reads what it writes; measure.h says what the file holds). It measures only
// in the measuring build (scripts/cover-build.sh makes build-cover/corpus_measure);
// elsewhere it says so and fails.
//
//   corpus_measure --measure FILE FIRST LAST LISTED
//       the draws FIRST to LAST of the corpus's seed (with the first, the
//       births picked by hand as well), each with every run;
//   corpus_measure --measure-runs FILE LIST LISTED
//       the births and runs the file LIST names, a line "birth runs" each: a
//       draw's number or a hand-picked birth's (below 0), and its runs after the
//       personal horoscope (tests/corpus/corpus.h, BirthRuns);
//   corpus_measure --measure-corpus FILE LISTED
//       the corpus itself (tests/corpus/chosen.txt);
// listing in FILE, for each goal, up to LISTED runs that met it.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "corpus/corpus.h"
#include "corpus_measure/measure.h"

namespace {

constexpr const char* kUsage =
    "usage: corpus_measure --measure FILE FIRST LAST LISTED\n"
    "       corpus_measure --measure-runs FILE LIST LISTED\n"
    "       corpus_measure --measure-corpus FILE LISTED\n";

// A count or a number given on the command line, whole or refused.
int whole_number(const char* text) {
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || n < INT_MIN || n > INT_MAX)
        throw std::invalid_argument(std::string("not a whole number: ") + text);
    return static_cast<int>(n);
}

int measure_draws(const char* file, int first, int last, int listed) {
    if (first < 1 || last < first) {
        std::cerr << "FIRST and LAST name draws from 1 on, FIRST not after LAST: " << first << " and " << last << "\n";
        return 2;
    }
    std::vector<CorpusBirth> births = corpus_draws(last);
    births.erase(births.begin(), births.begin() + (first - 1));
    // The births picked by hand go with the first draws.
    if (first == 1)
        for (CorpusBirth& b : hand_picked_births()) births.push_back(std::move(b));
    return measure_births(births, file, listed) ? 0 : 1;
}

int measure_runs(const char* file, const char* listing, int listed) {
    std::ifstream list(listing);
    if (!list) {
        std::cerr << "cannot read " << listing << "\n";
        return 1;
    }
    std::vector<int> numbers;
    std::vector<unsigned> runs;
    // A list read short of its end would measure fewer births than it names,
    // and the pick would take the births left out for births that decide nothing.
    const auto refused = [&] {
        std::cerr << listing << ": a line \"birth runs\" each\n";
        return 1;
    };
    for (int n; list >> n;) {
        unsigned r = 0;
        if (!(list >> r)) return refused();
        numbers.push_back(n);
        runs.push_back(r);
    }
    if (!list.eof()) return refused();
    std::vector<CorpusBirth> births = births_by_number(numbers);
    for (std::size_t i = 0; i < births.size(); ++i) births[i].runs = runs[i];
    return measure_births(births, file, listed) ? 0 : 1;
}

int run(int argc, char** argv) {
    if (argc == 6 && std::strcmp(argv[1], "--measure") == 0)
        return measure_draws(argv[2], whole_number(argv[3]), whole_number(argv[4]), whole_number(argv[5]));
    if (argc == 5 && std::strcmp(argv[1], "--measure-runs") == 0)
        return measure_runs(argv[2], argv[3], whole_number(argv[4]));
    if (argc == 4 && std::strcmp(argv[1], "--measure-corpus") == 0)
        return measure_births(corpus_births(), argv[2], whole_number(argv[3])) ? 0 : 1;
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "corpus_measure: " << e.what() << "\n"
                  << kUsage;
        return 1;
    }
}
