#include "desktop/print_file_offer.h"

#include <QDialog>
#include <QLineEdit>
#include <QString>

void offer_print_file(QDialog& print_dialog, const QString& file) {
    if (auto* box = print_dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) box->setText(file);
}
