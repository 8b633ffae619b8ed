// A test fixture with a fresh session on a temporary working folder and the
// report files of that folder read back as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "core/session.h"
#include "report/report_channels.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

// gtest makes each fixture on the heap, which the large session needs.
class SessionFixture : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedPlatform platform;
    Session s{platform, folder.path()};

    // A report file of the working folder decoded to UTF-8, once everything is on disk.
    std::string file(const std::string& name) {
        flush_report_files(s);
        return text::from_cp1251(folder.bytes(name));
    }

    // Its lines, without their line ends.
    std::vector<std::string> lines(const std::string& name) {
        const std::string text = file(name);
        std::vector<std::string> out;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                out.push_back(text.substr(start));
                break;
            }
            out.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return out;
    }
};
