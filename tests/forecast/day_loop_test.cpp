// The pass loop of the forecast by days and what a whole forecast leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "runs/forecast_driver.h"
#include "support/typed_birth.h"

namespace {

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class DayLoopFixture : public TypedBirthFixture {
protected:
    void SetUp() override { platform.clock = DateTime{2026, 12, 12, 10, 0, 0}; }

    std::size_t passes() {
        const std::string tr = file("tr.txt");
        EXPECT_EQ(count(tr, "\n") % 16, 0u) << "tr.txt holds 16 lines per pass";
        EXPECT_EQ(count(file("statist_solar.txt"), "АСПЕКТЫ на"), count(tr, "\n") / 16);
        return count(tr, "\n") / 16;
    }
};

TEST_F(DayLoopFixture, DayCountAnswerGivesTheNumberOfPasses) {
    personal_horoscope(kMoscowKnown);
    struct Case {
        std::optional<std::string> answer;
        std::size_t passes;
    } cases[] = {{"3", 3}, {"1", 1}, {"", 1}, {"0", 1}, {" 2 ", 2}};
    for (const Case& c : cases) {
        platform.prompts.clear();
        days("2026", "3", "10", c.answer);
        ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
        EXPECT_EQ(platform.prompts.size(), 1u);
        EXPECT_EQ(passes(), c.passes) << *c.answer;
    }
}

TEST_F(DayLoopFixture, DayCountThatIsNoWholeNumberOfDaysWithinTheLimitIsRefused) {
    personal_horoscope(kMoscowKnown);
    days("2026", "3", "10", "2");
    const std::string last_good = folder.bytes("0prognoz.doc");
    for (const char* answer : {"-2", "2.5", "два", "12abc", "3651", "1e9", "nan", "inf", "99999999999999999999"}) {
        platform.messages.clear();
        platform.shown_files.clear();
        days("2026", "3", "10", answer);
        ASSERT_EQ(platform.messages.size(), 1u) << answer;
        EXPECT_NE(platform.messages[0].find("от 0 до 3650"), std::string::npos) << platform.messages[0];
        EXPECT_NE(platform.messages[0].find("не больше чем на 3650 дней"), std::string::npos);
        EXPECT_TRUE(platform.shown_files.empty()) << answer;
        EXPECT_EQ(folder.bytes("0prognoz.doc"), last_good) << "the last forecast's files stay";
    }
}

TEST_F(DayLoopFixture, CancelOnTheDayCountQuestionStopsEverything) {
    personal_horoscope(kMoscowKnown);
    days("2026", "3", "10", "2");
    const std::string prognoz = folder.bytes("0prognoz.doc"), solar = folder.bytes("0solar.doc");
    platform.shown_files.clear();
    days("2026", "4", "1", std::nullopt);
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_TRUE(platform.shown_files.empty()) << "nothing is shown";
    EXPECT_EQ(folder.bytes("0prognoz.doc"), prognoz) << "the last forecast's files stay";
    EXPECT_EQ(folder.bytes("0solar.doc"), solar);
    EXPECT_EQ(passes(), 2u);
}

// As the day box's tool tip says: an empty box is the first of the month.
TEST_F(DayLoopFixture, EmptyDayBoxIsTheFirstOfTheMonth) {
    personal_horoscope(kMoscowKnown);
    days("2026", "3", "", "1");
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_EQ(platform.prompts.size(), 1u);
    EXPECT_EQ(s.form.Text66.text, "1");
    EXPECT_TRUE(folder.exists("0prognoz.doc"));
}

TEST_F(DayLoopFixture, ADayTheCalendarReformLeftOutIsRefused) {
    personal_horoscope(kMoscowKnown);
    const std::vector<std::string> shown = platform.shown_files;
    days("1582", "10", "10", "1");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].rfind("Даты 10.10.1582 нет в календаре: дней с 5 по 14 октября 1582 года не было", 0),
              0u)
        << platform.messages[0];
    EXPECT_TRUE(platform.prompts.empty()) << "refused before the day count is asked";
    EXPECT_EQ(platform.shown_files, shown);
    EXPECT_FALSE(folder.exists("0prognoz.doc"));
}

