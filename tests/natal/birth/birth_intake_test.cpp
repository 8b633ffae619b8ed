// Birth data intake: the date check, the place, the hour box.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "form/entry_checks.h"
#include "natal/birth/birth_intake.h"
#include "runs/natal_driver.h"
#include "support/case_names.h"
#include "support/typed_birth.h"

namespace {

// The boxes are kept as text because much of what is tested is not a number: an empty box, "abc",
// "12abc", or "9e9", which is read as a year beyond 4000.
struct DateCase {
    std::string year, month, day;
    std::string refusal;  // "" when the date is accepted; else the message or its start
};

class BirthDateCheck : public TypedBirthFixture, public ::testing::WithParamInterface<DateCase> {};

// The calendar changes within the cases. 29 February 1500 is accepted, since in the Julian
// calendar every fourth year is a leap year, while 29 February 1900 is refused by the Gregorian
// rule for full centuries. Between them 4 and 15 October 1582 are accepted and the days from 5 to
// 14 refused.
TEST_P(BirthDateCheck, ImpossibleDatesAreRefusedWithTheirMessage) {
    const DateCase& c = GetParam();
    // Starts from a birth that is accepted and replaces the date alone, so a refusal can come from
    // nothing else.
    BirthData b = kMoscowKnown;
    b.year = c.year;
    b.month = c.month;
    b.day = c.day;
    type(b);
    platform.yes_no_answers = {true};  // a year below 100 is taken as typed
    const bool accepted = birth_entries_accepted(s);
    EXPECT_EQ(accepted, c.refusal.empty());
    if (c.refusal.empty()) {
        // An accepted date must pass without any message, not merely return true.
        EXPECT_TRUE(platform.messages.empty());
    } else {
        // One message and no more: a date with a fault is reported once. The assertion also
        // protects the index on the next line.
        ASSERT_EQ(platform.messages.size(), 1u);
        // rfind with position 0 looks at the start of the text only, so this asks whether the
        // message begins with the expected words.
        EXPECT_EQ(platform.messages[0].rfind(c.refusal, 0), 0u) << platform.messages[0];
    }
}

// The program's own warnings for the cases they name; every other impossible
// value has a message in Russian naming the box or the date.
INSTANTIATE_TEST_SUITE_P(
    Dates, BirthDateCheck,
    ::testing::Values(DateCase{"1985", "13", "1", "Illegal month>12"}, DateCase{"1985", "99999", "1", "Illegal month>12"},
                      DateCase{"1985", "0", "1", "В поле «Месяц» (вкладка «Личный») введено «0»"},
                      DateCase{"1985", "", "1", "Поле «Месяц» (вкладка «Личный») не заполнено"},
                      DateCase{"1985", "abc", "1", "В поле «Месяц» (вкладка «Личный») введено «abc» — это не число"},
                      DateCase{"4001", "1", "1", "year>4000"}, DateCase{"9e9", "1", "1", "year>4000"},
                      DateCase{"", "1", "1", "Поле «Год» (вкладка «Личный») не заполнено"},
                      DateCase{"0", "1", "1", "В поле «Год» (вкладка «Личный») введено «0»"},
                      DateCase{"-500", "1", "1", "В поле «Год» (вкладка «Личный») введено «-500»"},
                      DateCase{"1985,5", "1", "1", "В поле «Год» (вкладка «Личный») введено «1985,5»"},
                      DateCase{"1985", "1", "0", "Day>31"}, DateCase{"1985", "1", "", "Поле «Число» (вкладка «Личный») не заполнено"},
                      DateCase{"1985", "1", "32", "Day>31"}, DateCase{"1985", "1", "-0", "Day>31"},
                      DateCase{"1985", "1", "12abc", "В поле «Число» (вкладка «Личный») введено «12abc» — это не число"},
                      DateCase{"2001", "2", "29", "Даты 29.02.2001 нет в календаре: в феврале 2001 года 28 дней."},
                      DateCase{"1900", "2", "29", "Даты 29.02.1900 нет в календаре"},
                      DateCase{"1985", "4", "31", "Даты 31.04.1985 нет в календаре: в апреле 1985 года 30 дней."},
                      DateCase{"1582", "10", "10", "Даты 10.10.1582 нет в календаре: дней с 5 по 14 октября 1582 года не было, при переходе на григорианский календарь за 4 октября сразу наступило 15 октября."},
                      DateCase{"1582", "10", "5", "Даты 05.10.1582 нет в календаре: дней с 5 по 14 октября"},
                      DateCase{"1582", "10", "14", "Даты 14.10.1582 нет в календаре: дней с 5 по 14 октября"},
                      DateCase{"1582", "10", "4", ""}, DateCase{"1582", "10", "15", ""},
                      DateCase{"2000", "2", "29", ""}, DateCase{"1500", "2", "29", ""}, DateCase{"4000", "12", "31", ""},
                      DateCase{"1", "1", "1", ""}, DateCase{"1616", "9", "31", ""}),
    [](const ::testing::TestParamInfo<DateCase>& info) {
        const DateCase& c = info.param;
        // True for a text of digits alone. It guards the conversions below, since std::stod throws
        // on an empty text or on "abc".
        const auto plain = [](const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == t.npos; };
        if (plain(c.year) && plain(c.month) && plain(c.day))
            return date_name(std::stod(c.year), std::stod(c.month), std::stod(c.day));
        // Dates that are not plain numbers get a name made from the texts. Googletest accepts only
        // letters, digits and underscores in these names and wants them unique within the suite.
        return "Year" + text_name(c.year) + "_Month" + text_name(c.month) + "_Day" + text_name(c.day);
    });

// First come single boxes with values out of range or no number at all, then pairs of boxes that
// are each within range but not together, and last the two poles, which are accepted.
TEST_F(TypedBirthFixture, TimeZoneAndPlaceOutsideTheirRangesAreRefusedNamingTheBoxAndRange) {
    struct Case {
        // A pointer to a member, so the table can name a box without having a form. It is applied
        // to the session's form in the loop.
        TextBox Formmain::*box;
        const char* text;
        const char* message;  // the message's start
    } cases[] = {
        {&Formmain::l_6, "24", "В поле «Час» (вкладка «Личный») введено «24». Введите число от 0 до 23."},
        {&Formmain::l_6, "abc", "В поле «Час» (вкладка «Личный») введено «abc» — это не число."},
        {&Formmain::l_7, "61", "В поле «Минуты» (вкладка «Личный») введено «61». Введите число от 0 до 59."},
        {&Formmain::l_7, "-5", "В поле «Минуты» (вкладка «Личный») введено «-5»."},
        {&Formmain::Text3, "60", "В поле «Секунды» (вкладка «Личный») введено «60»."},
        {&Formmain::l_8, "99", "В поле «Разница с Гринвичем» (вкладка «Личный») введено «99». Введите число от -14 до 14."},
        {&Formmain::l_8, "abc", "В поле «Разница с Гринвичем» (вкладка «Личный») введено «abc» — это не число."},
        {&Formmain::l_8, "", "Поле «Разница с Гринвичем» (вкладка «Личный») не заполнено."},
        {&Formmain::Text6, "75", "В поле «Разница с Гринвичем, минуты» (вкладка «Личный») введено «75»."},
        {&Formmain::l_10, "95", "В поле «Широта, градусы» (вкладка «Личный») введено «95». Введите число от -90 до 90."},
        {&Formmain::l_11, "999", "В поле «Широта, минуты» (вкладка «Личный») введено «999». Введите число от -59 до 59."},
        {&Formmain::l_12, "200", "В поле «Долгота, градусы» (вкладка «Личный») введено «200». Введите число от -180 до 180."},
        {&Formmain::l_12, "", "Поле «Долгота, градусы» (вкладка «Личный») не заполнено."},
        {&Formmain::l_13, "1e308", "В поле «Долгота, минуты» (вкладка «Личный») введено «1e308»."},
    };
    for (const Case& c : cases) {
        // The whole birth is typed anew for each case, so that the box under test is the only
        // wrong one.
        type(kMoscowKnown);
        // The box gets its old text back at the end of the case, whether or not type() writes to
        // that box.
        const std::string kept = (s.form.*c.box).text;
        (s.form.*c.box).set_text(c.text);
        // Messages pile up in the platform, so the count of one below needs an empty list.
        platform.messages.clear();
        EXPECT_FALSE(birth_entries_accepted(s));
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].rfind(c.message, 0), 0u) << platform.messages[0];
        // Besides naming the box, each of these refusals has to say that nothing was calculated.
        EXPECT_NE(platform.messages[0].find("Расчет не выполнен."), std::string::npos);
        (s.form.*c.box).set_text(kept);
    }
    // Boxes within their ranges, also together.
    struct Together {
        // 90 is an allowed number of degrees and 30 an allowed number of minutes, but together
        // they give 90.5 degrees, past the pole. The zone works the same way: -14 hours with 30
        // minutes goes beyond -14.
        TextBox Formmain::*degrees;
        const char *d, *m;
        TextBox Formmain::*minutes;
        const char* message;
    } together[] = {
        {&Formmain::l_10, "90", "30", &Formmain::l_11, "Широта (вкладка «Личный») 90° 30′ вне допустимых пределов: от -90° до 90°."},
        {&Formmain::l_12, "-180", "1", &Formmain::l_13, "Долгота (вкладка «Личный») -180° 1′ вне допустимых пределов"},
        {&Formmain::l_8, "-14", "30", &Formmain::Text6, "Разница с Гринвичем (вкладка «Личный») -14 ч 30 мин вне допустимых пределов: от -14 до 14 часов."},
    };
    for (const Together& c : together) {
        type(kMoscowKnown);
        (s.form.*c.degrees).set_text(c.d);
        (s.form.*c.minutes).set_text(c.m);
        platform.messages.clear();
        EXPECT_FALSE(birth_entries_accepted(s));
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].rfind(c.message, 0), 0u) << platform.messages[0];
        // The zone case leaves 30 in its minutes box; at 0 it cannot disturb the births typed
        // after it.
        s.form.Text6.set_text("0");
    }
    // The limits themselves are allowed as long as the minutes are 0.
    for (const char* edge : {"90", "-90"}) {
        type(kMoscowKnown);
        s.form.l_10.set_text(edge);
        s.form.l_11.set_text("0");
        platform.messages.clear();
        EXPECT_TRUE(birth_entries_accepted(s)) << edge;
    }
}

