// The data files a user changes in the working folder: each calculation reads them
// when the list of data files says (common/data_files.h), and agrees with a new
// desk given the changed file (rule (f) at the top of replay_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/data_files.h"
#include "runs/replay.h"
#include "support/typed_birth.h"

namespace {

using namespace replay_check;

// A sign-by-body table with its 192 numbers in the reverse order: every body
// takes the grades of another in other signs.
std::string reversed_table(const std::string& text) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : text + ",") {
        if (c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!field.empty()) fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i)
        out += fields[fields.size() - 1 - i] + (i % 12 == 11 ? "\r\n" : ",");
    return out;
}

// The glyph file with ink and blank swapped in every pixel.
std::string inverted_glyphs(const std::string& bytes) {
    std::string out = bytes;
    for (char& b : out) b = b == 1 ? 0 : 1;
    return out;
}

// The change the cases make to each file that each calculation reads.
std::function<std::string(const std::string&)> change_of(const std::string& file) {
    if (file == "af.txt" || file == "ekz.txt" || file == "datkos.txt") return reversed_table;
    if (file == "123.txt") return inverted_glyphs;
    return nullptr;
}

// The commands after the change, each with the files whose change it shows:
// a natal chart reads every table and draws the square chart; the forecasts
// read datkos.txt, and take the other tables' grades from the natal chart they
// work on, computed before the change.
struct Reader {
    const char* name;
    Action command;
    std::set<std::string> shows;
};

std::vector<Reader> readers() {
    return {
        {"Personal", personal_horoscope(), {"af.txt", "ekz.txt", "datkos.txt", "123.txt"}},
        {"Year", year_forecast(), {"datkos.txt"}},
        {"Days", day_forecast("0"), {"datkos.txt"}},
    };
}

// What the last command of the sequence did on a desk of its own.
Result last_result(const Sequence& sequence) {
    const std::unique_ptr<Desk> d = new_desk();
    for (std::size_t i = 0; i + 1 < sequence.size(); ++i) sequence[i].run(*d);
    return run_result(*d, [&] { sequence.back().run(*d); });
}

// Each table that each calculation reads, changed between a horoscope and the
// command: the command agrees with its replay, and shows the change exactly
// where it reads the file.
TEST(DataFilesBetweenCommands, EachTableCountsFromTheNextCommandThatReadsIt) {
    for (const DataFile& file : kDataFiles) {
        if (file.vortanel != DataWhen::EachCalculation) continue;
        const auto change = change_of(file.name);
        ASSERT_TRUE(change) << file.name << " is read by each calculation but no case changes it";
        for (const Reader& r : readers()) {
            const std::string heading = std::string(file.name) + " changed before " + r.name;
            const Sequence before{type_birth(kMoscowKnown), personal_horoscope()};
            Sequence changed = before, unchanged = before;
            changed.push_back(change_data_file(file.name, "written over", change));
            changed.push_back(r.command);
            unchanged.push_back(r.command);
            const std::vector<Failure> failures = check(changed);
            EXPECT_TRUE(failures.empty()) << heading << "\n"
                                          << describe(changed, failures);
            const bool shows = !differences(last_result(changed), last_result(unchanged),
                                            Comparison{r.command.always, r.command.appended, {}})
                                    .empty();
            EXPECT_EQ(shows, r.shows.count(file.name) > 0) << heading;
        }
    }
}

// A table changed, damaged even, while a command waits for the user's answer
// changes nothing in it: the forecast by days over a birthday, whose second
// year of life reads the tables of its solar return again, gives what it gives
// on an undisturbed desk.
TEST(DataFilesBetweenCommands, ATableChangedWhileACommandRunsChangesNothingInIt) {
    const Sequence before{type_birth(kMoscowKnown), personal_horoscope(), type_day_date("2027", "5", "13")};
    const Action days = day_forecast("4");
    const std::unique_ptr<Desk> steady = new_desk(), disturbed = new_desk();
    for (const Action& a : before) {
        a.run(*steady);
        a.run(*disturbed);
    }
    const std::filesystem::path table = disturbed->folder.path() / "datkos.txt";
    int asked = 0;
    disturbed->platform.on_input = [&](const std::string&) {
        ++asked;
        std::ofstream(table, std::ios::binary) << "1,2,x";
    };
    const Result a = run_result(*steady, [&] { days.run(*steady); });
    const Result b = run_result(*disturbed, [&] {
        days.run(*disturbed);
        // The user puts the table back before the folder is looked at.
        std::filesystem::remove(table);
    });
    ASSERT_EQ(asked, 1);
    EXPECT_EQ(differences(a, b, Comparison{days.always, days.appended, {}}), std::vector<std::string>{});
    EXPECT_NE(text::from_cp1251(steady->folder.bytes("0prognoz.doc")).find(" 16  5  2027 "), std::string::npos)
        << "the forecast reaches the day after the birthday";
}

}  // namespace
