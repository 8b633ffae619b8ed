#include "ui/event_form_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "core/session.h"
#include "rectification/event_form.h"

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

EventFormWindow::EventFormWindow(Session& s, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(s), form_(s.rectification.form2) {
    setAttribute(Qt::WA_QuitOnClose, false);
    Form2& f = form_;
    auto* grid = new QGridLayout(this);

    auto label = [&](Label& l, int row, int column, int span = 1) {
        auto* w = new QLabel(q(l.caption), this);
        w->setObjectName(q(l.name));
        w->setWordWrap(true);
        grid->addWidget(w, row, column, 1, span);
        bindings_.push_back({&l, w});
    };
    auto box = [&](TextBox& b, int row, int column) {
        auto* w = new QLineEdit(this);
        w->setObjectName(q(b.name));
        if (b.max_length > 0) w->setMaxLength(b.max_length);
        // textEdited: typing only, not the texts that refresh() puts in.
        connect(w, &QLineEdit::textEdited, this,
                [this, &b](const QString& t) { run([&b, t] { b.set_text(t.toStdString()); }); });
        grid->addWidget(w, row, column);
        bindings_.push_back({&b, w});
    };
    auto button = [&](CommandButton& b, int row, int column) {
        auto* w = new QPushButton(q(b.caption), this);
        w->setObjectName(q(b.name));
        connect(w, &QPushButton::clicked, this, [this, &b] { run([&b] { b.click(); }); });
        grid->addWidget(w, row, column);
        bindings_.push_back({&b, w});
    };

    label(f.Label7, 0, 0);
    label(f.Label8, 0, 1);
    label(f.Label9, 0, 2);
    box(f.Text5, 1, 0);
    box(f.Text6, 1, 1);
    box(f.Text7, 1, 2);
    label(f.Label10, 2, 0, 3);
    box(f.vs, 3, 0);
    box(f.l_7, 3, 1);
    box(f.l_8, 3, 2);
    label(f.Label11, 4, 0, 3);
    label(f.Label12, 5, 0, 3);
    button(f.Command4, 6, 0);
    button(f.cmd9, 6, 2);
    label(f.stored_label, 7, 0, 3);

    f.on_show = [this] {
        refresh();
        if (!isVisible()) {
            adjustSize();
            // Opens in the middle of the screen.
            if (QScreen* screen = QGuiApplication::primaryScreen())
                move(screen->availableGeometry().center() - rect().center());
            show();
        }
        raise();
        activateWindow();
    };
    f.on_hide = [this] { hide(); };
    refresh();
}

EventFormWindow::~EventFormWindow() {
    form_.on_show = nullptr;
    form_.on_hide = nullptr;
}

QWidget* EventFormWindow::widget(const char* control_name) const {
    for (const Binding& b : bindings_)
        if (b.control->name == control_name) return b.widget;
    return nullptr;
}

void EventFormWindow::refresh() {
    setWindowTitle(q(form_.caption));
    for (const Binding& b : bindings_) {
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
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QStringLiteral("Vortanel"),
                             QStringLiteral("Команда не выполнена: ") + QString::fromStdString(e.what()));
    }
    if (form_.visible) refresh();
}

void EventFormWindow::closeEvent(QCloseEvent* event) {
    // Closed by the user: only hidden, the boxes keep their texts.
    form_.visible = false;
    event->accept();
}
