// Prints the names of the data files shipped with the programs, one a line: the
// files of the list of data files that are read from the program's data folder,
// alone or where the working folder has no copy. The build puts these, and only
// these, into the data folder it installs (packaging/shipped_data.cmake).
#include <cstdio>

#include "common/data_files.h"

namespace {

// Every way of reading is named, so that a new one has to be placed here
// before the build goes on (a switch that misses one is a warning).
bool shipped(DataFrom from) {
    switch (from) {
        case DataFrom::Work:
            return false;
        case DataFrom::WorkThenProgram:
        case DataFrom::Program:
            return true;
    }
    return false;
}

}  // namespace

int main() {
    for (const DataFile& f : kDataFiles)
        if (shipped(f.from) && std::printf("%s\n", f.name) < 0) return 1;
    return std::fflush(stdout) == 0 ? 0 : 1;
}
