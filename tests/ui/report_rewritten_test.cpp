// A report window shows what its file holds while the program's commands
// rewrite the file: after every calculation each open report window shows, prints
// and saves its file as the calculation left it, and says so when the file is
// gone, the windows the calculation does not show staying where they stand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QPointer>
#include <QPrinter>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/file_bytes.h"
#include "common/text.h"
#include "core/session.h"
#include "desktop/keyboard_order.h"
#include "runs/wiring.h"
#include "support/life_events.h"
#include "support/pdf_reading.h"
#include "support/temp_folder.h"
#include "support/typed_birth.h"
#include "support/window_events.h"
#include "ui/qt_platform.h"
#include "ui/text_window.h"
#include "ui/ui_test_app.h"

namespace fs = std::filesystem;

namespace {

// The program's platform, its report windows included, but for the messages
// and questions, which the test answers (a question with no answer queued is
// cancelled), and the clock.
struct ReportWindowsPlatform : QtPlatform {
    std::vector<std::string> messages;
    std::deque<std::string> answers;
    void message_box(const std::string& text, const std::string&) override { messages.push_back(text); }
    std::optional<std::string> input_box(const std::string&, const std::string&, const std::string&) override {
        if (answers.empty()) return std::nullopt;
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool ask_yes_no(const std::string&, const std::string&) override { return false; }
    DateTime now() override { return DateTime{2026, 12, 12, 10, 0, 0}; }
};

// The words of a text, in their order.
QStringList words_of(const QString& text) { return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts); }

struct RewrittenReportTest : ::testing::Test {
    RewrittenReportTest() {
        platform.set_work_dir(work);
        platform.open_text_window = [this](const std::string& path) { TextWindow::open(path, keyboard); };
    }
    ~RewrittenReportTest() override {
        for (TextWindow* w : windows()) w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const bool app = (ensure_ui_test_app(), true);
    // The calculations' progress bars, shown while they run.
    const ModalsShown progress_bars{dialog_types<QProgressDialog>()};
    TempFolder folder;
    const fs::path work = folder.path();
    ReportWindowsPlatform platform;
    Session s{platform, work};
    std::shared_ptr<DatabaseHandlers> handlers = connect_main_window(s);
    KeyboardOrder keyboard;

    static std::vector<TextWindow*> windows() {
        std::vector<TextWindow*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* report = qobject_cast<TextWindow*>(w); report && report->isVisible()) open.push_back(report);
        return open;
    }
    static TextWindow* window_of(const std::string& name) {
        for (TextWindow* w : windows())
            if (w->windowTitle() == q(name)) return w;
        ADD_FAILURE() << "no window shows " << name;
        return nullptr;
    }
    // The report file as the window would show it.
    std::string decoded(const std::string& name) const { return text::from_cp1251(folder.bytes(name)); }

    // Every open report window shows what its file holds; one whose file is
    // gone says so.
    void expect_every_window_shows_its_file() {
        ASSERT_FALSE(windows().empty());
        for (TextWindow* w : windows()) {
            SCOPED_TRACE(w->windowTitle().toStdString());
            const fs::path file = w->path().toStdString();
            if (!fs::exists(file)) {
                EXPECT_TRUE(w->text().isEmpty());
                EXPECT_EQ(w->status(), QStringLiteral("Не удалось прочитать файл «%1»: файл не найден.").arg(w->path()));
                continue;
            }
            const QString held = q(decoded(file.filename().string())).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            EXPECT_TRUE(w->text() == held) << "the window shows «" << w->text().left(80).toStdString()
                                           << "», its file holds «" << held.left(80).toStdString() << "»";
        }
    }

    void rectification() {
        enter_life_events(s, {{&Formmain::Cmd1, "2015", "6", "20"},
                              {&Formmain::Cmd8, "2017", "3", "5"},
                              {&Formmain::Cmd15, "2021", "6", "3"}});
        rectify_in_window(s, "11", "00", "13", "00");
    }
};

const BirthData kIvanAtNoon{"Иван", "1990", "7", "15", "12", "0", "4", "55", "45", "37", "37"};

// The user's case: the personal horoscope open in its window, «Ок» on
// «Ректификация» rewrites 0text.doc without showing it. Its window then shows
// the rectified report, which «Печать...» prints and «Сохранить как...» saves,
// and stays behind the reports the rectification shows.
TEST_F(RewrittenReportTest, TheRectifiedHoroscopeIsWhatItsWindowShowsPrintsAndSaves) {
    horoscope_on_its_tab(s, kIvanAtNoon);
    QPointer<TextWindow> natal = window_of("0text.doc");
    ASSERT_TRUE(natal);
    ASSERT_TRUE(natal->text().contains(QStringLiteral("Час  12  Минуты  0"))) << natal->text().left(300).toStdString();
    const QRect stood = natal->frameGeometry();

    rectification();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    ASSERT_TRUE(natal) << "the window stays open";
    const std::string rectified = decoded("0text.doc");
    ASSERT_TRUE(q(rectified).trimmed().startsWith(QStringLiteral("Отректифицированное время"))) << rectified.substr(0, 80);
    EXPECT_EQ(natal->text(), q(rectified).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(natal->frameGeometry(), stood);
    ASSERT_TRUE(window_has_keyboard(window_of("fo.txt"))) << "the last report the rectification shows";
    EXPECT_FALSE(natal->isActiveWindow()) << "a report the rectification does not show does not come to the front";

    const fs::path copy = work / "копия.doc";
    ASSERT_TRUE(natal->save_copy(QString::fromStdString(copy.string())));
    EXPECT_EQ(read_whole_file(copy).bytes, folder.bytes("0text.doc"));

    const fs::path pdf = work / "0text.pdf";
    QPrinter& printer = natal->printer().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf_reading::path_text(pdf));
    ASSERT_TRUE(natal->print_to(printer));
    QStringList printed;
    // Each page is headed by the report's name and footed by «Страница N из M».
    for (const pdf_reading::Page& page : pdf_reading::pages(pdf)) {
        ASSERT_GE(page.words.size(), 5u);
        for (std::size_t i = 1; i + 4 < page.words.size(); ++i) printed << page.words[i].text;
    }
    EXPECT_EQ(printed.join(QLatin1Char(' ')).toStdString(), words_of(q(rectified)).join(QLatin1Char(' ')).toStdString());
}

// Whatever a calculation rewrites or deletes, every report window left open
// shows it as it stands once the calculation has ended: a horoscope, the
// forecasts, a rectification, the horoscope again and the firdaria, one after
// the other. The forecast by days rewrites the year forecast, the
// rectification the horoscope, and the new horoscope deletes the
// rectification's result, whose window then says so.
TEST_F(RewrittenReportTest, AfterEveryCalculationEachWindowShowsItsFile) {
    BirthData five_past = kIvanAtNoon;
    five_past.minute = "5";
    const struct {
        const char* what;
        std::function<void()> run;
    } runs[] = {
        {"a horoscope", [&] { horoscope_on_its_tab(s, kIvanAtNoon); }},
        {"the year forecast", [&] { year_forecast_on_its_tab(s); }},
        {"the forecast by days",
         [&] {
             platform.answers.push_back("3");
             forecast_by_days_on_its_tab(s);
         }},
        {"a rectification", [&] { rectification(); }},
        {"the horoscope with other minutes", [&] { horoscope_on_its_tab(s, five_past); }},
        {"the firdaria", [&] { s.form.Command18.click(); }},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.what);
        r.run();
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
        expect_every_window_shows_its_file();
    }
    const TextWindow* result = window_of("resultat.doc");
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->loaded());
}

}  // namespace
