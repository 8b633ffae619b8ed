#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>
#include <cstdint>

#include "drawing/draw_legend.h"
#include "drawing/draw_primitives.h"
#include "drawing/harmonics.h"
#include "drawing/render_frames.h"
#include "drawing/transit_frame.h"
#include "viewer/natal_logic.h"
#include "viewer/render_window.h"
#include "viewer/settings.h"
#include "drawing/viewer_settings.h"
#include "drawing/draw_test_support.h"
#include "viewer_reference_chart.h"
#include "viewer_test_folder.h"

namespace {

ViewerState chart_state() { return reference_chart_state(DATA_DIR); }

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
    draw_test::ensure_app();
    ViewerState v = chart_state();
    v.viewer_settings[kSettingT1] = "&H101010";  // screen background
    v.viewer_settings[kSettingT2] = "&HFFFFFF";  // picture background
    Option3_Click(v);
    ASSERT_EQ(Command1_Click(v), RenderKind::Natal);
    FullScreenDisplay d;
    ASSERT_EQ(render_window_load(v, d, RenderKind::Natal), "");
    EXPECT_EQ(d.wheel_surface.width(), 480);
    EXPECT_EQ(d.wheel_surface.height(), 480);
    EXPECT_EQ(d.picture_surface().width(), 640);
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
    const Surface& pic = d.picture_surface();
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
    draw_test::ensure_app();
    ViewerState v = chart_state();
    Option2_Click(v);
    ASSERT_EQ(Command1_Click(v), RenderKind::Compatibility);
    FullScreenDisplay d;
    ASSERT_EQ(render_window_load(v, d, RenderKind::Compatibility), "");
    compatibility_frame(v, d);

    EXPECT_GT(v.first_chart_bodies[1][0], 354);  // Иван's Sun
    EXPECT_LT(v.first_chart_bodies[1][0], 356);
    EXPECT_GT(v.viewer_bodies[1][0], 311);  // the second chart's Sun early in Aquarius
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
    EXPECT_EQ(d.picture_surface().pixel(5, 470), 0xFFFFFFu);
    EXPECT_EQ(count_colour(d.picture_surface(), 0, 0, 0, 640, 480), 0);
}

// The colours of every pixel, row by row, and the size, hashed (FNV-1a).
std::uint64_t frame_hash(const QImage& image) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint32_t word) {
        for (int k = 0; k < 4; ++k) {
            h ^= (word >> (8 * k)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    mix(static_cast<std::uint32_t>(image.width()));
    mix(static_cast<std::uint32_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) mix(row[x] & 0xFFFFFFu);
    }
    return h;
}

// Whole frames of the three windows at two sizes (the second one narrower than
// the wheel's place, so the wheel is cut at the left edge), on a screen
// background that is not black and a picture background that is not white. The
// expected hashes were recorded from the viewer as it was before its copies and
// fills went row by row, its flip stopped copying the frame and its picture was
// made only on demand: the frames must stay identical to that. They were
// recorded anew once, when the symbols of the lot legend moved aside from each
// other (the same frames with the symbols at their old places hashed as before). Frame 3 of the
// moving transit chart also shows that nothing of frames 1 and 2 is left behind
// in the buffers that the frames reuse.
TEST(RenderFrames, WholeFramesStayPixelForPixelAsBefore) {
    draw_test::ensure_app();
    struct Hashes {
        std::uint64_t shown, picture;
    };
    struct Case {
        RenderKind kind;
        int wid, hei;
        Hashes frame1, frame3;
    };
    const Case cases[] = {
        {RenderKind::Natal, 1280, 800, {0x893e1eafe7d74819ull, 0x314151df4fc44799ull}, {0x893e1eafe7d74819ull, 0x314151df4fc44799ull}},
        {RenderKind::Natal, 700, 900, {0x9ec6cf736a84d15dull, 0x13fe4d7d8612f01dull}, {0x9ec6cf736a84d15dull, 0x13fe4d7d8612f01dull}},
        {RenderKind::Compatibility, 1280, 800, {0x54cba794f10c64ccull, 0x1afb2c119b3d52a5ull}, {0x54cba794f10c64ccull, 0x1afb2c119b3d52a5ull}},
        {RenderKind::Compatibility, 700, 900, {0x8258c48306705354ull, 0x487a2839e4559bfcull}, {0x8258c48306705354ull, 0x487a2839e4559bfcull}},
        {RenderKind::Transit, 1280, 800, {0xc3e1d4f6faa965f2ull, 0xc19a2456e526bcf7ull}, {0xe37af4c22cb80c95ull, 0xc9266daf7de8e540ull}},
        {RenderKind::Transit, 700, 900, {0xe149b2a5eae4e685ull, 0x95662aae2947b44dull}, {0x6e7a38253eab6cc2ull, 0x37e87f5b1f1d7726ull}},
    };
    for (const Case& c : cases) {
        ViewerState v = chart_state();
        v.viewer_settings[kSettingT1] = "&H101010";
        v.viewer_settings[kSettingT2] = "&HF0F0E0";
        v.natal.Text2.text = "2";
        v.natal.Text3.text = "17";
        ASSERT_EQ(choose_picture(v, c.kind, c.wid, c.hei), c.kind);
        FullScreenDisplay d;
        ASSERT_EQ(render_window_load(v, d, c.kind), "");
        for (int frame = 1; frame <= 3; ++frame) {
            render_frame(v, d, c.kind);
            if (frame == 2) continue;
            const Hashes& want = frame == 1 ? c.frame1 : c.frame3;
            const std::string what = std::to_string(static_cast<int>(c.kind)) + " at " + std::to_string(c.wid) + "x" +
                                     std::to_string(c.hei) + ", frame " + std::to_string(frame);
            EXPECT_EQ(frame_hash(d.shown), want.shown) << what;
            EXPECT_EQ(frame_hash(d.back_buffer.image()), want.shown) << what << ": the back buffer holds the frame";
            EXPECT_EQ(frame_hash(d.picture_surface().image()), want.picture) << what;
        }
    }
}

TEST(RenderFrames, TransitClockRollsOverMonthEndAndStaysWithTheChart) {
    draw_test::ensure_app();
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
    draw_test::ensure_app();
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

    EXPECT_FALSE(w.notice_shown());
    w.key_down(83);
    EXPECT_EQ(w.last_problem(), "");
    const std::filesystem::path file = std::filesystem::absolute(dir.file("1") / "Иван1980315.bmp");
    // The user is told where the picture went.
    EXPECT_TRUE(w.notice_shown());
    EXPECT_EQ(w.notice(), QString::fromStdString("Рисунок сохранен в файл «" + file.string() + "»."));
    QImage saved(QString::fromStdString(file.string()));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(640, 480));
    EXPECT_EQ(saved.pixel(5, 470) & 0xFFFFFF, 0xFFFFFFu);

    w.key_down(27);
    EXPECT_FALSE(w.display().is_open());
}

