// What Vortanel tells of a typed birth's clock when the system's time-zone
// source (tzdata.zi) cannot give a zone's lines, run end to end: the birth
// goes through the program that prints the notices for typed births
// (typed_clock_claims, built with the tests), started in a mount namespace of
// its own where the system's tzdata.zi is a changed copy. A new process reads
// the file anew; nothing outside the child sees the copy.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "support/child_run.h"
#include "support/temp_folder.h"

namespace {

// The system's source with the first line that starts with `from` started
// with `to` instead, and that line's number (0 where none starts so).
std::pair<std::string, int> system_source_with(const std::string& from, const std::string& to) {
    std::ifstream in("/usr/share/zoneinfo/tzdata.zi");
    std::string text, line;
    int number = 0, changed = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!changed && line.rfind(from, 0) == 0) {
            line = to + line.substr(from.size());
            changed = number;
        }
        text += line + "\n";
    }
    return {text, changed};
}

// What the notices program prints for `births` where the system's tzdata.zi
// reads `text`, and what it logs (to its standard error: it names no log
// file); nothing where the system gives a test no mount namespace of its own
// (a user namespace too where the test is not run by root).
struct Claims {
    std::string printed, logged;
};
std::optional<Claims> claims_with_system_source(const std::string& text, const std::string& births) {
    TempFolder folder;
    folder.write("tzdata.zi", text);
    folder.write("births.txt", births);
    const std::string source = (folder.path() / "tzdata.zi").string();
    const std::string command = std::string(TYPED_CLOCK_CLAIMS) + " < '" + (folder.path() / "births.txt").string() +
                                "' 2>'" + (folder.path() / "logged.txt").string() + "'";
    const ChildResult child = run_in_child(
        [&](std::string& output) {
            const uid_t uid = geteuid();
            const gid_t gid = getegid();
            if (unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) return;
            if (uid != 0) {
                const auto write = [](const char* file, const std::string& line) {
                    std::ofstream out(file);
                    out << line;
                    return static_cast<bool>(out.flush());
                };
                if (!write("/proc/self/setgroups", "deny") ||
                    !write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                    !write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                    return;
            }
            // Private first: the bind must not reach the namespace outside.
            if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount(source.c_str(), "/usr/share/zoneinfo/tzdata.zi", nullptr, MS_BIND, nullptr) != 0)
                return;
            std::FILE* claims = popen(command.c_str(), "r");
            if (!claims) return;
            std::string printed;
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, claims)) > 0;) printed.append(buffer, n);
            output = pclose(claims) == 0 ? "ran\n" + printed : "failed\n" + printed;
        },
        120, 1 << 20);
    EXPECT_EQ(child.end, ChildResult::End::Finished) << child.detail;
    if (child.output.empty()) return std::nullopt;
    EXPECT_EQ(child.output.substr(0, 4), "ran\n") << child.output;
    return Claims{child.output.substr(4), folder.bytes("logged.txt")};
}

}  // namespace

// A zone the source refuses (an unknown rule name; two of its rules at one
// instant, found at its first look-up), or does not describe (its Zone line's
// keyword mistyped), is never read as known, after its zone file's last
// switch too: a Moscow birth of July 1985 (+4, summer time) and
// one of January 2016 (+3) each hear that the zone's lines could not be read,
// and neither hears of summer time; a Berlin birth, whose lines were read,
// hears of its summer as before.
TEST(UnreadZoneSource, AZoneTheSourceCannotGiveIsToldAtEveryDate) {
    const auto [mistyped, zone_line] = system_source_with("Z Europe/Moscow ", "Zoen Europe/Moscow ");
    const auto [no_rule, rule_line] = system_source_with("3 R MSK/MSD 1922", "3 Rx MSK/MSD 1922");
    // Russia's rules of 1917: the clocks back on 28 December moved to 1 July,
    // the instant they went forward.
    const auto [tie, tie_line] = system_source_with("R R 1917 o - D 28 0 0 MMT", "R R 1917 o - Jul 1 23 0 MMT");
    ASSERT_NE(zone_line, 0);
    ASSERT_NE(rule_line, 0);
    ASSERT_NE(tie_line, 0);
    const std::string births =
        "1 55.756 37.617 1985 7 15 12 0 3 0\n"
        "2 55.756 37.617 2016 1 15 12 0 2 0\n"
        "3 52.517 13.400 1985 7 15 12 0 1 0\n";
    const std::string unread =
        "В файле базы часовых поясов «/usr/share/zoneinfo/tzdata.zi» не удалось прочитать сведения о зоне "
        "«Europe/Moscow».";
    const std::string file = "в файле базы часовых поясов «/usr/share/zoneinfo/tzdata.zi». | ";
    const struct {
        const std::string* text;
        std::string logged;  // each reason once, the zone's for two of its births too
    } sources[] = {
        {&mistyped,
         "В файле базы часовых поясов «/usr/share/zoneinfo/tzdata.zi» не удалось прочитать строку, не "
         "относящуюся ни к одной зоне. | строка " +
             std::to_string(zone_line) + " начинается с «Zoen», а не с Rule, Zone или Link\n" +
             "Не удалось прочитать сведения о зоне «Europe/Moscow» " + file + "строка " +
             std::to_string(zone_line) + " начинается с «Zoen», а не с Rule, Zone или Link\n"},
        {&no_rule, "Не удалось прочитать сведения о зоне «Europe/Moscow» " + file + "строка " +
                       std::to_string(rule_line) + ": правила «Rx» нет\n"},
        // Moscow's first line on Russia's rules, two lines after its Zone line.
        {&tie, "Не удалось прочитать сведения о зоне «Europe/Moscow» " + file + "строка " +
                   std::to_string(zone_line + 2) + ": у правила «R» два перехода в один момент в 1917 году (строки " +
                   std::to_string(tie_line - 1) + " и " + std::to_string(tie_line) + ")\n"},
    };
    for (const auto& [text, logged] : sources) {
        const auto claims = claims_with_system_source(*text, births);
        if (!claims) GTEST_SKIP() << "this system gives a test no mount namespace of its own";
        EXPECT_EQ(claims->logged, logged);
        std::istringstream lines(claims->printed);
        std::string line;
        int count = 0;
        while (std::getline(lines, line)) {
            ++count;
            SCOPED_TRACE(line);
            const bool moscow = line[0] != '3';
            EXPECT_EQ(line.find(unread) != std::string::npos, moscow);
            EXPECT_EQ(line.find("летнее время") != std::string::npos, !moscow);
        }
        EXPECT_EQ(count, 3);
    }
}
