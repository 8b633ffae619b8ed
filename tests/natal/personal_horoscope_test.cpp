// "Рассчитать" on "Личный": accuracy options, labels, copies into the other tabs,
// the joined report.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>

#include "core/chart_state.h"
#include "core/entry_values.h"
#include "common/text.h"
#include "form/square_chart.h"
#include "natal/birth/chart_passes.h"
#include "runs/personal_horoscope.h"
#include "core/typed_birth.h"
#include "support/control_characters.h"
#include "support/typed_birth.h"

namespace {

TEST(PersonalHoroscope, DegreeTextsKeepTheirDecimals) {
    struct Case {
        double degrees;
        const char* text;
    };
    for (const Case& c : {Case{12.5, "12,5000"}, Case{12.34, "12,340"}, Case{24.58204, "24,5820"},
                          Case{6.4582, "6,45820"}, Case{12, "12,0000"}, Case{0, "0,0000"}, Case{29.99999, "30,0000"},
                          Case{3.19010, "3,19010"}})
        EXPECT_EQ(position_degree_text(c.degrees), c.text) << c.degrees;
}

struct AccuracyCase {
    const char* option;
    bool hour_typed;
    double accuracy;
    double time_unknown;  // after the run: 1 exactly when the hour box was empty
    bool house_lines;
};

class BirthTimeAccuracy : public TypedBirthFixture, public ::testing::WithParamInterface<AccuracyCase> {};

TEST_P(BirthTimeAccuracy, OptionsAndHourBoxDecideWhatIsComputedAndShown) {
    const AccuracyCase& c = GetParam();
    BirthData b = kMoscowKnown;
    if (!c.hour_typed) b.hour = "";
    type(b);
    Formmain& f = s.form;
    f.select_option(*static_cast<OptionButton*>(f.find(c.option)));
    f.Command30.click();
    EXPECT_EQ(s.chart_state[kBirthTimeAccuracy].num(), c.accuracy);
    EXPECT_EQ(s.birth_time_unknown, c.time_unknown);
    EXPECT_EQ(!f.Label62.caption.empty(), c.house_lines);
    EXPECT_EQ(folder.exists("doma.txt"), c.time_unknown == 0);
    EXPECT_NE(f.Label61.caption.find("Солнце   "), std::string::npos);
    EXPECT_EQ(f.l_6.text, c.hour_typed ? "14" : "12");
}

INSTANTIATE_TEST_SUITE_P(Options, BirthTimeAccuracy,
                         ::testing::Values(AccuracyCase{"Option7", true, 8, 0, true},
                                           AccuracyCase{"Option8", true, 0, 0, true},
                                           AccuracyCase{"Option17", true, 3, 0, false},
                                           AccuracyCase{"Option9", true, 3, 0, false},
                                           AccuracyCase{"Option7", false, 3, 1, false},
                                           AccuracyCase{"Option8", false, 3, 1, false}),
                         [](const ::testing::TestParamInfo<AccuracyCase>& info) {
                             return std::string(info.param.option) + (info.param.hour_typed ? "_HourTyped" : "_HourEmpty");
                         });

TEST_F(TypedBirthFixture, ReportIsJoinedShownAndPutIntoTheReportBox) {
    type(kMoscowKnown);
    s.form.Command30.click();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    // The formula file of the known birth time, then the report.
    EXPECT_EQ(platform.shown_files, (std::vector<std::string>{"fo.txt", "0text.doc"}));
    EXPECT_EQ(platform.beep_count, 2);  // the run reached its closing
    const std::string joined = folder.bytes("0text.doc");
    EXPECT_EQ(joined.rfind(text::to_cp1251("  ZEPHRALIN  'VORTANEL'\r\n          ЛИЧНЫЙ ГОРОСКОП\r\nИван Петров Год "), 0),
              0u);
    EXPECT_EQ(s.form.Text75.text, text::from_cp1251(joined));
    EXPECT_TRUE(folder.exists("13.doc"));
    EXPECT_EQ(folder.bytes("13.doc"), "");
    // The chapters in their order, the percentages chapter last.
    std::string chapters;
    for (int n = 0; n <= 14; ++n) chapters += folder.bytes(std::to_string(n) + ".doc");
    EXPECT_EQ(joined, chapters);
}

// A name with control characters, typed by whatever window or test: the name
// box holds it without them, and so do the reports and the hand-over file.
TEST_F(TypedBirthFixture, NoControlCharacterOfATypedNameReachesAReport) {
    BirthData b = kMoscowKnown;
    b.name = kControlNameUtf8;
    type(b);
    EXPECT_EQ(s.form.l_1.text, kKeptNameUtf8);
    s.form.Command30.click();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    for (const char* file : {"0.doc", "0text.doc", "d22.txt", "variant.doc"}) {
        SCOPED_TRACE(file);
        const std::string bytes = folder.bytes(file);
        EXPECT_FALSE(holds_control_character(bytes));
        EXPECT_NE(bytes.find(text::to_cp1251(kKeptNameUtf8)), std::string::npos);
    }
}

TEST_F(TypedBirthFixture, BirthDataReachesTheOtherTabs) {
    type(kSaoPaulo);
    s.form.Command30.click();
    const Formmain& f = s.form;
    // The forecast starts in this year (the platform's clock: 12 December 2026).
    EXPECT_EQ(f.Solaryear.text, "2026");
    EXPECT_EQ(f.so.text, "2026");
    EXPECT_EQ(f.TEXT68.text, "2026");
    EXPECT_EQ(f.Text62.text, "12");
    EXPECT_EQ(f.solday.text, "3");
    EXPECT_EQ(f.solmon.text, "11");
    EXPECT_EQ(f.Text21.text, "15");
    EXPECT_EQ(f.Text22.text, "8");
    // Graphics: the birth date and hour, from which the year forecast starts.
    EXPECT_EQ(f.Text45.text, "1992");
    EXPECT_EQ(f.Text44.text, "11");
    EXPECT_EQ(f.Text43.text, "3");
    EXPECT_EQ(f.Text42.text, "8");
    EXPECT_EQ(f.Text46.text, "-23");
    EXPECT_EQ(f.Text47.text, "33");
    EXPECT_EQ(f.Text48.text, "-46");
    EXPECT_EQ(f.Text49.text, "38");
    EXPECT_EQ(s.forecast_mode, 1);
    derive_entry_values(s);
    EXPECT_EQ(s.work_year, 1992);
    EXPECT_EQ(s.work_month, 11);
    EXPECT_EQ(s.work_day, 3);
    EXPECT_EQ(s.work_hour, 8);
    // Compatibility: whole degrees keep the sign of a southern, western place.
    EXPECT_EQ(f.Text73.text, "Ana Souza");
    EXPECT_EQ(f.Text16.text, "1992");
    EXPECT_EQ(f.Text19.text, "8");
    EXPECT_EQ(f.Text20.text, "15");
    EXPECT_EQ(f.Text11.text, "-3");
    EXPECT_EQ(f.Text15.text, "-23");
    EXPECT_EQ(f.Text14.text, "33");
    EXPECT_EQ(f.Text13.text, "-46");
    EXPECT_EQ(f.Text12.text, "38");
    // Rectification.
    EXPECT_EQ(f.Text65.text, "1992");
    EXPECT_EQ(f.Text64.text, "11");
    EXPECT_EQ(f.Text63.text, "3");
    EXPECT_EQ(f.Text70.text, "-3");
    EXPECT_EQ(f.Text81.text, "0");
}

TEST_F(TypedBirthFixture, ZoneMinutesAreTheZonesMinutes) {
    struct Case {
        BirthData person;
        const char *hours, *minutes, *as_decimal;
    } cases[] = {{kMoscowKnown, "3", "30", "3,5"}, {kSaoPaulo, "-3", "30", "-3,5"}, {kSaoPaulo, "-3", "-30", "-3,5"}};
    for (const Case& c : cases) {
        BirthData b = c.person;
        b.zone = c.as_decimal;
        type(b);
        s.form.Text6.set_text("0");
        s.form.Command30.click();
        const std::string decimal_chart = folder.bytes("d22.txt");
        b.zone = c.hours;
        type(b);
        s.form.Text6.set_text(c.minutes);
        s.form.Command30.click();
        ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
        EXPECT_EQ(s.form.Text6.text, c.minutes) << "the box keeps what was typed";
        EXPECT_EQ(s.form.Text81.text, c.minutes);
        EXPECT_EQ(folder.bytes("d22.txt"), decimal_chart) << c.hours << " h " << c.minutes << " min";
    }
}

TEST_F(TypedBirthFixture, RetrogradeMarksInThePositionLines) {
    type(kMoscowKnown);  // Saturn, Uranus, Neptune and Pluto retrograde
    s.form.Command30.click();
    const std::string& planets = s.form.Label61.caption;
    EXPECT_NE(planets.find("Сатурн    "), std::string::npos);
    EXPECT_NE(planets.find(" R\r\n"), std::string::npos);
    EXPECT_NE(planets.find(std::string(17, ' ') + "R \r\n"), std::string::npos);
    EXPECT_EQ(planets.find("Южн.узел"), std::string::npos);
    // Seven planet lines and seven lines of the other points.
    EXPECT_EQ(std::count(planets.begin(), planets.end(), '\n'), 14);
    const std::string& houses = s.form.Label62.caption;
    EXPECT_EQ(houses.rfind(" 1-й дом    ", 0), 0u);
    EXPECT_EQ(std::count(houses.begin(), houses.end(), '\n'), 12);
}

TEST_F(TypedBirthFixture, RefusalLeavesTheLastHoroscopeAsItWas) {
    type(kMoscowKnown);
    s.form.Command30.click();
    const std::string listing = folder.listing();
    const std::map<std::string, std::string> files = folder.files();
    const std::string planets = s.form.Label61.caption, report = s.form.Text75.text;
    platform.shown_files.clear();
    for (const char* day : {"31", "abc"}) {
        BirthData b = kMoscowKnown;
        b.day = day;
        b.month = "4";
        type(b);
        platform.messages.clear();
        s.form.Command30.click();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_TRUE(platform.shown_files.empty());
        EXPECT_EQ(s.form.Label61.caption, planets);
        EXPECT_EQ(s.form.Text75.text, report);
        EXPECT_EQ(s.form.l_5.text, day);
        EXPECT_EQ(folder.listing(), listing);
        EXPECT_TRUE(folder.files() == files) << "the report files of the last horoscope stay as they were";
    }
    EXPECT_EQ(platform.beep_count, 2) << "only the first run reached its closing";
}

TEST_F(TypedBirthFixture, ReportThatCannotBeWrittenIsReportedBeforeAnyWindowShowsIt) {
    // The last chapter file cannot be created: a folder stands in its place.
    std::filesystem::create_directories(folder.path() / "13.doc" / "in the way");
    type(kMoscowKnown);
    s.form.Command30.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("13.doc"), std::string::npos) << platform.messages[0];
    // Nothing of the stopped run is shown, not even the formula file: none of
    // its files reached the folder.
    EXPECT_TRUE(platform.shown_files.empty()) << "no window shows a file of a stopped run";
    EXPECT_EQ(s.form.Text75.text.find("ЛИЧНЫЙ ГОРОСКОП"), std::string::npos);
}

