// A message that quotes a very long name and path fits the screen it comes on,
// on the usual screen and on a small one: its buttons in reach, the cause at
// its end in sight, each quoted part shortened in its middle and the whole text
// in its details; a short message is shown as it stands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <utility>

#include "desktop/message_box.h"
#include "support/message_reach.h"
#include "support/window_events.h"
#include "ui/ui_test_app.h"

namespace {

// The small screen (640 × 480) the boxes are tried on besides the usual one:
// the test runs again in a process of its own whose offscreen screen it is.
constexpr char kSmallScreen[] = "offscreen:configfile=" SOURCE_DIR "/tests/ui/small_screen.json";

bool on_small_screen() { return qgetenv("QT_QPA_PLATFORM") == kSmallScreen; }

// Runs the test now running again on the small screen; it fails with that
// run's output unless it passes there.
void run_again_on_small_screen() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess again;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(kSmallScreen));
    // The one test, whichever shard of a sharded run this is.
    for (const char* sharding : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(QString::fromLatin1(sharding));
    again.setProcessEnvironment(environment);
    again.setProcessChannelMode(QProcess::MergedChannels);
    again.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()))});
    ASSERT_TRUE(again.waitForStarted(-1)) << again.errorString().toStdString();
    again.waitForFinished(-1);
    const QString output = QString::fromUtf8(again.readAll());
    EXPECT_TRUE(again.exitStatus() == QProcess::NormalExit && again.exitCode() == 0 &&
                output.contains(QStringLiteral("[  PASSED  ] 1 test")))
        << "on the small screen:\n"
        << output.toStdString();
}

// A text `length` characters long of `piece` over and over.
QString of_length(const QString& piece, qsizetype length) {
    return piece.repeated(length / piece.size() + 1).left(length);
}

// The first part of `text` quoted from `from` on, its quotes with it.
QString quoted_from(const QString& text, qsizetype from) {
    const qsizetype open = text.indexOf(QChar(0x00AB), from);
    const qsizetype close = open < 0 ? -1 : text.indexOf(QChar(0x00BB), open);
    return close < 0 ? QString() : text.mid(open, close - open + 1);
}

TEST(MessageBoxFit, ALongNameAndPathFitTheScreenTheCauseInSight) {
    ensure_ui_test_app();
    if (on_small_screen()) {
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(640, 480));
    }
    const QString name = of_length(QStringLiteral("МарияМаргаритаВасильевна"), 3000);
    const QString path = QStringLiteral("/home/ivan/") + of_length(QStringLiteral("Документы/"), 2989);
    const QString cause = QStringLiteral("нет места на диске.");
    const QString message = QStringLiteral("Не удалось сохранить рисунок «%1.bmp» в папку «%2»: %3").arg(name, path, cause);
    const QString short_message = QStringLiteral("Не найден файл «fo.txt».");

    QWidget window;
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(40, 40, -40, -40));
    window.show();
    ASSERT_TRUE(window_on_screen(&window));

    const struct {
        const char* what;
        QMessageBox::Icon icon;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton default_button, enter;
    } cases[] = {
        {"a failure", QMessageBox::Warning, message, QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Ok},
        {"a question, «Нет» the default", QMessageBox::Question, message + QStringLiteral(" Удалить его?"),
         QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No},
        {"a short message", QMessageBox::Information, short_message, QMessageBox::Ok, QMessageBox::NoButton,
         QMessageBox::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QMessageBox::StandardButton answered = QMessageBox::NoButton;
        answer_dialog<QMessageBox>(
            [&] { answered = show_message(&window, c.icon, QStringLiteral("Quillmer"), c.text, c.buttons, c.default_button); },
            [&](QMessageBox* box) {
                expect_within_reach(box);
                if (c.text == short_message) {
                    EXPECT_EQ(box->text().toStdString(), c.text.toStdString());
                    EXPECT_EQ(box->detailedText().toStdString(), "");
                } else {
                    // The end of the text, the cause, whole and last (its
                    // lines read as one); each quoted part on one line, its
                    // ends kept, its middle an ellipsis.
                    const QString lines = box->text();
                    const QString shown = QString(lines).replace(QLatin1Char('\n'), QLatin1Char(' '));
                    EXPECT_TRUE(shown.endsWith(c.text.right(c.text.size() - c.text.lastIndexOf(QChar(0x00BB)))))
                        << shown.toStdString();
                    EXPECT_TRUE(shown.startsWith(QStringLiteral("Не удалось сохранить"))) << shown.toStdString();
                    const QString shown_name = quoted_from(lines, 0);
                    const QString shown_path = quoted_from(lines, lines.indexOf(shown_name) + shown_name.size());
                    for (const auto& [part, whole] :
                         {std::pair{shown_name, QStringLiteral("«") + name + QStringLiteral(".bmp»")},
                          std::pair{shown_path, QStringLiteral("«") + path + QStringLiteral("»")}}) {
                        EXPECT_FALSE(part.contains(QLatin1Char('\n'))) << part.toStdString();
                        EXPECT_LT(part.size(), 200) << part.toStdString();
                        EXPECT_TRUE(part.contains(QChar(0x2026))) << part.toStdString();
                        EXPECT_TRUE(part.startsWith(whole.left(4)) && part.endsWith(whole.right(4)))
                            << part.toStdString();
                    }
                    // The whole text a button away.
                    EXPECT_EQ(box->detailedText().toStdString(), c.text.toStdString());
                }
                QTest::keyClick(box, Qt::Key_Return);
            });
        EXPECT_EQ(answered, c.enter);
    }
    if (!on_small_screen()) run_again_on_small_screen();
}

