#include "viewer/natal_form.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>

#include "viewer/render_window.h"
#include "viewer/settings.h"
#include "viewer/settings_form.h"
#include "viewer/viewer_start.h"

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString u8(const char* s) { return QString::fromUtf8(s); }

}  // namespace

NatalForm::NatalForm(ViewerState& v, std::string work_folder, std::string program_folder, QWidget* parent)
    : QWidget(parent), v_(v), work_folder_(std::move(work_folder)), program_folder_(std::move(program_folder)) {
    setWindowTitle(u8("Quillmer"));
    auto* grid = new QGridLayout(this);

    auto make_box = [&](const std::string& name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(qs(name));
        boxes_[name] = e;
        connect(e, &QLineEdit::textEdited, this,
                [this, name](const QString& t) { model_box(name).text = t.toStdString(); });
        return e;
    };
    for (const char* n : {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "w1", "w2", "w3", "w4", "w5",
                          "w6", "w7", "w8", "w9", "w10", "Text1", "Text2", "Text3", "wid", "hei", "col"})
        make_box(n);

    box("f4")->setToolTip(u8("Местное время рождения"));
    box("f9")->setToolTip(u8("Время рождения по Гринвичу"));
    box("w6")->setToolTip(u8("Секунды"));
    const QString step_tip = u8("Для обратного движения значения вводите со знаком 'минус");
    for (const char* n : {"Text1", "Text2", "Text3"}) box(n)->setToolTip(step_tip);
    box("Text1")->setMaxLength(2);
    box("Text2")->setMaxLength(2);
    box("Text3")->setMaxLength(3);
    box("col")->setMaxLength(2);
    for (const char* n : {"f9", "w9", "wid", "hei", "col"}) box(n)->setVisible(false);

    // Design-time texts; the load handler replaces most of them.
    v_.natal.f10.text = "Имя1";
    v_.natal.w6.text = "3";
    v_.natal.w7.text = "37,35";
    v_.natal.w8.text = "55,45";
    v_.natal.w10.text = "Имя2";
    v_.natal.Text1.text = "0";
    v_.natal.Text2.text = "0";
    v_.natal.Text3.text = "1";
    v_.natal.wid.text = "1280";
    v_.natal.hei.text = "800";
    v_.natal.col.text = "32";

    int row = 0;
    grid->addWidget(new QLabel(u8("    ГОД    Месяц  День"), this), row, 0, 1, 3);
    grid->addWidget(new QLabel(u8("Час    Минуты   Разница с Гринвичем "), this), row, 3, 1, 3);
    grid->addWidget(new QLabel(u8("  Долгота    Широта     Gmt"), this), row, 6, 1, 2);
    grid->addWidget(new QLabel(u8("     Имя"), this), row++, 8);
    const char* f_row[] = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f10"};
    const char* w_row[] = {"w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w10"};
    for (int c = 0; c < 9; ++c) grid->addWidget(box(f_row[c]), row, c);
    grid->addWidget(box("f9"), row++, 9);
    for (int c = 0; c < 9; ++c) grid->addWidget(box(w_row[c]), row, c);
    grid->addWidget(box("w9"), row++, 9);

    auto* label10 = new QLabel(u8("Шаг:"), this);
    label10->setToolTip(u8("Для обратного движения значения вводите со знаком 'минус'"));
    grid->addWidget(label10, row, 0);
    grid->addWidget(new QLabel(u8("День"), this), row, 1);
    grid->addWidget(new QLabel(u8("Час"), this), row, 2);
    grid->addWidget(new QLabel(u8("Минуты"), this), row++, 3);
    grid->addWidget(box("Text1"), row, 1);
    grid->addWidget(box("Text2"), row, 2);
    grid->addWidget(box("Text3"), row++, 3);

    const char* captions[] = {"Транзит", "Совместимость", "Натал"};
    for (int i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(u8(captions[i]), this);
        options_[i]->setObjectName(QString("Option%1").arg(i + 1));
        grid->addWidget(options_[i], row, i * 2, 1, 2);
    }
    options_[0]->setChecked(true);
    connect(options_[0], &QRadioButton::clicked, this, [this] {
        Option1_Click(v_, now());
        show_model();
    });
    connect(options_[1], &QRadioButton::clicked, this, [this] {
        Option2_Click(v_);
        show_model();
    });
    connect(options_[2], &QRadioButton::clicked, this, [this] {
        Option3_Click(v_);
        show_model();
    });
    ++row;

    auto* command1 = new QPushButton(u8("Построить"), this);
    auto* command2 = new QPushButton(u8("Настроики"), this);
    command1->setObjectName("Command1");
    command2->setObjectName("Command2");
    grid->addWidget(command1, row, 0, 1, 3);
    grid->addWidget(command2, row, 3, 1, 3);
    grid->addWidget(box("wid"), row, 6);
    auto* label4 = new QLabel(u8("X"), this);
    label4->setVisible(false);
    grid->addWidget(label4, row, 7);
    grid->addWidget(box("hei"), row, 8);
    grid->addWidget(box("col"), row, 9);
    ++row;
    // The picture takes the whole screen and shows no buttons: its keys are told here.
    auto* keys = new QLabel(u8("Клавиши в окне рисунка: Esc - закрыть рисунок, Enter - остановить или продолжить "
                               "движение, S - сохранить рисунок в файл, P - напечатать рисунок."),
                            this);
    keys->setObjectName(QStringLiteral("keys"));
    keys->setWordWrap(true);
    grid->addWidget(keys, row, 0, 1, 10);
    connect(command1, &QPushButton::clicked, this, &NatalForm::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &NatalForm::Command2_Click);
    // Esc and Ctrl+W close the form, as its title bar does.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }

    show_model();
}