// The natal picture saved with S, as the user opens the file: the Moon's
// symbol in the aspect balance panel and in the lot legend is drawn in the
// Moon's colour of the settings (not white, which vanished on the picture's
// white), on the screen and in the saved bitmap, and that colour is plainly
// darker than the white around it. The birth hour is one at which a lot
// touches the Moon, so that the legend shows it.
TEST(RenderWindowKeys, TheSavedPictureShowsTheMoonInItsColour) {
    draw_test::ensure_app();
    ViewerTestFolder dir;
    ViewerState v = chart_state();
    v.natal.f4.text = "6";
    v.natal.f5.text = "0";
    Option3_Click(v);
    ASSERT_EQ(Command1_Click(v), RenderKind::Natal);
    RenderWindow w(v, RenderKind::Natal);
    w.set_show_messages(false);
    w.set_picture_folder(dir.str());
    ASSERT_TRUE(w.load());
    w.Timer1_Timer();
    w.key_down(83);
    ASSERT_EQ(w.last_problem(), "");
    const QImage saved(QString::fromStdString((dir.file("1") / "Иван1980315.bmp").string()));
    ASSERT_EQ(saved.size(), QSize(640, 480));
    const QImage& screen = w.display().shown;

    const Colour moon = body_colour(v, 2);
    const Colour white = saved.pixel(5, 470) & 0xFFFFFF;
    ASSERT_EQ(white, 0xFFFFFFu) << "the saved picture's background";
    const double luma = 0.299 * (moon >> 16) + 0.587 * ((moon >> 8) & 0xFF) + 0.114 * (moon & 0xFF);
    EXPECT_LE(luma, 200) << "the Moon's colour stands out from the white of the saved picture";

    // The Moon's symbol drawn alone tells its pixels of ink at a spot.
    auto ink_at = [&](int x, int y) {
        Surface alone = draw_test::blank_surface(640, 480);
        draw_glyph_backbuffer(v, alone, x, y, 0x123456, 2);
        return draw_test::pixels_of(alone, 0x123456);
    };
    auto moon_pixels = [&](const QImage& image, const std::set<draw_test::Pixel>& ink) {
        int n = 0;
        for (auto [x, y] : ink) n += (image.pixel(x, y) & 0xFFFFFF) == moon;
        return n;
    };

    // The lot legend's line of the Moon: its symbol lies clear of everything else.
    const std::vector<LegendLine> lines = lot_contact_legend_lines(v, w.display().back_buffer, 640 - 85, 480 - 10);
    const auto line = std::find_if(lines.begin(), lines.end(), [](const LegendLine& l) { return l.glyph == 2; });
    ASSERT_NE(line, lines.end()) << "a lot touches the Moon";
    const auto legend_ink = ink_at(line->glyph_x, line->glyph_y);
    ASSERT_GT(legend_ink.size(), 10u);
    EXPECT_EQ(moon_pixels(saved, legend_ink), static_cast<int>(legend_ink.size())) << "legend, saved";
    EXPECT_EQ(moon_pixels(screen, legend_ink), static_cast<int>(legend_ink.size())) << "legend, on the screen";

    // The panel's Moon, second in its column at (35, 27); the totals beside it
    // and Mercury's symbol below may take a few of its pixels.
    const auto panel_ink = ink_at(35, 27);
    ASSERT_GT(panel_ink.size(), 10u);
    for (const QImage* image : {&saved, &screen}) {
        EXPECT_GE(4 * moon_pixels(*image, panel_ink), 3 * static_cast<int>(panel_ink.size()));
        int white_ink = 0;
        for (auto [x, y] : panel_ink) white_ink += (image->pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        EXPECT_EQ(white_ink, 0);
    }
}

// While the line that tells where a saved picture went shows, it covers
// nothing of the picture: the lot legend's lowest lines, at the foot of the
// picture, stay whole and as bright as drawn. Read from the window as it
// shows: where the picture stands is found by its background, apart from the
// window's black, and the legend's lines are where the drawing put them.
TEST(RenderWindowKeys, TheLineAfterASaveCoversNothingOfThePicture) {
    draw_test::ensure_app();
    ViewerTestFolder dir;
    ViewerState v = chart_state();
    v.natal.f4.text = "6";  // an hour at which lots touch the bodies
    v.natal.f5.text = "0";
    v.viewer_settings[kSettingT1] = "&H101010";
    Option3_Click(v);
    ASSERT_EQ(Command1_Click(v), RenderKind::Natal);
    RenderWindow w(v, RenderKind::Natal);
    w.set_show_messages(false);
    w.set_picture_folder(dir.str());
    w.resize(640, 480);
    ASSERT_TRUE(w.load());
    w.show();
    w.Timer1_Timer();
    const QImage frame = w.display().shown;
    ASSERT_EQ(frame.size(), QSize(640, 480));
    const Surface& back = w.display().back_buffer;
    const std::vector<LegendLine> lines = lot_contact_legend_lines(v, back, 640 - 85, 480 - 10);
    ASSERT_GE(lines.size(), 3u) << "the legend has lines at the picture's foot";

    w.key_down(83);
    ASSERT_TRUE(w.notice_shown());
    const auto* notice = w.findChild<QLabel*>(QStringLiteral("notice"));
    ASSERT_NE(notice, nullptr);
    const QRect line = notice->geometry();
    const QImage shown = w.grab().toImage();

    QRect picture;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!line.contains(x, y) && (shown.pixel(x, y) & 0xFFFFFF) != 0) picture |= QRect(x, y, 1, 1);
    ASSERT_FALSE(picture.isEmpty());
    const double scale = double(picture.width()) / frame.width();
    auto on_window = [&](const QRect& r) {
        return QRect(picture.left() + int(r.left() * scale), picture.top() + int(r.top() * scale),
                     int(std::ceil(r.width() * scale)), int(std::ceil(r.height() * scale)));
    };
    auto brightest = [](const QImage& image, const QRect& r) {
        int most = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.rect().contains(x, y)) most = std::max(most, qGray(image.pixel(x, y)));
        return most;
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("legend line " + std::to_string(i + 1) + " from the foot: " + lines[i].names);
        const PixelRect text = back.text_box(lines[i].text_x, lines[i].text_y, lines[i].names);
        const QRect names(text.left, text.top, text.width(), text.height());
        const QRect glyph(lines[i].glyph_x, lines[i].glyph_y, v.glyph_widths[static_cast<std::size_t>(lines[i].glyph)],
                          v.glyph_heights[static_cast<std::size_t>(lines[i].glyph)]);
        for (const QRect& part : {names, glyph}) {
            const QRect there = on_window(part);
            EXPECT_FALSE(there.intersects(line)) << there.x() << "," << there.y() << " under the line at " << line.y();
            EXPECT_GE(10 * brightest(shown, there), 6 * brightest(frame, part)) << "dimmed";
        }
    }
}

}  // namespace
