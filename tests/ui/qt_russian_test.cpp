#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTranslator>
#include <QTreeView>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "desktop/qt_russian.h"
#include "support/temp_folder.h"
#include "support/window_events.h"
#include "ui/qt_platform.h"
#include "ui_test_app.h"

namespace {

// Qt's Russian texts for one test; the tests after it see Qt's own texts and
// locale again.
struct QtRussian {
    QtRussian() { translator = install_qt_russian(*QApplication::instance()); }
    ~QtRussian() {
        if (translator) QApplication::removeTranslator(translator);
        delete translator;
        QLocale::setDefault(locale_before);
    }
    const bool app = (ensure_ui_test_app(), true);
    const QLocale locale_before;
    QTranslator* translator = nullptr;
};

TEST(QtRussianTest, TheInputBoxCancelButtonIsRussian) {
    QtRussian russian;
    ASSERT_NE(russian.translator, nullptr) << "Qt's Russian translation (qtbase_ru.qm) is not installed";

    QString cancel_text, ok_text;
    QtPlatform platform;
    answer_dialog<QInputDialog>([&] { EXPECT_EQ(platform.input_box("На сколько дней прогноз?"), std::nullopt); },
                                [&](QInputDialog* dialog) {
                                    if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
                                        if (QPushButton* b = buttons->button(QDialogButtonBox::Cancel))
                                            cancel_text = b->text();
                                        if (QPushButton* b = buttons->button(QDialogButtonBox::Ok)) ok_text = b->text();
                                    }
                                    dialog->reject();
                                });
    EXPECT_EQ(cancel_text, QString::fromUtf8("Отмена"));
    EXPECT_FALSE(ok_text.isEmpty());
}

// The buttons of the program's message boxes and input box: Russian words,
// no Latin letter among them (Qt's translation leaves OK in Latin letters).
TEST(QtRussianTest, TheButtonsOfTheMessageBoxesAreRussian) {
    QtRussian russian;
    ASSERT_NE(russian.translator, nullptr) << "Qt's Russian translation (qtbase_ru.qm) is not installed";
    QtPlatform platform;
    const struct {
        const char* what;
        std::function<void()> show;
        QStringList buttons;
    } dialogs[] = {
        {"message", [&] { platform.message_box("Расчет окончен."); }, {"ОК"}},
        {"question", [&] { platform.ask_yes_no("Заменить файл?"); }, {"&Да", "&Нет"}},
        // A path shortened to fit the screen: the whole text is a button away.
        {"message with a long path",
         [&] { platform.message_box("Не удалось открыть файл «/" + std::string(3000, 'x') + "»."); },
         {"ОК", "Показать подробности..."}},
        {"input box", [&] { platform.input_box("На сколько дней прогноз?"); }, {"ОК", "Отмена"}},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        QStringList shown;
        answer_dialog<QDialog>(d.show, [&](QDialog* dialog) {
            for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
                if (b->isVisible()) shown << b->text();
            dialog->done(QDialog::Rejected);
        });
        shown.sort();
        QStringList wanted = d.buttons;
        wanted.sort();
        EXPECT_EQ(shown, wanted);
        for (const QString& text : shown)
            EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << text.toStdString();
    }
}

TEST(QtRussianTest, FileSizesAreWrittenInRussian) {
    const struct {
        long long bytes;
        const char* shown;
    } cases[] = {
        {0, "0 байт"},
        {1, "1 байт"},
        {2, "2 байта"},
        {5, "5 байт"},
        {12, "12 байт"},
        {22, "22 байта"},
        {1023, "1023 байта"},
        {1024, "1 КБ"},
        {1536, "1,5 КБ"},
        {3000, "2,93 КБ"},
        {1048576, "1 МБ"},
        {5LL << 30, "5 ГБ"},
        {3LL << 40, "3 ТБ"},
        {2048LL << 40, "2048 ТБ"},
    };
    for (const auto& c : cases) EXPECT_EQ(russian_file_size(c.bytes).toStdString(), c.shown) << c.bytes;
}

