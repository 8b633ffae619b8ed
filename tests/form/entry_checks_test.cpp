// The entries whose reading is ambiguous: zone hours with a fraction beside zone
// minutes, minutes with a minus beside positive degrees or hours, and a year
// typed with two digits or fewer.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/session.h"
#include "form/entry_checks.h"
#include "mainwin/data_entry.h"
#include "support/scripted_platform.h"
#include "support/typed_birth.h"

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct EntryChecks : ::testing::Test {
    EntryChecks() {
        connect_form_handlers(s);
        type_birth(s, kMoscowKnown);
        // Every command's own boxes hold what it accepts.
        f.Solaryear.set_text("2026");
        f.Text30.set_text("3");
        f.TEXT68.set_text("2026");
        f.Text62.set_text("5");
        f.Text66.set_text("10");
        f.v2.set_text("1990");
        f.v3.set_text("3");
        f.v4.set_text("8");
    }
    ScriptedPlatform platform;  // today is 12.12.2026
    Session s{platform};
    Formmain& f = s.form;
};

TEST_F(EntryChecks, ZoneHoursWithAFractionBesideMinutesAreRefusedNamingBothBoxes) {
    struct Case {
        const char* hours;
        const char* minutes;
        bool refused;
    } cases[] = {
        {"3,5", "30", true},
        {"3.5", "30", true},
        {"-3,5", "-30", true},
        {"5,75", "15", true},
        {"3,5", "0", false},
        {"3,5", "", false},
        {"3", "30", false},
        {"-3", "-30", false},
    };
    for (const Case& c : cases) {
        f.l_8.set_text(c.hours);
        f.Text6.set_text(c.minutes);
        platform.messages.clear();
        EXPECT_EQ(birth_entries_accepted(s), !c.refused) << c.hours << " " << c.minutes;
        if (!c.refused) {
            EXPECT_TRUE(platform.messages.empty()) << c.hours << " " << c.minutes;
            continue;
        }
        ASSERT_EQ(platform.messages.size(), 1u);
        const std::string& m = platform.messages[0];
        EXPECT_TRUE(contains(m, std::string("В поле «Разница с Гринвичем» (вкладка «Личный») стоит «") + c.hours +
                                    "» — часы с дробью"))
            << m;
        EXPECT_TRUE(contains(m, std::string("«Разница с Гринвичем, минуты» (вкладка «Личный») — «") + f.Text6.text + "»"))
            << m;
        EXPECT_TRUE(contains(m, "Расчет не выполнен.")) << m;
    }
    // The forecasts read the birth zone too, and refuse it the same way.
    f.l_8.set_text("3,5");
    f.Text6.set_text("30");
    platform.messages.clear();
    EXPECT_FALSE(year_forecast_entries_accepted(s));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(contains(platform.messages[0], "часы с дробью"));
}

