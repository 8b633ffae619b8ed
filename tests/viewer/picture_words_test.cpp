// What the viewer writes for the user: a long name on the picture, and the
// settings it cannot use, named as the settings form shows them.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QString>

#include <string>

#include "drawing/draw_test_support.h"
#include "drawing/render_frames.h"
#include "support/window_events.h"
#include "viewer/settings.h"
#include "viewer/settings_form.h"
#include "viewer_reference_chart.h"
#include "viewer_test_folder.h"

namespace {

// The frame of the kind at 1280 × 800 with the names given, its back buffer.
QImage frame_with_names(RenderKind kind, const std::string& first, const std::string& second) {
    ViewerState v = reference_chart_state(DATA_DIR);
    v.natal.f10.text = first;
    v.natal.w10.text = second;
    EXPECT_EQ(choose_picture(v, kind, 1280, 800), kind);
    FullScreenDisplay d;
    EXPECT_EQ(render_window_load(v, d, kind), "");
    render_frame(v, d, kind);
    return d.back_buffer.image().copy();
}

// Pixels that differ between two images within the rectangle.
int differing(const QImage& a, const QImage& b, const QRect& within) {
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

}  // namespace

// A name of 3,000 letters stays in the text column left of the wheel, on its
// one line: the picture right of the column is that of a short name. Within
// the column the line shows the name's beginning and its end.
TEST(PictureNameLine, ALongNameIsShortenedToTheRoomLeftOfTheWheel) {
    draw_test::ensure_app();
    std::string long_name = "Анна";
    for (int i = 0; i < 3000; ++i) long_name += "о";
    long_name += "Конец";
    const struct {
        RenderKind kind;
        int wheel_left, line_top;
        bool second;
    } cases[] = {
        {RenderKind::Natal, 1280 - 800 - 100, 220, false},
        {RenderKind::Compatibility, 1280 - 800 - 140, 220, false},
        {RenderKind::Compatibility, 1280 - 800 - 140, 250, true},
        {RenderKind::Transit, 1280 - 800 - 140, 220, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + (c.second ? ", the second name" : ""));
        const QImage short_names = frame_with_names(c.kind, "Анна", "Мария");
        const QImage long_one =
            c.second ? frame_with_names(c.kind, "Анна", long_name) : frame_with_names(c.kind, long_name, "Мария");
        const QRect right_of_column(c.wheel_left, 0, 1280 - c.wheel_left, 800);
        EXPECT_EQ(differing(short_names, long_one, right_of_column), 0);
        EXPECT_EQ(differing(short_names, long_one, QRect(0, c.line_top + 15, c.wheel_left, 800 - c.line_top - 15)), 0)
            << "one line";
        EXPECT_GT(differing(short_names, long_one, QRect(0, c.line_top, c.wheel_left, 15)), 0);
    }
    Surface column = draw_test::blank_surface(1280, 800);
    const std::string shown = column.fitted_text("Имя: ", long_name, 300);
    EXPECT_EQ(shown.rfind("Имя: Анна", 0), 0u) << shown;
    EXPECT_TRUE(shown.ends_with("Конец")) << shown;
    EXPECT_NE(shown.find("…"), std::string::npos) << shown;
    EXPECT_EQ(column.fitted_text("Имя: ", "Анна", 300), "Имя: Анна");

    // Shortened as the windows shorten a path, never to fewer characters than
    // tell it: where the room holds fewer, the line runs on past it.
    for (const int room : {120, 60, 0}) {
        SCOPED_TRACE(room);
        const QString narrow = QString::fromStdString(column.fitted_text("Имя: ", long_name, room));
        const QString name = narrow.mid(5);
        EXPECT_TRUE(narrow.startsWith(QStringLiteral("Имя: Анна"))) << narrow.toStdString();
        EXPECT_TRUE(narrow.endsWith(QStringLiteral("Конец"))) << narrow.toStdString();
        EXPECT_TRUE(name.contains(QChar(0x2026))) << narrow.toStdString();
        EXPECT_GE(name.size(), 16) << narrow.toStdString();
    }
    EXPECT_EQ(column.fitted_text("Имя: ", "Анна Петрова", 0), "Имя: Анна Петрова");
}

// «Да» refuses what the picture cannot use: the field is named by its label
// as the form shows it, the form stays open on that box and nothing is
// written; once the boxes hold what it can use, «Да» writes them.
TEST(SettingsFormRefusal, WhatThePictureCannotUseIsRefusedByItsLabel) {
    draw_test::ensure_app();
    ViewerTestFolder dir;
    const std::string bytes = encode_settings(default_viewer_settings());
    dir.write("seting.txt", bytes);
    const struct {
        int slot;
        const char* typed;
        const char* said;
    } cases[] = {
        {kSettingWid, "абв",
         "Значение «абв» в поле «Размеры рендера (ширина)» не подходит: нужно число пикселей от 16 до 16384."},
        {kSettingHei, "",
         "Поле «Размеры рендера (высота)» не заполнено: нужно число пикселей от 16 до 16384."},
        {kSettingCol, "12",
         "Значение «12» в поле «Глубина цвета рендера» не подходит: нужно число бит на точку — 8, 16, 24 или 32."},
        {kSettingT1, "zzz",
         "Значение «zzz» в поле «Цвет фона рендеринга» не подходит: нужен цвет в виде &H и шестнадцатеричных цифр "
         "(например, &HFFFFFF) или десятичного числа."},
        {kSettingP1 + 2, "&HXYZ",
         "Значение «&HXYZ» в поле «Цвет планеты № 3» не подходит: нужен цвет в виде &H и шестнадцатеричных цифр "
         "(например, &HFFFFFF) или десятичного числа."},
        {kSettingA1 + 2, "&HXYZ",
         "Значение «&HXYZ» в поле «Цвет аспекта № 3» не подходит: нужен цвет в виде &H и шестнадцатеричных цифр "
         "(например, &HFFFFFF) или десятичного числа."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ViewerState v;
        SetingForm form(v, dir.str(), dir.str());
        form.show();
        form.box(c.slot)->setText(QString::fromUtf8(c.typed));
        answer_dialog<QMessageBox>([&] { form.Command1_Click(); },
                                   [&](QMessageBox* box) {
                                       EXPECT_EQ(box->text().toStdString(), c.said);
                                       box->accept();
                                   });
        EXPECT_TRUE(form.isVisible()) << "the form stays open";
        EXPECT_EQ(form.focusWidget(), form.box(c.slot));
        EXPECT_EQ(dir.read("seting.txt"), bytes) << "nothing written";
        EXPECT_EQ(v.natal.wid.text, "") << "nor handed to the input form";

        form.box(c.slot)->setText(QString::fromStdString(default_viewer_settings()[c.slot]));
        form.box(kSettingWid)->setText(QStringLiteral("800"));
        form.Command1_Click();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(v.natal.wid.text, "800");
        dir.write("seting.txt", bytes);
    }
}
