// The corpus test program. With --rewrite it writes the reference anew from
// the program as it stands and runs no test: the one way the reference changes.
// With --draws FIRST LAST it prints the lines of those draws of the corpus's
// seed as the reference would keep them, for choosing the corpus
// (tools/corpus_pick.py).
#include <cstring>
#include <iostream>
#include <string>

#include "corpus/corpus.h"
#include "support/test_runner.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--rewrite") == 0) {
        std::cout << "written " << rewrite_reference() << " (" << corpus_births().size() << " births)\n";
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--draws") == 0) {
        const int first = std::stoi(argv[2]), last = std::stoi(argv[3]);
        const std::vector<CorpusBirth> draws = corpus_draws(last);
        for (int n = first; n <= last; ++n) std::cout << kept_text(draws[static_cast<std::size_t>(n - 1)]);
        return 0;
    }
    return run_all_tests(argc, argv);
}
