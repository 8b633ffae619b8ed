/*
 * Carries 34 settings texts between the file, viewer_settings and line edits whose index is the
 * settings slot throughout. The constructor creates the boxes, lays them out and only then fills
 * them through rid_s. "Да" first checks the boxes and stores nothing until all of them pass; then
 * the texts go into v_, the file is saved and display_size_changed is sent.
 */
#include "viewer/settings_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "desktop/message_box.h"
#include "desktop/window_keys.h"
#include "viewer/settings.h"

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

SetingForm::SetingForm(ViewerState& v, std::string work_folder, std::string program_folder, QWidget* parent)
    : QDialog(parent), v_(v), work_folder_(std::move(work_folder)), program_folder_(std::move(program_folder)) {
    setWindowTitle(QString::fromUtf8("Настройки"));
    auto* grid = new QGridLayout(this);
    const auto& names = settings_box_names();
    for (int slot = 0; slot < 34; ++slot) {
        boxes_[slot] = new QLineEdit(this);
        boxes_[slot]->setObjectName(qs(names[slot]));
    }
    boxes_[kSettingCol]->setMaxLength(2);
    // setText cuts a text to the maximum length too, so these limits bind what comes from the file
    // as well as what is typed.
    for (int slot = kSettingP1; slot < 34; ++slot) boxes_[slot]->setMaxLength(8);

    int row = 0;
    auto* label5 = new QLabel(QString::fromUtf8(kSizeLabel), this);
    grid->addWidget(label5, row++, 0, 1, 8);
    grid->addWidget(boxes_[kSettingWid], row, 0, 1, 2);
    grid->addWidget(new QLabel(QString::fromUtf8("X"), this), row, 2);
    grid->addWidget(boxes_[kSettingHei], row, 3, 1, 2);
    grid->addWidget(boxes_[kSettingCol], row++, 5);
    grid->addWidget(new QLabel(QString::fromUtf8(kScreenBackgroundLabel), this), row, 0, 1, 4);
    grid->addWidget(boxes_[kSettingT1], row++, 4, 1, 2);
    grid->addWidget(new QLabel(QString::fromUtf8(kPictureBackgroundLabel), this), row, 0, 1, 4);
    grid->addWidget(boxes_[kSettingT2], row++, 4, 1, 2);

    auto numbered = [&](const char* caption, int first_slot, int count) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row++, 0, 1, 8);
        for (int i = 0; i < count; ++i) {
            // Four pairs of number and box fill a row: i = 5 lands in the second row, its number
            // in column 2 and its box in column 3.
            int r = row + i / 4, c = (i % 4) * 2;
            grid->addWidget(new QLabel(QString::number(i + 1), this), r, c);
            grid->addWidget(boxes_[first_slot + i], r, c + 1);
        }
        // Rounds up to whole rows: 13 boxes take 16 / 4 = 4 rows, and whatever follows starts
        // below them.
        row += (count + 3) / 4;
    };
    numbered(kBodyColoursLabel, kSettingP1, 16);
    numbered(kAspectColoursLabel, kSettingA1, 13);

    auto* yes = new QPushButton(QString::fromUtf8("Да"), this);
    auto* cancel = new QPushButton(QString::fromUtf8("Отмена"), this);
    yes->setObjectName("Command1");
    cancel->setObjectName("Command2");
    grid->addWidget(yes, row, 0, 1, 4);
    grid->addWidget(cancel, row, 4, 1, 4);
    connect(yes, &QPushButton::clicked, this, &SetingForm::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &SetingForm::Command2_Click);
    // Closed as "Отмена" closes it.
    close_with_keys(this);

    rid_s_boxes();
}

void SetingForm::rid_s_boxes() {
    // rid_s may replace unusable entries and rewrite the working folder's file, so the boxes are
    // filled after it and show the repaired texts.
    load_message_ = rid_s(v_, work_folder_, program_folder_);
    for (int slot = 0; slot < 34; ++slot) boxes_[slot]->setText(qs(v_.viewer_settings[slot]));
}

void SetingForm::Command1_Click() {
    // What the picture cannot use is refused, its field named as the form shows it.
    for (int slot = 0; slot < 34; ++slot) {
        const std::string text = boxes_[slot]->text().toStdString();
        const std::string problem = setting_problem(slot, text);
        if (problem.empty()) continue;
        const std::string field = "«" + settings_field_labels()[slot] + "»";
        const std::string refusal = text.empty() ? "Поле " + field + " не заполнено: " + problem + "."
                                                 : "Значение «" + text + "» в поле " + field + " не подходит: " + problem + ".";
        show_message(this, QMessageBox::Warning, windowTitle(), qs(refusal));
        boxes_[slot]->setFocus();
        boxes_[slot]->selectAll();
        // Nothing has been stored yet, so a refusal leaves v_ and the file as they were. Only the
        // first bad box is reported per press.
        return;
    }
    v_.natal.wid.text = boxes_[kSettingWid]->text().toStdString();
    v_.natal.hei.text = boxes_[kSettingHei]->text().toStdString();
    v_.natal.col.text = boxes_[kSettingCol]->text().toStdString();
    for (int slot = 0; slot < 34; ++slot) v_.viewer_settings[slot] = boxes_[slot]->text().toStdString();
    std::string problem = save(v_, work_folder_);
    // Sent whether or not the save succeeded: the new size already holds in memory, and a failed
    // write is reported before the form closes.
    Q_EMIT display_size_changed();
    if (!problem.empty()) show_message(this, QMessageBox::Warning, windowTitle(), qs(problem));
    accept();
}

void SetingForm::Command2_Click() { reject(); }