TEST_F(DayLoopFixture, QuestionIsAskedForEveryForecastOfferingTheLastAnswer) {
    personal_horoscope(kMoscowKnown);
    days("2026", "3", "10", "4");
    EXPECT_EQ(passes(), 4u);
    EXPECT_EQ(s.form.Text69.text, "3") << "the day tab takes the year forecast's zone";
    days("2026", "3", "10", "4");
    ASSERT_EQ(platform.prompts.size(), 2u);
    EXPECT_EQ(platform.prompt_defaults, (std::vector<std::string>{"", "4"}));
    EXPECT_EQ(passes(), 4u) << "never one silent day";
    EXPECT_EQ(s.form.Text69.text, "3") << "the second forecast keeps the zone its box shows";
    EXPECT_EQ(s.forecast_zone_offset, 3);
    ASSERT_EQ(platform.shown_files.size(), 4u);  // fo.txt and 0text.doc of the horoscope, two forecasts
    EXPECT_EQ(platform.shown_files.back(), "0prognoz.doc");
}

TEST_F(DayLoopFixture, DaysFollowTheRealCalendar) {
    personal_horoscope(kMoscowKnown);
    struct Case {
        const char *year, *month, *day;
        const char* headers;  // the dates of the headers of 1.doc
    } cases[] = {
        {"2026", "1", "31", "  31  1  2026 |  1  2  2026 |  2  2  2026 "},
        {"2023", "2", "28", "  28  2  2023 |  1  3  2023 |  2  3  2023 "},
        {"2024", "2", "28", "  28  2  2024 |  29  2  2024 |  1  3  2024 "},
        {"2026", "12", "31", "  31  12  2026 |  1  1  2027 |  2  1  2027 "},
        {"1582", "10", "3", "  3  10  1582 |  4  10  1582 |  15  10  1582 "},  // the reform's gap
    };
    for (const Case& c : cases) {
        days(c.year, c.month, c.day, "3");
        const std::string doc = file("0prognoz.doc");
        std::string headers;
        for (std::size_t at = doc.find("РАБОТЕ НА"); at != std::string::npos; at = doc.find("РАБОТЕ НА", at + 1)) {
            const std::size_t start = at + std::string("РАБОТЕ НА").size();
            headers += (headers.empty() ? "" : "|") + doc.substr(start, doc.find('\r', start) - start);
        }
        EXPECT_EQ(headers, c.headers) << c.year << "-" << c.month << "-" << c.day;
        // The day's aspect tables are written under the next day's date.
        const std::string statist = file("statist_solar.txt");
        const std::size_t first = statist.find("АСПЕКТЫ на") + std::string("АСПЕКТЫ на").size();
        const std::string second_day = std::string(c.headers).substr(std::string(c.headers).find('|') + 1);
        EXPECT_EQ(statist.substr(first, statist.find('\r', first) - first), second_day.substr(0, second_day.find('|')));
    }
}