// The date is checked before anything is filled in. A run that went ahead would write 12 and 0
// into the time boxes, copy the place to the forecast and leave files in the folder; each of these
// is looked for below.
TEST_F(TypedBirthFixture, RefusedDateStopsTheRunBeforeAnythingChanges) {
    BirthData b = kMoscowUnknown;  // the hour box is empty
    b.month = "13";
    type(b);
    EXPECT_FALSE(natal_report_driver(s));
    EXPECT_EQ(platform.messages, std::vector<std::string>{"Illegal month>12"});
    EXPECT_EQ(s.form.l_6.text, "");
    EXPECT_EQ(s.form.l_7.text, "");
    // The forecast's latitude box, which gets the birth latitude once a run copies the place.
    EXPECT_EQ(s.form.Text26.text, "");
    EXPECT_EQ(folder.listing(), "");
}

// The boxes as typed, the city picked last, and the signed decimal degrees they must give.
struct PlaceCase {
    // Left unset when no city has been picked. Unset and 0 are separate cases that must give the
    // same result.
    Var city_id;
    std::string latitude_degrees, latitude_minutes, longitude_degrees, longitude_minutes;
    double latitude, longitude;
    // The latitude the boxes state, where the chart's is limited.
    std::optional<double> typed_latitude{};
};

