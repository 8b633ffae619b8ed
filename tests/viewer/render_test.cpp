#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <cmath>
#include <filesystem>

#include "viewer/harmonics.h"
#include "viewer/natal_logic.h"
#include "viewer/render_frames.h"
#include "viewer/render_window.h"
#include "viewer/settings.h"
#include "viewer/transit_window.h"
#include "viewer/viewer_start.h"
#include "viewer_test_folder.h"

namespace {

void need_app() {
    if (QApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "tests_viewer";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Иван, born 15.3.1980 12:30 in Kyiv-like coordinates; row w on 31 January 2026
// at 23:59 in Moscow; step one minute; a 640 x 480 display.
ViewerState chart_state() {
    ViewerState v;
    v.viewer_settings = default_viewer_settings();
    load_glyph_tables(v, std::filesystem::path(DATA_DIR) / "123.txt");
    auto& f = v.natal;
    f.f1.text = "1980";
    f.f2.text = "3";
    f.f3.text = "15";
    f.f4.text = "12";
    f.f5.text = "30";
    f.f6.text = "3";
    f.f7.text = "30,52";
    f.f8.text = "50,45";
    f.f10.text = "Иван";
    f.w1.text = "2026";
    f.w2.text = "1";
    f.w3.text = "31";
    f.w4.text = "23";
    f.w5.text = "59";
    f.w6.text = "3";
    f.w7.text = "37,35";
    f.w8.text = "55,45";
    f.w10.text = "Мария";
    f.Text1.text = "0";
    f.Text2.text = "0";
    f.Text3.text = "1";
    f.wid.text = "640";
    f.hei.text = "480";
    f.col.text = "32";
    return v;
}

int count_colour(const Surface& s, Colour c, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (s.pixel(x, y) == c) ++n;
    return n;
}

int count_not(const Surface& s, Colour c, int x1, int y1, int x2, int y2) {
    return (x2 - x1) * (y2 - y1) - count_colour(s, c, x1, y1, x2, y2);
}

TEST(RenderFrames, NatalFrameDrawsTheChartRightOfThePanelOnTheSettingsBackground) {
    need_app();
    ViewerState v = chart_state();
    v.viewer_settings[kSettingT1] = "&H101010";  // screen background
    v.viewer_settings[kSettingT2] = "&HFFFFFF";  // picture background
    Option3_Click(v);
    ASSERT_EQ(Command1_Click(v), RenderKind::Natal);
    FullScreenDisplay d;
    ASSERT_EQ(render_window_load(v, d, RenderKind::Natal), "");
    EXPECT_EQ(d.wheel_surface.width(), 480);
    EXPECT_EQ(d.wheel_surface.height(), 480);
    EXPECT_EQ(d.picture_surface.width(), 640);
    natal_frame(v, d);

    // The chart of the first row: the Sun late in Pisces, the cusps computed.
    EXPECT_GT(v.viewer_bodies[1][0], 354);
    EXPECT_LT(v.viewer_bodies[1][0], 356);
    EXPECT_EQ(v.viewer_bodies[0][0], v.viewer_chart_parameters[1]);
    EXPECT_NE(v.viewer_chart_parameters[1], 0);
    EXPECT_NE(v.aspect_matrix[1][2].harmonic, 0);

    // The wheel stands at x 60..540, 100 pixels from the right edge.
    const Surface& back = d.back_buffer;
    EXPECT_GT(count_colour(back, 0x88FF88, 60, 0, 540, 480), 500);
    EXPECT_EQ(count_colour(back, 0x88FF88, 0, 0, 60, 480), 0);
    EXPECT_EQ(count_colour(back, 0x88FF88, 540, 0, 640, 480), 0);
    // The name and date lines at (10, 220) and (10, 235); nothing below the exit line.
    EXPECT_GT(count_not(back, 0x101010, 10, 220, 60, 250), 0);
    EXPECT_GT(count_not(back, 0x101010, 10, 280, 60, 295), 0);
    EXPECT_EQ(count_not(back, 0x101010, 0, 300, 55, 480), 0);

    // The picture: white where the screen shows its background, the rest alike.
    const Surface& pic = d.picture_surface;
    EXPECT_EQ(pic.pixel(5, 470), 0xFFFFFFu);
    EXPECT_EQ(back.pixel(5, 470), 0x101010u);
    int same = 0, differ = 0;
    for (int y = 0; y < 480; y += 3)
        for (int x = 0; x < 640; x += 3) {
            Colour b = back.pixel(x, y);
            if (b == 0x101010) continue;
            (pic.pixel(x, y) == b ? same : differ)++;
        }
    EXPECT_GT(same, 100);
    EXPECT_EQ(differ, 0);
    // The shown frame is the back buffer.
    EXPECT_EQ(d.shown.size(), QSize(640, 480));
    EXPECT_EQ(d.shown.pixel(300, 240) & 0xFFFFFF, back.pixel(300, 240));
}

TEST(RenderFrames, CompatibilityFrameComparesTheTwoChartsOnBlackAndSavesOnWhite) {
    need_app();
    ViewerState v = chart_state();
    Option2_Click(v);
    ASSERT_EQ(Command1_Click(v), RenderKind::Compatibility);
    FullScreenDisplay d;
    ASSERT_EQ(render_window_load(v, d, RenderKind::Compatibility), "");
    compatibility_frame(v, d);

    EXPECT_GT(v.first_chart_bodies[1][0], 354);  // Иван's Sun
    EXPECT_LT(v.first_chart_bodies[1][0], 356);
    EXPECT_GT(v.viewer_bodies[1][0], 311);       // the second chart's Sun early in Aquarius
    EXPECT_LT(v.viewer_bodies[1][0], 313);
    // Entry (i, j) is body i of chart 1 against body j of chart 2.
    for (int i : {0, 1, 5})
        for (int j : {0, 2, 16}) {
            AspectEntry e = aspect_by_harmonic(v.first_chart_bodies[i][0], v.viewer_bodies[j][0]);
            EXPECT_EQ(v.aspect_matrix[i][j].harmonic, e.harmonic) << i << " " << j;
            EXPECT_EQ(v.aspect_matrix[i][j].strength, e.strength) << i << " " << j;
        }

    // The two-ring wheel at x 20..500, 140 pixels from the right edge, on black.
    EXPECT_GT(count_colour(d.back_buffer, 0x88FF88, 20, 0, 500, 480), 500);
    EXPECT_EQ(count_colour(d.back_buffer, 0x88FF88, 500, 0, 640, 480), 0);
    EXPECT_GT(count_colour(d.back_buffer, 0x505050, 20, 0, 500, 480), 100);  // middle circle
    EXPECT_EQ(d.back_buffer.pixel(5, 470), 0u);
    EXPECT_EQ(d.picture_surface.pixel(5, 470), 0xFFFFFFu);
    EXPECT_EQ(count_colour(d.picture_surface, 0, 0, 0, 640, 480), 0);
}

TEST(RenderFrames, TransitClockRollsOverMonthEndAndStaysWithTheChart) {
    need_app();
    ViewerState v = chart_state();
    v.natal.wid.text = "320";
    v.natal.hei.text = "160";
    ASSERT_EQ(Command1_Click(v), RenderKind::Transit);
    FullScreenDisplay d;
    ASSERT_EQ(render_window_load(v, d, RenderKind::Transit), "");

    transit_frame(v, d);
    // One step after 23:59 on 31 January: 0:0 on 1 February, the chart one minute on.
    EXPECT_EQ(v.natal.w3.text + "." + v.natal.w2.text + "." + v.natal.w1.text, "1.2.2026");
    EXPECT_EQ(v.viewer_chart_parameters[15], 0);
    EXPECT_EQ(v.viewer_chart_parameters[16], 0);
    EXPECT_NEAR(v.transit_elapsed_days, 1.0 / 1440, 1e-15);
    EXPECT_EQ(transit_moment(v), v.jd2 + v.transit_elapsed_days);
    // Row w's hour and minute stay as typed.
    EXPECT_EQ(v.natal.w4.text, "23");
    EXPECT_EQ(v.natal.w5.text, "59");

    // Many small steps: the chart's moment keeps pace with the clock.
    const int frames = 300;
    for (int i = 1; i < frames; ++i) transit_frame(v, d);
    const double clock_minutes = v.viewer_chart_parameters[15] * 60 + v.viewer_chart_parameters[16];
    EXPECT_DOUBLE_EQ(clock_minutes, frames - 1);
    EXPECT_NEAR(v.transit_elapsed_days * 1440, frames, 1e-9);
    EXPECT_NEAR(v.transit_elapsed_hours, frames / 60.0, 1e-9);
}

TEST(RenderFrames, TransitClockBackwardsOverNewYear) {
    ViewerState v;
    v.natal.w1.text = "2026";
    v.natal.w2.text = "1";
    v.natal.w3.text = "1";
    v.viewer_chart_parameters[15] = 0;
    v.viewer_chart_parameters[16] = 0;
    v.viewer_chart_parameters[17] = -1;
    advance_transit_clock(v);
    EXPECT_EQ(v.natal.w3.text + "." + v.natal.w2.text + "." + v.natal.w1.text, "31.12.2025");
    EXPECT_EQ(v.viewer_chart_parameters[15], 23);
    EXPECT_EQ(v.viewer_chart_parameters[16], 59);

    // One day a tick: the date moves a day, the time of day stays.
    v.viewer_chart_parameters[17] = 1440;
    v.natal.w3.text = "28";
    v.natal.w2.text = "2";
    v.natal.w1.text = "2024";
    advance_transit_clock(v);
    EXPECT_EQ(v.natal.w3.text + "." + v.natal.w2.text, "29.2");
    advance_transit_clock(v);
    EXPECT_EQ(v.natal.w3.text + "." + v.natal.w2.text, "1.3");
    EXPECT_EQ(v.viewer_chart_parameters[15], 23);
}

// A minute box typed far outside an hour: the clock comes into range at once
// instead of carrying hour by hour for ever.
TEST(RenderFrames, TransitClockFromAMinuteFarOutsideAnHour) {
    ViewerState v;
    v.natal.w1.text = "2026";
    v.natal.w2.text = "1";
    v.natal.w3.text = "15";
    for (double minute : {1e17, -1e300, 1.7e308}) {
        v.viewer_chart_parameters[15] = 5;
        v.viewer_chart_parameters[16] = minute;
        v.viewer_chart_parameters[17] = 1;
        advance_transit_clock(v);
        EXPECT_GE(v.viewer_chart_parameters[16], 0) << minute;
        EXPECT_LT(v.viewer_chart_parameters[16], 60) << minute;
        EXPECT_GE(v.viewer_chart_parameters[15], 0) << minute;
        EXPECT_LT(v.viewer_chart_parameters[15], 24) << minute;
        EXPECT_EQ(v.natal.w3.text + "." + v.natal.w2.text + "." + v.natal.w1.text, "15.1.2026") << minute;
    }
    // Within the limit the clock carries as before: 6000 minutes (100 hours) past
    // 5:00 is 9:00 four days on.
    v.viewer_chart_parameters[15] = 5;
    v.viewer_chart_parameters[16] = 0;
    v.viewer_chart_parameters[17] = 6000;
    advance_transit_clock(v);
    EXPECT_EQ(v.viewer_chart_parameters[15], 9);
    EXPECT_EQ(v.viewer_chart_parameters[16], 0);
    EXPECT_EQ(v.natal.w3.text + "." + v.natal.w2.text + "." + v.natal.w1.text, "19.1.2026");
}

TEST(RenderFrames, PictureNames) {
    ViewerState v = chart_state();
    EXPECT_EQ(render_picture_name(v, RenderKind::Natal), "1\\Иван1980315");
    EXPECT_EQ(render_picture_name(v, RenderKind::Compatibility), "2\\Иван1980315Мария2026131");
    v.jd2 = 2461072.5;
    v.transit_elapsed_days = 0.25;
    EXPECT_EQ(render_picture_name(v, RenderKind::Transit), "TR\\Иван1980315-2461072,75");
}

TEST(RenderFrames, UnusableDisplaySizeIsReportedNotDrawn) {
    ViewerState v = chart_state();
    v.natal.wid.text = "";
    FullScreenDisplay d;
    EXPECT_NE(render_window_load(v, d, RenderKind::Natal), "");
    EXPECT_FALSE(d.is_open());
}

TEST(RenderWindowKeys, StillPictureDrawsOnceEnterRedrawsSSavesEscCloses) {
    need_app();
    ViewerTestFolder dir;
    ViewerState v = chart_state();
    Option3_Click(v);
    Command1_Click(v);
    RenderWindow w(v, RenderKind::Natal);
    w.set_show_messages(false);
    w.set_picture_folder(dir.str());
    ASSERT_TRUE(w.load());
    EXPECT_TRUE(w.timer_running());
    w.Timer1_Timer();
    EXPECT_FALSE(w.timer_running());
    w.key_down(13);
    EXPECT_TRUE(w.timer_running());
    w.Timer1_Timer();
    EXPECT_FALSE(w.timer_running());

    w.key_down(83);
    EXPECT_EQ(w.last_problem(), "");
    QImage saved(QString::fromStdString((dir.file("1") / "Иван1980315.bmp").string()));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(640, 480));
    EXPECT_EQ(saved.pixel(5, 470) & 0xFFFFFF, 0xFFFFFFu);

    w.key_down(27);
    EXPECT_FALSE(w.display().is_open());
}

}  // namespace