// A run stopped by a report file that cannot be written hands nothing over: the
// viewer's d22.txt stays the last complete chart's and the forecasts refuse to
// run on the stopped chart.
TEST_F(TypedBirthFixture, StoppedRunHandsNothingOver) {
    type(kMoscowKnown);
    s.form.Command30.click();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    const std::string chart = folder.bytes("d22.txt");
    std::filesystem::remove(folder.path() / "13.doc");
    std::filesystem::create_directories(folder.path() / "13.doc" / "in the way");
    type(kSaoPaulo);
    s.form.Command30.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(folder.bytes("d22.txt"), chart);
    EXPECT_FALSE(s.natal.chart_complete);
    const std::string solar = folder.bytes("0solar.doc");
    year("2010");
    EXPECT_EQ(platform.messages.size(), 2u) << "the year forecast has no chart to run on";
    EXPECT_EQ(folder.bytes("0solar.doc"), solar);
}

// With the birth time unknown the run writes noon into the hour box; pressing
// "Рассчитать" again without retyping computes the same untimed chart.
TEST_F(TypedBirthFixture, SecondPressOfAnUntimedChartStaysUntimed) {
    BirthData untimed = kMoscowKnown;
    untimed.hour = "";
    untimed.minute = "";
    calculate(untimed, "Option8");
    ASSERT_EQ(s.form.l_6.text, "12");
    ASSERT_EQ(s.birth_time_unknown, 1);
    const std::string first = folder.bytes("0text.doc"), handover = folder.bytes("d22.txt");
    s.form.Command30.click();
    EXPECT_EQ(s.birth_time_unknown, 1);
    EXPECT_EQ(folder.bytes("0text.doc"), first);
    EXPECT_EQ(folder.bytes("d22.txt"), handover);
    EXPECT_TRUE(s.form.Label62.caption.empty()) << "no house lines";
    // Typing the hour (even noon itself, over the noon the box shows) makes the
    // time known.
    s.form.l_6.type("12");
    s.form.Command30.click();
    EXPECT_EQ(s.birth_time_unknown, 0);
    EXPECT_FALSE(s.form.Label62.caption.empty());
}