// A minus on the minutes beside positive degrees or zone hours: the side of
// the world, minutes taken off, or a minus left from before? Refused on every
// tab that reads the pair, naming both boxes. Beside 0, "-0" or negative
// degrees the minutes' minus has one reading and is taken.
TEST_F(EntryChecks, AMinusOnTheMinutesBesidePositiveDegreesOrHoursIsRefusedNamingBothBoxes) {
    struct Pair {
        TextBox Formmain::*whole;
        TextBox Formmain::*part;
        bool (*accepted)(Session&);
        const char *whole_named, *part_named, *where_the_minus_goes;
    } pairs[] = {
        {&Formmain::l_10, &Formmain::l_11, birth_entries_accepted, "«Широта, градусы» (вкладка «Личный»)",
         "«Широта, минуты» (вкладка «Личный»)", "Южная широта вводится с минусом перед градусами"},
        {&Formmain::l_12, &Formmain::l_13, birth_entries_accepted, "«Долгота, градусы» (вкладка «Личный»)",
         "«Долгота, минуты» (вкладка «Личный»)", "Западная долгота вводится с минусом перед градусами"},
        {&Formmain::l_8, &Formmain::Text6, birth_entries_accepted, "«Разница с Гринвичем» (вкладка «Личный»)",
         "«Разница с Гринвичем, минуты» (вкладка «Личный»)",
         "Для мест западнее Гринвича разница с Гринвичем вводится с минусом перед часами, даже если часов 0: «-0»."},
        {&Formmain::Text26, &Formmain::Text27, year_forecast_entries_accepted, "«Широта, градусы» (вкладка «Годовой»)",
         "«Широта, минуты» (вкладка «Годовой»)", "Южная широта"},
        {&Formmain::Text28, &Formmain::Text29, year_forecast_entries_accepted,
         "«Долгота, градусы» (вкладка «Годовой»)", "«Долгота, минуты» (вкладка «Годовой»)", "Западная долгота"},
        {&Formmain::Text80, &Formmain::Text79, day_forecast_entries_accepted,
         "«Широта, градусы» (вкладка «Прогноз по дням»)", "«Широта, минуты» (вкладка «Прогноз по дням»)",
         "Южная широта"},
        {&Formmain::Text78, &Formmain::Text77, day_forecast_entries_accepted,
         "«Долгота, градусы» (вкладка «Прогноз по дням»)", "«Долгота, минуты» (вкладка «Прогноз по дням»)",
         "Западная долгота"},
    };
    const struct {
        const char *whole, *part;
        bool refused;
    } cases[] = {
        {"1", "-7", true},
        {"12", "-0,5", true},
        {"0", "-7", false},
        {"-0", "-7", false},
        {"-1", "-7", false},
        {"-1", "7", false},
        {"1", "7", false},
        {"1", "-0", false},
    };
    for (const Pair& p : pairs) {
        TextBox& whole = f.*p.whole;
        TextBox& part = f.*p.part;
        const std::string whole_was = whole.text, part_was = part.text;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(p.part_named) + ": «" + c.whole + "» «" + c.part + "»");
            whole.set_text(c.whole);
            part.set_text(c.part);
            platform.messages.clear();
            EXPECT_EQ(p.accepted(s), !c.refused);
            if (!c.refused) {
                EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
                continue;
            }
            EXPECT_EQ(platform.messages.size(), 1u);
            if (platform.messages.empty()) continue;
            const std::string& m = platform.messages[0];
            EXPECT_TRUE(contains(m, std::string("В поле ") + p.part_named + " стоит «" + c.part + "», а в поле " +
                                        p.whole_named + " — «" + c.whole + "», без минуса."))
                << m;
            EXPECT_TRUE(contains(m, p.where_the_minus_goes)) << m;
            EXPECT_TRUE(contains(m, "Расчет не выполнен.")) << m;
        }
        whole.set_text(whole_was);
        part.set_text(part_was);
    }
    // The forecast by days fills a box left empty from the birth's: minutes
    // typed there go with the birth's degrees, which the message names.
    f.Text79.set_text("-7");
    platform.messages.clear();
    EXPECT_FALSE(day_forecast_entries_accepted(s));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(contains(platform.messages[0],
                         "В поле «Широта, минуты» (вкладка «Прогноз по дням») стоит «-7», а в "
                         "поле «Широта, градусы» (вкладка «Личный») — «55», без минуса."))
        << platform.messages[0];
}

// Each command that reads a typed year, with the box it reads.
struct YearCommand {
    const char* what;
    TextBox Formmain::*box;
    bool (*accepted)(Session&);
    const char* named;
};
const YearCommand kYearCommands[] = {
    {"birth", &Formmain::l_3, birth_entries_accepted, "«Год» (вкладка «Личный»)"},
    {"second person", &Formmain::v2, second_person_entries_accepted, "«Год» (вкладка «Совместимость»)"},
    {"year forecast", &Formmain::Solaryear, year_forecast_entries_accepted, "«Год прогноза» (вкладка «Годовой»)"},
    {"forecast by days", &Formmain::TEXT68, day_forecast_entries_accepted,
     "«Год прогноза» (вкладка «Прогноз по дням»)"},
};

TEST_F(EntryChecks, YearBelowAHundredIsTakenOnlyWhenTheUserConfirmsIt) {
    for (const YearCommand& c : kYearCommands) {
        s.confirmed_short_years.clear();
        (f.*c.box).set_text("75");
        // «Нет»: the command stops, with no other message.
        platform.questions.clear();
        platform.yes_no_answers = {false};
        EXPECT_FALSE(c.accepted(s)) << c.what;
        ASSERT_EQ(platform.questions.size(), 1u) << c.what;
        const std::string& q = platform.questions[0];
        EXPECT_TRUE(contains(q, std::string("В поле ") + c.named + " введено «75».")) << q;
        EXPECT_TRUE(contains(q, "75 год, а не ")) << q;
        EXPECT_TRUE(platform.messages.empty()) << c.what;

        // «Да»: taken, and not asked again while the box holds the same year.
        platform.questions.clear();
        platform.yes_no_answers = {true};
        EXPECT_TRUE(c.accepted(s)) << c.what;
        EXPECT_TRUE(c.accepted(s)) << c.what;
        EXPECT_EQ(platform.questions.size(), 1u) << c.what;

        // Another short year is asked about anew.
        (f.*c.box).set_text("76");
        platform.questions.clear();
        EXPECT_FALSE(c.accepted(s)) << c.what;
        EXPECT_EQ(platform.questions.size(), 1u) << c.what;
        (f.*c.box).set_text(c.box == &Formmain::v2 ? "1990" : c.box == &Formmain::l_3 ? "1985"
                                                                                      : "2026");
    }
}

