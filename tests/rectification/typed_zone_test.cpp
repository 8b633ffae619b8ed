// "Ок" charts the candidates in the zone typed on "Личный", minutes included,
// states the rectified time in that zone, and changes no zone box; a run that
// stops or is refused leaves every box as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "support/life_events.h"
#include "support/rectification_desk.h"
#include "support/typed_birth.h"

namespace {

// Delhi (+5:30) and St. John's, Newfoundland (-3:30).
const BirthData kDelhi{"Дели", "1990", "7", "15", "10", "0", "5", "28", "37", "77", "12"};
const BirthData kStJohns{"Сент-Джонс", "1985", "2", "20", "10", "0", "-3", "47", "34", "-52", "43", true};
// Born at sea, far from any zone area, in a zone typed as "-0" hours and 30
// minutes: half an hour west of Greenwich.
const BirthData kAtSea{"В море", "1985", "2", "20", "10", "0", "-0", "-20", "0", "-20", "0", true};
// Moscow in November 1991, a date where a switch rule of the zone rules holds.
const BirthData kMoscow1991{"Анна", "1991", "11", "15", "14", "30", "3", "55", "45", "37", "37", true};

const std::vector<TypedLifeEvent> kZoneEvents = {
    {&Formmain::Cmd1, "2012", "7", "18"},
    {&Formmain::Cmd3, "2015", "4", "9"},
    {&Formmain::Cmd15, "2018", "11", "23"},
    {&Formmain::Command15, "2020", "5", "5"},
};

// Every text box of the main window by name.
std::map<std::string, std::string> window_box_texts(Formmain& f) {
    std::map<std::string, std::string> texts;
    for (Control* c : f.all())
        if (c->kind == ControlKind::TextBox) texts[c->name] = static_cast<TextBox*>(c)->text;
    return texts;
}

// A main window of its own, for runs compared side by side.
struct ZoneDesk : RectificationDesk {
    // The birth typed with its zone minutes, "Рассчитать", the events.
    void horoscope_and_events(const BirthData& b, const char* zone_minutes) {
        s.form.SSTab1.select("Личный");
        type_birth(s, b);
        s.form.Text6.set_text(zone_minutes);
        s.form.Command30.click();
        ASSERT_TRUE(s.natal.chart_complete);
        enter_life_events(s, kZoneEvents);
        ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    }
};

// A row of resultat.doc: the local clock apart from the rest of the row.
struct ResultRow {
    std::string before_local, after_local;
    int local_minutes = 0, ut_minutes = 0;
};

std::vector<ResultRow> result_rows(const std::string& resultat) {
    static const std::regex row(R"((.* )(\d+)  час (\d+) мин\.(\s+(\d+)  час (\d+)  мин\.)\r?)");
    std::vector<ResultRow> rows;
    std::size_t from = 0;
    for (std::size_t end; (end = resultat.find('\n', from)) != std::string::npos; from = end + 1) {
        std::smatch m;
        const std::string line = resultat.substr(from, end - from);
        if (!std::regex_match(line, m, row)) continue;
        rows.push_back({m[1], m[4], std::stoi(m[2]) * 60 + std::stoi(m[3]), std::stoi(m[5]) * 60 + std::stoi(m[6])});
    }
    return rows;
}

int wrapped(int minutes) { return ((minutes % 1440) + 1440) % 1440; }

struct SameMoment {
    const char* name;
    BirthData birth;
    const char* zone_minutes;
    int zone_offset_minutes;  // the typed zone, minutes east of Greenwich
    // The same moment in a whole-hour zone, and the window shifted with it.
    BirthData whole_hour_birth;
    const char *start_hour, *start_minute, *end_hour, *end_minute;
};

void PrintTo(const SameMoment& c, std::ostream* os) { *os << c.name; }

BirthData retimed(BirthData b, const char* hour, const char* minute, const char* zone) {
    b.hour = hour;
    b.minute = minute;
    b.zone = zone;
    return b;
}

class TypedZoneMinutes : public ::testing::TestWithParam<SameMoment> {};

TEST_P(TypedZoneMinutes, CandidatesAreTheSameMomentsAsInAWholeHourZone) {
    const SameMoment& c = GetParam();
    ZoneDesk typed, whole;
    typed.horoscope_and_events(c.birth, c.zone_minutes);
    whole.horoscope_and_events(c.whole_hour_birth, "0");
    // The natal charts of both are the chart of one moment.
    for (int k = 0; k <= 18; ++k) ASSERT_NEAR(typed.s.natal_positions[k], whole.s.natal_positions[k], 1e-9) << k;

    rectify_in_window(typed.s, "8", "00", "12", "00");
    rectify_in_window(whole.s, c.start_hour, c.start_minute, c.end_hour, c.end_minute);
    ASSERT_TRUE(typed.platform.messages.empty()) << typed.platform.messages.front();
    ASSERT_TRUE(whole.platform.messages.empty()) << whole.platform.messages.front();

    // Each candidate is the same universal moment with the same Ascendant and score.
    const auto& a = typed.s.rectification_run;
    const auto& b = whole.s.rectification_run;
    ASSERT_EQ(a.candidate_ut.size(), b.candidate_ut.size());
    double ut_apart = 0, asc_apart = 0;
    for (std::size_t k = 0; k < a.candidate_ut.size(); ++k) {
        ut_apart = std::max(ut_apart, std::abs(a.candidate_ut[k] - b.candidate_ut[k]));
        asc_apart = std::max(asc_apart, std::abs(a.candidate_asc[k] - b.candidate_asc[k]));
    }
    EXPECT_LT(ut_apart, 1e-9);
    EXPECT_LT(asc_apart, 1e-7);
    const std::vector<ResultRow> rows = result_rows(typed.file("resultat.doc"));
    const std::vector<ResultRow> whole_rows = result_rows(whole.file("resultat.doc"));
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows.size(), whole_rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Ascendant, score and universal time as in the whole-hour zone; the
        // local clock is that of the typed zone.
        ASSERT_EQ(rows[k].before_local, whole_rows[k].before_local) << k;
        ASSERT_EQ(rows[k].after_local, whole_rows[k].after_local) << k;
        ASSERT_EQ(rows[k].local_minutes, wrapped(rows[k].ut_minutes + c.zone_offset_minutes)) << k;
    }
    // The rectified time, in 0.doc and on "Графика", is the best row's clock in
    // the typed zone.
    const int best = rows.front().local_minutes;
    const std::string stated = "Отректифицированное время   " + std::to_string(best / 60) + "  час  " +
                               std::to_string(best % 60) + "  мин.";
    EXPECT_NE(typed.file("0.doc").find(stated), std::string::npos) << stated;
    EXPECT_EQ(typed.s.form.Text42.text, std::to_string(best / 60));
    EXPECT_EQ(typed.s.form.Text41.text, std::to_string(best % 60));
    // The zone boxes as typed.
    EXPECT_EQ(typed.s.form.l_8.text, c.birth.zone);
    EXPECT_EQ(typed.s.form.Text6.text, c.zone_minutes);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, TypedZoneMinutes,
    ::testing::Values(
        // 10:00 at +5:30 is 9:30 at +5; the window 8:00-12:00 is 7:30-11:30 there.
        SameMoment{"plus_5_30", kDelhi, "30", 330, retimed(kDelhi, "9", "30", "5"), "7", "30", "11", "30"},
        // 10:00 at -3:30 is 10:30 at -3; the window 8:00-12:00 is 8:30-12:30 there.
        SameMoment{"minus_3_30", kStJohns, "30", -210, retimed(kStJohns, "10", "30", "-3"), "8", "30", "12",
                   "30"},
        // 10:00 at -0:30 is 10:30 at 0.
        SameMoment{"minus_0_30", kAtSea, "30", -30, retimed(kAtSea, "10", "30", "0"), "8", "30", "12", "30"}),
    [](const ::testing::TestParamInfo<SameMoment>& info) { return std::string(info.param.name); });