// Each chapter of the forecast by days lists, day by day, the day's heading and
// then that day's sentences of the chapter. The sentences below are written by
// the progressions of the day named, before its transits; no other day of these
// forecasts writes to any chapter (a day omits what its chapter held the day
// before), so every other heading stands alone.
TEST_F(DayLoopFixture, EachSentenceStandsUnderItsOwnDaysHeading) {
    const char* const chapters[] = {" ПРОГНОЗ В ДЕЛАХ И РАБОТЕ НА ", " ПРОГНОЗ СОСТОЯНИЯ ЗДОРОВЬЯ НА ",
                                    " ПРОГНОЗ ПАРТНЕРСКИХ ОТНОШЕНИЙ НА ", " КУЛЬТУРНАЯ ЖИЗНЬ: "};
    struct Sentence {
        int chapter;  // index into chapters
        int day;
        const char* text;
    };
    struct Case {
        BirthData birth;
        const char *year, *month, *month_line;
        std::vector<Sentence> sentences;
    } cases[] = {
        {{"Андрей", "1990", "7", "15", "18", "30", "3", "55", "45", "37", "37"},
         "2025",
         "7",
         "  Прогноз на Июль месяц  2025 года",
         {{3, 2,
           "Это год расцвета делового общения и общественной активности: приходят приятные новости, контакты с "
           "партнерами и коллегами складываются гладко, хотя болтовня и необязательность могут снизить "
           "продуктивность."}}},
        {{"Анна", "1937", "12", "18", "13", "43", "3", "55", "45", "37", "37", true},
         "2029",
         "4",
         "  Прогноз на Апрель месяц  2029 года",
         {{1, 4,
           "Жизненные силы сильно подавлены враждебными, сковывающими или противодействующими обстоятельствами "
           "вокруг Вас."}}},
    };
    for (const Case& c : cases) {
        personal_horoscope(c.birth);
        days(c.year, c.month, "1", "5");
        ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
        const std::string doc = file("0prognoz.doc");
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = doc.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(doc.substr(at, end - at));
        ASSERT_GE(lines.size(), 2u) << doc;
        EXPECT_EQ(lines[0].rfind(c.birth.name + " ", 0), 0u) << lines[0];
        std::vector<std::string> expected{lines[0], c.month_line};
        for (int chapter = 0; chapter < 4; ++chapter)
            for (int day = 1; day <= 5; ++day) {
                expected.push_back(chapters[chapter] + std::string(" ") + std::to_string(day) + "  " + c.month +
                                   "  " + c.year + " ");
                for (const Sentence& sentence : c.sentences)
                    if (sentence.chapter == chapter && sentence.day == day) expected.push_back(sentence.text);
            }
        EXPECT_EQ(lines, expected) << doc;
    }
}

TEST_F(DayLoopFixture, SolarStatisticsTableOnlyOnTheFirstDay) {
    personal_horoscope(kMoscowKnown);
    days("2026", "3", "10", "3");
    EXPECT_EQ(count(file("statist_solar.txt"), " Cтатусы планет: "), 1u);
    EXPECT_EQ(count(file("0prognoz.doc"), " КУЛЬТУРНАЯ ЖИЗНЬ: "), 3u);
    EXPECT_NE(file("0solar.doc"), "") << "the forecast by days also joins 0.sol into 0solar.doc";
    EXPECT_EQ(file("0prognoz.doc").find("ЛИЧНЫЙ ГОРОСКОП"), std::string::npos)
        << "the chapter files of the personal horoscope are recreated";
}

// The solar chart of the forecast by days is the return's: runs that read their
// days under one return write the same chart, whatever day each starts on (its
// Selena and the Chiron of the monthly table too); a run that reaches the birthday
// goes on under the new return and computes its statistics again.
TEST_F(DayLoopFixture, EachDateIsReadUnderTheSolarReturnInForceOnIt) {
    personal_horoscope({"Проверка", "1966", "6", "18", "12", "11", "3", "55", "45", "37", "37"});
    days("2027", "3", "1", "1");
    const std::string return_2026 = file("solar.txt"), cusps_2026 = file("cus.txt");
    days("2027", "3", "29", "1");
    EXPECT_EQ(file("solar.txt"), return_2026);
    EXPECT_EQ(file("cus.txt"), cusps_2026);

    days("2027", "6", "20", "1");
    const std::string return_2027 = file("solar.txt"), cusps_2027 = file("cus.txt");
    EXPECT_NE(return_2027, return_2026);
    days("2027", "6", "10", "20");  // across the birthday, 18 June
    EXPECT_EQ(file("solar.txt"), return_2027);
    EXPECT_EQ(file("cus.txt"), cusps_2027);
    EXPECT_EQ(count(file("statist_solar.txt"), " Cтатусы планет: "), 2u);

    // The years of the monthly Chiron table: January and April of 2008 lie in one
    // year of life.
    days("2008", "1", "10", "1");
    const std::string return_2007 = file("solar.txt");
    days("2008", "4", "20", "1");
    EXPECT_EQ(file("solar.txt"), return_2007);
}

