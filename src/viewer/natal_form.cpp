#include "viewer/natal_form.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>

#include "desktop/message_box.h"
#include "desktop/window_keys.h"
#include "desktop/window_place.h"
#include "viewer/render_window.h"
#include "viewer/settings.h"
#include "viewer/settings_form.h"

#include <algorithm>
#include <vector>

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString u8(const char* s) { return QString::fromUtf8(s); }

// A box as wide as its text (and never narrower than four digits): a
// handed-over longitude such as "37,6166666666667" shows whole, and a year box
// takes no more room than its year. It widens as the user types more, up to
// `widest` characters where that is set (a name, which may be long).
class FittedBox : public QLineEdit {
public:
    explicit FittedBox(QWidget* parent) : QLineEdit(parent) {
        connect(this, &QLineEdit::textChanged, this, [this] { updateGeometry(); });
    }
    void set_widest(int characters) { widest_ = characters; }
    QSize sizeHint() const override {
        const QSize standard = QLineEdit::sizeHint();
        const QFontMetrics fm = fontMetrics();
        // What the box takes round its text: the standard hint's width less the
        // text width it is made for.
        const int chrome = standard.width() - fm.horizontalAdvance(QLatin1Char('x')) * 17;
        int text = std::max(fm.horizontalAdvance(this->text()), fm.horizontalAdvance(QStringLiteral("0000")));
        if (widest_ > 0) text = std::min(text, fm.averageCharWidth() * widest_);
        // One character's room more, for the cursor at the end.
        return QSize(text + fm.averageCharWidth() + std::max(chrome, 0), standard.height());
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int widest_ = 0;
};

// The headings of a row of boxes, one per box: a label's text as the form lays
// it out, its words for each box apart by two blanks or more
// ("Час    Минуты   Разница с Гринвичем " gives "Час", "Минуты" and
// "Разница с Гринвичем").
std::vector<QString> column_headings(const char* label) {
    std::vector<QString> headings;
    for (const QString& part : u8(label).split(QRegularExpression(QStringLiteral(" {2,}")), Qt::SkipEmptyParts)) {
        const QString heading = part.trimmed();
        if (!heading.isEmpty()) headings.push_back(heading);
    }
    return headings;
}

}  // namespace