TEST_F(TypedBirthFixture, SecondCalculationGivesWhatTheFirstGave) {
    type(kMoscowKnown);
    s.form.Command30.click();
    const std::string first = folder.bytes("0text.doc");
    const std::string first_handover = folder.bytes("d22.txt");
    const std::string first_statist = folder.bytes("statist.txt");
    const Formmain& f = s.form;
    const std::string planets = f.Label61.caption;
    const std::string tables = f.Label15.caption + f.Label24.caption + f.Label62.tool_tip + f.Label73.tool_tip;
    s.form.Command30.click();
    EXPECT_EQ(folder.bytes("0text.doc"), first);
    EXPECT_EQ(folder.bytes("d22.txt"), first_handover);
    EXPECT_EQ(folder.bytes("statist.txt"), first_statist);
    EXPECT_EQ(f.Label61.caption, planets);
    EXPECT_EQ(f.Label15.caption + f.Label24.caption + f.Label62.tool_tip + f.Label73.tool_tip, tables);
}

// The result of the rectified chart of the moment (day, month, year, hour,
// minute), held for the birth the boxes state.
void hold_rectification(Session& s, std::array<double, 5> moment = {15, 5, 1985, 8, 25}) {
    const int slots[] = {kBirthDay, kBirthMonth, kBirthYear, kBirthHour, kBirthMinute};
    for (std::size_t k = 0; k < moment.size(); ++k) s.chart_state[slots[k]] = moment[k];
    s.natal_chart = std::make_shared<NatalChart>(NatalChart{s, typed_birth(s)});
    s.held_rectification = typed_birth(s);
}

