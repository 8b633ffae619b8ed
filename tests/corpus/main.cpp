// The corpus test program. With --rewrite it writes the reference anew from
// the program as it stands and runs no test: the one way the reference changes.
#include <gtest/gtest.h>

#include <cstring>
#include <iostream>

#include "corpus/corpus.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--rewrite") == 0) {
        std::cout << "written " << rewrite_reference() << " (" << corpus_births().size() << " births)\n";
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
