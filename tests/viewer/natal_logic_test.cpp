/*
 * Checks the form's logic without widgets, through the ViewerState that carries both the input and
 * the results. natal_form_load turns the bytes of d22.txt and seting.txt into box texts and
 * numbered chart parameters, falling back on a given moment and defaults where a file cannot be
 * used. natal_form_refusal then judges the box texts, the option clicks choose the picture and
 * enable or disable boxes, and Command1_Click turns the texts into universal times, Julian days
 * and the step. Loading and refusal both answer with a text that is empty when nothing is wrong.
 * The tests write their input files into a temporary folder and pass the clock in, so results do
 * not depend on the day they run.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/data_files.h"
#include "common/text.h"
#include "support/control_characters.h"
#include "drawing/chart_compute.h"
#include "viewer/handover.h"
#include "viewer/natal_logic.h"
#include "viewer/settings.h"
#include "viewer_test_folder.h"

namespace {

// Year, month, day, hour, minute. The expectations for the second row and for the defaults repeat
// these numbers, so changing them here means changing those too.
const ViewerMoment kNow{2026, 12, 12, 9, 41};

// d22.txt as the main program's natal run writes it: 37 numbers, one a line,
// decimal point, CR LF, then the quoted name in Windows-1251.
std::string d22(const std::array<std::string, 38>& lines, const std::string& name) {
    std::string out;
    // Slot 0 is skipped so that a slot's number equals its line number in the file and its index
    // in viewer_chart_parameters.
    for (int slot = 1; slot <= 37; ++slot) out += lines[slot] + "\r\n";
    out += "\"" + text::to_cp1251(name) + "\"\r\n";
    return out;
}

// A birth on 15.03.1980 at 12:30 in zone 3. The slots must agree with each other: 12.5 - 3 gives
// the 9.5 of slot 27, and slot 30 is the Julian day of that date's midnight, without the time of
// day. Slots not named here stay "0", because an empty line would not be a number.
std::array<std::string, 38> birth_lines() {
    std::array<std::string, 38> l;
    for (auto& s : l) s = "0";
    l[1] = "123.456";  // a point longitude, later replaced by the cusps
    l[27] = "9.5";     // universal time
    l[28] = "30.3166666666667";
    l[29] = "-.5";  // no zero before the point
    l[30] = "2444313.5";
    l[31] = "3";
    l[32] = "30";
    l[33] = "12";
    l[34] = "15";
    l[35] = "3";
    l[36] = "1980";
    l[37] = "0";
    return l;
}

TEST(ChartHandover, LoadFillsTheFirstRowFromTheFile) {
    ViewerTestFolder dir;
    dir.write("d22.txt", d22(birth_lines(), "Иван"));
    dir.write("seting.txt", encode_settings(default_viewer_settings()));
    ViewerState v;
    EXPECT_EQ(natal_form_load(v, kNow, dir.str()), "");
    const auto& f = v.natal;
    EXPECT_EQ(f.f1.text, "1980");
    EXPECT_EQ(f.f2.text, "3");
    EXPECT_EQ(f.f3.text, "15");
    EXPECT_EQ(f.f4.text, "12");
    EXPECT_EQ(f.f5.text, "30");
    EXPECT_EQ(f.f6.text, "3");
    // The file writes a decimal point and the boxes show a comma. The next line also gains the
    // zero that "-.5" lacks, so a handed-over number looks the same as a typed one.
    EXPECT_EQ(f.f7.text, "30,3166666666667");
    EXPECT_EQ(f.f8.text, "-0,5");
    EXPECT_EQ(f.f10.text, "Иван");
    // The numeric slots keep the file's values under the same index, beside the texts made from
    // them for the boxes.
    EXPECT_DOUBLE_EQ(v.viewer_chart_parameters[1], 123.456);
    EXPECT_DOUBLE_EQ(v.viewer_chart_parameters[30], 2444313.5);
    // The display size comes from the settings; row w from the clock.
    EXPECT_EQ(f.wid.text, "1280");
    EXPECT_EQ(f.hei.text, "800");
    // The whole second row is joined into one string to compare it with kNow at once; the hour
    // stands without a leading zero, "9" and not "09".
    EXPECT_EQ(f.w1.text + "." + f.w2.text + "." + f.w3.text + " " + f.w4.text + ":" + f.w5.text, "2026.12.12 9:41");
    EXPECT_EQ(f.w6.text, "3");
    EXPECT_EQ(f.w10.text, "ТР");
    EXPECT_FALSE(f.w10.enabled);
}

// A polar birth place comes as typed; the houses drawn for it are those of the
// latitude limit, as in the main program's chart.
TEST(ChartHandover, PolarLatitudeIsShownAsTypedAndItsHousesAreThoseOfTheLimit) {
    ViewerTestFolder dir;
    auto lines = birth_lines();
    lines[29] = "-75.5";
    dir.write("d22.txt", d22(lines, "Иван"));
    ViewerState v;
    natal_form_load(v, kNow, dir.str());
    EXPECT_EQ(v.natal.f8.text, "-75,5");
    EXPECT_EQ(natal_form_refusal(v), "");

    // Both calls differ in latitude alone: -75.5 must be brought to -65 before the cusps are
    // computed. The Julian day here includes the time, 2444313.5 + 9.5 / 24, or about 2444313.9.
    // The state v still holds the file's values in slots 1 to 12, 123.456 among them, so equality
    // also shows that the cusps replaced them.
    ViewerState limit;
    viewer_placidus_house_cusps(limit, 9.5, 30.3, -65, 2444313.9);
    viewer_placidus_house_cusps(v, 9.5, 30.3, -75.5, 2444313.9);
    for (int h = 1; h <= 12; ++h) {
        // Checked apart from the equality, because two infinities would compare equal.
        EXPECT_TRUE(std::isfinite(v.viewer_chart_parameters[h])) << h;
        EXPECT_EQ(v.viewer_chart_parameters[h], limit.viewer_chart_parameters[h]) << h;
    }
}

TEST(ChartHandover, UnknownBirthTimeShowsTheNoonItWasComputedFor) {
    ViewerTestFolder dir;
    auto lines = birth_lines();
    // Hour and minute are 0 and slot 37 is "1", the mark of an unknown time. The hour box must
    // then show 12, while a plain midnight birth would differ from this file in slot 37 alone.
    lines[33] = "0";
    lines[32] = "0";
    lines[37] = "1";
    dir.write("d22.txt", d22(lines, ""));
    ViewerState v;
    natal_form_load(v, kNow, dir.str());
    EXPECT_EQ(v.natal.f4.text, "12");
    // An empty pair of quotes is a valid name and stays empty; the default "Имя1" is for a chart
    // that could not be read.
    EXPECT_EQ(v.natal.f10.text, "");
}

// A d22.txt whose name holds control characters (written by an older
// version, edited by hand): the name box, and the pictures' names after it,
// take the name without them.
TEST(ChartHandover, ANameWithControlCharactersLoadsWithoutThem) {
    ViewerTestFolder dir;
    dir.write("d22.txt", d22(birth_lines(), kControlNameUtf8));
    ViewerState v;
    natal_form_load(v, kNow, dir.str());
    EXPECT_EQ(v.natal.f10.text, kKeptNameUtf8);
}

TEST(ChartHandover, BrokenFilesAreReportedAndLeaveAUsableChart) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    auto lines = birth_lines();
    std::string full = d22(lines, "Иван");
    auto bad_number = lines;
    bad_number[5] = "abc";
    // The cuts are found by content. Searching for the line "15" ends the file after slot 33,
    // before the day. The file ends in a quote, CR and LF, so a backward search from size - 4
    // steps over the closing quote and finds the opening one; the text before it has all the
    // numbers and no name.
    const Case cases[] = {
        {"too few numbers", full.substr(0, full.find("\r\n15\r\n"))},
        {"no name", full.substr(0, full.rfind('"', full.size() - 4))},
        {"not a number", d22(bad_number, "Иван")},
        {"name without quotes", full.substr(0, full.rfind('"', full.size() - 4)) + "Иван\r\n"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        ChartHandover h;
        EXPECT_NE(parse_chart_handover(c.bytes, h), "") << c.what;
    }
    // The undamaged bytes must parse, which shows that the cases above fail because of their
    // damage and not because of the sample itself. The name comes back as UTF-8.
    ChartHandover h;
    EXPECT_EQ(parse_chart_handover(full, h), "");
    EXPECT_EQ(h.name, "Иван");

    ViewerTestFolder dir;  // no d22.txt at all
    ViewerState v;
    std::string message = natal_form_load(v, kNow, dir.str());
    EXPECT_NE(message.find("d22.txt"), std::string::npos);
    // Without a chart the first row takes its date from the moment passed in, so the year is that
    // of kNow and not 1980.
    EXPECT_EQ(v.natal.f1.text, "2026");
    EXPECT_EQ(v.natal.f6.text, "3");
    EXPECT_EQ(v.natal.f10.text, "Имя1");
    // The settings were missing too: defaults give a usable display.
    EXPECT_EQ(display_width(v), 1280);
    EXPECT_EQ(display_height(v), 800);
}

// A folder in the place of each file, or files past the read limit, whatever
// they begin with: a message naming the cause for each, and defaults that can
// be drawn, the current moment in Moscow. Files at the limit are read.
TEST(ChartHandover, FilesThatCannotBeReadGiveAMessageAndDefaults) {
    const std::string chart = d22(birth_lines(), "Иван"), settings = encode_settings(default_viewer_settings());
    // Pads with line feeds to an exact size. The size must not be below that of the bytes, since
    // the unsigned subtraction would wrap round to a huge count.
    const auto with_tail = [](const std::string& bytes, std::size_t size) {
        return bytes + std::string(size - bytes.size(), '\n');
    };
    const struct {
        const char* cause;
        std::function<void(ViewerTestFolder&)> put;
    } cases[] = {
        {"на месте файла находится папка",
         [](ViewerTestFolder& dir) {
             std::filesystem::create_directory(dir.file("d22.txt"));
             std::filesystem::create_directory(dir.file("seting.txt"));
         }},
        {"файл больше 1 МБ",
         [&](ViewerTestFolder& dir) {
             // One byte past the limit is the smallest size that must be refused. The chart inside
             // is valid, so the size is what causes the refusal.
             dir.write("d22.txt", with_tail(chart, kDataFileReadLimit + 1));
             dir.write("seting.txt", with_tail(settings, kDataFileReadLimit + 1));
         }},
    };
    for (const auto& c : cases) {
        ViewerTestFolder dir;
        c.put(dir);
        ViewerState v;
        const std::string message = natal_form_load(v, kNow, dir.str());
        EXPECT_NE(message.find("Файл настроек «seting.txt» не прочитан (" + std::string(c.cause) + ")"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("Карта из файла «d22.txt» не прочитана (" + std::string(c.cause) +
                               "): в первую строку подставлены текущие дата и время, пояс и координаты Москвы."),
                  std::string::npos)
            << message;
        EXPECT_EQ(v.natal.f1.text, "2026");
        EXPECT_EQ(v.natal.f7.text, "37,35");
        EXPECT_EQ(v.natal.f10.text, "Имя1");
        EXPECT_EQ(display_width(v), 1280);
        EXPECT_EQ(natal_form_refusal(v), "") << "the defaults can be drawn";
    }

    // Exactly at the limit both files load without a message, and the blank lines after the name
    // do not spoil the chart.
    ViewerTestFolder dir;
    dir.write("d22.txt", with_tail(chart, kDataFileReadLimit));
    dir.write("seting.txt", with_tail(settings, kDataFileReadLimit));
    ViewerState v;
    EXPECT_EQ(natal_form_load(v, kNow, dir.str()), "");
    EXPECT_EQ(v.natal.f10.text, "Иван");
}

// Takes hour, minute and zone for the first row, then for the second. Both rows stand on 1 January
// 2000, whose midnight is Julian day 2451544.5, the base of the expected values below. The step is
// one minute; boxes not set here keep what a new ViewerState gives them.
ViewerState with_rows(const char* f4, const char* f5, const char* f6, const char* w4, const char* w5,
                      const char* w6) {
    ViewerState v;
    auto& f = v.natal;
    f.f1.text = f.w1.text = "2000";
    f.f2.text = f.w2.text = "1";
    f.f3.text = f.w3.text = "1";
    f.f4.text = f4;
    f.f5.text = f5;
    f.f6.text = f6;
    f.w4.text = w4;
    f.w5.text = w5;
    f.w6.text = w6;
    f.Text1.text = "0";
    f.Text2.text = "0";
    f.Text3.text = "1";
    return v;
}

// Universal time is the local time minus the zone. At 1:30 in zone 3 that is -1.5, shown as 22,5
// with the Julian day one lower. At 23:00 in zone -3 it is 26: the first row keeps 26, the second
// shows 2.
TEST(BuildButton, UniversalTimesAndJulianDays) {
    struct Case {
        const char *f4, *f5, *f6;
        const char* f9;
        const char* w9;
        double jd1;
    };
    const Case cases[] = {
        {"1", "30", "3", "22,5", "22,5", 2451543.5 + 22.5 / 24},  // previous calendar day
        {"23", "0", "-3", "26", "2", 2451544.5 + 26.0 / 24},      // no upper wrap in row f
        {"12", "0", "5,5", "6,5", "6,5", 2451544.5 + 6.5 / 24},   // half-hour zone in full
        {"", "", "", "0", "0", 2451544.5},                        // empty boxes count as 0
    };
    for (const auto& c : cases) {
        ViewerState v = with_rows(c.f4, c.f5, c.f6, c.f4, c.f5, c.f6);
        Command1_Click(v);
        EXPECT_EQ(v.natal.f9.text, c.f9) << c.f4 << ":" << c.f5 << " " << c.f6;
        EXPECT_EQ(v.natal.w9.text, c.w9) << c.f4 << ":" << c.f5 << " " << c.f6;
        EXPECT_NEAR(v.jd1, c.jd1, 1e-7) << c.f4 << ":" << c.f5 << " " << c.f6;
        // Both rows got the same input, so the days must match even where w9 shows 2 and f9 shows
        // 26: the 24 hours taken off the second row's time are carried into jd2 as a day.
        EXPECT_NEAR(v.jd2, c.jd1, 1e-7);
    }
}

// One step is held in three units: tranz in days, hms in hours and slot 17 in minutes, so 2 h 30
// min gives 2.5 / 24, 2.5 and 150. Slots 15 and 16 are the second row's clock in local time, since
// zone 3 is not taken off 10:20. 23:75 becomes 24:15 and wraps to 0:15.
TEST(BuildButton, StepAndClock) {
    struct Case {
        const char *days, *hours, *minutes;
        const char *w4, *w5;
        double tranz, hms, slot15, slot16, slot17;
    };
    const Case cases[] = {
        {"0", "0", "1", "10", "20", 1.0 / 1440, 1.0 / 60, 10, 20, 1},
        {"0", "0", "-1", "10", "20", -1.0 / 1440, -1.0 / 60, 10, 20, -1},
        {"1", "0", "0", "10", "20", 1, 24, 10, 20, 1440},
        {"0", "2", "30", "23", "75", 2.5 / 24, 2.5, 0, 15, 150},  // minute 75 carries into the hour
    };
    for (const auto& c : cases) {
        ViewerState v = with_rows("0", "0", "0", c.w4, c.w5, "3");
        v.natal.Text1.text = c.days;
        v.natal.Text2.text = c.hours;
        v.natal.Text3.text = c.minutes;
        Command1_Click(v);
        const auto& p = v.viewer_chart_parameters;
        EXPECT_NEAR(v.tranz, c.tranz, 1e-9) << c.days << " " << c.hours << " " << c.minutes;
        EXPECT_NEAR(v.hms, c.hms, 1e-12);
        EXPECT_DOUBLE_EQ(p[15], c.slot15);
        EXPECT_DOUBLE_EQ(p[16], c.slot16);
        EXPECT_NEAR(p[17], c.slot17, 1e-9);
    }
}

TEST(BuildButton, BoxesOutsideTheirRangesAreRefusedNamingTheBoxAndRange) {
    // Each text tests a different slip: "12abc" begins with a good number, "nan" compares false
    // with both ends of a range, "1e308" fits a double but no integer type, and 400 nines overflow
    // even a double.
    const std::vector<std::string> hostile = {"", "abc", "9e9", "1e308", "nan", "inf", "12abc", "99999", "-500",
                                              std::string(400, '9')};
    struct Case {
        ViewerBox NatalFormModel::*box;
        const char* named;
        bool empty_ok;
        bool takes_minus_500 = false;  // a step back of 500 minutes
    } cases[] = {
        {&NatalFormModel::f1, "«Год» (первая строка)", false},
        {&NatalFormModel::f2, "«Месяц» (первая строка)", false},
        {&NatalFormModel::f3, "«День» (первая строка)", false},
        {&NatalFormModel::f4, "«Час» (первая строка)", true},
        {&NatalFormModel::f5, "«Минуты» (первая строка)", true},
        {&NatalFormModel::f6, "«Разница с Гринвичем» (первая строка)", true},
        {&NatalFormModel::f7, "«Долгота» (первая строка)", true},
        {&NatalFormModel::f8, "«Широта» (первая строка)", true},
        {&NatalFormModel::w2, "«Месяц» (вторая строка)", false},
        {&NatalFormModel::w5, "«Минуты» (вторая строка)", true},
        {&NatalFormModel::Text1, "«Шаг: День»", true},
        {&NatalFormModel::Text3, "«Шаг: Минуты»", true, true},
    };
    for (const Case& c : cases) {
        for (const std::string& text : hostile) {
            ViewerState v = with_rows("12", "0", "3", "12", "0", "3");
            // One box is spoiled in an otherwise acceptable form, so the refusal can come from
            // that box alone.
            v.natal.*c.box = ViewerBox{text, true};
            const std::string refusal = natal_form_refusal(v);
            // An empty box passes where it counts as 0, as in hours, zones and steps; a year,
            // month or day must be filled in.
            if ((text.empty() && c.empty_ok) || (text == "-500" && c.takes_minus_500)) {
                EXPECT_EQ(refusal, "") << c.named;
                continue;
            }
            EXPECT_NE(refusal.find(c.named), std::string::npos) << c.named << " '" << text << "': " << refusal;
            EXPECT_NE(refusal.find(" от "), std::string::npos) << refusal;
        }
    }
    // Both numbers lie within their own ranges, but the date they form does not exist, so this
    // needs a check of the whole date. rfind with position 0 tests that the message begins with
    // the text.
    ViewerState v = with_rows("12", "0", "3", "12", "0", "3");
    v.natal.f2.text = "2";
    v.natal.f3.text = "30";
    EXPECT_EQ(natal_form_refusal(v).rfind("Даты 30.02.2000 нет в календаре", 0), 0u);
    // The days the Gregorian reform left out, in either row; the days around
    // them are drawn.
    struct GapCase {
        ViewerBox NatalFormModel::*year;
        ViewerBox NatalFormModel::*month;
        ViewerBox NatalFormModel::*day;
        const char* typed_day;
        // The beginning of the expected message, or null for a date that must be accepted.
        const char* refusal;
    } gap[] = {
        {&NatalFormModel::f1, &NatalFormModel::f2, &NatalFormModel::f3, "10",
         "Даты 10.10.1582 нет в календаре: дней с 5 по 14 октября 1582 года не было"},
        {&NatalFormModel::w1, &NatalFormModel::w2, &NatalFormModel::w3, "5", "Даты 05.10.1582 нет в календаре"},
        {&NatalFormModel::w1, &NatalFormModel::w2, &NatalFormModel::w3, "14", "Даты 14.10.1582 нет в календаре"},
        {&NatalFormModel::f1, &NatalFormModel::f2, &NatalFormModel::f3, "4", nullptr},
        {&NatalFormModel::w1, &NatalFormModel::w2, &NatalFormModel::w3, "15", nullptr},
    };
    // Only one row moves to October 1582; the other stays on 1 January 2000, so the outcome
    // belongs to the row under test.
    for (const GapCase& c : gap) {
        v = with_rows("12", "0", "3", "12", "0", "3");
        v.natal.*c.year = ViewerBox{"1582", true};
        v.natal.*c.month = ViewerBox{"10", true};
        v.natal.*c.day = ViewerBox{c.typed_day, true};
        const std::string refusal = natal_form_refusal(v);
        if (!c.refusal)
            EXPECT_EQ(refusal, "") << c.typed_day;
        else
            EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << refusal;
    }
    // A picture does not check the boxes it does not read.
    v = with_rows("12", "0", "3", "12", "0", "3");
    v.natal.Text3.text = "abc";
    Option2_Click(v);
    EXPECT_EQ(natal_form_refusal(v), "");
    // The compatibility picture reads the second row, so minute 75 is refused here, although
    // Command1_Click by itself carries it into the hour. The range is therefore held by
    // natal_form_refusal. The natal picture then accepts the form with both bad texts still in it.
    v.natal.w5.text = "75";
    EXPECT_NE(natal_form_refusal(v), "");
    Option3_Click(v);
    EXPECT_EQ(natal_form_refusal(v), "");
    EXPECT_EQ(with_rows("23", "59", "-14", "0", "0", "14").natal.f4.text, "23");
    // The widest zones at either end of the day are still valid input, though their universal
    // times fall on a neighbouring date.
    EXPECT_EQ(natal_form_refusal(with_rows("23", "59", "-14", "0", "0", "14")), "");
}

// One state goes through the three options in turn, so the order matters: the hour 18 typed before
// "Натал" must survive that option and then be replaced by the first one.
TEST(BuildButton, OptionsChooseThePictureAndTheBoxes) {
    ViewerState v = with_rows("12", "0", "3", "12", "0", "3");
    Option2_Click(v);
    EXPECT_EQ(v.natal.w10.text, "Имя2");
    EXPECT_TRUE(v.natal.w10.enabled);
    EXPECT_FALSE(v.natal.Text1.enabled);
    EXPECT_EQ(Command1_Click(v), RenderKind::Compatibility);

    // "Натал" disables row w, which still feeds jd2 and the clock.
    v.natal.w4.text = "18";
    Option3_Click(v);
    EXPECT_FALSE(v.natal.w1.enabled);
    EXPECT_FALSE(v.natal.w10.enabled);
    EXPECT_FALSE(v.natal.Text3.enabled);
    EXPECT_EQ(Command1_Click(v), RenderKind::Natal);
    // 18 - 3 gives 15 hours of universal time, while slot 15 below keeps the local 18.
    EXPECT_NEAR(v.jd2, 2451544.5 + 15.0 / 24, 1e-7);
    EXPECT_DOUBLE_EQ(v.viewer_chart_parameters[15], 18);

    // This option takes the clock because it fills the second row anew: the hour goes from 18 back
    // to the 9 of kNow, and the name returns to a disabled "ТР".
    Option1_Click(v, kNow);
    EXPECT_TRUE(v.natal.w1.enabled);
    EXPECT_FALSE(v.natal.w10.enabled);
    EXPECT_EQ(v.natal.w10.text, "ТР");
    EXPECT_EQ(v.natal.w4.text, "9");
    EXPECT_EQ(Command1_Click(v), RenderKind::Transit);
}

}  // namespace