class BirthPlace : public TypedBirthFixture, public ::testing::WithParamInterface<PlaceCase> {};

// The picked city decides what the minutes mean. 55 and 75 give 55 + 75/60 = 56.25 as arc minutes,
// but 55 + 75/100 = 55.75 as hundredths. For an old city's longitude the change comes at 60: 37
// and 30 give 37.5, while 37 and 60 give 37.6.
TEST_P(BirthPlace, MinutesFollowTheCityConvention) {
    const PlaceCase& c = GetParam();
    Formmain& f = s.form;
    f.l_10.set_text(c.latitude_degrees);
    f.l_11.set_text(c.latitude_minutes);
    f.l_12.set_text(c.longitude_degrees);
    f.l_13.set_text(c.longitude_minutes);
    // Has to be set before the boxes are read, because the reading chooses the convention by it.
    s.chart_state[kLastCityId] = c.city_id;
    read_birth_coordinates(s);
    // Minutes divided by 60 are seldom exact in a double, hence the small tolerance.
    EXPECT_NEAR(s.mainwin.birth_latitude, c.latitude, 1e-12);
    // Differs from the chart's latitude in the polar cases alone: 70 typed becomes 65 for the
    // chart, and -70 with 30 minutes is kept here as -70.5.
    EXPECT_NEAR(s.mainwin.typed_birth_latitude, c.typed_latitude.value_or(c.latitude), 1e-12);
    EXPECT_NEAR(s.natal.birth_longitude, c.longitude, 1e-12);
    // The boxes keep what was typed; the minutes as typed are kept too.
    EXPECT_EQ(f.l_10.text, c.latitude_degrees);
    // A box with 75 in it still shows 75 afterwards; the minutes are not carried over into the
    // degrees.
    EXPECT_EQ(f.l_11.text, c.latitude_minutes);
    EXPECT_EQ(f.l_13.text, c.longitude_minutes);
    EXPECT_EQ(s.mainwin.latitude_minutes_entered, num::lenient(c.latitude_minutes));
    EXPECT_EQ(s.mainwin.longitude_minutes_entered, num::lenient(c.longitude_minutes));
}

