// What the rectification refuses to take: "Ок" without an event, a search window
// whose boxes hold no number or lie outside the two days, an event dated before
// the birth or beyond a life, a chart that is no number; and a search whose
// events do not tell its candidates apart gives no time.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/calculation_error.h"
#include "core/chart_calls.h"
#include "core/chart_state.h"
#include "runs/natal_driver.h"
#include "rectification/candidate_search.h"
#include "rectification/event_form.h"
#include "runs/rectification_run.h"
#include "rectification/window_boxes.h"
#include "support/golden_files.h"
#include "support/life_events.h"
#include "support/typed_birth.h"

namespace {

constexpr const char* kStartHour = "«Начало времени ректификации, часы»";
constexpr const char* kEndHour = "«Конец времени ректификации, часы»";
constexpr const char* kStartMinutes = "«Начало времени ректификации, минуты»";
constexpr const char* kEndMinutes = "«Конец времени ректификации, минуты»";
// A refusal of the window as a whole names both ends by their labels.
constexpr const char* kStartBox = "«Начало времени ректификации»";
constexpr const char* kEndBox = "«Конец времени ректификации»";

struct WindowCase {
    const char *start_hour, *start_minute, *end_hour, *end_minute;
    // Texts the refusal holds: the box it names and what it says; none when
    // the window is accepted.
    std::vector<const char*> says;
};

TEST(RectWindowBoxes, EachBoxHoldsANumberWithinTheTwoDays) {
    const WindowCase cases[] = {
        {"9e15", "00", "24", "00", {kStartHour, "от 0 до 48"}},
        {"00", "00", "1e9", "00", {kEndHour, "от 0 до 48"}},
        {"00", "00", "2147483647", "00", {kEndHour, "от 0 до 48"}},
        {"99999", "00", "99999", "00", {kStartHour, "от 0 до 48"}},
        {"-1", "00", "24", "00", {kStartHour, "от 0 до 48"}},
        {"abc", "00", "abc", "00", {kStartHour, "не число"}},
        {"", "00", "24", "00", {kStartHour, "не заполнено"}},
        {"10", "00", "12", "", {kEndMinutes, "не заполнено"}},
        {"10", "00", "12", "75", {kEndMinutes, "от 0 до 59"}},
        {"10", "0.5", "12", "00", {kStartMinutes, "«0.5»", "целое число от 0 до 59"}},
        {"10", "00", "12", "30,5", {kEndMinutes, "«30,5»", "целое число от 0 до 59"}},
        {"00", "00", "48", "30", {"Конец времени ректификации", "от 0 до 48 часов"}},
        {"12", "00", "11", "00", {kEndBox, "раньше времени в поле", kStartBox, "«Ок»"}},
        {"10", "00", "10", "00", {kStartBox, kEndBox, "меньше одного шага"}},
        {"10", "00", "10", "01", {kStartBox, kEndBox, "меньше одного шага"}},
        {"00", "00", "48", "00", {}},
        {"6,5", "00", "7", "30", {}},
        {"6", "30.0", "7", "30", {}},
        {" 10 ", "00", "10", "02", {}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::string(c.start_hour) + ":" + c.start_minute + " .. " + c.end_hour + ":" + c.end_minute);
        Formmain f;
        f.Text104.text = c.start_hour;
        f.Text106.text = c.start_minute;
        f.Text71.text = c.end_hour;
        f.Text72.text = c.end_minute;
        const std::optional<std::string> refusal = rect_window_boxes_refusal(f);
        ASSERT_EQ(refusal.has_value(), !c.says.empty()) << refusal.value_or("");
        for (const char* text : c.says) EXPECT_NE(refusal->find(text), std::string::npos) << *refusal;
    }
}

class Refusals : public TypedBirthFixture {
protected:
    Refusals() {
        connect_event_form(s, [] {});
        connect_rectification_run(s);
    }

    Form2& form() { return s.rectification.form2; }

    // Dates one event through its button and the form.
    void event(CommandButton Formmain::*button, const std::string& year, const std::string& month,
               const std::string& day) {
        (s.form.*button).click();
        form().Text5.set_text(year);
        form().Text6.set_text(month);
        form().Text7.set_text(day);
        form().cmd9.click();
    }

