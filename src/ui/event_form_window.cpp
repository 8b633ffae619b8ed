#include "ui/event_form_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

#include "core/session.h"
#include "desktop/keyboard_order.h"
#include "desktop/message_box.h"
#include "desktop/window_keys.h"
#include "rectification/event_form.h"
#include "ui/command_failure.h"

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

QStringList heading_parts(const QString& caption, int columns) {
    // The runs of blanks between words: where each starts, and how long it is.
    struct Run {
        qsizetype at = 0, length = 0;
    };
    std::vector<Run> runs;
    const QString text = caption.trimmed();
    for (qsizetype i = 0; i < text.size();) {
        if (!text[i].isSpace()) {
            ++i;
            continue;
        }
        Run run{i, 0};
        while (i < text.size() && text[i].isSpace()) ++i;
        run.length = i - run.at;
        runs.push_back(run);
    }
    // The widest runs part the columns; of runs alike, the one further left.
    std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.length > b.length; });
    runs.resize(std::min(runs.size(), static_cast<std::size_t>(std::max(columns - 1, 0))));
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.at < b.at; });
    QStringList parts;
    qsizetype from = 0;
    for (const Run& run : runs) {
        parts << text.mid(from, run.at - from);
        from = run.at + run.length;
    }
    parts << text.mid(from);
    while (parts.size() < columns) parts << QString();
    return parts;
}

EventFormWindow::EventFormWindow(Session& s, KeyboardOrder& keyboard, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(s), form_(s.rectification.form2), keyboard_(keyboard) {
    setAttribute(Qt::WA_QuitOnClose, false);
    Form2& f = form_;
    auto* grid = new QGridLayout(this);

    auto label = [&](Label& l, int row, int column, int span = 1) {
        auto* w = new QLabel(q(l.caption), this);
        w->setObjectName(q(l.name));
        w->setWordWrap(true);
        grid->addWidget(w, row, column, 1, span);
        bindings_.push_back({&l, w, {}});
    };
    auto box = [&](TextBox& b, int row, int column) {
        auto* w = new QLineEdit(this);
        w->setObjectName(q(b.name));
        if (b.max_length > 0) w->setMaxLength(b.max_length);
        // textEdited: typing only, not the texts that refresh() puts in.
        connect(w, &QLineEdit::textEdited, this,
                [this, &b](const QString& t) { run([&b, t] { b.type(t.toStdString()); }); });
        grid->addWidget(w, row, column);
        bindings_.push_back({&b, w, {}});
    };
    auto button = [&](CommandButton& b, int row, int column) {
        auto* w = new QPushButton(q(b.caption), this);
        w->setObjectName(q(b.name));
        connect(w, &QPushButton::clicked, this, [this, &b] { run([&b] { b.click(); }); });
        grid->addWidget(w, row, column);
        bindings_.push_back({&b, w, {}});
    };

    // The event the form is for, above its boxes: without a window manager the
    // window has no title bar to say it.
    label(f.event_label, 0, 0, 3);
    if (QWidget* heading = widget("event_label")) {
        QFont bold = heading->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.2);
        heading->setFont(bold);
    }
    label(f.Label7, 1, 0);
    label(f.Label8, 1, 1);
    label(f.Label9, 1, 2);
    box(f.Text5, 2, 0);
    box(f.Text6, 2, 1);
    box(f.Text7, 2, 2);
    // The headings of the time row are one caption spaced out for the font it
    // was written in; here each of its parts stands over its own box.
    {
        Binding heading{&f.Label10, nullptr, {}};
        for (int column = 0; column < 3; ++column) {
            auto* part = new QLabel(this);
            part->setObjectName(q(f.Label10.name));
            grid->addWidget(part, 3, column);
            heading.parts.push_back(part);
        }
        heading.widget = heading.parts.front();
        bindings_.push_back(heading);
    }
    box(f.vs, 4, 0);
    box(f.l_7, 4, 1);
    box(f.l_8, 4, 2);
    label(f.Label11, 5, 0, 3);
    label(f.Label12, 6, 0, 3);
    button(f.Command4, 7, 0);
    button(f.cmd9, 7, 2);
    label(f.stored_label, 8, 0, 3);

    // Closed by Esc or Ctrl+W in whatever state, after a refused date too:
    // only hidden.
    close_with_keys(this);

    f.on_show = [this] {
        refresh();
        if (!isVisible()) {
            adjustSize();
            place_beside_main_window(this, place_);
            // The year is typed first.
            if (QWidget* year = widget("Text5")) year->setFocus();
        } else {
            // Another event may show the time row and its hints: the window
            // takes their height where it stands, rather than squeeze them.
            adjustSize();
        }
        keyboard_.show_in_front(this);
    };
    f.on_hide = [this] { hide(); };
    // A city picked for the event in the picker's window writes the zone box.
    f.refresh_view = [this] {
        if (form_.visible) refresh();
    };
    refresh();
}

EventFormWindow::~EventFormWindow() {
    form_.on_show = nullptr;
    form_.on_hide = nullptr;
    form_.refresh_view = nullptr;
}

QWidget* EventFormWindow::widget(const char* control_name) const {
    for (const Binding& b : bindings_)
        if (b.control->name == control_name) return b.widget;
    return nullptr;
}

void EventFormWindow::refresh() {
    setWindowTitle(q(form_.caption));
    for (const Binding& b : bindings_) {
        if (!b.parts.empty()) {
            const QStringList parts = heading_parts(q(static_cast<Label*>(b.control)->caption), int(b.parts.size()));
            for (std::size_t i = 0; i < b.parts.size(); ++i) {
                b.parts[i]->setText(parts[static_cast<qsizetype>(i)]);
                b.parts[i]->setToolTip(q(b.control->tool_tip));
                b.parts[i]->setVisible(b.control->visible);
            }
            continue;
        }
        b.widget->setToolTip(q(b.control->tool_tip));
        b.widget->setVisible(b.control->visible);
        if (auto* e = qobject_cast<QLineEdit*>(b.widget)) {
            const QString text = q(static_cast<TextBox*>(b.control)->text);
            if (e->text() != text) e->setText(text);
        } else if (auto* l = qobject_cast<QLabel*>(b.widget)) {
            l->setText(q(static_cast<Label*>(b.control)->caption));
        } else if (auto* p = qobject_cast<QPushButton*>(b.widget)) {
            p->setText(q(static_cast<CommandButton*>(b.control)->caption));
        }
    }
}

void EventFormWindow::run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        show_message(this, QMessageBox::Warning, QStringLiteral("Vortanel"),
                     QString::fromStdString(command_failure_message(std::current_exception())));
    }
    if (form_.visible) refresh();
    // The main window shows what the form stored on the tab it closes onto.
    if (s_.form.refresh_view) s_.form.refresh_view();
}

void EventFormWindow::closeEvent(QCloseEvent* event) {
    // Closed by the user: only hidden, the boxes keep their texts.
    form_.visible = false;
    event->accept();
}
