#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <functional>
#include <map>
#include <set>

#include "common/text.h"
#include "desktop/box_text.h"
#include "desktop/window_spot.h"
#include "desktop/windows_handover.h"
#include "viewer/natal_form.h"
#include "viewer/render_window.h"
#include "viewer/settings.h"
#include "viewer/settings_form.h"
#include "viewer/viewer_start.h"
#include "drawing/draw_test_support.h"
#include "support/pasted_text.h"
#include "support/russian_keys.h"
#include "support/same_picture.h"
#include "support/window_events.h"
#include "viewer_test_folder.h"

namespace {

void type_into(QLineEdit* e, const QString& s) {
    e->setFocus();
    e->selectAll();
    for (QChar c : s) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &press);
    }
}

std::string handover_file() {
    const char* numbers[] = {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110", "120",
                             "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                             "0", "9.5", "37.62", "55.75", "2444313.5", "3", "30", "12", "15", "3", "1980", "0"};
    std::string out;
    for (int slot = 1; slot <= 37; ++slot) out += std::string(numbers[slot]) + "\r\n";
    return out + "\"" + text::to_cp1251("Иван") + "\"\r\n";
}

TEST(NatalFormWidgets, LoadShowsTheChartAndTypedBoxesReachTheModel) {
    draw_test::ensure_app();
    ViewerTestFolder dir;
    dir.write("d22.txt", handover_file());
    dir.write("seting.txt", encode_settings(default_viewer_settings()));
    ViewerState v;
    NatalForm form(v, dir.str(), "");
    EXPECT_EQ(form.Form_Load(), "");
    EXPECT_EQ(form.box("f1")->text(), QString("1980"));
    EXPECT_EQ(form.box("f7")->text(), QString("37,62"));
    EXPECT_EQ(form.box("f10")->text(), QString::fromUtf8("Иван"));
    EXPECT_EQ(form.box("w10")->text(), QString::fromUtf8("ТР"));
    EXPECT_FALSE(form.box("w10")->isEnabled());
    EXPECT_TRUE(form.option(1)->isChecked());
    EXPECT_EQ(form.box("Text3")->maxLength(), 3);

    type_into(form.box("f4"), "7");
    EXPECT_EQ(v.natal.f4.text, "7");

    form.option(3)->click();
    EXPECT_FALSE(form.box("w1")->isEnabled());
    EXPECT_FALSE(form.box("Text1")->isEnabled());
    EXPECT_EQ(form.box("w10")->text(), QString::fromUtf8("Имя2"));
    form.option(2)->click();
    EXPECT_TRUE(form.box("w10")->isEnabled());
    EXPECT_TRUE(form.box("w1")->isEnabled());
}

// Control characters pasted or typed into the form's boxes (the natal and the
// second chart's, the transit steps) and the settings' are left out, as in
// every box of the program.
TEST(NatalFormWidgets, BoxesTakeNoControlCharacter) {
    draw_test::ensure_app();
    install_box_text_rule(*qApp);
    ViewerTestFolder dir;
    dir.write("d22.txt", handover_file());
    dir.write("seting.txt", encode_settings(default_viewer_settings()));
    ViewerState v;
    NatalForm form(v, dir.str(), "");
    form.Form_Load();
    form.show();
    put_control_name_every_way(form.box("f10"), [&] { return QString::fromStdString(v.natal.f10.text); });
    form.option(2)->click();
    put_control_name_every_way(form.box("w10"), [&] { return QString::fromStdString(v.natal.w10.text); });
    SetingForm settings(v, dir.str(), dir.str());
    settings.show();
    QLineEdit* width = settings.box(kSettingWid);
    put_control_name_every_way(width, [width] { return width->text(); });
}

// The values of seting.txt, which the settings form puts in its boxes as it is
// made, show and are saved without the control characters they came with.
TEST(NatalFormWidgets, SettingsReadWithControlCharactersShowAndSaveWithout) {
    draw_test::ensure_app();
    install_box_text_rule(*qApp);
    ViewerTestFolder dir;
    SettingsTexts texts = default_viewer_settings();
    texts[kSettingWid] = "\t1024\x1b";
    texts[kSettingCol] = "16\a";
    dir.write("seting.txt", encode_settings(texts));
    ViewerState v;
    SetingForm settings(v, dir.str(), dir.str());
    ASSERT_EQ(settings.load_message(), "");
    settings.show();
    ASSERT_TRUE(window_on_screen(&settings));
    EXPECT_EQ(settings.box(kSettingWid)->text(), QStringLiteral("1024"));
    EXPECT_EQ(settings.box(kSettingCol)->text(), QStringLiteral("16"));
    settings.Command1_Click();
    EXPECT_EQ(v.natal.wid.text, "1024");
    ViewerState read_back;
    ASSERT_EQ(rid_s(read_back, dir.str()), "");
    EXPECT_EQ(read_back.viewer_settings[kSettingWid], "1024");
    EXPECT_EQ(read_back.viewer_settings[kSettingCol], "16");
}

// "Построить" shows the picture over the whole screen, whatever the window
// manager does with a full-screen request; a long longitude shows its leading
// digits in its box.
TEST(NatalFormWidgets, BuildCoversTheScreenAndLongNumbersShowTheirStart) {
    draw_test::ensure_app();
    ViewerTestFolder dir;
    std::string handover = handover_file();
    handover.replace(handover.find("37.62"), 5, "30.5166666666667");
    dir.write("d22.txt", handover);
    dir.write("seting.txt", encode_settings(default_viewer_settings()));
    ViewerState v;
    NatalForm form(v, dir.str(), "");
    ASSERT_EQ(form.Form_Load(), "");
    EXPECT_EQ(form.box("f7")->text(), QString("30,5166666666667"));
    EXPECT_EQ(form.box("f7")->cursorPosition(), 0);

    form.option(3)->click();
    form.Command1_Click();
    RenderWindow* w = form.render_window();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(form.screen(), nullptr);
    EXPECT_EQ(w->geometry(), form.screen()->geometry());
    EXPECT_TRUE(w->isVisible());
    w->key_down(27);
    EXPECT_EQ(form.render_window(), nullptr);
}

// The picture takes the whole screen without a button: the form tells its keys,
// one to a line.
TEST(NatalFormWidgets, TheFormListsThePicturesKeys) {
    draw_test::ensure_app();
    ViewerTestFolder dir;
    ViewerState v;
    NatalForm form(v, dir.str(), "");
    auto* keys = form.findChild<QLabel*>(QStringLiteral("keys"));
    ASSERT_NE(keys, nullptr);
    const QStringList lines = keys->text().split(QLatin1Char('\n'));
    for (const char* line : {"Esc - закрыть рисунок", "Enter - остановить или продолжить движение",
                             "S - сохранить рисунок в файл", "P - напечатать рисунок"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
}

// Each word of the headings stands over its own box, and a handed-over
// longitude, latitude or name shows whole in its box.
TEST(NatalFormWidgets, HeadingsStandOverTheirBoxesAndNumbersShowWhole) {
    draw_test::ensure_app();
    ViewerTestFolder dir;
    std::string handover = handover_file();
    handover.replace(handover.find("37.62"), 5, "37.6166666666667");
    handover.replace(handover.find("55.75"), 5, "55.7558333333333");
    handover.replace(handover.find(text::to_cp1251("Иван")), text::to_cp1251("Иван").size(),
                     text::to_cp1251("Иван Петров"));
    dir.write("d22.txt", handover);
    dir.write("seting.txt", encode_settings(default_viewer_settings()));
    ViewerState v;
    NatalForm form(v, dir.str(), "");
    ASSERT_EQ(form.Form_Load(), "");
    form.adjustSize();
    form.show();
    ASSERT_TRUE(window_on_screen(&form));

    const std::map<QString, std::string> box_of = {
        {QString::fromUtf8("ГОД"), "f1"},
        {QString::fromUtf8("Месяц"), "f2"},
        {QString::fromUtf8("День"), "f3"},
        {QString::fromUtf8("Час"), "f4"},
        {QString::fromUtf8("Минуты"), "f5"},
        {QString::fromUtf8("Разница с Гринвичем"), "f6"},
        {QString::fromUtf8("Долгота"), "f7"},
        {QString::fromUtf8("Широта"), "f8"},
        {QString::fromUtf8("Имя"), "f10"},
    };
    std::set<QString> seen;
    for (const QLabel* label : form.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label[1239]$")))) {
        if (!label->isVisible()) {
            // Only the heading of the universal time, a box the form never shows.
            EXPECT_EQ(label->text(), QStringLiteral("Gmt"));
            EXPECT_FALSE(form.box("f9")->isVisible());
            continue;
        }
        SCOPED_TRACE(label->text().toStdString());
        ASSERT_EQ(box_of.count(label->text()), 1u);
        const QLineEdit* box = form.box(box_of.at(label->text()));
        EXPECT_EQ(label->geometry().left(), box->geometry().left());
        EXPECT_LE(label->geometry().bottom(), box->geometry().top());
        seen.insert(label->text());
    }
    EXPECT_EQ(seen.size(), box_of.size());

    // A box that cuts its text shows other characters with the cursor at the
    // end than at the start.
    for (const char* name : {"f7", "f8", "f10", "w7"}) {
        SCOPED_TRACE(name);
        QLineEdit* box = form.box(name);
        box->setCursorPosition(0);
        const QImage start = box->grab().toImage();
        box->setCursorPosition(static_cast<int>(box->text().size()));
        EXPECT_TRUE(same_picture(box->grab().toImage(), start)) << box->text().toStdString();
    }
    EXPECT_EQ(form.box("f7")->text(), QString("37,6166666666667"));
}

// The form opens beside the windows Vortanel hands over, with the keyboard;
// the settings form gives the keyboard back to it when it closes, and the form
// hands the keyboard back to Vortanel when it closes itself.
TEST(NatalFormWidgets, OpensBesideVortanelWithTheKeyboardAndGivesItBack) {
    draw_test::ensure_app();
    ViewerTestFolder dir;
    dir.write("d22.txt", handover_file());
    dir.write("seting.txt", encode_settings(default_viewer_settings()));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    OtherProgramWindows vortanel;
    vortanel.main = QRect(screen.x(), screen.y(), screen.width() / 3, screen.height() / 4);
    vortanel.tabs = QRect(vortanel.main.topLeft(), QSize(vortanel.main.width() / 2, vortanel.main.height()));
    ViewerState v;
    NatalForm form(v, dir.str(), "");
    ASSERT_EQ(form.Form_Load(), "");
    int hand_backs = 0;
    form.open_beside(vortanel, [&] { ++hand_backs; });
    ASSERT_TRUE(window_has_keyboard(&form));
    const QRect placed = form.frameGeometry();
    EXPECT_FALSE(placed.intersects(vortanel.main));
    EXPECT_TRUE(placed.adjusted(-1, -1, 1, 1).intersects(vortanel.main)) << "right beside Vortanel's window";
    EXPECT_TRUE(screen.contains(placed));

    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    auto* settings = form.findChild<SetingForm*>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(window_has_keyboard(settings));
    EXPECT_TRUE(screen.contains(settings->frameGeometry()));
    EXPECT_FALSE(settings->frameGeometry().intersects(placed)) << "beside the form, not over it";
    EXPECT_FALSE(settings->frameGeometry().intersects(vortanel.main));
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    ASSERT_TRUE(window_has_keyboard(&form));
    EXPECT_EQ(hand_backs, 0);

    QTest::keyClick(form.box("f10"), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(hand_backs, 1);
}

// Where Vortanel's main window and its reports leave the form no room, it
// lies over the main window rather than over a report's bar or path line: the
// bar holds the report's buttons, and with no window manager a report whose
// bar is hidden cannot be moved into sight.
TEST(NatalFormWidgets, OverVortanelsWindowsItHidesNoReportsBarOrPathLine) {
    draw_test::ensure_app();
    ViewerTestFolder dir;
    dir.write("d22.txt", handover_file());
    dir.write("seting.txt", encode_settings(default_viewer_settings()));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen, QRect(0, 0, 800, 800));
    // The main window, its tabs on the left, and two reports right of it,
    // each with 40 pixels of bar over its text and 30 of path line under it.
    OtherProgramWindows vortanel;
    vortanel.main = QRect(0, 0, 500, 760);
    vortanel.tabs = QRect(0, 0, 250, 400);
    vortanel.windows = {{QRect(500, 0, 300, 400), QRect(500, 40, 300, 330)},
                        {QRect(500, 400, 300, 400), QRect(500, 440, 300, 330)}};
    vortanel.frame = QSize(4, 4);  // as the offscreen platform frames a window
    ViewerState v;
    NatalForm form(v, dir.str(), "");
    ASSERT_EQ(form.Form_Load(), "");
    form.open_beside(vortanel, [] {});
    ASSERT_TRUE(window_has_keyboard(&form));
    const QRect placed = form.frameGeometry();
    SCOPED_TRACE(std::to_string(placed.x()) + "," + std::to_string(placed.y()) + " " +
                 std::to_string(placed.width()) + "x" + std::to_string(placed.height()));
    ASSERT_GT(placed.height(), 330) << "no report's text is tall enough for the form";
    EXPECT_TRUE(screen.contains(placed));
    const WindowSurroundings around{screen, vortanel.main, vortanel.main, vortanel.tabs, vortanel.windows};
    EXPECT_FALSE(hides_what_stays_in_sight(around, placed));
    form.close();
}

// Esc and Ctrl+W close every window of the viewer as its title bar does, in
// either layout: the input form, its settings and the picture; typing into a
// box does not.
TEST(ViewerWindows, EscAndCtrlWCloseEveryWindow) {
    draw_test::ensure_app();
    ViewerTestFolder dir;
    dir.write("d22.txt", handover_file());
    dir.write("seting.txt", encode_settings(default_viewer_settings()));
    // Esc and Ctrl+W as the Latin layout gives them, then Ctrl+W with the
    // Russian layout on, whose keys give Ctrl and «ц».
    const struct {
        const char* name;
        std::function<void(QWidget*)> press;
    } keys[] = {
        {"Esc", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"Ctrl+W", [](QWidget* w) { QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier); }},
        {"Ctrl+W, Russian layout", [](QWidget* w) { press_russian(w, 'W', Qt::ControlModifier); }},
    };
    // Each window as the user opens it, and the widget that has the keyboard there.
    struct Opened {
        QPointer<QWidget> window;
        QWidget* keyboard = nullptr;
    };
    const struct {
        const char* what;
        std::function<Opened(NatalForm&)> open;
    } windows[] = {
        {"the input form", [](NatalForm& form) { return Opened{&form, form.box("f10")}; }},
        {"«Настройки»",
         [](NatalForm& form) {
             form.Command2_Click();
             auto* settings = form.findChild<SetingForm*>();
             return settings ? Opened{settings, settings->box(kSettingWid)} : Opened{};
         }},
        {"the picture",
         [](NatalForm& form) {
             form.option(3)->click();
             form.Command1_Click();
             return Opened{form.render_window(), form.render_window()};
         }},
    };
    for (const auto& w : windows)
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(w.what) + ", " + k.name);
            ViewerState v;
            NatalForm form(v, dir.str(), "");
            ASSERT_EQ(form.Form_Load(), "");
            form.show();
            form.activateWindow();
            ASSERT_TRUE(window_has_keyboard(&form));
            const Opened opened = w.open(form);
            ASSERT_FALSE(opened.window.isNull());
            opened.window->activateWindow();
            // The window itself, not the form it stands over.
            ASSERT_TRUE(after_events([&] { return QApplication::activeWindow() == opened.window.data(); }));
            opened.keyboard->setFocus();
            QTest::keyClick(opened.keyboard, 'w');
            ASSERT_TRUE(opened.window->isVisible());
            k.press(opened.keyboard);
            EXPECT_TRUE(opened.window.isNull() || !opened.window->isVisible());
        }
}