    // Types the window into the boxes and presses "Ок".
    void ok(const char* start_hour, const char* start_minute, const char* end_hour, const char* end_minute) {
        platform.messages.clear();
        rectify_in_window(s, start_hour, start_minute, end_hour, end_minute);
    }

    // Every file of the working folder and the boxes a run fills.
    std::map<std::string, std::string> state() {
        flush_report_files(s);
        std::map<std::string, std::string> kept = files_of_folder(folder.path());
        kept["Text42"] = s.form.Text42.text;
        kept["Text41"] = s.form.Text41.text;
        kept["Text75"] = s.form.Text75.text;
        return kept;
    }

    // "Ок" was refused with one message holding `text`, and nothing changed.
    void expect_refused_unchanged(const std::map<std::string, std::string>& before, const char* text) {
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].find(text), std::string::npos) << platform.messages[0];
        EXPECT_TRUE(platform.progress_reports.empty());
        EXPECT_FALSE(s.held_rectification);
        EXPECT_TRUE(state() == before);
    }
};

TEST_F(Refusals, OkWithoutAnEventGivesNoTimeAndChangesNothing) {
    personal_horoscope(kMoscowKnown);
    ASSERT_TRUE(s.natal.chart_complete);
    const auto before = state();
    // A window of twelve hours: the Saturn bonus alone would pick a time.
    ok("10", "00", "22", "00");
    expect_refused_unchanged(before, "Не введено ни одного события");
}

TEST_F(Refusals, OkRefusesAWindowItCannotSearchNamingTheBox) {
    personal_horoscope(kMoscowKnown);
    event(&Formmain::Cmd1, "2009", "7", "18");
    ASSERT_TRUE(platform.messages.empty());
    const auto before = state();
    const WindowCase cases[] = {
        {"9e15", "00", "9e15", "00", {kStartHour}},
        {"00", "00", "1e9", "00", {kEndHour}},
        {"abc", "00", "abc", "00", {kStartHour}},
        {"10", "00", "12", "75", {kEndMinutes}},
        {"10", "00", "10", "00", {"меньше одного шага"}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::string(c.start_hour) + ":" + c.start_minute + " .. " + c.end_hour + ":" + c.end_minute);
        ok(c.start_hour, c.start_minute, c.end_hour, c.end_minute);
        expect_refused_unchanged(before, c.says[0]);
    }
}

TEST_F(Refusals, CandidatesThatTheEventsDoNotTellApartGiveNoTime) {
    personal_horoscope(kMoscowKnown);
    // The mother's death without its day scores no lot, and in this window no
    // arc: every candidate has Saturn in house V and its bonus alone.
    event(&Formmain::Command7, "2009", "7", "");
    ASSERT_TRUE(platform.messages.empty());
    const auto before = state();
    platform.shown_files.clear();
    ok("7", "30", "8", "36");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].rfind("Время рождения не уточнено: ", 0), 0u) << platform.messages[0];
    for (const char* text : {"не отличают", kStartBox, kEndBox})
        EXPECT_NE(platform.messages[0].find(text), std::string::npos) << platform.messages[0];
    EXPECT_FALSE(s.held_rectification);
    // No time handed to "Графика", no report put in the box, no table.
    for (const char* name : {"Text42", "Text41", "Text75"}) EXPECT_EQ(state().at(name), before.at(name)) << name;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "resultat.doc"));
    EXPECT_TRUE(platform.shown_files.empty());
}

// Past the boxes: a rectification run whose window reaches a moment no theory
// holds stops at the first chart of it, and hands nothing over.
TEST_F(Refusals, AChartThatIsNoNumberStopsTheRunWithAMessage) {
    personal_horoscope(kMoscowKnown);
    event(&Formmain::Cmd1, "2009", "7", "18");
    const auto before = state();
    for (double start : {1e9, 9e15}) {
        SCOPED_TRACE(start);
        platform.messages.clear();
        const bool done = run_calculation(s, CalculationKind::Rectification, [&] {
            s.rectification_run.rectification_run_flag = 1;
            s.chart_state[kRunKind] = kRunKindRectification;
            s.natal.rectification_window_start = start;
            s.natal.rectification_window_end = start + 1;
            return natal_report_driver(s, nullptr, {});
        });
        EXPECT_FALSE(done);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].find("не вычисляются"), std::string::npos) << platform.messages[0];
        const auto after = state();
        for (const char* name : {"d22.txt", "doma.txt", "Text42", "Text41"})
            EXPECT_TRUE(after.at(name) == before.at(name)) << name;
    }
}