// The box is fitted by what Qt shows of a message box to every program, not
// by the names of its own parts: with every part of the box named otherwise
// as it comes on the screen, a long message still fits, whole in its details.
TEST(MessageBoxFit, FittedWhateverQtNamesItsParts) {
    ensure_ui_test_app();
    struct Renamer : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
                for (QObject* part : watched->findChildren<QObject*>()) part->setObjectName(QStringLiteral("renamed"));
            return false;
        }
    } renamer;
    qApp->installEventFilter(&renamer);
    const QString message = QStringLiteral("Не найден файл «%1».").arg(of_length(QStringLiteral("/дом/папка"), 5000));
    answer_dialog<QMessageBox>([&] { show_message(nullptr, QMessageBox::Warning, QStringLiteral("Vortanel"), message); },
                               [&](QMessageBox* box) {
                                   expect_within_reach(box);
                                   EXPECT_LT(box->text().size(), 1000) << box->text().toStdString();
                                   EXPECT_TRUE(box->text().contains(QChar(0x2026))) << box->text().toStdString();
                                   EXPECT_EQ(box->detailedText(), message);
                                   box->accept();
                               });
    qApp->removeEventFilter(&renamer);
}

// Lines too many for the room: the middle ones give way, the first and the
// last (the cause) stay.
TEST(FittedMessage, TooManyLinesKeepTheFirstAndTheLast) {
    ensure_ui_test_app();
    const QFont font;
    QStringList lines;
    for (int i = 1; i <= 20; ++i) lines << QStringLiteral("Строка %1.").arg(i);
    const FittedLine all = fitted_message(lines.join(QLatin1Char('\n')), font, 400, 20);
    EXPECT_EQ(all.text, lines.join(QLatin1Char('\n')));
    EXPECT_FALSE(all.shortened);
    const struct {
        int room;
        QStringList shown;
    } cases[] = {
        {5, {lines[0], QStringLiteral("…"), lines[17], lines[18], lines[19]}},
        {2, {QStringLiteral("…"), lines[19]}},
        {1, {lines[19]}},
    };
    for (const auto& c : cases) {
        const FittedLine fitted = fitted_message(lines.join(QLatin1Char('\n')), font, 400, c.room);
        EXPECT_EQ(fitted.text, c.shown.join(QLatin1Char('\n'))) << c.room;
        EXPECT_TRUE(fitted.shortened);
    }
}

}  // namespace