// No day of the forecast by days starts from what the days before it left: each
// reads the scores of its solar return as the first day does, and the lord of
// the solar year found from them is the same on every day.
TEST_F(DayLoopFixture, EveryDayReadsTheScoresOfItsSolarReturn) {
    personal_horoscope(kMoscowKnown);
    days("2024", "2", "28", "1");
    const PointArray conjunctions = s.forecast.solar_conjunction_strength;
    const std::vector<std::string> states(s.forecast.solar_point_state.begin(), s.forecast.solar_point_state.end());
    ASSERT_NE(conjunctions, PointArray{});
    days("2024", "2", "28", "3");
    EXPECT_EQ(s.forecast.solar_conjunction_strength, conjunctions);
    EXPECT_EQ(std::vector<std::string>(s.forecast.solar_point_state.begin(), s.forecast.solar_point_state.end()),
              states);
    std::vector<std::string> lords;
    for (const std::string& line : lines("statist_solar.txt"))
        if (line.rfind("Владыка рождения Coляра", 0) == 0) lords.push_back(line);
    ASSERT_EQ(lords.size(), 3u);
    EXPECT_EQ(lords[1], lords[0]);
    EXPECT_EQ(lords[2], lords[0]);
}

TEST_F(DayLoopFixture, DirectedPlanetsCaptionAfterAForecastByDays) {
    personal_horoscope(kMoscowKnown);
    days("2026", "3", "10", "1");
    const std::string& caption = s.form.Label71.caption;
    ASSERT_EQ(caption.rfind("Дирекционные планеты на текущий момент ", 0), 0u) << caption;
    EXPECT_NE(caption.find(s.planet_names[9]), std::string::npos);
    // Each directed right ascension is shown rounded to two decimals: up where the
    // third decimal asks for it, down where it does not.
    int up = 0, down = 0;
    for (int k = 1; k <= 9; ++k) {
        const std::size_t at = caption.find(s.planet_names[k]);
        ASSERT_NE(at, std::string::npos) << k;
        const std::size_t from = at + s.planet_names[k].size();
        const std::string shown = caption.substr(from, caption.find("  ", from) - from);
        const double ra = s.forecast.directions.directed_right_ascensions[k];
        const double value = num::lenient(shown);
        EXPECT_NEAR(value, ra, 0.005 + 1e-9) << k << ": " << shown;
        EXPECT_NEAR(value * 100, std::round(value * 100), 1e-6) << k << ": " << shown;
        (value > ra ? up : down) += 1;
    }
    EXPECT_GT(up, 0);
    EXPECT_GT(down, 0);
    EXPECT_EQ(caption.find(s.planet_names[10]), std::string::npos) << "the Sun to Neptune only";
    year("2026");
    // Cleared at the start: the year forecast shows its own directions, headers
    // and separations, not the positions of the forecast by days.
    EXPECT_EQ(s.form.Label71.caption.find("Дирекционные планеты на текущий момент "), std::string::npos)
        << s.form.Label71.caption;
}

TEST_F(DayLoopFixture, AnotherPersonsHoroscopeShowsNoFiguresOfTheLastForecast) {
    const Formmain& f = s.form;
    auto panels = [&f] {
        return f.Label69.caption + "|" + f.Label71.caption + "|" + f.Text25.text + "|" + f.Text24.text + "|" +
               f.Text23.text + "|" + f.T22.text + "|" + f.solmin.text;
    };
    personal_horoscope(kMoscowKnown);
    days("2026", "3", "10", "1");
    const std::string directed = f.Label71.caption;
    year("2009");  // a year with progression headers
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    ASSERT_FALSE(f.Label69.caption.empty());
    ASSERT_FALSE(f.Label71.caption.empty());
    ASSERT_FALSE(f.T22.text.empty());
    const std::string first = panels();

    // A refused "Рассчитать" leaves the horoscope on screen, and its forecast, as they were.
    BirthData refused = kSaoPaulo;
    refused.day = "31";
    refused.month = "4";
    personal_horoscope(refused);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(panels(), first);

    personal_horoscope(kSaoPaulo);
    ASSERT_TRUE(s.natal.chart_complete);
    EXPECT_EQ(panels(), "||||||");
    // The next forecast shows the figures of this person.
    days("2026", "3", "10", "1");
    EXPECT_EQ(f.Label71.caption.rfind("Дирекционные планеты на текущий момент ", 0), 0u) << f.Label71.caption;
    // Mercury's name fills its column: a blank sets its number apart.
    EXPECT_NE(f.Label71.caption.find(s.planet_names[3] + " "), std::string::npos) << f.Label71.caption;
    EXPECT_NE(f.Label71.caption, directed);
}

