// Header lines of the personal report and the reset of its files.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/text.h"
#include "natal/report/report_reset.h"
#include "report/report_channels.h"
#include "report/report_headers.h"
#include "support/typed_birth.h"

namespace {

TEST(ReportHeaders, WeekdaysOfTheGregorianCalendar) {
    struct Case {
        double year, month, day;
        int weekday;  // 0 Sunday
    };
    // The calendar is carried back before its introduction: 15 October 1582 is a Friday (5), and 4
    // October, eleven days earlier, comes out as 5 - 11 = -6, which is 1 modulo 7, a Monday.
    for (const Case& c : {Case{1970, 1, 1, 4}, Case{1985, 5, 15, 3}, Case{2000, 1, 1, 6}, Case{2000, 2, 29, 2},
                          Case{2026, 12, 12, 6}, Case{1582, 10, 15, 5}, Case{1582, 10, 4, 1}, Case{1, 1, 1, 1},
                          Case{1900, 3, 1, 4}}) {
        const auto w = gregorian_weekday(c.year, c.month, c.day);
        ASSERT_TRUE(w.has_value()) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(*w, c.weekday) << c.year << "-" << c.month << "-" << c.day;
    }
    // An impossible date gives an empty result instead of rolling over into the next month. 1900
    // is divisible by 100 but not by 400, so it has no 29 February, while 2000 above has one.
    EXPECT_FALSE(gregorian_weekday(2001, 2, 29));
    EXPECT_FALSE(gregorian_weekday(1900, 2, 29));
    EXPECT_FALSE(gregorian_weekday(1985, 13, 1));
    EXPECT_FALSE(gregorian_weekday(1985, 4, 31));
    EXPECT_FALSE(gregorian_weekday(1985, 4, 0));
}

class Headers : public TypedBirthFixture {
protected:
    // Fills the session fields and the two time boxes that the birth line is made from, so it has
    // to run before natal_report_headers.
    void birth(const std::string& name, double year, double month, double day) {
        s.person_name = name;
        s.chart_state[kBirthYear] = year;
        s.chart_state[kBirthMonth] = month;
        s.chart_state[kBirthDay] = day;
        s.form.l_6.set_text("14");
        s.form.l_7.set_text("30");
    }
    // Lines may still be buffered, so they are flushed before the bytes are read. Decoding from
    // code page 1251 lets the tests compare with ordinary literals.
    std::string file(const std::string& name) {
        flush_report_files(s);
        return text::from_cp1251(folder.bytes(name));
    }
};

TEST_F(Headers, GeneralChapterOpensWithTitleBirthDataAndWeekday) {
    birth("Иван", 1985, 5, 14);  // a Tuesday
    natal_report_headers(s);
    EXPECT_EQ(file("0.doc"),
              "  ZEPHRALIN  'VORTANEL'\r\n"
              "          ЛИЧНЫЙ ГОРОСКОП\r\n"
              "Иван Год  1985  Месяц  5  Число  14  Час  14  Минуты  30 \r\n"
              "Вторник\r\n");
    EXPECT_EQ(file("variant.doc"), "Иван\r\n");
    EXPECT_EQ(file("14.doc"), "\r\n");
}

TEST_F(Headers, HouseChaptersOpenWithTheirHeadings) {
    birth("Иван", 1985, 5, 14);
    natal_report_headers(s);
    EXPECT_EQ(file("1.doc"), "                              I-й  ДОМ\r\n          СУДЬБА, ЛИЧHOCTЬ, ОБЛИК\r\n");
    EXPECT_EQ(file("10.doc"),
              "                              X-й  ДОМ                              \r\n"
              "    КАРЬЕРА, ЦЕЛЬ ЖИЗНИ, ОБЩЕСТВЕННОЕ ПОЛОЖЕНИЕX, ДOCTИЖEHИЯ.\r\n"
              "  НАГРАДЫ, ОТНОШЕНИЯ С ВЫШЕСТОЯЩИМИ ИНСТАНЦИЯМИ\r\n");
    for (int h = 1; h <= 12; ++h) {
        const std::string chapter = file(std::to_string(h) + ".doc");
        // A search backwards from position 0 can match only at the very start, so a result of 0
        // means that the chapter begins with its title. The house number indexes the headings
        // directly.
        EXPECT_EQ(chapter.rfind(std::string(house_chapter_headings[h].title) + "\r\n", 0), 0u) << h;
    }
    EXPECT_FALSE(folder.exists("13.doc"));
}

TEST_F(Headers, WeekdayBonusGoesToTheDaysPlanet) {
    struct Case {
        double day;  // of May 1985
        const char* line;
        int planet;  // 0: no bonus
    };
    for (const Case& c : {Case{12, "Воскресенье", 0}, Case{13, "Понедельник", 0}, Case{14, "Вторник", 5},
                          Case{15, "Среда", 3}, Case{16, "Четверг", 6}, Case{17, "Пятница", 0},
                          Case{18, "Суббота", 0}}) {
        // Clears away the chapter of the date tried before, so the weekday line found below comes
        // from this date.
        delete_report_file(s, "0.doc");
        s.profession_significance = {};
        // The 1 already in slot 5 shows that the bonus is added, not assigned: 14 May, a Tuesday,
        // must give 1 + 0.2 = 1.2 there, and the other days must leave it at 1.
        s.profession_significance[5] = 1;  // raised by another stage before
        birth("Иван", 1985, 5, c.day);
        natal_report_headers(s);
        EXPECT_NE(file("0.doc").find(std::string("\r\n") + c.line + "\r\n"), std::string::npos) << c.line;
        for (int k = 1; k <= 16; ++k) {
            const double expected = (k == 5 ? 1 : 0) + (k == c.planet ? 0.2 : 0);
            EXPECT_DOUBLE_EQ(s.profession_significance[k], expected) << c.line << " " << k;
        }
    }
}

TEST_F(Headers, RectificationLineHasNoTimeAndAnEmptyNameStartsWithTheYear) {
    birth("", 1985, 5, 14);
    s.chart_state[kRunKind] = kRunKindRectification;
    natal_report_headers(s);
    const std::string general = file("0.doc");
    // The line break right after the day proves that no hour and minutes follow. With an empty
    // name, the blank that separates it from the year's label stays at the front.
    EXPECT_NE(general.find("\r\n Год  1985  Месяц  5  Число  14 \r\n"), std::string::npos);
}

TEST_F(Headers, DateWithoutAWeekdayGetsNoWeekdayLine) {
    birth("Иван", 0, 5, 14);
    natal_report_headers(s);
    const std::string general = file("0.doc");
    EXPECT_EQ(general.find("Вторник"), std::string::npos);
    // The three line ends belong to the two title lines and the birth line; a weekday line would
    // make four.
    EXPECT_EQ(std::count(general.begin(), general.end(), '\n'), 3);
}

TEST_F(Headers, ResetRemovesTheRunsFilesAndLeavesTheOthers) {
    for (std::string_view name : personal_report_files) folder.write(std::string(name), "old\r\n");
    folder.write("0text.doc", "joined\r\n");
    folder.write("doma.txt", "1\r\n");
    s.chart_state[kBirthYear] = 1985;
    s.chart_state[kBirthMonth] = 5;
    s.chart_state[kBirthDay] = 14;
    s.chart_state[kComputedMonth] = 5;
    s.chart_state[kComputedYear] = 1985;
    // The computed day differs from the typed day, 13 against 14, so the checks of work_day and
    // birth_day_saved can tell which date the reset took.
    s.chart_state[kComputedDay] = 13;
    personal_report_reset(s);
    flush_report_files(s);
    EXPECT_FALSE(folder.exists("fo.txt"));
    EXPECT_FALSE(folder.exists("statist.txt"));
    EXPECT_FALSE(folder.exists("statist_solar.txt"));
    EXPECT_FALSE(folder.exists("resultat.doc"));
    EXPECT_EQ(folder.bytes("14.doc"), "\r\n");
    EXPECT_EQ(folder.bytes("0.doc").find("old"), std::string::npos);
    EXPECT_EQ(folder.bytes("0text.doc"), "joined\r\n");
    EXPECT_EQ(folder.bytes("doma.txt"), "1\r\n");
    // The working date is the universal-time birth date, and it is kept.
    EXPECT_EQ(s.work_day, 13);
    EXPECT_EQ(s.natal.birth_day_saved, 13);
    EXPECT_EQ(s.natal.birth_month_saved, 5);
    EXPECT_EQ(s.birth_year_or_jd, 1985);
    // 1985 lies 1685 years after 300, the year of zero, so the expected value is 1685 * 50.3333 /
    // 3600, about 23.5588.
    EXPECT_NEAR(s.natal.ayanamsa, 1685 * 50.3333 / 3600, 1e-12);
}

TEST(ReportReset, AyanamsaGrowsFromTheYear300) {
    EXPECT_NEAR(ayanamsa_of_year(2000), 23.7685, 5e-5);
    EXPECT_EQ(ayanamsa_of_year(300), 0);
    // The same straight line continues below zero before the year 300; it is not cut off there.
    EXPECT_LT(ayanamsa_of_year(200), 0);
}

}  // namespace
