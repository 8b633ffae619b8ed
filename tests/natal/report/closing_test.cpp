/*
 * Checks the last steps of the natal report, first one by one and then as one closing call. Each
 * test sets fields of a fresh session, runs a step, and compares what it leaves in the session or
 * in the report files. The steps meet only through that session: scores and flags are changed in
 * place, and text gathered earlier goes out to a file. Thresholds are tested by a value on each
 * side.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/text.h"
#include "natal/report/closing.h"
#include "natal/natal_session.h"
#include "report/report_channels.h"

namespace {

// Most scores gain 30 and illness and health 40, while fame gains 50 only above 2. A raised score
// past its limit is divided by 200 or 300 and added to 97, so the order of scores can turn round:
// wealth 68 gives 98, but 69 gives 99 / 300 + 97 = 97.33. Poverty is already compressed at 98,
// marriage troubles not until 100.
TEST(Closing, LifeScoresAreRaisedAndCompressedAboveTheirThresholds) {
    const struct {
        double NatalStatusState::*score;
        double before, after;
    } cases[] = {
        {&NatalStatusState::life_score_wealth, 68, 98},
        {&NatalStatusState::life_score_wealth, 69, 99.0 / 300 + 97},
        {&NatalStatusState::life_score_poverty, 67, 97},
        {&NatalStatusState::life_score_poverty, 68, 98.0 / 200 + 97},
        {&NatalStatusState::life_score_children, 69, 99.0 / 200 + 97},
        {&NatalStatusState::life_score_children, 68, 98},
        {&NatalStatusState::life_score_children_troubles, 69, 99.0 / 300 + 97},
        {&NatalStatusState::life_score_marriage, 69, 99.0 / 300 + 97},
        {&NatalStatusState::life_score_marriage_troubles, 69, 99},
        {&NatalStatusState::life_score_marriage_troubles, 70, 100.0 / 300 + 97},
        {&NatalStatusState::illness_score, 100, 140},
        {&NatalStatusState::health_score, 0, 40},
        {&NatalStatusState::fame_score, 2, 2},
        {&NatalStatusState::fame_score, 3, 53},
    };
    for (const auto& c : cases) {
        auto run = make_natal_session();
        Session& s = run->s;
        // The plain dots bind before .*, so this picks the row's member out of s.natal.
        s.natal.*c.score = c.before;
        life_score_percentages(s);
        EXPECT_DOUBLE_EQ(s.natal.*c.score, c.after) << c.before;
    }
}

// Fame prints above 2. Health and illness share one line, and either of them brings out both:
// illness 21 alone also prints health 0 as 40 %. The gates look at the scores before the raise,
// since illness 20 would otherwise pass as 60.
TEST(Closing, FameAndHealthLinesOf14Doc) {
    const struct {
        double fame, illness, health;
        const char* doc;
    } cases[] = {
        {3, 21, 16, "Слава  53 %\r\nЗдоровье  56 %Болезни  61 %\r\n"},
        {2, 20, 15, ""},
        {0, 21, 0, "Здоровье  40 %Болезни  61 %\r\n"},
        {0, 0, 15.5, "Здоровье  55,5 %Болезни  40 %\r\n"},
        {2.5, 0, 0, "Слава  52,5 %\r\n"},
    };
    for (const auto& c : cases) {
        auto run = make_natal_session();
        Session& s = run->s;
        s.natal.fame_score = c.fame;
        s.natal.illness_score = c.illness;
        s.natal.health_score = c.health;
        life_score_percentages(s);
        EXPECT_EQ(read_report_file(s, "14.doc"), c.doc) << c.fame << " " << c.illness << " " << c.health;
    }
}

// In a timed ordinary run each of these values would change (69 to 97.33, 3 to 53, 30 to 70), so
// equality shows that nothing was raised.
TEST(Closing, RectificationAndUntimedRunsKeepTheScores) {
    for (const bool rectification : {true, false}) {
        auto run = make_natal_session();
        Session& s = run->s;
        if (rectification)
            s.chart_state[kRunKind] = kRunKindRectification;
        else
            s.birth_time_unknown = 1;
        s.natal.life_score_wealth = 69;
        s.natal.fame_score = 3;
        s.natal.illness_score = 30;
        life_score_percentages(s);
        EXPECT_EQ(s.natal.life_score_wealth, 69);
        EXPECT_EQ(s.natal.fame_score, 3);
        EXPECT_EQ(s.natal.illness_score, 30);
        s.report_files.close_all();
        EXPECT_FALSE(run->folder.exists("14.doc"));
    }
}

TEST(Closing, ArabicPointsOfAllPlanetPairs) {
    auto run = make_natal_session();
    Session& s = run->s;
    const char* names[11] = {"", "Солнце ", "Луна ", "Меркурий", "Венера", "Марс", "Юпитер", "Сатурн", "Уран", "Нептун", "Плутон"};
    for (int i = 1; i <= 10; ++i) s.planet_names[i] = names[i];
    s.natal_cusps[1] = 50;
    const double p[11] = {0, 10, 100, 310, 0, 200, 200, 20, 30, 40, 50.005};
    for (int i = 1; i <= 10; ++i) s.natal_positions[i] = p[i];
    // The old line must vanish: appending would give 91 lines, not 90 for the 45 pairs.
    run->folder.write("jrebii.txt", "old\r\n");
    write_arabic_points(s);
    const auto lines = run->lines("jrebii.txt");
    ASSERT_EQ(lines.size(), 90u);
    auto cp = [](const std::string& utf8) { return text::to_cp1251(utf8); };
    // The Part of Fortune first: by night Asc + Sun - Moon, by day Asc + Moon - Sun.
    EXPECT_EQ(lines[0], cp("320,\"Asc - Солнце +Луна \",\"ночной\""));
    EXPECT_EQ(lines[1], cp("140,\"Asc - Солнце  + Луна \",\" дневной\""));
    // Pair (3, 4) follows the 9 pairs of the Sun and the 8 of the Moon: 360 stays
    // 360, -260 becomes 100.
    EXPECT_EQ(lines[34], cp("360,\"Asc - Меркурий+Венера\",\"ночной\""));
    EXPECT_EQ(lines[35], cp("100,\"Asc - Меркурий + Венера\",\" дневной\""));
    // Pair (5, 6): equal longitudes give the Ascendant itself.
    const int pair_5_6 = 2 * (9 + 8 + 7 + 6);
    // Four earlier planets lead 9 + 8 + 7 + 6 = 30 pairs of two lines each, so this pair starts at
    // index 60.
    EXPECT_EQ(lines[pair_5_6], cp("50,\"Asc - Марс+Юпитер\",\"ночной\""));
    // The last pair (9, 10): 39.995 and 60.005, two decimals, halves to even.
    EXPECT_EQ(lines[88], cp("39.99,\"Asc - Нептун+Плутон\",\"ночной\""));
    EXPECT_EQ(lines[89], cp("60,\"Asc - Нептун + Плутон\",\" дневной\""));
}

// The gate reads the stored length, not the text itself, which is far shorter here. The text's own
// line end plus the one added on writing leaves a blank line after the section.
TEST(Closing, ProfessionSectionNeedsMoreThan188Characters) {
    for (const double length : {188.0, 189.0}) {
        auto run = make_natal_session();
        Session& s = run->s;
        append_report_line(s, "0.doc", "Заголовок");
        s.report.profession_accumulator = "Шапка раздела\r\n Строка\r\n";
        s.report.profession_text_length = length;
        write_profession_section(s);
        const std::string expected =
            length > 188 ? "Заголовок\r\nШапка раздела\r\n Строка\r\n\r\n" : "Заголовок\r\n";
        EXPECT_EQ(read_report_file(s, "0.doc"), expected) << length;
    }
}

// Emptied means the text "", not the number 0, so the kind is checked besides the value.
TEST(Closing, OnceOnlyFlagsAndTheLunarDayAreEmptied) {
    auto run = make_natal_session();
    Session& s = run->s;
    auto& t = s.natal;
    Var* flags[] = {&t.stellium_text_done, &t.config_text_done_discreteness, &t.config_text_done_scattered,
                    &t.config_text_done_extremes, &t.config_text_done_aggression, &t.config_text_done_invulnerable,
                    &t.config_text_done_repeating_lessons, &t.config_text_done_artistic,
                    &t.config_text_done_sudden_turns, &t.config_text_done_calm_life, &t.config_text_done_fate_blows,
                    &t.config_text_done_no_choice, &t.lunar_day};
    for (Var* f : flags) *f = 1;
    clear_once_only_flags(s);
    for (Var* f : flags) {
        EXPECT_TRUE(f->is_text());
        EXPECT_EQ(*f, Var(""));
    }
}

TEST(Closing, WholeClosingWritesItsFilesInOrder) {
    auto run = make_natal_session();
    Session& s = run->s;
    // Length and text are set separately; 189 is the smallest whole length that passes the gate.
    s.report.profession_accumulator = std::string(189, 'x') + "\r\n";
    s.report.profession_text_length = 189;
    s.natal.fame_score = 5;
    s.natal.lunar_day = 7;
    natal_report_closing(s);
    EXPECT_EQ(read_report_file(s, "0.doc"), std::string(189, 'x') + "\r\n\r\n");
    EXPECT_EQ(read_report_file(s, "14.doc"), "Слава  55 %\r\n");
    EXPECT_EQ(run->lines("jrebii.txt").size(), 90u);
    EXPECT_EQ(s.natal.lunar_day, Var(""));
    EXPECT_EQ(run->platform.beep_count, 2);
}

}  // namespace
