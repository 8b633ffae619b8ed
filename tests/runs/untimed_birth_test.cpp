// A birth without a birth time stays untimed in every calculation on its kept
// chart, whatever its hour box shows since the horoscope: the noon the
// horoscope wrote there, the box emptied, or the birth typed again without an
// hour compute as the untimed calculation does; an hour typed over that noon
// (a 12 too) or minutes typed over it state a birth time, and a calculation
// that holds to the birth of the boxes is refused, as for any birth changed
// since the horoscope.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runs/replay.h"

namespace {

using namespace replay_check;

const BirthData kUntimed{"Пётр", "1970", "1", "1", "", "", "3", "55", "45", "37", "37"};

const std::string kChangedBirth =
    "Последний личный гороскоп рассчитан для других данных рождения (Пётр, 01.01.1970): с тех пор на вкладке "
    "«Личный» изменено время рождения. Чтобы рассчитать прогноз по данным вкладки «Личный», нажмите там "
    "«Рассчитать». Расчет не выполнен.\n";
const std::string kChangedEventsBirth =
    "События были введены для других данных рождения (Пётр, 01.01.1970). Чтобы уточнить время рождения по данным "
    "вкладки «Личный», нажмите там «Рассчитать» и введите события заново.\n";

// What the hour and minute boxes of «Личный» show after the horoscope.
struct HourBoxes {
    const char* name;
    std::vector<Action> typed;
    bool time_given;
};

const std::vector<HourBoxes>& hour_boxes() {
    static const std::vector<HourBoxes> all = {
        {"NoonOfTheHoroscope", {}, false},
        {"HourEmptied", {type_box("Личный", "l_6", "")}, false},
        {"BirthTypedAgainWithoutAnHour", {type_birth(kUntimed)}, false},
        {"TwelveTypedOverTheNoon", {type_box("Личный", "l_6", "12")}, true},
        {"MinutesTypedOverTheNoon", {type_box("Личный", "l_7", "0")}, true},
    };
    return all;
}

// A calculation on the kept chart, with what it is given first, and what it
// says when the boxes give a birth time (empty: it lists the kept chart
// whatever the boxes state).
struct OnTheChart {
    const char* name;
    Sequence given;
    Action run;
    std::string refusal;
};

const std::vector<OnTheChart>& calculations() {
    static const std::vector<OnTheChart> all = {
        {"YearForecast", {type_box("Годовой", "Solaryear", "2026")}, year_forecast(), kChangedBirth},
        {"ForecastByDays", {type_day_date("2024", "7", "20")}, day_forecast("4"), kChangedBirth},
        {"Rectification", {rectification_window("8", "9")}, rectification(), kChangedEventsBirth},
        {"Firdaria", {}, firdaria(), ""},
    };
    return all;
}

struct UntimedCase {
    const OnTheChart* calculation;
    const HourBoxes* hour;
};
void PrintTo(const UntimedCase& c, std::ostream* os) { *os << c.calculation->name << "/" << c.hour->name; }

std::vector<UntimedCase> cases() {
    std::vector<UntimedCase> out;
    for (const OnTheChart& c : calculations())
        for (const HourBoxes& h : hour_boxes()) out.push_back({&c, &h});
    return out;
}

// The untimed horoscope with two life events entered on its chart, the hour
// boxes as the case has them, then the calculation: what it did.
Result computed(const OnTheChart& c, const std::vector<Action>& hour, std::unique_ptr<Desk>& d) {
    d = new_desk();
    Sequence before = {type_birth(kUntimed), personal_horoscope(), enter_event(1, "2010", "6", "12"),
                       enter_event(8, "2013", "3", "4")};
    before.insert(before.end(), hour.begin(), hour.end());
    before.insert(before.end(), c.given.begin(), c.given.end());
    for (const Action& a : before) a.run(*d);
    return run_result(*d, [&] { c.run.run(*d); });
}

class UntimedBirthOnItsChart : public ::testing::TestWithParam<UntimedCase> {};

TEST_P(UntimedBirthOnItsChart, ComputesUntimedOrIsRefused) {
    const OnTheChart& c = *GetParam().calculation;
    const HourBoxes& h = *GetParam().hour;
    std::unique_ptr<Desk> untimed_desk, desk;
    const Result untimed = computed(c, {}, untimed_desk);
    ASSERT_EQ(untimed.platform.at("messages"), "");
    // The untimed forecasts cast no solar houses.
    if (c.refusal == kChangedBirth) {
        EXPECT_EQ(untimed.files_after.count("cus.txt"), 0u);
    }

    const Result r = computed(c, h.typed, desk);
    if (h.time_given && !c.refusal.empty()) {
        EXPECT_EQ(r.platform.at("messages"), c.refusal);
        EXPECT_EQ(r.files_after, r.files_before) << "a refused calculation changes no file";
        return;
    }
    EXPECT_EQ(differences(r, untimed, {c.run.always, c.run.appended, {}}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(HourBoxes, UntimedBirthOnItsChart, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<UntimedCase>& c) {
                             return std::string(c.param.calculation->name) + "_" + c.param.hour->name;
                         });

}  // namespace