INSTANTIATE_TEST_SUITE_P(
    Places, BirthPlace,
    ::testing::Values(
        // Typed by hand, no city picked: arc minutes, also from 60 on.
        PlaceCase{Var(), "55", "45", "37", "37", 55.75, 37 + 37 / 60.0},
        PlaceCase{Var(), "55", "75", "37", "90", 56.25, 38.5},
        PlaceCase{Var(0), "55", "75", "37", "90", 56.25, 38.5},
        // A city of the shipped database: arc minutes.
        PlaceCase{Var(7113), "55", "75", "37", "90", 56.25, 38.5},
        // A city of an old database: latitude in hundredths, longitude in
        // hundredths from 60 on.
        PlaceCase{Var(5000), "55", "75", "37", "30", 55.75, 37.5},
        PlaceCase{Var(7112), "55", "75", "37", "75", 55.75, 37.75},
        PlaceCase{Var(7112), "55", "75", "37", "60", 55.75, 37.6},
        // South and west: the minutes take the sign of the degrees.
        PlaceCase{Var(), "-23", "33", "-46", "38", -23.55, -46 - 38 / 60.0},
        PlaceCase{Var(), "-23", "-33", "-46", "-38", -23.55, -46 - 38 / 60.0},
        // At 0 degrees the minutes keep their own sign: north and east of 0.
        PlaceCase{Var(), "0", "30", "0", "30", 0.5, 0.5}, PlaceCase{Var(), "0", "-30", "0", "-30", -0.5, -0.5},
        // Beside positive degrees the minutes' minus gives no sign of their
        // own, as every other reading of two boxes has it (the entry checks
        // refuse such a pair before a run reads it).
        PlaceCase{Var(), "55", "-45", "37", "-37", 55.75, 37 + 37 / 60.0},
        PlaceCase{Var(5000), "55", "-75", "37", "-30", 55.75, 37.5},
        // The chart's latitude is limited north and south; the typed one is kept.
        PlaceCase{Var(), "70", "0", "30", "0", 65, 30, 70}, PlaceCase{Var(), "-70", "30", "30", "0", -65, 30, -70.5}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) {
        const PlaceCase& c = info.param;
        // "NoCity" for an unset id and "City0" for 0 keep the names apart, since both occur with
        // the same coordinates.
        return (c.city_id.is_unset() ? std::string("NoCity") : "City" + number_name(c.city_id.num())) + "_Lat" +
               text_name(c.latitude_degrees) + "_" + text_name(c.latitude_minutes) + "_Lon" +
               text_name(c.longitude_degrees) + "_" + text_name(c.longitude_minutes);
    });