TEST(TypedZone, OkKeepsTheZoneBoxesAndGivesTheSameResultAgain) {
    // Where a switch rule of the zone rules holds, the rules' offset used to go
    // into the zone box, an hour more with each run.
    ZoneDesk d;
    d.horoscope_and_events(kMoscow1991, "0");
    rectify_in_window(d.s, "8", "00", "12", "00");
    ASSERT_TRUE(d.platform.messages.empty()) << d.platform.messages.front();
    EXPECT_EQ(d.s.form.l_8.text, "3");
    EXPECT_EQ(d.s.form.Text6.text, "0");
    const std::string first = d.file("resultat.doc");
    const std::vector<ResultRow> rows = result_rows(first);
    ASSERT_FALSE(rows.empty());
    for (const ResultRow& r : rows) ASSERT_EQ(r.local_minutes, wrapped(r.ut_minutes + 180));

    d.s.form.Command8.click();
    ASSERT_TRUE(d.platform.messages.empty()) << d.platform.messages.front();
    EXPECT_EQ(d.s.form.l_8.text, "3");
    EXPECT_EQ(d.file("resultat.doc"), first);
}

TEST(TypedZone, ACancelledOkLeavesEveryBoxAndTheNextRunsAsTheyWere) {
    ZoneDesk uninterrupted;
    uninterrupted.horoscope_and_events(kDelhi, "30");
    rectify_in_window(uninterrupted.s, "8", "00", "12", "00");
    ASSERT_TRUE(uninterrupted.platform.messages.empty()) << uninterrupted.platform.messages.front();

    ZoneDesk d;
    d.horoscope_and_events(kDelhi, "30");
    const std::string chart = d.folder.bytes("d22.txt");
    d.s.form.SSTab1.select("Ректификация");
    d.s.form.Text104.set_text("8");
    d.s.form.Text71.set_text("12");
    const std::map<std::string, std::string> boxes = window_box_texts(d.s.form);
    d.platform.cancel_at = 20;
    d.s.form.Command8.click();
    ASSERT_FALSE(d.platform.progress_reports.empty());
    EXPECT_TRUE(d.platform.messages.empty());
    EXPECT_EQ(window_box_texts(d.s.form), boxes);

    // "Рассчитать" with no box touched computes the chart of the zone typed.
    d.platform.cancel_at = 0;
    d.s.form.SSTab1.select("Личный");
    d.s.form.Command30.click();
    EXPECT_EQ(d.folder.bytes("d22.txt"), chart);
    // "Ок" takes the events as entered for this birth and rectifies as a run
    // without the cancel does.
    d.s.form.SSTab1.select("Ректификация");
    d.s.form.Command8.click();
    ASSERT_TRUE(d.platform.messages.empty()) << d.platform.messages.front();
    EXPECT_EQ(d.file("resultat.doc"), uninterrupted.file("resultat.doc"));
    EXPECT_EQ(d.s.form.Text42.text, uninterrupted.s.form.Text42.text);
    EXPECT_EQ(d.s.form.Text41.text, uninterrupted.s.form.Text41.text);
}