TEST(SettingsFormWidgets, CancelKeepsTheFileYesWritesItAndTheDisplaySize) {
    draw_test::ensure_app();
    ViewerTestFolder dir;
    SettingsTexts t = default_viewer_settings();
    t[kSettingWid] = "1024";
    t[kSettingHei] = "768";
    const std::string bytes = encode_settings(t);
    dir.write("seting.txt", bytes);

    ViewerState v;
    {
        SetingForm form(v, dir.str(), dir.str());
        EXPECT_EQ(form.load_message(), "");
        EXPECT_EQ(form.box(kSettingWid)->text(), QString("1024"));
        EXPECT_EQ(form.box(kSettingP1)->maxLength(), 8);
        form.box(kSettingP1)->setText("&H123456");
        form.Command2_Click();
        EXPECT_EQ(dir.read("seting.txt"), bytes);
        EXPECT_EQ(v.viewer_settings, t);
    }
    {
        SetingForm form(v, dir.str(), dir.str());
        form.box(kSettingP1)->setText("&H123456");
        form.box(kSettingWid)->setText("800");
        form.box(kSettingHei)->setText("600");
        form.Command1_Click();
        EXPECT_EQ(v.natal.wid.text, "800");
        EXPECT_EQ(v.natal.hei.text, "600");
        EXPECT_EQ(body_colour(v, 1), 0x123456u);
    }
    ViewerState back;
    EXPECT_EQ(rid_s(back, dir.str()), "");
    EXPECT_EQ(back.viewer_settings[kSettingP1], "&H123456");
    EXPECT_EQ(back.viewer_settings[kSettingWid], "800");
}

