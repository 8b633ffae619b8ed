// A test fixture with a fresh session on a temporary working folder and the
// report files of that folder read back as text. The session writes in a
// standing run (support/report_run.h) that every look at the folder settles, so
// that a test reads what it wrote.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "core/session.h"
#include "report/report_channels.h"
#include "support/report_run.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

// gtest makes each fixture on the heap, which the large session needs.
class SessionFixture : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedPlatform platform;
    Session s{platform, folder.path()};
    StandingRun standing_run{s, folder};

    // A report file of the working folder decoded to UTF-8, once everything is on disk.
    std::string file(const std::string& name) { return text::from_cp1251(folder.bytes(name)); }

    // Its lines, without their line ends.
    std::vector<std::string> lines(const std::string& name) { return folder.decoded_lines(name); }
};
