#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/session_fixture.h"
#include "vedic/periods/firdaria.h"

namespace {

class Firdaria : public SessionFixture {
protected:
    // The person of a completed chart, born on 5 March 1990 at 10 h.
    void born(double day_birth) {
        s.person_name = "Иванов";
        s.chart_state[kBirthDay] = 5;
        s.chart_state[kBirthMonth] = 3;
        s.chart_state[kBirthYear] = 1990;
        s.work_hour = 10;
        keep_chart_person(s);
        s.natal.birth_ut_julian_day = 2447955.5 + 7.0 / 24;  // 5 March 1990, 7 h UT
        s.natal.day_birth_flag = day_birth;
        s.natal.chart_complete = true;
        s.keep_natal_chart();
        // What a calculation since left in the session changes nothing: the
        // list is of the natal chart.
        s.chart_state[kBirthYear] = 2011;
        s.person_name = "Петров";
        s.chart_jd = 0;
    }
    std::vector<std::string> headers() {
        std::vector<std::string> out;
        for (const auto& l : lines("firdar.txt"))
            if (l.find("Фирдар") != std::string::npos) out.push_back(l);
        return out;
    }
};

TEST_F(Firdaria, NightBirthStartsWithTheMoon) {
    born(0);
    Command18_Click(s);
    const auto all = lines("firdar.txt");
    ASSERT_EQ(all.size(), 1u + 9 + 7);
    EXPECT_EQ(all[0], "Иванов");
    EXPECT_EQ(all[1], "Фирдар Луны 5 3 1990");
    EXPECT_EQ(all[3], " Фирдар Сатурна 5 3 1999");
    EXPECT_EQ(headers().back(), " Фирдар Кету 5 3 2063");
    EXPECT_EQ(headers()[7], " Фирдар Раху 5 3 2060");
    // The Moon's period from the birth moment: Saturn's share is 11/70 of 9
    // years of 365.242 days (516.6 days: 3 August 1991 at 20 h UT, read as the 4th), then Jupiter's 12/70.
    EXPECT_EQ(all[2].rfind(" Подпериод Сатурна 4 8 1991  Юпитера ", 0), 0u) << all[2];
    // A later period counts from its anniversary at the birth hour: Jupiter's
    // share of Saturn's 11 years is 12/70 (688.7 days after 5 March 1999).
    EXPECT_EQ(all[4].rfind("Подпериод Юпитера 22 1 2001  Марса ", 0), 0u) << all[4];
    EXPECT_NE(all[2].back(), ' ');  // no blank after the last date
    // A date for each of the six sub-lords listed, and no entry past the last.
    const auto dates = [](const std::string& line) {
        std::istringstream words(line);
        int years = 0;
        for (std::string w; words >> w;)
            if (w.size() == 4 && std::all_of(w.begin(), w.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) ++years;
        return years;
    };
    EXPECT_EQ(dates(all[2]), 6) << all[2];
    EXPECT_EQ(dates(all[4]), 6) << all[4];
    EXPECT_EQ(platform.shown_files.back(), "firdar.txt");
}

TEST_F(Firdaria, DayBirthOrderAndASecondPressAppends) {
    born(1);
    Command18_Click(s);
    const std::vector<std::string> expected = {
        // clang-format off
        " Фирдар Солнца 5 3 1990",   " Фирдар Венеры 5 3 2000", " Фирдар Меркурия 5 3 2008",
        "Фирдар Луны 5 3 2021",      " Фирдар Сатурна 5 3 2030", " Фирдар Юпитера 5 3 2041",
        " Фирдар Марса 5 3 2053",    " Фирдар Раху 5 3 2060",    " Фирдар Кету 5 3 2063",
        // clang-format on
    };
    EXPECT_EQ(headers(), expected);
    const auto all = lines("firdar.txt");
    // The Mercury line names seven sub-lords, the last Mercury itself, and ends
    // with a blank, as the Venus line does.
    const std::string& mercury = all[6];
    EXPECT_EQ(mercury.rfind("Подпериод Луны ", 0), 0u);
    EXPECT_NE(mercury.find(" Меркурия "), std::string::npos);
    EXPECT_EQ(mercury.back(), ' ');
    EXPECT_EQ(all[4].back(), ' ');
    EXPECT_NE(all[2].back(), ' ');

    Command18_Click(s);
    const auto twice = lines("firdar.txt");
    ASSERT_EQ(twice.size(), 2 * all.size());
    EXPECT_TRUE(std::equal(all.begin(), all.end(), twice.begin() + all.size()));
}

TEST_F(Firdaria, WithoutACompletedChartNothingIsListed) {
    s.person_name = "Иванов";
    Command18_Click(s);
    EXPECT_FALSE(folder.exists("firdar.txt"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.shown_files.empty());
}

// A list that cannot be written whole (the disk fills up on the second press)
// leaves firdar.txt as the first press left it, shows nothing and says why.
TEST_F(Firdaria, AListThatCannotBeWrittenLeavesTheFileAsItWas) {
    born(1);
    Command18_Click(s);
    const std::string first = folder.bytes("firdar.txt");
    ASSERT_FALSE(first.empty());
    platform.shown_files.clear();
    {
        const FileSizeLimit full_disk(first.size() + 10);
        Command18_Click(s);
    }
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("firdar.txt"), std::string::npos) << platform.messages[0];
    EXPECT_TRUE(platform.shown_files.empty());
    EXPECT_EQ(folder.bytes("firdar.txt"), first);
}

TEST_F(Firdaria, LotsShowTheirFile) {
    Command19_Click(s);
    ASSERT_EQ(platform.shown_files.size(), 1u);
    EXPECT_EQ(platform.shown_files[0], "jrebii.txt");
}

}  // namespace