TEST_F(EntryChecks, QuestionNamesTheLikelyYearABirthNeverInTheFuture) {
    struct Case {
        TextBox Formmain::*box;
        bool (*accepted)(Session&);
        const char* typed;
        const char* likely;
    } cases[] = {
        {&Formmain::l_3, birth_entries_accepted, "75", "1975"},
        {&Formmain::l_3, birth_entries_accepted, "26", "2026"},
        {&Formmain::l_3, birth_entries_accepted, "27", "1927"},
        {&Formmain::l_3, birth_entries_accepted, "05", "2005"},
        {&Formmain::v2, second_person_entries_accepted, "99", "1999"},
        {&Formmain::Solaryear, year_forecast_entries_accepted, "27", "2027"},
        {&Formmain::TEXT68, day_forecast_entries_accepted, "1", "2001"},
    };
    for (const Case& c : cases) {
        s.confirmed_short_years.clear();
        (f.*c.box).set_text(c.typed);
        platform.questions.clear();
        EXPECT_FALSE(c.accepted(s)) << c.typed;
        ASSERT_EQ(platform.questions.size(), 1u) << c.typed;
        EXPECT_TRUE(contains(platform.questions[0], std::string("введено «") + c.typed + "».")) << platform.questions[0];
        EXPECT_TRUE(contains(platform.questions[0], std::string(" год, а не ") + c.likely + "?"))
            << platform.questions[0];
        (f.*c.box).set_text("1985");
    }
}

TEST_F(EntryChecks, NoQuestionForAFullYearOrBeforeAnotherBoxIsRefused) {
    for (const char* year : {"100", "1975", "4000"}) {
        f.l_3.set_text(year);
        EXPECT_TRUE(birth_entries_accepted(s)) << year;
    }
    // A refusal comes alone: the question would be in vain.
    f.l_3.set_text("75");
    f.l_6.set_text("25");
    EXPECT_FALSE(birth_entries_accepted(s));
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_EQ(platform.messages.size(), 1u);
    // The solar-return year that follows the forecast year is asked about once.
    f.l_6.set_text("14");
    f.l_3.set_text("1985");
    f.Solaryear.set_text("75");
    ASSERT_EQ(f.so.text, "75");
    platform.yes_no_answers = {true};
    EXPECT_TRUE(year_forecast_entries_accepted(s));
    EXPECT_EQ(platform.questions.size(), 1u);
}

