// A date's entry in the forecast by days is that date's own: two runs that share
// dates give every shared date the same sentences in every chapter, whatever day
// each run starts on. Only the later run's first day may differ, since the first
// day of a run lists everything in force on it while a day within a run omits what
// its chapter already held the day before.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/typed_birth.h"

namespace {

// A chapter of one day: its heading (which holds the date) and its sentences.
using DayEntries = std::map<std::string, std::vector<std::string>>;

// The chapters of 0prognoz.doc by their headings.
DayEntries day_entries(const std::vector<std::string>& lines) {
    static const char* const kChapters[] = {" ПРОГНОЗ В ДЕЛАХ И РАБОТЕ НА ", " ПРОГНОЗ СОСТОЯНИЯ ЗДОРОВЬЯ НА ",
                                            " ПРОГНОЗ ПАРТНЕРСКИХ ОТНОШЕНИЙ НА ", " КУЛЬТУРНАЯ ЖИЗНЬ: "};
    DayEntries out;
    const std::string* heading = nullptr;
    for (const std::string& line : lines) {
        bool opens = false;
        for (const char* chapter : kChapters) opens = opens || line.rfind(chapter, 0) == 0;
        if (opens) {
            heading = &out.emplace(line, std::vector<std::string>{}).first->first;
        } else if (heading) {
            out[*heading].push_back(line);
        }
    }
    return out;
}

// A birth as typed on "Личный", with the zone's minutes and the accuracy option.
struct TypedPerson {
    BirthData birth;
    const char* zone_minutes;
    const char* accuracy_option;
};

struct DayRun {
    const char *year, *month, *day, *days;
};

class DayOverlapFixture : public TypedBirthFixture {
protected:
    void SetUp() override { platform.clock = DateTime{2026, 12, 12, 10, 0, 0}; }

    void horoscope(const TypedPerson& p) {
        s.form.SSTab1.select("Личный");
        type(p.birth);
        s.form.Text6.set_text(p.zone_minutes);
        s.form.select_option(*static_cast<OptionButton*>(s.form.find(p.accuracy_option)));
        Command30_Click(s);
        standing_run.settle();
    }

    DayEntries run(const DayRun& r) {
        days(r.year, r.month, r.day, r.days);
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
        return day_entries(lines("0prognoz.doc"));
    }
};

// The date of a heading, as the headings write it: " 29  3  2027 ".
std::string dated(const DayRun& r) {
    return std::string(" ") + r.day + "  " + r.month + "  " + r.year + " ";
}

bool has_date(const std::string& heading, const std::string& date) {
    return heading.size() >= date.size() && heading.compare(heading.size() - date.size(), date.size(), date) == 0;
}

TEST_F(DayOverlapFixture, SharedDatesGetTheSameSentencesWhateverDayARunStartsOn) {
    // The birth of the first report, and births of the corpus: one born in the
    // runs' months, one with each accuracy of the birth time.
    const TypedPerson moscow_1966{{"Проверка", "1966", "6", "18", "12", "11", "3", "55", "45", "37", "37"}, "0", "Option7"};
    const TypedPerson april_1921{{"Рождение 19", "1921", "4", "24", "5", "43", "-4", "66", "20", "-62", "10", true},
                                 "0",
                                 "Option7"};
    const TypedPerson may_1914{{"Рождение 13", "1914", "5", "7", "6", "22", "7", "50", "47", "98", "0", true}, "0", "Option8"};
    const TypedPerson september_1985{{"Рождение 10", "1985", "9", "18", "7", "30", "4", "11", "23", "63", "42"}, "0", "Option17"};
    const TypedPerson august_1952{{"Рождение 20", "1952", "8", "9", "", "", "5", "1", "37", "97", "22"}, "0", "Option9"};
    // Pairs of runs, the later one starting within the earlier one.
    const DayRun march{"2027", "3", "1", "60"}, march_later{"2027", "3", "29", "30"};
    const DayRun april{"2027", "4", "1", "60"}, may_later{"2027", "5", "2", "30"};
    const DayRun june{"2027", "6", "1", "40"}, june_later{"2027", "6", "10", "30"};
    struct Case {
        const TypedPerson* person;
        DayRun earlier, later;
    } cases[] = {
        {&moscow_1966, march, march_later},
        {&moscow_1966, june, june_later},  // across the birthday
        {&april_1921, march, march_later},
        {&april_1921, april, may_later},
        {&may_1914, april, may_later},  // across the birthday
        {&september_1985, march, march_later},
        {&august_1952, april, may_later},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.person->birth.name + " from " + dated(c.earlier) + "and from" + dated(c.later));
        horoscope(*c.person);
        const DayEntries earlier = run(c.earlier);
        const DayEntries later = run(c.later);
        ASSERT_EQ(later.size() % 4, 0u);
        int shared = 0;
        for (const auto& [heading, sentences] : later) {
            const auto same_date = earlier.find(heading);
            if (same_date == earlier.end()) continue;
            ++shared;
            if (has_date(heading, dated(c.later))) {
                // The later run's first day lists all that holds, the earlier run
                // on that date only what begins.
                const std::set<std::string> listed(sentences.begin(), sentences.end());
                for (const std::string& sentence : same_date->second)
                    EXPECT_EQ(listed.count(sentence), 1u) << heading << "\n"
                                                          << sentence;
            } else {
                EXPECT_EQ(sentences, same_date->second) << heading;
            }
        }
        EXPECT_GE(shared, 4 * 20) << "the runs share at least twenty dates";
    }
}

// The progressed chart of a date is that date's own on the first day of a run
// too, with the birth time unknown as with it known: the progressed Sun of this
// untimed birth comes within its orb of natal Mars on 12.12.2030 and leaves it
// after 6.5.2031, whichever day a run starts on.
TEST_F(DayOverlapFixture, AnUntimedBirthsFirstDayReadsTheProgressedChartOfItsDate) {
    personal_horoscope(kMoscowUnknown);
    const struct {
        DayRun from_the_day_before, from_the_day;
        bool sun_on_mars;
    } cases[] = {
        {{"2030", "12", "10", "2"}, {"2030", "12", "11", "1"}, false},
        {{"2030", "12", "11", "2"}, {"2030", "12", "12", "1"}, true},
        {{"2031", "5", "5", "2"}, {"2031", "5", "6", "1"}, true},
        {{"2031", "5", "6", "2"}, {"2031", "5", "7", "1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(dated(c.from_the_day));
        // Label69 holds the progressions of the last day of a run.
        run(c.from_the_day_before);
        const std::string within_a_run = s.form.Label69.caption;
        run(c.from_the_day);
        EXPECT_EQ(s.form.Label69.caption, within_a_run);
        EXPECT_EQ(within_a_run.find("  Прогрессивное Солнце в соединении с Марсом радикса ") != std::string::npos,
                  c.sun_on_mars)
            << within_a_run;
    }
}

}  // namespace