TEST(GlyphTables, FileOrderAndReports) {
    ViewerTestFolder dir;
    std::string raster(8704, '\0');
    raster[1] = 1;   // glyph 1, slot 0
    raster[35] = 1;  // glyph 1, slot 1
    raster[2] = 2;   // glyph 2, slot 0: a byte that is not 1 stays as it is read
    dir.write("123.txt", raster);
    ViewerState v;
    EXPECT_EQ(load_glyph_tables(v, dir.file("123.txt")), "");
    EXPECT_EQ(v.glyph_pixels[1][0], 1);
    EXPECT_EQ(v.glyph_pixels[1][1], 1);
    EXPECT_EQ(v.glyph_pixels[1][2], 0);
    EXPECT_EQ(v.glyph_pixels[0][1], 0);
    EXPECT_EQ(v.glyph_widths[1], 15);
    EXPECT_EQ(v.glyph_heights[27], 6);

    dir.write("short.txt", raster.substr(0, 30));
    EXPECT_NE(load_glyph_tables(v, dir.file("short.txt")), "");
    EXPECT_EQ(v.glyph_pixels[1][1], 0);  // offset 35 was not in the file
    EXPECT_EQ(v.glyph_pixels[1][0], 1);
    EXPECT_NE(load_glyph_tables(v, dir.file("none.txt")), "");
    EXPECT_EQ(v.glyph_pixels[1][0], 0);
}

}  // namespace
