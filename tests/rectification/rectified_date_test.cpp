// The rectified moment states its own date: a time past local midnight is a
// birth on the next day, in the report's lines, its weekday and the boxes that
// take the birth over; in a window longer than a day each row of the table
// shows its date.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "core/chart_state.h"
#include "natal/tables/dignity.h"
#include "rectification/event_form.h"
#include "runs/rectification_run.h"
#include "rectification/result_report.h"
#include "support/case_names.h"
#include "support/life_events.h"
#include "support/report_run.h"
#include "support/session_fixture.h"
#include "support/typed_birth.h"

namespace {

// Julian days of 0 h UT.
constexpr double kApril12_1961 = 2437401.5;
constexpr double kJuly21_1990 = 2448093.5;
constexpr double kMay15_1985 = 2446200.5;

struct Candidate {
    double score, ascendant, ut, jd;
};

class RectifiedDate : public SessionFixture {
protected:
    void birth(double day, double month, double year, double zone) {
        s.person_name = "Тест";
        s.chart_state[kBirthDay] = day;
        s.chart_state[kBirthMonth] = month;
        s.chart_state[kBirthYear] = year;
        s.zone_offset_with_dst = zone;
        s.natal.birth_longitude = 37.62;
        s.mainwin.birth_latitude = 55.75;
        fill_dignity_tables(s);
    }