// The file dialogs as the programs show them (Qt's own, not the system's):
// Vortanel's «Сохранить как…», which asks for Qt's dialog, and the one the
// print dialog opens for «Печать в файл», which gets it because the system has
// none. Their words, and the sizes, types and dates of the files they list, are
// Russian, whatever the system's language (C here), and each column is as wide
// as what it holds, all of them in the dialog's view.
TEST(QtRussianTest, TheFileDialogsSpeakRussianInColumnsWideEnough) {
    QtRussian russian;
    ASSERT_NE(russian.translator, nullptr) << "Qt's Russian translation (qtbase_ru.qm) is not installed";
    TempFolder folder;
    folder.write("small.txt", std::string(300, 'x'));
    folder.write("report.doc", std::string(3000, 'x'));
    folder.write("22.doc", std::string(22, 'x'));
    folder.write("Прогноз на год для Ивана Петровича Сидорова, с транзитами.doc", "x");
    std::filesystem::create_directory(folder.path() / "archive");

    for (const bool asked_for_qt_dialog : {true, false}) {
        SCOPED_TRACE(asked_for_qt_dialog ? "«Сохранить как…»" : "«Печать в файл»");
        QFileDialog dialog(nullptr, QString::fromUtf8("Сохранить копию"), QString::fromStdString(folder.path().string()),
                           QString::fromUtf8("Текст (*.doc *.txt);;Все файлы (*)"));
        if (asked_for_qt_dialog) dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setViewMode(QFileDialog::Detail);
        auto* files = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(files, nullptr);
        bool loaded = false;
        QObject::connect(files, &QFileSystemModel::directoryLoaded, [&](const QString&) { loaded = true; });
        dialog.show();
        // The folder is read on a thread of Qt's; a wait that never ends uses up
        // the test's processor time.
        while (!loaded) {
            QApplication::processEvents();
            QThread::yieldCurrentThread();
        }
        QApplication::processEvents();

        // Its view of the files in detail: its one tree view.
        const QList<QTreeView*> trees = dialog.findChildren<QTreeView*>();
        ASSERT_EQ(trees.size(), 1);
        QTreeView* details = trees.front();
        const QAbstractItemModel& shown = *details->model();
        std::map<std::string, QStringList> rows;
        for (int r = 0; r < shown.rowCount(details->rootIndex()); ++r) {
            QStringList cells;
            for (int c = 1; c < 4; ++c) cells << shown.index(r, c, details->rootIndex()).data().toString();
            rows[shown.index(r, 0, details->rootIndex()).data().toString().toStdString()] = cells;
        }
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows["small.txt"][0].toStdString(), "300 байт");
        EXPECT_EQ(rows["22.doc"][0].toStdString(), "22 байта");
        EXPECT_EQ(rows["report.doc"][0].toStdString(), "2,93 КБ");
        EXPECT_EQ(rows["archive"][0].toStdString(), "");
        EXPECT_EQ(rows["archive"][1].toStdString(), "Папка");
        const QRegularExpression date(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"));
        for (const auto& [name, cells] : rows) {
            EXPECT_TRUE(date.match(cells[2]).hasMatch()) << name << ": " << cells[2].toStdString();
            // A file's type by the system's names of file types, in Russian
            // ("Текстовый документ"; a product name may stay as it is).
            EXPECT_TRUE(cells[1].contains(QRegularExpression(QString::fromUtf8("[А-Яа-я]"))))
                << name << ": " << cells[1].toStdString();
        }

        // No column cuts what it holds, and the view shows them all side by side.
        QHeaderView* header = details->header();
        for (int c = 0; c < 4; ++c)
            EXPECT_GE(header->sectionSize(c), static_cast<QAbstractItemView*>(details)->sizeHintForColumn(c)) << "column " << c;
        EXPECT_LE(header->length(), details->viewport()->width());

        // Every word of the dialog itself: labels, buttons and their tips, the
        // column headings, the actions of its menus.
        QStringList words;
        for (QLabel* l : dialog.findChildren<QLabel*>()) words << l->text();
        for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) words << b->text() << b->toolTip();
        for (QAction* a : dialog.findChildren<QAction*>()) words << a->text();
        for (int c = 0; c < shown.columnCount(details->rootIndex()); ++c)
            words << shown.headerData(c, Qt::Horizontal).toString();
        words.removeAll(QString());
        EXPECT_TRUE(words.contains(QString::fromUtf8("Отмена")));
        EXPECT_TRUE(words.contains(QString::fromUtf8("Размер")));
        for (const QString& w : words)
            EXPECT_FALSE(w.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << w.toStdString();
        dialog.close();
    }
}

}  // namespace
