// A session on a temporary working folder for the tests of the natal chart tables.
// The session is large: always make one on the heap (make_natal_session()).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/session.h"
#include "support/report_run.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

struct NatalSession {
    ScriptedPlatform platform;
    TempFolder folder;
    Session s{platform, folder.path()};
    // The run the session writes in; every look at the folder settles it.
    StandingRun standing_run{s, folder};

    // The lines of a file of the working folder as bytes, without their CR LF;
    // the report files are put in place first.
    std::vector<std::string> lines(const std::string& name) {
        const std::string b = folder.bytes(name);
        std::vector<std::string> out;
        std::size_t start = 0;
        for (std::size_t p; (p = b.find("\r\n", start)) != std::string::npos; start = p + 2)
            out.push_back(b.substr(start, p - start));
        if (start < b.size()) out.push_back(b.substr(start));
        return out;
    }
};

inline std::unique_ptr<NatalSession> make_natal_session() { return std::make_unique<NatalSession>(); }
