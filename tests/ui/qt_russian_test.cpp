#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>
#include <QTranslator>

#include "app/program_start.h"
#include "ui/qt_platform.h"
#include "ui_test_app.h"

namespace {

TEST(QtRussianTest, TheInputBoxCancelButtonIsRussian) {
    ensure_ui_test_app();
    QTranslator* translator = install_qt_russian(*QApplication::instance());
    ASSERT_NE(translator, nullptr) << "Qt's Russian translation (qtbase_ru.qm) is not installed";

    QString cancel_text, ok_text;
    QMetaObject::invokeMethod(
        QApplication::instance(),
        [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
                if (QPushButton* b = buttons->button(QDialogButtonBox::Cancel)) cancel_text = b->text();
                if (QPushButton* b = buttons->button(QDialogButtonBox::Ok)) ok_text = b->text();
            }
            dialog->reject();
        },
        Qt::QueuedConnection);
    QtPlatform platform;
    EXPECT_EQ(platform.input_box("На сколько дней прогноз?"), std::nullopt);
    EXPECT_EQ(cancel_text, QString::fromUtf8("Отмена"));
    EXPECT_FALSE(ok_text.isEmpty());

    // Other tests of this program see Qt's own texts again.
    QApplication::removeTranslator(translator);
    delete translator;
}

}  // namespace