TEST_F(DayLoopFixture, NoDirectedPlanetsCaptionAbove63Degrees) {
    personal_horoscope({"Ольга", "1979", "2", "10", "6", "5", "3", "68", "58", "33", "5"});
    days("2026", "3", "10", "1");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_EQ(s.form.Label71.caption, "");
}

TEST_F(DayLoopFixture, YearForecastJoinsItsChannelsInOrder) {
    personal_horoscope(kMoscowKnown);
    year("2026");
    std::string joined;
    for (const char* part : {"0.sol", "1.sol", "2.sol", "6.sol", "7.sol", "9.sol", "14.sol"}) joined += folder.bytes(part);
    EXPECT_EQ(folder.bytes("0solar.doc"), joined);
    EXPECT_NE(file("1.sol").find("Прогноз методом Соляра:"), std::string::npos);
}

TEST_F(DayLoopFixture, YearForecastLeavesTheHoroscopeChaptersAsTheyWere) {
    personal_horoscope(kMoscowKnown);
    std::string chapters;
    for (int n = 0; n <= 14; ++n) chapters += folder.bytes(std::to_string(n) + ".doc");
    year("2026");
    year("2027");
    std::string after;
    for (int n = 0; n <= 14; ++n) after += folder.bytes(std::to_string(n) + ".doc");
    EXPECT_TRUE(after == chapters);
}

TEST_F(DayLoopFixture, YearForecastWithoutBirthTimeSkipsTheHouseStages) {
    personal_horoscope(kMoscowUnknown);
    year("2026");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_FALSE(folder.exists("14.sol"));
    EXPECT_EQ(file("1.sol").find("Прогноз методом Соляра:"), std::string::npos);
    EXPECT_EQ(file("0solar.doc").find("Информация для астрологов"), std::string::npos);
    EXPECT_EQ(platform.shown_files.back(), "0solar.doc");
}

TEST_F(DayLoopFixture, ProgressedChartOfTheDayMovesADayForAYear) {
    personal_horoscope(kMoscowKnown);
    const double natal_sun = s.natal_positions[1];
    days("2026", "3", "10", "1");
    // 40.8 years after the birth: the Sun of the 40.8th day after it, about 0.96
    // degrees a day in May and June.
    EXPECT_NEAR(s.progressed_positions[1] - natal_sun, 39, 1.5);
    EXPECT_EQ(s.natal_positions[1], s.chart_state[saved_position_slot(kSun)].num())
        << "the natal chart is back in place";
    EXPECT_EQ(s.natal_positions[2], s.chart_state[saved_position_slot(kMoon)].num());
}

TEST_F(DayLoopFixture, MomentOfTheDayIsTheHourBoxAtNoonByDefault) {
    personal_horoscope(kMoscowKnown);
    struct Case {
        const char *hour, *minutes;
    } cases[] = {{"", ""}, {"12", "0"}, {"12", "45"}, {"6", "0"}};
    std::vector<std::string> transits;
    for (const Case& c : cases) {
        s.form.Text84.text = c.hour;
        s.form.Text85.text = c.minutes;
        days("2026", "3", "10", "1");
        transits.push_back(folder.bytes("tr.txt"));
    }
    EXPECT_EQ(transits[0], transits[1]) << "an empty hour box is noon";
    EXPECT_EQ(transits[1], transits[2]) << "the minutes box does not move the moment";
    EXPECT_NE(transits[1], transits[3]);
    EXPECT_EQ(s.form.Text84.text, "6");
}