// The report the rectification joined is shown again as it stands, whatever a
// forecast by days wrote since into the chapter files it shares with it; the
// report box begins with a line that says which moment it is of, and how the
// time the boxes state is computed: a box of the birth typed anew.
TEST_F(TypedBirthFixture, HeldRectificationResultIsShownAgainWithoutANewRun) {
    const std::string how =
        " на вкладке «Личный», введите заново значение любого поля с данными рождения и нажмите «Рассчитать».";
    const struct {
        BirthData typed;
        std::array<double, 5> rectified;
        std::string note;
    } cases[] = {
        {kMoscowKnown, {15, 5, 1985, 8, 25}, "Показан гороскоп на уточненное время рождения 08:25. Чтобы рассчитать гороскоп на время 14:30, указанное" + how},
        {kMoscowKnown, {14, 5, 1985, 23, 50},
         "Показан гороскоп на уточненные дату и время рождения 14.05.1985, 23:50. Чтобы рассчитать гороскоп на время "
         "14:30, указанное" +
             how},
        {kMoscowUnknown, {1, 1, 1970, 6, 3},
         "Показан гороскоп на уточненное время рождения 06:03. Чтобы рассчитать гороскоп без времени рождения, как "
         "указано" +
             how},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        folder.write("0text.doc", text::to_cp1251("Отректифицированное время\r\n"));
        folder.write("0.doc", text::to_cp1251("Прогноз на дни\r\n"));
        std::filesystem::remove(folder.path() / "d22.txt");
        platform.shown_files.clear();
        type(c.typed);
        hold_rectification(s, c.rectified);
        s.form.Command30.click();
        EXPECT_FALSE(folder.exists("d22.txt"));
        EXPECT_EQ(folder.bytes("0text.doc"), text::to_cp1251("Отректифицированное время\r\n"));
        EXPECT_EQ(s.form.Text75.text, c.note + "\r\nОтректифицированное время\r\n");
        EXPECT_EQ(platform.shown_files, std::vector<std::string>{"0text.doc"});
        EXPECT_EQ(s.held_rectification, typed_birth(s)) << "still held";
    }
    // A box of the birth typed anew, with the text it shows: the birth as typed.
    s.form.l_1.type(s.form.l_1.text);
    EXPECT_FALSE(s.held_rectification);
    s.form.Command30.click();
    EXPECT_TRUE(folder.exists("d22.txt"));
    EXPECT_EQ(s.form.Text75.text.find("Показан гороскоп на уточненное"), std::string::npos);
}

}  // namespace

