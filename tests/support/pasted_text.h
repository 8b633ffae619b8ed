// A name with control characters in it (support/control_characters.h) put
// into a one-line box every way the user can: the box must show, and the
// program take, the name without them. For the window tests of both programs
// (Qt and QTest).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <functional>

#include "support/control_characters.h"

inline const QString kControlName = QString::fromStdString(kControlNameUtf8);
inline const QString kKeptName = QString::fromStdString(kKeptNameUtf8);

// Puts kControlName into `box`, its text selected first, each way a user can:
// Ctrl+V and the paste action with it on the clipboard, an input method's
// text, one key carrying it from its first letter on (as a key that types a
// whole word does). After each, the box shows kKeptName and `taken` (what the
// program read from the box) is kKeptName; so it ends. Before them, its
// characters one key each: a key whose text is a control character alone
// types nothing, and the letters run on.
inline void put_control_name_every_way(QLineEdit* box, const std::function<QString()>& taken) {
    const auto on_clipboard = [] { QGuiApplication::clipboard()->setText(kControlName); };
    const struct {
        const char* way;
        std::function<void()> put;
    } ways[] = {
        {"Ctrl+V",
         [&] {
             on_clipboard();
             QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
         }},
        {"the paste action",
         [&] {
             on_clipboard();
             box->paste();
         }},
        {"an input method",
         [&] {
             QInputMethodEvent commit;
             commit.setCommitString(kControlName);
             QApplication::sendEvent(box, &commit);
         }},
        {"one key carrying it",
         [&] {
             QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, kControlName.mid(kControlName.indexOf(QChar(u'И'))));
             QApplication::sendEvent(box, &press);
         }},
    };
    const auto put_in = [&](const char* way, const std::function<void()>& put, const QString& kept) {
        SCOPED_TRACE(way);
        box->setFocus();
        box->selectAll();
        put();
        EXPECT_EQ(box->text().toStdString(), kept.toStdString());
        EXPECT_EQ(taken().toStdString(), kept.toStdString());
    };
    put_in(
        "a key a character",
        [&] {
            for (QChar ch : kControlName) {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(box, &press);
            }
        },
        QString(kKeptName).remove(QLatin1Char(' ')));
    for (const auto& w : ways) put_in(w.way, w.put, kKeptName);
}