NatalForm::NatalForm(ViewerState& v, std::string work_folder, std::string program_folder, QWidget* parent)
    : QWidget(parent), v_(v), work_folder_(std::move(work_folder)), program_folder_(std::move(program_folder)) {
    setWindowTitle(u8("Quillmer"));

    auto make_box = [&](const std::string& name) {
        auto* e = new FittedBox(this);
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
    for (const char* n : {"f10", "w10"}) static_cast<FittedBox*>(box(n))->set_widest(16);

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

    // Two blocks of columns, so that the form stays narrow enough to stand
    // beside Vortanel's main window: the date and time, then the place and the
    // name; in each, the words of a heading each over its own box, at its left
    // edge, chart 1 (row f) under them and chart 2 (row w) under that. The
    // hidden universal times stand in the last column of the second block,
    // under "Gmt", which is hidden with them.
    auto* layout = new QVBoxLayout(this);
    auto block = [&](const std::vector<std::pair<const char*, const char*>>& labels, const std::vector<int>& columns,
                     const std::vector<const char*>& f_boxes, const std::vector<const char*>& w_boxes) {
        auto* grid = new QGridLayout;
        std::size_t at = 0;
        for (const auto& [name, text] : labels) {
            for (const QString& word : column_headings(text)) {
                if (at >= columns.size()) break;
                auto* label = new QLabel(word, this);
                label->setObjectName(QString::fromLatin1(name));
                grid->addWidget(label, 0, columns[at++], Qt::AlignLeft | Qt::AlignBottom);
            }
        }
        for (std::size_t c = 0; c < f_boxes.size(); ++c) {
            grid->addWidget(box(f_boxes[c]), 1, static_cast<int>(c));
            grid->addWidget(box(w_boxes[c]), 2, static_cast<int>(c));
        }
        layout->addLayout(grid);
        return grid;
    };
    block({{"Label1", "    ГОД    Месяц  День"}, {"Label2", "Час    Минуты   Разница с Гринвичем "}}, {0, 1, 2, 3, 4, 5},
          {"f1", "f2", "f3", "f4", "f5", "f6"}, {"w1", "w2", "w3", "w4", "w5", "w6"});
    QGridLayout* place = block({{"Label3", "  Долгота    Широта     Gmt"}, {"Label9", "     Имя"}}, {0, 1, 3, 2},
                               {"f7", "f8", "f10", "f9"}, {"w7", "w8", "w10", "w9"});
    if (QLayoutItem* gmt = place->itemAtPosition(0, 3)) gmt->widget()->setVisible(false);

    auto* step = new QGridLayout;
    auto* label10 = new QLabel(u8("Шаг:"), this);
    label10->setToolTip(u8("Для обратного движения значения вводите со знаком 'минус'"));
    step->addWidget(new QLabel(u8("День"), this), 0, 1);
    step->addWidget(new QLabel(u8("Час"), this), 0, 2);
    step->addWidget(new QLabel(u8("Минуты"), this), 0, 3);
    step->addWidget(label10, 1, 0);
    step->addWidget(box("Text1"), 1, 1);
    step->addWidget(box("Text2"), 1, 2);
    step->addWidget(box("Text3"), 1, 3);
    step->setColumnStretch(4, 1);
    layout->addLayout(step);

    auto* option_row = new QHBoxLayout;
    const char* captions[] = {"Транзит", "Совместимость", "Натал"};
    for (int i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(u8(captions[i]), this);
        options_[i]->setObjectName(QString("Option%1").arg(i + 1));
        option_row->addWidget(options_[i]);
    }
    option_row->addStretch(1);
    layout->addLayout(option_row);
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

    auto* command1 = new QPushButton(u8("Построить"), this);
    auto* command2 = new QPushButton(u8("Настроики"), this);
    command1->setObjectName("Command1");
    command2->setObjectName("Command2");
    auto* button_row = new QHBoxLayout;
    button_row->addWidget(command1);
    button_row->addWidget(command2);
    button_row->addWidget(box("wid"));
    auto* label4 = new QLabel(u8("X"), this);
    label4->setVisible(false);
    button_row->addWidget(label4);
    button_row->addWidget(box("hei"));
    button_row->addWidget(box("col"));
    button_row->addStretch(1);
    layout->addLayout(button_row);
    // The picture takes the whole screen and shows no buttons: its keys are told here.
    auto* keys = new QLabel(u8("Клавиши в окне рисунка:\n"
                               "Esc - закрыть рисунок\n"
                               "Enter - остановить или продолжить движение\n"
                               "S - сохранить рисунок в файл\n"
                               "P - напечатать рисунок"),
                            this);
    keys->setObjectName(QStringLiteral("keys"));
    layout->addWidget(keys);
    connect(command1, &QPushButton::clicked, this, &NatalForm::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &NatalForm::Command2_Click);
    // Esc and Ctrl+W close the form, as its title bar does.
    close_with_keys(this);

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
    std::string message = natal_form_load(v_, now(), work_folder_, program_folder_);
    show_model();
    return message;
}

void NatalForm::Command1_Click() {
    const std::string refusal = natal_form_refusal(v_);
    if (!refusal.empty()) {
        show_message(this, QMessageBox::Warning, u8("Quillmer"), qs(refusal));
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
    auto* form = new SetingForm(v_, work_folder_, program_folder_, this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    connect(form, &SetingForm::display_size_changed, this, &NatalForm::show_model);
    form->adjustSize();
    place_window(form, {}, starter_);
    keyboard_.show_in_front(form);
    if (!form->load_message().empty())
        show_message(form, QMessageBox::Warning, form->windowTitle(), qs(form->load_message()));
}

void NatalForm::open_beside(const OtherProgramWindows& starter, std::function<void()> hand_back) {
    starter_ = starter;
    keyboard_.when_no_window_takes_the_keyboard(std::move(hand_back));
    adjustSize();
    place_window(this, {}, starter_);
    keyboard_.show_in_front(this);
}
