// S over a picture whose name is 3,000 characters long: the picture cannot be
// saved under it, and the message that says so stands whole on the screen, its
// button in reach and its end in sight, the name shortened in its middle.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <QTest>

#include <string>

#include "drawing/draw_test_support.h"
#include "drawing/render_frames.h"
#include "support/message_reach.h"
#include "support/temp_folder.h"
#include "support/window_events.h"
#include "viewer/render_window.h"
#include "viewer/viewer_reference_chart.h"

namespace {

TEST(PictureSaveMessage, ALongNameLeavesTheMessageWholeOnTheScreen) {
    draw_test::ensure_app();
    TempFolder folder;
    ViewerState v = reference_chart_state(DATA_DIR);
    ASSERT_EQ(choose_picture(v, RenderKind::Natal, 640, 480), RenderKind::Natal);
    std::string name;
    while (name.size() < 6000) name += "Мария";  // 3,000 letters
    v.natal.f10.text = name;
    RenderWindow window(v, RenderKind::Natal);
    window.set_picture_folder(folder.path().string());
    ASSERT_TRUE(window.load());
    window.Timer1_Timer();
    answer_dialog<QMessageBox>([&] { window.key_down(83); },
                               [&](QMessageBox* box) {
                                   expect_within_reach(box);
                                   const QString said = QString::fromStdString(window.last_problem());
                                   const QString shown = box->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
                                   EXPECT_TRUE(shown.endsWith(said.right(12))) << shown.toStdString();
                                   // The path quoted whole at its ends, the name's
                                   // letters cut out of its middle.
                                   EXPECT_TRUE(shown.contains(QStringLiteral("«") + QString::fromStdString(
                                                                                        folder.path().string().substr(0, 8))) &&
                                               shown.contains(QStringLiteral("Мария1980315.bmp»")) &&
                                               shown.contains(QChar(0x2026)))
                                       << shown.toStdString();
                                   EXPECT_LT(shown.size(), 600) << shown.toStdString();
                                   EXPECT_EQ(box->detailedText(), said);
                                   QTest::keyClick(box, Qt::Key_Return);
                               });
    EXPECT_NE(window.last_problem(), "");
}

}  // namespace