TEST_F(Refusals, AnEventChartThatIsNoNumberIsNotKept) {
    personal_horoscope(kMoscowKnown);
    const auto chart = s.rectification.event_charts[1];
    EXPECT_THROW(rect_event_chart(s, 1, 2147483648.0, 5, 3), CalculationError);
    EXPECT_EQ(s.rectification.event_charts[1], chart);

    // Through "Завести": the message says the event was not stored, not that a
    // calculation was not done.
    s.rectification.natal_base.birth_year = 2147483600;
    platform.messages.clear();
    event(&Formmain::Cmd1, "2147483648", "5", "3");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], std::string(kChartOutOfReach) + " Событие не сохранено.");
    EXPECT_EQ(s.rectification.event_directed_positions[1][10], 0);
    EXPECT_TRUE(form().visible);
}

TEST_F(Refusals, AnEventBeforeTheBirthOrBeyondALifeIsNotStored) {
    const BirthData born_1961{"Анна Смирнова", "1961", "3", "8", "10", "15", "3", "55", "45", "37", "37", true};
    personal_horoscope(born_1961);
    ASSERT_TRUE(s.natal.chart_complete);
    struct Case {
        const char *year, *month, *day;
        const char* says;  // nullptr: stored
    };
    const Case cases[] = {
        {"1950", "6", "1", "раньше рождения"},
        {"1961", "2", "", "раньше рождения"},
        {"1961", "3", "7", "раньше рождения"},
        {"2090", "1", "1", "123 года"},
        {"10000000", "", "", "123 года"},
        {"2147483648", "5", "3", "123 года"},
        // The birth year without its month, the birth month without its day,
        // the birthday itself, and the last years a life can hold.
        {"1961", "", "", nullptr},
        {"1961", "3", "", nullptr},
        {"1961", "3", "8", nullptr},
        {"2084", "3", "8", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + "-" + c.month + "-" + c.day);
        s.rectification.event_directed_positions[9] = {};
        s.rectification.event_age_years[9] = 0;
        platform.messages.clear();
        event(&Formmain::Cmd9, c.year, c.month, c.day);
        if (c.says) {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_NE(platform.messages[0].find(c.says), std::string::npos) << platform.messages[0];
            EXPECT_TRUE(form().visible);
            EXPECT_EQ(s.rectification.event_directed_positions[9], (std::array<double, 21>{}));
            EXPECT_EQ(s.rectification.event_age_years[9], 0);
        } else {
            EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
            EXPECT_EQ(s.rectification.event_directed_positions[9][10], std::stod(c.year));
            EXPECT_GT(s.rectification.event_age_years[9], -1);
            EXPECT_LT(s.rectification.event_age_years[9], 124);
        }
    }
}

TEST_F(Refusals, AnEventOnADayTheCalendarReformLeftOutIsNotStored) {
    const BirthData born_1580{"Анна Смирнова", "1580", "3", "8", "10", "15", "3", "55", "45", "37", "37", true};
    personal_horoscope(born_1580);
    ASSERT_TRUE(s.natal.chart_complete);
    struct Case {
        const char *month, *day;
        bool stored;
    } cases[] = {{"10", "10", false}, {"10", "5", false}, {"10", "14", false}, {"10", "4", true}, {"10", "15", true}, {"", "10", true}};  // without its month: July
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("1582-") + c.month + "-" + c.day);
        s.rectification.event_directed_positions[9] = {};
        platform.messages.clear();
        event(&Formmain::Cmd9, "1582", c.month, c.day);
        if (c.stored) {
            EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
            EXPECT_EQ(s.rectification.event_directed_positions[9][10], 1582);
        } else {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].rfind("Дней с 5 по 14 октября 1582 года не было", 0), 0u)
                << platform.messages[0];
            EXPECT_TRUE(form().visible);
            EXPECT_EQ(s.rectification.event_directed_positions[9], (std::array<double, 21>{}));
        }
    }
}

}  // namespace