// A polar birth place is shown as typed on every tab and handed to the viewer as
// typed, while the chart is computed as at 65 degrees.
TEST_F(TypedBirthFixture, PolarLatitudeIsShownAsTypedAndComputedAtTheLimit) {
    // The first run, typed exactly at the limit, gives the houses and the hand-over that the
    // second is measured against.
    BirthData polar = kMoscowKnown;
    polar.latitude_degrees = "-65";
    polar.latitude_minutes = "0";
    personal_horoscope(polar);
    // Taken before the second run, which writes the same files again.
    const std::string cusps_at_limit = folder.bytes("doma.txt");
    const std::vector<std::string> handover_at_limit = lines("d22.txt");

    polar.latitude_degrees = "-75";
    polar.latitude_minutes = "30";
    personal_horoscope(polar);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    // Byte for byte the same cusps, although the typed places lie more than ten degrees apart.
    EXPECT_EQ(folder.bytes("doma.txt"), cusps_at_limit);
    const Formmain& f = s.form;
    EXPECT_EQ(f.Text15.text, "-75");
    EXPECT_EQ(f.Text14.text, "30");
    EXPECT_EQ(f.Text46.text, "-75");
    const std::vector<std::string> handover = lines("d22.txt");
    ASSERT_EQ(handover.size(), 38u);
    // The line that carries the latitude: -75 degrees and 30 minutes, with the minutes taking the
    // sign of the degrees, make -75.5.
    EXPECT_EQ(handover[28], "-75.5");
    // Nothing else of the hand-over depends on the latitude.
    for (std::size_t i = 0; i < handover.size(); ++i) {
        if (i == 28) continue;
        EXPECT_EQ(handover[i], handover_at_limit[i]) << "line " << i + 1;
    }
}

// The two degree boxes are filled and the minutes left empty. The reading writes the zeros into
// the boxes themselves, so later readers find a number there.
TEST_F(TypedBirthFixture, EmptyPlaceMinutesBecomeZero) {
    s.form.l_10.set_text("55");
    s.form.l_12.set_text("37");
    read_birth_coordinates(s);
    EXPECT_EQ(s.form.l_11.text, "0");
    EXPECT_EQ(s.form.l_13.text, "0");
    // The minutes of the birth time are filled in by the same call, although they are no part of
    // the place.
    EXPECT_EQ(s.form.l_7.text, "0");
    EXPECT_DOUBLE_EQ(s.mainwin.birth_latitude, 55);
}

// Ids from 1 to 7112 belong to the old database and have hundredths. Unset, 0 and everything
// tested from 7113 on have arc minutes, so both ends of the old range are checked.
TEST_F(TypedBirthFixture, MinuteConventionIsOneRuleForEveryRun) {
    EXPECT_FALSE(coordinate_minutes_are_hundredths(Var()));
    EXPECT_FALSE(coordinate_minutes_are_hundredths(Var(0)));
    EXPECT_TRUE(coordinate_minutes_are_hundredths(Var(1)));
    EXPECT_TRUE(coordinate_minutes_are_hundredths(Var(7112)));
    EXPECT_FALSE(coordinate_minutes_are_hundredths(Var(7113)));
}

// The calls come in this order: the boxes are read, the birth is recorded, and then it is decided
// whether the time is known. The last step changes the hour after it has been recorded, so it has
// to bring the box, the working hour and the recorded hour to 12 together.
TEST_F(TypedBirthFixture, EmptyHourBoxMeansTimeUnknownAtNoon) {
    BirthData b = kMoscowKnown;
    b.hour = "";
    type(b);
    // Set to the opposite of what is expected, so the 1 below must come from the call.
    s.birth_time_unknown = 0;
    read_birth_boxes(s);
    record_typed_birth(s);
    decide_birth_time_known(s);
    EXPECT_EQ(s.birth_time_unknown, 1);
    EXPECT_EQ(s.work_hour, 12);
    EXPECT_EQ(s.form.l_6.text, "12");
    EXPECT_EQ(s.form.l_7.text, "0");
    // The minute was read before the box was cleared.
    EXPECT_EQ(s.natal.birth_minute, 30);
    EXPECT_EQ(s.chart_state[kBirthHour].num(), 12);
    EXPECT_EQ(s.house_work[33], 0);
}

TEST_F(TypedBirthFixture, FilledHourBoxMeansTimeKnownWhateverTheOptions) {
    type(kMoscowKnown);
    // Starts from unknown, so the flag has to be cleared actively and not merely left alone.
    s.birth_time_unknown = 1;
    decide_birth_time_known(s);
    EXPECT_EQ(s.birth_time_unknown, 0);
    EXPECT_EQ(s.form.l_6.text, "14");
}

