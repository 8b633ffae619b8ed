// A line of words about a file shortened to its room: the path in its middle,
// the words around it whole; the whole line in the middle where even the words
// have no room.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include "desktop/path_line.h"
#include "ui/ui_test_app.h"

namespace {

TEST(FittedLine, ThePathGivesWayBeforeTheWordsAroundIt) {
    ensure_ui_test_app();
    const QFontMetrics m{QFont()};
    const QString path = QStringLiteral("/home/ivan/Документы/Астрология/расчеты клиентов 2026/fo.pdf");
    const QString saved = QStringLiteral("Сохранено в файл «%1».").arg(path);
    const QString head = QStringLiteral("Сохранено в файл «"), tail = QStringLiteral("».");
    const QString reason = QStringLiteral(": нет доступа к файлу, у пользователя нет права читать эту папку и ее вложенные папки.");
    const QString unread = path + reason;
    const QChar dots(0x2026);
    auto width = [&](const QString& s) { return m.horizontalAdvance(s); };
    const struct {
        const char* what;
        QString line;
        int room;
        QString starts, ends;  // what the line shown starts and ends with; empty: the whole line
    } cases[] = {
        {"room to the pixel", saved, width(saved), {}, {}},
        {"the path shortened", saved, width(saved) - 40, head + QStringLiteral("/home"), QStringLiteral("fo.pdf") + tail},
        {"a path that begins the line", unread, width(unread) - 40, QStringLiteral("/home"), QStringLiteral("fo.pdf") + reason},
        // No room for more of the path than its ellipsis: the whole line is
        // shortened in its middle, and still tells the file.
        {"room for the words alone", saved, width(head + tail) + width(QString(dots)), QStringLiteral("Со"),
         QStringLiteral(".pdf") + tail},
        {"not even room for the words", saved, width(head) / 2, QStringLiteral("Со"), tail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString shown = fitted_line(c.line, path, m, c.room);
        EXPECT_LE(width(shown), c.room) << shown.toStdString();
        if (c.starts.isEmpty()) {
            EXPECT_EQ(shown, c.line);
            continue;
        }
        EXPECT_TRUE(shown.contains(dots)) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(c.starts)) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(c.ends)) << shown.toStdString();
    }
}

}  // namespace
