// A message box as the user meets it: whole on the screen it came on, every
// button of it there and shown. For the window tests of both programs.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QScreen>

inline void expect_within_reach(const QMessageBox* box) {
    const QScreen* screen = box->screen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    const QRect frame = box->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << "the box stands at " << frame.x() << "," << frame.y() << " "
                                           << frame.width() << "×" << frame.height() << " on a screen of "
                                           << available.width() << "×" << available.height();
    for (const QAbstractButton* button : box->buttons()) {
        EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
        EXPECT_TRUE(available.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
            << button->text().toStdString();
    }
}