// Reading the boxes and recording them are two steps, and the second depends on the first. Nothing
// is decided about the hour here, so 8:15 must arrive unchanged.
TEST_F(TypedBirthFixture, TypedBirthIsRecordedAsTyped) {
    type(kSaoPaulo);
    read_birth_boxes(s);
    record_typed_birth(s);
    const auto& cs = s.chart_state;
    EXPECT_EQ(s.person_name, "Ana Souza");
    EXPECT_EQ(s.person_sex, 2);
    EXPECT_EQ(cs[kBirthYear].num(), 1992);
    EXPECT_EQ(cs[kBirthMonth].num(), 11);
    EXPECT_EQ(cs[kBirthDay].num(), 3);
    EXPECT_EQ(cs[kBirthHour].num(), 8);
    EXPECT_EQ(cs[kBirthMinute].num(), 15);
    // These five slots are kept twice, under the same numbers in both arrays, and the two copies
    // must agree.
    for (int slot = 32; slot <= 36; ++slot) EXPECT_EQ(s.house_work[slot], cs[slot].num()) << slot;
}

// A birth date once stepped back into the previous month keeps the month
// recorded then; without that lock the month box is recorded.
TEST_F(TypedBirthFixture, TheLockedBirthMonthStays) {
    // Only a lock of exactly 1 holds the month. With 0 and with 2 the month box, 11, replaces the
    // 10 recorded before.
    for (const double lock : {0.0, 1.0, 2.0}) {
        type(kSaoPaulo);
        s.chart_state[kBirthMonth] = 10;
        s.chart_state[kDayBoxLock] = lock;
        record_typed_birth(s);
        EXPECT_EQ(s.chart_state[kBirthMonth].num(), lock == 1 ? 10 : 11) << lock;
    }
}

// Elements 0 to 7 of the dignity scores start each run at 0; the others keep
// what they held.
TEST_F(TypedBirthFixture, DignityScoresOfTheAscendantToSaturnAreCleared) {
    // Goes one element further than the clearing, to 8, so that a loop running too far would be
    // noticed as well as one stopping short.
    for (int k = 0; k <= 8; ++k) s.natal.essential_dignity_score[k] = s.natal.accidental_dignity_score[k] = 5;
    clear_dignities_and_fill_elements(s);
    for (int k = 0; k <= 7; ++k) {
        EXPECT_EQ(s.natal.essential_dignity_score[k], 0) << k;
        EXPECT_EQ(s.natal.accidental_dignity_score[k], 0) << k;
    }
    EXPECT_EQ(s.natal.essential_dignity_score[8], 5);
    EXPECT_EQ(s.natal.accidental_dignity_score[8], 5);
    // The same call fills the table of elements; the first and the last sign are looked at, to
    // show that it is filled to both ends.
    EXPECT_EQ(s.natal.element_of_sign[1], 1);
    EXPECT_EQ(s.natal.element_of_sign[12], 2);
}

// The day typed is 3, yet the run takes 29. The change is made after the boxes have been read and
// reaches both the working day and the box, so what is shown agrees with what is computed.
TEST_F(TypedBirthFixture, September1616IsTakenOnItsTwentyNinth) {
    BirthData b = kMoscowKnown;
    b.year = "1616";
    b.month = "9";
    b.day = "3";
    type(b);
    read_birth_boxes(s);
    september_1616_day(s);
    EXPECT_EQ(s.work_day, 29);
    EXPECT_EQ(s.form.l_5.text, "29");
}

// A rectification leaves the year forecast's place and zone whole, as typed
// there: its degrees with the birth's minutes would be no place at all.
TEST_F(TypedBirthFixture, PlaceIsCopiedToTheYearForecastButNotOverTheRectificationPlace) {
    type(kMoscowKnown);
    Formmain& f = s.form;
    // The selected tab tells the copy that a rectification is under way, so it has to be chosen
    // before the calls.
    f.SSTab1.select(std::string("Ректификация"));
    // Values that differ from the Moscow birth typed above, so that a box overwritten by the copy
    // would show.
    const std::pair<TextBox*, const char*> typed[] = {
        {&f.Text26, "59"}, {&f.Text27, "57"}, {&f.Text28, "30"}, {&f.Text29, "19"}, {&f.Text30, "4"}};
    for (const auto& [box, text] : typed) box->type(text);
    // Both values of the flag are tried, since neither may touch the forecast's boxes during a
    // rectification.
    copy_birth_place_to_forecast(s, false);
    copy_birth_place_to_forecast(s, true);
    for (const auto& [box, text] : typed) EXPECT_EQ(box->text, text) << box->name;

    f.SSTab1.select(std::string("Личный"));
    copy_birth_place_to_forecast(s, false);
    // With the personal tab selected the copy does go through: the 59 typed before gives way to
    // the birth's 55.
    EXPECT_EQ(f.Text26.text, "55");
}

}  // namespace