// The day box of the forecast by days may be left empty: its tool tip promises
// the first of the month. What is typed there is still checked.
TEST_F(EntryChecks, AnEmptyDayBoxOfTheForecastByDaysIsTheFirstOfTheMonth) {
    const struct {
        const char* month;
        const char* day;
        const char* refusal;  // "" when taken
    } cases[] = {
        {"5", "", ""},
        {"5", "   ", ""},
        {"2", "", ""},
        {"2", "30", "30"},
        {"5", "0", "«Число» (вкладка «Прогноз по дням»)"},
        {"5", "abc", "«Число» (вкладка «Прогноз по дням»)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("«") + c.day + "» of month " + c.month);
        f.Text62.set_text(c.month);
        f.Text66.set_text(c.day);
        platform.messages.clear();
        const bool taken = day_forecast_entries_accepted(s);
        EXPECT_EQ(taken, *c.refusal == '\0');
        if (taken) {
            EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
        } else {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_TRUE(contains(platform.messages[0], c.refusal)) << platform.messages[0];
        }
    }
}

// The forecast by days from an empty day box (or one of blanks) is the one from
// the first of the month, and an hour box of blanks is the default noon as an
// empty one is.
struct EmptyDayBox : TypedBirthFixture {};

TEST_F(EmptyDayBox, TheForecastByDaysComputesFromTheFirstOfTheMonth) {
    personal_horoscope(kMoscowKnown);
    std::map<std::string, std::string> from_the_first;
    for (const auto& [day, hour] : {std::pair{"1", ""}, {"", ""}, {"  ", "  "}}) {
        SCOPED_TRACE(std::string("day «") + day + "», hour «" + hour + "»");
        s.form.Text84.set_text(hour);
        platform.shown_files.clear();
        days("2026", "3", day, "2");
        ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
        ASSERT_EQ(platform.shown_files, std::vector<std::string>{"0prognoz.doc"});
        EXPECT_EQ(s.form.Text66.text, "1");
        EXPECT_EQ(s.form.Text84.text, "12");
        const std::map<std::string, std::string> files = folder.files();
        if (from_the_first.empty()) {
            from_the_first = files;
            continue;
        }
        ASSERT_EQ(files.size(), from_the_first.size());
        for (const auto& [name, bytes] : from_the_first) EXPECT_TRUE(files.at(name) == bytes) << name;
    }
    // Two days: the first of March and the second.
    EXPECT_EQ(lines("1.doc"), (std::vector<std::string>{" ПРОГНОЗ В ДЕЛАХ И РАБОТЕ НА  1  3  2026 ",
                                                        " ПРОГНОЗ В ДЕЛАХ И РАБОТЕ НА  2  3  2026 "}));
}

// A date with boxes left empty (a person loaded without a date, say) names the
// first empty box in the order of the form, day, month, year, on «Личный» and
// «Совместимость»; a value out of range is still told in the order the
// program's own warnings come in.
TEST_F(EntryChecks, AnEmptyDateNamesItsFirstEmptyBoxInTheFormsOrder) {
    const auto empty = [](const char* box, const char* tab) {
        return std::string("Поле «") + box + "» (вкладка «" + tab + "») не заполнено.";
    };
    const struct {
        const char *day, *month, *year;
        std::string birth, second;  // the beginning of each message
    } cases[] = {
        {"", "", "", empty("Число", "Личный"), empty("Число", "Совместимость")},
        {"", "5", "", empty("Число", "Личный"), empty("Число", "Совместимость")},
        {"8", "", "", empty("Месяц", "Личный"), empty("Месяц", "Совместимость")},
        {"8", "5", "", empty("Год", "Личный"), empty("Год", "Совместимость")},
        {"", "13", "1985", empty("Число", "Личный"), empty("Число", "Совместимость")},
        {"40", "13", "1985", "Illegal month>12", "В поле «Месяц» (вкладка «Совместимость») введено «13»."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.day) + "." + c.month + "." + c.year);
        f.l_5.set_text(c.day);
        f.l_4.set_text(c.month);
        f.l_3.set_text(c.year);
        f.v4.set_text(c.day);
        f.v3.set_text(c.month);
        f.v2.set_text(c.year);
        platform.messages.clear();
        EXPECT_FALSE(birth_entries_accepted(s));
        EXPECT_FALSE(second_person_entries_accepted(s));
        ASSERT_EQ(platform.messages.size(), 2u);
        EXPECT_EQ(platform.messages[0].rfind(c.birth, 0), 0u) << platform.messages[0];
        EXPECT_EQ(platform.messages[1].rfind(c.second, 0), 0u) << platform.messages[1];
    }
}

// "Рассчитать" checks the birth boxes more than once on its way; the user is
// asked once, and «Нет» leaves the last horoscope's files as they were.
struct ShortBirthYear : TypedBirthFixture {};

TEST_F(ShortBirthYear, OneQuestionPerPressAndNoLeavesTheLastReport) {
    personal_horoscope(kMoscowKnown);
    const std::string report = file("0text.doc");
    ASSERT_FALSE(report.empty());
    platform.shown_files.clear();

    BirthData short_year = kMoscowKnown;
    short_year.year = "85";
    platform.yes_no_answers = {false};
    personal_horoscope(short_year);
    EXPECT_EQ(platform.questions.size(), 1u);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.shown_files.empty());
    EXPECT_EQ(file("0text.doc"), report);

    platform.questions.clear();
    platform.yes_no_answers = {true};
    personal_horoscope(short_year);
    EXPECT_EQ(platform.questions.size(), 1u);
    EXPECT_NE(file("0text.doc"), report);
    EXPECT_TRUE(contains(file("0.doc"), "Год  85 ")) << file("0.doc");
}

}  // namespace
