// A line of words about a file fitted to its room: the path shortened in its
// middle where the words around it leave it room enough on one line; else
// every word on as many lines as they need, the path at most a line wide.
// Nothing but the path is ever shortened.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include "desktop/path_line.h"
#include "ui/ui_test_app.h"

namespace {

// The text with its blanks and line breaks taken out: what a line broken
// between words or within one still says.
QString squeezed(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

TEST(FittedLine, OnlyThePathIsShortenedTheWordsGoOnToTheNextLine) {
    ensure_ui_test_app();
    const QFont font;
    const QFontMetrics m(font);
    const QString path = QStringLiteral("/home/ivan/Документы/Астрология/расчеты_клиентов_2026/fo.pdf");
    const QString saved = QStringLiteral("Сохранено в файл «%1».").arg(path);
    const QString head = QStringLiteral("Сохранено в файл «"), tail = QStringLiteral("».");
    const QString reason = QStringLiteral(": нет доступа к файлу, у пользователя нет права читать эту папку и ее вложенные папки.");
    const QString unread = path + reason;
    const QString refused =
        QStringLiteral("Не удалось напечатать «0prognoz.doc»: в отчете нет выбранных страниц (страниц в нем: 3).");
    const QString short_path = QStringLiteral("/tmp/fo.pdf");
    const QString short_saved = QStringLiteral("Сохранено в файл «%1».").arg(short_path);
    auto width = [&](const QString& s) { return m.horizontalAdvance(s); };
    const struct {
        const char* what;
        QString line, path;
        int room;
        int lines;       // how many lines it takes, at least
        bool shortened;  // whether the path is shortened (and the rest then whole)
    } cases[] = {
        {"room to the pixel", saved, path, width(saved), 1, false},
        {"the path shortened on the line", saved, path, width(saved) - 40, 1, true},
        {"a path that begins the line", unread, path, width(unread) - 40, 1, true},
        // Room for the words and a few letters of the path: the words take
        // a line of their own, the path one too, shortened to it.
        {"room for the words alone", saved, path, width(head + tail) + width(QStringLiteral("/ho…df")), 2, true},
        {"a reason and no path", refused, {}, width(refused) / 2, 2, false},
        {"a reason, no path named", refused, QStringLiteral("/nowhere"), width(refused) - 10, 2, false},
        // A path too short to tell anything shortened is broken between lines
        // whole.
        {"a short path in a narrow line", short_saved, short_path, width(short_path) / 2, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FittedLine fitted = fitted_line(c.line, c.path, font, c.room);
        const QStringList lines = fitted.text.split(QLatin1Char('\n'));
        for (const QString& line : lines) EXPECT_LE(width(line), c.room) << line.toStdString();
        EXPECT_EQ(fitted.shortened, c.shortened);
        if (c.lines == 1) EXPECT_EQ(lines.size(), 1) << fitted.text.toStdString();
        else EXPECT_GE(lines.size(), c.lines) << fitted.text.toStdString();
        if (!c.shortened) {
            EXPECT_EQ(squeezed(fitted.text).toStdString(), squeezed(c.line).toStdString());
            continue;
        }
        // Every word around the path whole; the path's ends kept, its middle
        // made an ellipsis.
        const qsizetype at = c.line.indexOf(c.path);
        const QString shown = squeezed(fitted.text);
        EXPECT_TRUE(shown.startsWith(squeezed(c.line.left(at) + c.path.left(2)))) << fitted.text.toStdString();
        EXPECT_TRUE(shown.endsWith(squeezed(c.path.right(2) + c.line.mid(at + c.path.size()))))
            << fitted.text.toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << fitted.text.toStdString();
        EXPECT_GE(fitted.text.size() - (c.line.size() - c.path.size()), 16) << "enough of the path to tell it";
    }
}

// Two parts that may be shortened (a name and a path) on one line: the room
// the words leave is shared, a part narrower than its share whole and the
// rest to the other; too little room, each part takes a line of its own.
TEST(FittedLine, PartsShareTheRoomTheWordsLeave) {
    ensure_ui_test_app();
    const QFont font;
    const QFontMetrics m(font);
    const QString name = QStringLiteral("«Мария Ивановна Петрова-Водкина из Санкт-Петербурга»");
    const QString path = QStringLiteral("«/home/ivan/Документы/Астрология/расчеты_клиентов_2026/fo.pdf»");
    const QString file = QStringLiteral("«fo.txt»");
    const auto line = [](const QString& first, const QString& second) {
        return QStringLiteral("Карта %1 сохранена в %2.").arg(first, second);
    };
    const QString words = line(QString(), QString());
    const struct {
        const char* what;
        QString first, second;
        int room;
        int lines;
        bool first_whole;
    } cases[] = {
        {"both shortened", name, path, m.horizontalAdvance(words) + m.horizontalAdvance(name + path) / 2, 1, false},
        {"the narrow one whole", file, path, m.horizontalAdvance(words + file) + m.horizontalAdvance(path) / 2, 1, true},
        {"a line each", name, path, m.horizontalAdvance(name) * 2 / 3, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FittedLine fitted = fitted_line(line(c.first, c.second), QStringList{c.first, c.second}, font, c.room);
        EXPECT_TRUE(fitted.shortened);
        const QStringList lines = fitted.text.split(QLatin1Char('\n'));
        if (c.lines == 1) EXPECT_EQ(lines.size(), 1) << fitted.text.toStdString();
        else EXPECT_GE(lines.size(), c.lines) << fitted.text.toStdString();
        for (const QString& l : lines) EXPECT_LE(m.horizontalAdvance(l), c.room) << l.toStdString();
        // Each part on one line, its ends kept; the words whole.
        const QString shown = QString(fitted.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Карта ") + c.first.left(3))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(c.second.right(3) + QLatin1Char('.'))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral(" сохранена в "))) << shown.toStdString();
        EXPECT_EQ(shown.contains(c.first), c.first_whole) << shown.toStdString();
        EXPECT_FALSE(shown.contains(c.second)) << shown.toStdString();
        for (const QString& l : lines)
            EXPECT_EQ(l.count(QChar(0x00AB)), l.count(QChar(0x00BB))) << "a part broken between lines: " << l.toStdString();
    }
}

}  // namespace