    void candidates(const std::vector<Candidate>& list) {
        RectificationRunState& r = s.rectification_run;
        for (const Candidate& c : list) {
            r.candidate_scores.push_back(c.score);
            r.candidate_asc.push_back(c.ascendant);
            r.candidate_ut.push_back(c.ut);
            r.candidate_jd.push_back(c.jd);
        }
    }
};

struct DateCase {
    const char* what;
    double typed_day, typed_month, typed_year, zone, ut, jd;
    const char *name_line, *line;
    double day, month, year, hour, minute;
    double mercury, jupiter;  // profession significance after the report
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.what; }

class RectifiedMomentDate : public RectifiedDate, public ::testing::WithParamInterface<DateCase> {};

TEST_P(RectifiedMomentDate, TheLocalDateOfTheBestMomentBecomesTheBirthDate) {
    const DateCase& c = GetParam();
    birth(c.typed_day, c.typed_month, c.typed_year, c.zone);
    s.natal.rectification_window_start = 20;
    s.natal.rectification_window_end = 28;
    // Mercury holds the bonus of a Wednesday birth, or points of an earlier stage.
    s.profession_significance[3] = 0.2;
    candidates({{5, 100, c.ut, c.jd}});
    ASSERT_TRUE(committed_run(s, [&] { return rect_result_report(s); }));
    EXPECT_EQ(lines("0.doc").back(), c.line);
    const auto& cs = s.chart_state;
    EXPECT_EQ(cs[kBirthDay].num(), c.day);
    EXPECT_EQ(cs[kBirthMonth].num(), c.month);
    EXPECT_EQ(cs[kBirthYear].num(), c.year);
    EXPECT_EQ(cs[kBirthHour].num(), c.hour);
    EXPECT_EQ(cs[kBirthMinute].num(), c.minute);
    EXPECT_NEAR(s.profession_significance[3], c.mercury, 1e-12);
    EXPECT_NEAR(s.profession_significance[6], c.jupiter, 1e-12);
    // The name line of the table keeps the date the user typed.
    EXPECT_EQ(lines("resultat.doc").at(1), c.name_line);
    EXPECT_EQ(lines("d22.txt").at(33), num::display(c.day));
}

INSTANTIATE_TEST_SUITE_P(
    Zones, RectifiedMomentDate,
    ::testing::Values(
        // 23.45 UT on Wednesday 12 April at +3 is 2.27 local on Thursday the
        // 13th: the weekday's bonus goes from Mercury to Jupiter.
        DateCase{"east past midnight", 12, 4, 1961, 3, 23.45, kApril12_1961 + 23.45 / 24, "Тест    12  4  1961 ",
                 "  Отректифицированное время   2  час  27  мин. 13.04.1961", 13, 4, 1961, 2, 27, 0, 0.2},
        // 1.30 UT on 21 July at -3 is 22.30 local on the typed Friday 20th.
        DateCase{"west, the next day in UT only", 20, 7, 1990, -3, 1.5, kJuly21_1990 + 1.5 / 24,
                 "Тест    20  7  1990 ", "  Отректифицированное время   22  час  30  мин.", 20, 7, 1990, 22, 30, 0.2,
                 0},
        // 4.00 UT on 21 July at -3 is 1.00 local on Saturday the 21st.
        DateCase{"west past midnight", 20, 7, 1990, -3, 4, kJuly21_1990 + 4.0 / 24, "Тест    20  7  1990 ",
                 "  Отректифицированное время   1  час  0  мин. 21.07.1990", 21, 7, 1990, 1, 0, 0.2, 0}),
    [](const ::testing::TestParamInfo<DateCase>& info) { return text_name(info.param.what); });

struct RowsCase {
    double window_end;
    std::vector<std::string> rows;
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << "window of " << c.window_end << " h"; }

class ResultRowsDate : public RectifiedDate, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(ResultRowsDate, RowsOfAWindowLongerThanADayShowTheirDate) {
    const RowsCase& c = GetParam();
    birth(15, 5, 1985, 3);
    s.natal.rectification_window_start = 0;
    s.natal.rectification_window_end = c.window_end;
    // The same clock time, 9.43 UT (12.43 local), on two days, with equal scores.
    candidates({{7, 100, 9.72, kMay15_1985 + 9.72 / 24}, {7, 160, 9.72, kMay15_1985 + 1 + 9.72 / 24}});
    ASSERT_TRUE(committed_run(s, [&] { return rect_result_report(s); }));
    const auto table = lines("resultat.doc");
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[3], c.rows[0]);
    EXPECT_EQ(table[4], c.rows[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ResultRowsDate,
    ::testing::Values(RowsCase{48,
                               {" 10 гр. РАКА  7         12  час 43 мин. 15.05       9  час 43  мин.",
                                " 10 гр. ДЕВЫ  7         12  час 43 мин. 16.05       9  час 43  мин."}},
                      // A window of a day keeps its rows as they were.
                      RowsCase{24,
                               {" 10 гр. РАКА  7         12  час 43 мин.       9  час 43  мин.",
                                " 10 гр. ДЕВЫ  7         12  час 43 мин.       9  час 43  мин."}}),
    [](const ::testing::TestParamInfo<RowsCase>& info) {
        return "WindowOf" + number_name(info.param.window_end) + "Hours";
    });

const std::vector<TypedLifeEvent> kMoscow1961Events = {
    {&Formmain::Cmd1, "1984", "6", "23"},
    {&Formmain::Cmd8, "1986", "2", "11"},
    {&Formmain::Cmd15, "1993", "10", "4"},
    {&Formmain::Command15, "1990", "8", "17"},
    {&Formmain::Command112, "1999", "3", "30"},
    {&Formmain::Command22, "2001", "11", "9"},
};

// The same kinds of events for the 1990 birth, each in its own life.
const std::vector<TypedLifeEvent> kBuenosAiresEvents = {
    {&Formmain::Cmd1, "2008", "6", "23"},
    {&Formmain::Cmd8, "2010", "2", "11"},
    {&Formmain::Cmd15, "2017", "10", "4"},
    {&Formmain::Command15, "2014", "8", "17"},
    {&Formmain::Command112, "2019", "3", "30"},
    {&Formmain::Command22, "2021", "11", "9"},
};

const BirthData kMoscow1961{"Юрий", "1961", "4", "12", "9", "7", "3", "55", "45", "37", "37"};
const BirthData kBuenosAires{"Lucia", "1990", "7", "20", "6", "15", "-3", "-34", "36", "-58", "22", true};

class PastMidnightRun : public TypedBirthFixture {
protected:
    PastMidnightRun() {
        connect_event_form(s, [] {});
        connect_rectification_run(s);
    }

    // The horoscope, the events, and "Ок" for the window 24.00 .. 28.00: every
    // candidate lies past the typed day's midnight.
    void rectify_past_midnight(const BirthData& birth, const std::vector<TypedLifeEvent>& events) {
        personal_horoscope(birth);
        ASSERT_TRUE(s.natal.chart_complete);
        enter_life_events(s, events);
        rectify_in_window(s, "24", "00", "28", "00");
        ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
        ASSERT_EQ(s.chart_state[kRunKind].num(), kRunKindRectification);
    }

    // The boxes that take the birth moment over.
    std::vector<std::string> moment_boxes() const {
        const Formmain& f = s.form;
        return {f.Text45.text, f.Text44.text, f.Text43.text, f.Text42.text, f.Text41.text,
                f.solday.text, f.solmon.text, f.Text22.text, f.Text21.text};
    }
};

TEST_F(PastMidnightRun, ATimePastMidnightIsABirthOnTheNextDay) {
    struct Case {
        const BirthData* birth;
        const std::vector<TypedLifeEvent>* events;
        const char *birth_line, *weekday, *date, *day, *month, *year;
    };
    const Case cases[] = {
        {&kMoscow1961, &kMoscow1961Events, "Юрий Год  1961  Месяц  4  Число  13 ", "Четверг", "13.04.1961", "13", "4", "1961"},
        {&kBuenosAires, &kBuenosAiresEvents, "Lucia Год  1990  Месяц  7  Число  21 ", "Суббота", "21.07.1990", "21", "7", "1990"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.birth->name);
        rectify_past_midnight(*c.birth, *c.events);
        const auto general = lines("0.doc");
        const auto rectified = std::find_if(general.begin(), general.end(), [](const std::string& l) {
            return l.rfind("  Отректифицированное время", 0) == 0;
        });
        ASSERT_NE(rectified, general.end());
        EXPECT_EQ(rectified->substr(rectified->size() - 10), c.date);
        // The report's birth line and weekday follow the rectified time.
        ASSERT_LT(rectified + 4, general.end());
        EXPECT_EQ(*(rectified + 3), c.birth_line);
        EXPECT_EQ(*(rectified + 4), c.weekday);

        const auto d22 = lines("d22.txt");
        const std::vector<std::string> moment = {c.year, c.month, c.day, d22.at(32), d22.at(31),
                                                 c.day, c.month, d22.at(32), d22.at(31)};
        EXPECT_EQ(moment_boxes(), moment);
        EXPECT_EQ(d22.at(33), c.day);
        // Shown again, the held result keeps the rectified moment in the boxes.
        const std::string report = folder.bytes("0text.doc");
        s.form.SSTab1.select("Личный");
        s.form.Command30.click();
        EXPECT_EQ(folder.bytes("0text.doc"), report);
        EXPECT_EQ(moment_boxes(), moment);
    }
}

}  // namespace