ViewerMoment NatalForm::now() const {
    QDateTime t = QDateTime::currentDateTime();
    return ViewerMoment{t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()};
}

ViewerBox& NatalForm::model_box(const std::string& name) {
    auto& f = v_.natal;
    static const std::map<std::string, ViewerBox NatalFormModel::*> members = {
        // clang-format off
        {"f1", &NatalFormModel::f1},       {"f2", &NatalFormModel::f2},       {"f3", &NatalFormModel::f3},
        {"f4", &NatalFormModel::f4},       {"f5", &NatalFormModel::f5},       {"f6", &NatalFormModel::f6},
        {"f7", &NatalFormModel::f7},       {"f8", &NatalFormModel::f8},       {"f9", &NatalFormModel::f9},
        {"f10", &NatalFormModel::f10},     {"w1", &NatalFormModel::w1},       {"w2", &NatalFormModel::w2},
        {"w3", &NatalFormModel::w3},       {"w4", &NatalFormModel::w4},       {"w5", &NatalFormModel::w5},
        {"w6", &NatalFormModel::w6},       {"w7", &NatalFormModel::w7},       {"w8", &NatalFormModel::w8},
        {"w9", &NatalFormModel::w9},       {"w10", &NatalFormModel::w10},     {"Text1", &NatalFormModel::Text1},
        {"Text2", &NatalFormModel::Text2}, {"Text3", &NatalFormModel::Text3}, {"wid", &NatalFormModel::wid},
        {"hei", &NatalFormModel::hei},     {"col", &NatalFormModel::col},
        // clang-format on
    };
    return f.*members.at(name);
}

QLineEdit* NatalForm::box(const std::string& name) const {
    auto it = boxes_.find(name);
    return it == boxes_.end() ? nullptr : it->second;
}

QRadioButton* NatalForm::option(int n) const { return n >= 1 && n <= 3 ? options_[n - 1] : nullptr; }

void NatalForm::show_model() {
    for (auto& [name, edit] : boxes_) {
        const ViewerBox& b = model_box(name);
        if (edit->text().toStdString() != b.text) {
            edit->setText(qs(b.text));
            // A long number shows its leading digits, not its tail.
            edit->setCursorPosition(0);
        }
        edit->setEnabled(b.enabled);
    }
    options_[0]->setChecked(v_.natal.Option1);
    options_[1]->setChecked(v_.natal.Option2);
    options_[2]->setChecked(v_.natal.Option3);
}

std::string NatalForm::Form_Load() {
    std::string settings_folder = viewer_file_folder(kSettingsFile, work_folder_, program_folder_);
    std::string message = natal_form_load(v_, now(), work_folder_, settings_folder);
    show_model();
    return message;
}

void NatalForm::Command1_Click() {
    const std::string refusal = natal_form_refusal(v_);
    if (!refusal.empty()) {
        QMessageBox::warning(this, u8("Quillmer"), qs(refusal));
        return;
    }
    RenderKind kind = ::Command1_Click(v_);
    show_model();
    if (render_) {
        render_->close();
        render_ = nullptr;
    }
    auto* w = new RenderWindow(v_, kind, nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->set_picture_folder(work_folder_);
    if (!w->load()) {
        delete w;
        return;
    }
    render_ = w;
    connect(w, &RenderWindow::frame_drawn, this, &NatalForm::show_model);
    connect(w, &RenderWindow::closed, this, [this, w] {
        if (render_ == w) render_ = nullptr;
        show_model();
        activateWindow();
    });
    // Cover the screen at once: without a window manager the full-screen request
    // alone would leave the window at its default size.
    if (QScreen* screen = this->screen()) w->setGeometry(screen->geometry());
    w->showFullScreen();
    w->activateWindow();
}

void NatalForm::Command2_Click() {
    std::string read_folder = viewer_file_folder(kSettingsFile, work_folder_, program_folder_);
    auto* form = new SetingForm(v_, read_folder, work_folder_, this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    connect(form, &SetingForm::display_size_changed, this, &NatalForm::show_model);
    form->show();
    if (!form->load_message().empty())
        QMessageBox::warning(form, form->windowTitle(), qs(form->load_message()));
}