namespace {

class SquareChartRun : public TypedBirthFixture {
protected:
    SquareChart chart;
    SquareChartRun() {
        UserControl_Resize(chart, 4500, 4500);
        connect_personal_horoscope(s, &chart);
    }
    bool drew_bodies() const {
        for (const DrawOp& op : chart.drawing)
            if (op.kind == DrawOp::Kind::SetPoint) return true;
        return false;
    }
};

TEST_F(SquareChartRun, FullReadingDrawsTheSquareChart) {
    type(kMoscowKnown);
    s.form.select_option(s.form.Option7);
    s.form.Command30.click();
    EXPECT_EQ(s.chart_state[kSquareChartSwitch].num(), 1);
    ASSERT_FALSE(chart.drawing.empty());
    EXPECT_EQ(chart.drawing.front().kind, DrawOp::Kind::Clear);
    // The drawing leaves the sidereal nodes in the array it drew from.
    EXPECT_NEAR(s.sidereal_longitudes[8], s.natal_positions[12] - s.natal.ayanamsa, 1e-9);
    EXPECT_NEAR(s.sidereal_longitudes[9], s.natal_positions[13] - s.natal.ayanamsa, 1e-9);
}

TEST_F(SquareChartRun, UncertainTimeLeavesTheSquareChartBlank) {
    type(kMoscowKnown);
    s.form.select_option(s.form.Option17);
    s.form.Command30.click();
    EXPECT_EQ(s.chart_state[kSquareChartSwitch].num(), 9);
    EXPECT_FALSE(drew_bodies());
}

TEST_F(TypedBirthFixture, AlmutenLinesShowTheChartShownOnce) {
    // Shown again for a held result, the almutens of that result are listed in
    // place of what the label showed.
    fill_point_names(s);
    for (int h = 1; h <= 12; ++h) s.natal.house_almuten[h] = h <= 6 ? 5 : 0;
    hold_rectification(s);
    s.form.Label15.caption = "earlier\r\n";
    s.form.Command30.click();
    std::string expected;
    for (int h = 1; h <= 6; ++h) expected += "Марс         \r\n";
    EXPECT_EQ(s.form.Label15.caption, expected);
    s.form.Command30.click();
    EXPECT_EQ(s.form.Label15.caption, expected);
}

// A calculation without a birth time after one with it: the almuten tool tips
// that need the time are as the window started, and no house almutens are listed.
TEST_F(TypedBirthFixture, AnUntimedChartShowsNoEarlierAlmutens) {
    type(kMoscowKnown);
    s.form.Command30.click();
    const Formmain& f = s.form;
    EXPECT_EQ(f.Label62.tool_tip.rfind("Наибольшими достоинствами в Асценденте обладает ", 0), 0u);
    EXPECT_FALSE(f.Label15.caption.empty());

    type(kMoscowUnknown);
    s.form.Command30.click();
    const auto fresh = std::make_unique<Formmain>();
    EXPECT_EQ(f.Label62.tool_tip, fresh->Label62.tool_tip);
    EXPECT_EQ(f.Label75.tool_tip, fresh->Label75.tool_tip);
    EXPECT_EQ(f.Text82.tool_tip, fresh->Text82.tool_tip);
    EXPECT_EQ(f.Label15.caption, "");
    EXPECT_EQ(f.Label67.tool_tip.rfind("Наибольшими достоинствами в месте Солнца обладает ", 0), 0u);
}

}  // namespace