TEST_F(DayLoopFixture, YearTransitChartIsThatOfTheFirstOfAMonth) {
    personal_horoscope(kMoscowKnown);
    const auto first_sun = [this] {
        const std::string tr = file("tr.txt");
        return std::stod(tr.substr(0, tr.find('\r')));
    };
    year("2026");  // the current year: the 1st of the working month, May
    EXPECT_NEAR(first_sun(), 40.6, 0.3);
    year("2030");  // another year: 1 July
    EXPECT_NEAR(first_sun(), 99.0, 0.3);
}

TEST_F(DayLoopFixture, ForecastBeforeAnyPersonalHoroscopeIsRefused) {
    year("2026");
    days("2026", "3", "1", "2");
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_NE(platform.messages[0].find("личный гороскоп"), std::string::npos) << platform.messages[0];
    EXPECT_TRUE(platform.shown_files.empty());
    EXPECT_TRUE(platform.prompts.empty());
    EXPECT_EQ(folder.listing(), "");
}

TEST_F(DayLoopFixture, ForecastAfterAHoroscopeThatStoppedIsRefused) {
    personal_horoscope(kMoscowKnown);
    year("2026");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    const std::string last_forecast = folder.bytes("0solar.doc");
    // A horoscope refused for its date, and one stopped by a report file it
    // cannot delete (a folder in its place): neither leaves a chart, and the
    // chart of the last complete one is of another birth than the boxes state.
    BirthData refused = kMoscowKnown;
    refused.month = "13";
    personal_horoscope(refused);
    std::filesystem::remove(folder.path() / "statist.txt");
    std::filesystem::create_directories(folder.path() / "statist.txt" / "in the way");
    personal_horoscope(kMoscowUnknown);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0], "Illegal month>12");
    EXPECT_NE(platform.messages[1].find("statist.txt"), std::string::npos) << platform.messages[1];
    platform.messages.clear();
    platform.shown_files.clear();
    year("2026");
    days("2026", "3", "1", "2");
    ASSERT_EQ(platform.messages.size(), 2u);
    for (const std::string& m : platform.messages)
        EXPECT_EQ(m.rfind("Последний личный гороскоп рассчитан для других данных рождения (Иван Петров, 15.05.1985): "
                          "с тех пор на вкладке «Личный» изменены имя, дата рождения и время рождения.",
                          0),
                  0u)
            << m;
    EXPECT_TRUE(platform.shown_files.empty());
    EXPECT_TRUE(platform.prompts.empty());
    EXPECT_TRUE(folder.bytes("0solar.doc") == last_forecast);
}

TEST_F(DayLoopFixture, EachForecastGivesWhatTheFirstWouldGive) {
    personal_horoscope(kMoscowKnown);
    year("2026");
    const std::string first = folder.bytes("0solar.doc");
    const std::string first_statist = folder.bytes("statist_solar.txt");
    days("2026", "3", "10", "2");
    year("2030");
    const std::string other_year = folder.bytes("0solar.doc");
    year("2030");
    EXPECT_TRUE(folder.bytes("0solar.doc") == other_year);
    year("2026");
    EXPECT_TRUE(folder.bytes("0solar.doc") == first);
    EXPECT_TRUE(folder.bytes("statist_solar.txt") == first_statist);
    year("2026");
    EXPECT_TRUE(folder.bytes("0solar.doc") == first) << "the zone with summer time is not added twice";
    EXPECT_EQ(s.form.Text30.text, "3") << "Moscow has kept no summer time since 2011";
}

}  // namespace

// The progression driver writes the progressed conjunctions of a day when the birth
// time is known; the day pass writes them only when it is not. Either way each day
// holds each progressed line once.
TEST_F(DayLoopFixture, EachProgressedLineOncePerDay) {
    const std::string line = "Прогрессивное Солнце в соединении с Марсом радикса";
    personal_horoscope(kMoscowKnown);
    days("2004", "9", "1", "2");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_EQ(count(file("statist_solar.txt"), line), 2u);

    BirthData untimed = kMoscowKnown;
    untimed.hour = untimed.minute = "";
    personal_horoscope(untimed);
    days("2004", "9", "1", "2");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    const std::size_t written = count(file("statist_solar.txt"), line);
    EXPECT_GE(written, 1u) << "the day pass writes them when the birth time is unknown";
    EXPECT_LE(written, 2u);
}
