// The keys of a render window as a Russian user presses them: S and P in
// either layout, and S asking before it replaces a picture of the same name.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "drawing/draw_test_support.h"
#include "drawing/render_frames.h"
#include "support/child_run.h"
#include "support/file_size_limit.h"
#include "support/qt_russian_texts.h"
#include "support/russian_keys.h"
#include "support/same_picture.h"
#include "support/temp_folder.h"
#include "support/window_events.h"
#include "viewer/render_window.h"
#include "viewer/save_print.h"
#include "viewer_reference_chart.h"
#include "viewer_test_folder.h"

namespace fs = std::filesystem;

namespace {

std::string file_bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A render window of the kind for the birth typed, drawn once, saving into
// `folder`, its failures not shown in a message box.
struct KeyedPicture {
    KeyedPicture(const fs::path& folder, RenderKind kind, const std::string& name = "Иван",
                 const std::string& day = "15", const std::string& month = "3", const std::string& year = "1980")
        : v(state(kind, name, day, month, year)), window(v, kind), folder(folder) {
        window.set_show_messages(false);
        window.set_picture_folder(folder.string());
        EXPECT_TRUE(window.load());
        window.Timer1_Timer();
    }
    static ViewerState state(RenderKind kind, const std::string& name, const std::string& day,
                             const std::string& month, const std::string& year) {
        ViewerState s = reference_chart_state(DATA_DIR);
        s.natal.f10.text = name;
        s.natal.f3.text = day;
        s.natal.f2.text = month;
        s.natal.f1.text = year;
        EXPECT_EQ(choose_picture(s, kind, 640, 480), kind);
        return s;
    }
    // The file S saves the picture in now.
    fs::path file() const { return picture_file(render_picture_name(v, window.kind()), folder); }

    ViewerState v;
    RenderWindow window;
    fs::path folder;
};

enum class KeyLayout { Latin,
                       Russian };

void press_key(KeyLayout layout, QWidget* w, char letter) {
    if (layout == KeyLayout::Russian)
        press_russian(w, letter);
    else
        QTest::keyClick(w, Qt::Key(Qt::Key_A + (letter - 'A')));
}

}  // namespace

// S saves the picture and P asks for the printer, with the Latin layout on
// and with the Russian one («ы», «з»).
TEST(RenderWindowLetterKeys, SAndPInEitherLayout) {
    draw_test::ensure_app();
    for (const KeyLayout layout : {KeyLayout::Latin, KeyLayout::Russian}) {
        SCOPED_TRACE(layout == KeyLayout::Russian ? "Russian layout" : "Latin layout");
        ViewerTestFolder dir;
        KeyedPicture picture(dir.path(), RenderKind::Natal);
        int printers_asked = 0;
        picture.window.printer().set_dialog([&](QPrinter&, QWidget*, int) {
            ++printers_asked;
            return false;
        });
        press_key(layout, &picture.window, 'S');
        EXPECT_EQ(picture.window.last_problem(), "");
        EXPECT_TRUE(fs::exists(dir.path() / "1" / fs::path(u8"Иван1980315.bmp")));
        press_key(layout, &picture.window, 'P');
        EXPECT_EQ(printers_asked, 1);
    }
}

// Ольга born 12.01.1982 and Ольга born 02.11.1982 have one picture file,
// «1/Ольга1982112.bmp». The second S asks first, as the file dialog asks
// before it replaces a file, «Нет» the default: «Нет» keeps the first
// picture, «Да» replaces it.
TEST(RenderWindowLetterKeys, SAsksBeforeItReplacesAPictureOfTheSameName) {
    draw_test::ensure_app();
    const QtRussianTexts russian;
    ASSERT_TRUE(russian.loaded());
    ViewerTestFolder dir;
    KeyedPicture first(dir.path(), RenderKind::Natal, "Ольга", "12", "1", "1982");
    const fs::path file = fs::absolute(dir.path() / "1" / fs::path(u8"Ольга1982112.bmp"));
    first.window.key_down(83);
    ASSERT_EQ(first.window.last_problem(), "");
    const QImage first_picture(QString::fromStdString(file.string()));
    ASSERT_FALSE(first_picture.isNull());

    KeyedPicture second(dir.path(), RenderKind::Natal, "Ольга", "2", "11", "1982");
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Да" : "Нет");
        answer_dialog<QMessageBox>([&] { press_russian(&second.window, 'S'); },
                                   [&](QMessageBox* box) {
                                       EXPECT_EQ(box->text().toStdString(),
                                                 file.string() + " уже существует.\nЗаменить его?");
                                       EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
                                       box->button(answer)->click();
                                   });
        EXPECT_EQ(second.window.last_problem(), "");
        if (answer == QMessageBox::No) {
            EXPECT_TRUE(same_picture(QImage(QString::fromStdString(file.string())), first_picture))
                << "the first picture kept";
            EXPECT_EQ(second.window.notice(), QString()) << "nothing was saved";
        } else {
            const QImage saved(QString::fromStdString(file.string()));
            EXPECT_FALSE(same_picture(saved, first_picture)) << "the first picture replaced";
            EXPECT_TRUE(same_picture(saved, second.window.display().picture_surface().image()));
            EXPECT_EQ(second.window.notice().toStdString(), "Рисунок сохранен в файл «" + file.string() + "».");
        }
    }
}