TEST(TypedZone, ARefusedOkChangesNoBox) {
    struct Case {
        const char* what;
        BirthData birth;
        const char* zone_minutes;
        std::vector<TypedLifeEvent> events;
        const char *start_hour, *end_hour;
        const char* message;
    } cases[] = {
        // Refused before the run: the window ends before it starts.
        {"window", kDelhi, "30", kZoneEvents, "12", "11", "раньше времени в поле «Начало времени ректификации»"},
        // Refused inside the run: the mother's death without its day scores no
        // candidate of an hour's window.
        {"no scored candidate", kMoscowKnown, "30", {{&Formmain::Command7, "2009", "7", ""}}, "10", "11", "не уточнено"},
    };
    for (const Case& c : cases) {
        ZoneDesk d;
        d.s.form.SSTab1.select("Личный");
        type_birth(d.s, c.birth);
        d.s.form.Text6.set_text(c.zone_minutes);
        d.s.form.Command30.click();
        enter_life_events(d.s, c.events);
        d.s.form.SSTab1.select("Ректификация");
        d.s.form.Text104.set_text(c.start_hour);
        d.s.form.Text71.set_text(c.end_hour);
        const std::map<std::string, std::string> boxes = window_box_texts(d.s.form);
        d.s.form.Command8.click();
        ASSERT_EQ(d.platform.messages.size(), 1u) << c.what;
        EXPECT_NE(d.platform.messages[0].find(c.message), std::string::npos) << d.platform.messages[0];
        EXPECT_EQ(window_box_texts(d.s.form), boxes) << c.what;
    }
}

}  // namespace