// The transit animation waits while S asks: no frame is drawn, and S pressed
// again meanwhile asks nothing more; the picture saved is the one of the
// moment S was pressed, under that moment's name, and the animation goes on
// after the answer.
TEST(RenderWindowLetterKeys, TheAnimationWaitsWhileSAsks) {
    draw_test::ensure_app();
    ViewerTestFolder dir;
    KeyedPicture transit(dir.path(), RenderKind::Transit);
    ASSERT_TRUE(transit.window.timer_running());
    const fs::path file = transit.file();
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "old";
    int frames = 0;
    QObject::connect(&transit.window, &RenderWindow::frame_drawn, [&] { ++frames; });
    const QImage pressed_on = transit.window.display().picture_surface().image().copy();

    answer_dialog<QMessageBox>([&] { transit.window.key_down(83); },
                               [&](QMessageBox* box) {
                                   EXPECT_FALSE(transit.window.timer_running());
                                   QTest::keyClick(&transit.window, Qt::Key_S);
                                   press_russian(&transit.window, 'S');
                                   box->button(QMessageBox::Yes)->click();
                               });
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(transit.window.timer_running()) << "the animation goes on";
    EXPECT_EQ(transit.window.last_problem(), "");
    const QImage saved(QString::fromStdString(file.string()));
    EXPECT_TRUE(same_picture(saved, pressed_on));
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator{}), 1)
        << "one picture, of the moment S was pressed";
}

// A disk that fills up while the picture is written: the message names the
// file by its full path, with "/", and says why; the earlier picture of the
// name is left as it was, with nothing beside it.
TEST(RenderWindowLetterKeys, AFailedSaveSaysWhereAndWhy) {
    draw_test::ensure_app();
    ViewerTestFolder dir;
    KeyedPicture transit(dir.path(), RenderKind::Transit);
    transit.window.key_down(13);  // paused: the name stays that of this moment
    const fs::path file = transit.file();
    ASSERT_EQ(file, fs::absolute(file).lexically_normal());
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "old";
    {
        const FileSizeLimit full_disk(4096);
        answer_dialog<QMessageBox>([&] { transit.window.key_down(83); },
                                   [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    }
    EXPECT_EQ(transit.window.last_problem(),
              "Не удалось записать рисунок в файл «" + file.string() + "»: файл больше, чем позволяет система.");
    EXPECT_EQ(file_bytes_of(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator{}), 1);

    // A name of 3,000 letters makes a file name longer than the system allows.
    std::string long_name;
    for (int i = 0; i < 3000; ++i) long_name += "я";
    KeyedPicture named(dir.path(), RenderKind::Natal, long_name);
    named.window.key_down(83);
    EXPECT_EQ(named.window.last_problem(), "Не удалось записать рисунок в файл «" + named.file().string() +
                                               "»: имя файла длиннее, чем позволяет система.");
}

// Two pictures that differ are told in a line, never printed whole.
TEST(SamePicture, ADifferenceIsToldInALine) {
    QImage white(4, 3, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage dotted = white.convertToFormat(QImage::Format_ARGB32);
    dotted.setPixel(2, 1, qRgb(255, 0, 0));
    dotted.setPixel(3, 2, qRgb(255, 0, 0));
    const struct {
        const char* what;
        QImage got;
        QImage want;
        std::string told;  // "" when the pictures are the same
    } cases[] = {
        {"the same colours in another format", white.convertToFormat(QImage::Format_ARGB32), white, ""},
        {"two pixels differ", dotted, white, "2 of the 4×3 pixels differ, the first at (2, 1): #ff0000, #ffffff expected"},
        {"another size", white.copy(0, 0, 4, 2), white, "the picture is 4×2, 4×3 expected"},
        {"no picture", QImage(), white, "the picture is no picture, 4×3 expected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const testing::AssertionResult same = same_picture(c.got, c.want);
        EXPECT_EQ(static_cast<bool>(same), c.told.empty());
        if (!c.told.empty()) {
            EXPECT_EQ(same.message(), c.told);
        }
    }
}

// A failure told while a FileSizeLimit lives reaches the test's output when
// that is a file already longer than the limit, as a shard's log of the
// sanitized pass is: it is told once the limit is lifted.
TEST(FileSizeLimitTest, AFailureWithinTheLimitReachesAnOutputFileLongerThanIt) {
    TempFolder folder;
    const fs::path log = folder.path() / "log.txt";
    const ChildResult child = run_in_child(
        [&](std::string&) {
            const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, STDOUT_FILENO);
            std::fputs(std::string(8192, '.').c_str(), stdout);
            std::fflush(stdout);
            const FileSizeLimit full_disk(4096);
            ADD_FAILURE() << "the reason of the failure";
        },
        60, 1 << 20);
    ASSERT_EQ(child.end, ChildResult::End::Finished) << child.detail;
    const std::string written = folder.bytes("log.txt");
    EXPECT_TRUE(written.find("the reason of the failure") != std::string::npos)
        << "the log ends with «" << written.substr(written.size() - std::min<std::size_t>(written.size(), 80)) << "»";
}
