#include "ui/main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTabWidget>

#include <algorithm>

#include "core/session.h"
#include "desktop/box_text.h"
#include "desktop/message_box.h"
#include "ui/command_failure.h"

namespace {

int px(int twips) { return (twips + twips_per_pixel / 2) / twips_per_pixel; }

QRect rect_of(const Geometry& g) { return QRect(px(g.left), px(g.top), px(g.width), px(g.height)); }

QString q(const std::string& s) { return QString::fromStdString(s); }

// The model keeps the Windows line ends of the boxes; the widgets use "\n".
QString shown_text(const std::string& s) {
    QString t = q(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}
// What a box takes of a text, a line end or a control character, is the
// model's rule (TextBox::type).
std::string model_text(const QString& t, bool multiline) {
    if (!multiline) return t.toStdString();
    QString m = t;
    m.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return m.toStdString();
}

// "MS Sans Serif" and its kin are not on Linux: the nearest sans font at the size
// the window was laid out for (points at 96 dots per inch, as the twips assume).
QFont font_of(const Font& f) {
    QFont font;
    // Narrow faces first: the captions were measured for a narrow font.
    font.setFamilies({q(f.family), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(f.size * 96.0 / 72.0 + 0.5)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

// Where the font here is wider than the one the window was measured for, a
// caption or a table is drawn a little smaller: from `font` one pixel at a time,
// down to four fifths of `base`, until `fits` holds (the smallest when it never
// does).
template <typename Fits>
QFont shrink_until(QFont font, const QFont& base, Fits fits) {
    const int smallest = std::max(1, base.pixelSize() * 4 / 5);
    while (!fits(font) && font.pixelSize() > smallest) font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// A caption wider than its control is drawn a little smaller, down to four fifths.
void fit_caption(QWidget* w, const QFont& base) {
    w->setFont(shrink_until(base, base, [w](const QFont& f) {
        w->setFont(f);
        return w->sizeHint().width() <= w->width();
    }));
}

// The blank pixels at the left of a panel's text.
constexpr int kPanelMargin = 2;

// The widest of the rows as drawn: blanks at a row's end only pad it.
int widest_row(const QStringList& rows, const QFont& font) {
    const QFontMetrics m(font);
    int widest = 0;
    for (QString row : rows) {
        while (!row.isEmpty() && row.back().isSpace()) row.chop(1);
        widest = std::max(widest, m.horizontalAdvance(row));
    }
    return widest;
}

// The base font, drawn smaller down to four fifths until the widest row fits
// the room (the smallest when none does).
QFont font_for_rows(const QStringList& rows, const QFont& base, int room) {
    return shrink_until(base, base, [&rows, room](const QFont& f) { return widest_row(rows, f) <= room; });
}

// A caption of several lines (a result list) whose lines are wider or taller here
// than where the window was measured is drawn a little smaller, down to four
// fifths: each row of the list stays on its line, and its last lines reach no
// further than the control's bottom. Lines of running text too long for the
// width even so are wrapped at the width instead. What still does not fit the
// height scrolls (the label's panel), beside a scroll bar that takes its width.
void fit_lines(QLabel* label, const QFont& base, int width, int height) {
    const QMargins margins = label->contentsMargins();
    const int sides = margins.left() + margins.right(), room = width - sides;
    const QStringList rows = label->text().split(QLatin1Char('\n'));
    auto fit = [&](int space) {
        const QFont font = font_for_rows(rows, base, space);
        const bool rows_fit = widest_row(rows, font) <= space;
        label->setWordWrap(!rows_fit);
        label->setFont(rows_fit ? font : base);
        auto needed = [label, space, sides] {
            return label->wordWrap() ? label->heightForWidth(space + sides) : label->sizeHint().height();
        };
        label->setFont(shrink_until(label->font(), base, [&](const QFont& f) {
            label->setFont(f);
            return needed() <= height;
        }));
        return needed() <= height;
    };
    if (!fit(room)) fit(room - label->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// The widget that takes a control's place on the canvas: the scroll area of a
// panel, or the control's own widget.
QWidget* placed(QWidget* w) {
    QWidget* parent = w->parentWidget();
    QWidget* area = parent ? parent->parentWidget() : nullptr;
    auto* scroll = qobject_cast<QScrollArea*>(area);
    return scroll && scroll->widget() == w ? scroll : w;
}

// A table of rows (a locked box) whose widest row is wider than the box here,
// where the font is wider than the one the window was measured for, is drawn a
// little smaller, down to four fifths; what is still too wide scrolls sideways.
void fit_rows(QPlainTextEdit* e, const QFont& base) {
    // The room of a row: the box less its frame, a vertical scroll bar and the
    // margins of the text.
    const int room = e->contentsRect().width() - e->style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                     2 * static_cast<int>(e->document()->documentMargin());
    e->setFont(font_for_rows(e->toPlainText().split(QLatin1Char('\n')), base, room));
}

}  // namespace

MainWindow::MainWindow(Session& s, std::map<std::string, WidgetFactory> custom_widgets, QWidget* parent)
    : QMainWindow(parent), s_(s), custom_(std::move(custom_widgets)) {
    Formmain& f = s_.form;
    setWindowTitle(q(f.caption));

    // The canvas covers the client area and every control, even those placed
    // beyond it, so that nothing is cut off; it scrolls on a smaller screen.
    std::vector<Control*> controls = f.all();
    QRect extent = rect_of(f.geometry).translated(-px(f.geometry.left), -px(f.geometry.top));
    for (Control* c : controls) extent = extent.united(rect_of(c->geometry));
    canvas_ = new QWidget;
    canvas_->setObjectName(QStringLiteral("Formmain"));
    canvas_->setFixedSize(extent.right() + 1, extent.bottom() + 1);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidget(canvas_);
    setCentralWidget(scroll_);

    for (Control* c : controls) {
        QWidget* w = make_widget(*c, canvas_);
        if (!w) continue;
        w->setObjectName(q(c->name));
        placed(w)->setGeometry(rect_of(c->geometry));
        w->setFont(font_of(c->font));
        bindings_.push_back({c, w});
        by_name_[c->name] = w;
    }

    // The tab pages stay empty: their controls sit on the canvas above the tab
    // control, at their own places.
    if (tabs_) tabs_->lower();
    // The box of the triplicity rulers lies over the lower left of the tab area
    // whatever tab is in front.
    if (QWidget* w = widget("Text82")) w->raise();

    // Tab order: the order in which the model places its controls.
    QWidget* previous = nullptr;
    for (const Binding& b : bindings_) {
        if (b.widget->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, b.widget);
        previous = b.widget;
    }

    f.refresh_view = [this] { refresh(); };
    refresh();

    // Client area at its place; larger when the controls reach further, smaller
    // when the screen is.
    QSize want(canvas_->width() + 2, canvas_->height() + 2);
    if (QScreen* screen = QApplication::primaryScreen()) want = want.boundedTo(screen->availableSize());
    resize(want);
    move(px(f.geometry.left), px(f.geometry.top));

    if (f.on_load) run(f.on_load);
}

MainWindow::~MainWindow() {
    s_.form.refresh_view = nullptr;
}

QWidget* MainWindow::widget(const std::string& control_name) const {
    auto it = by_name_.find(control_name);
    return it == by_name_.end() ? nullptr : it->second;
}

QWidget* MainWindow::make_widget(Control& c, QWidget* canvas) {
    switch (c.kind) {
        case ControlKind::Tab: {
            auto& t = static_cast<TabControl&>(c);
            tabs_ = new QTabWidget(canvas);
            for (const std::string& caption : t.captions) tabs_->addTab(new QWidget, q(caption));
            // All seven tabs in one row, as narrow as their captions allow.
            tabs_->setUsesScrollButtons(false);
            tabs_->setElideMode(Qt::ElideRight);
            tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 4px; }"));
            connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
                if (showing_) return;
                s_.form.SSTab1.select(index);
                refresh();
            });
            return tabs_;
        }
        case ControlKind::TextBox: {
            auto& b = static_cast<TextBox&>(c);
            QWidget* w = nullptr;
            if (b.multiline) {
                auto* e = new BoxTextEdit(canvas);
                // A text that does not fit can always be scrolled to: a box never
                // hides lines below its bottom.
                e->setVerticalScrollBarPolicy(b.vertical_scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
                if (b.locked) {
                    // A table the program writes, one row a line: its rows are not
                    // wrapped, and one too wide for the box scrolls sideways.
                    e->setLineWrapMode(QPlainTextEdit::NoWrap);
                    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                } else {
                    e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                }
                e->setReadOnly(b.locked);
                if (!b.border) e->setFrameShape(QFrame::NoFrame);
                w = e;
            } else {
                auto* e = new QLineEdit(canvas);
                if (b.max_length > 0) e->setMaxLength(b.max_length);
                e->setReadOnly(b.locked);
                e->setFrame(b.border);
                w = e;
            }
            if (b.back_color >= 0) {
                QPalette p = w->palette();
                p.setColor(QPalette::Base, QColor((b.back_color >> 16) & 0xFF, (b.back_color >> 8) & 0xFF,
                                                  b.back_color & 0xFF));
                p.setColor(QPalette::Text, Qt::black);
                w->setPalette(p);
            }
            bind_text_box(c, w);
            return w;
        }
        case ControlKind::Label: {
            auto* l = new QLabel;
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setWordWrap(c.geometry.height > 300);
            if (c.geometry.height <= 300 || static_cast<Label&>(c).autosize) {
                l->setParent(canvas);
                return l;
            }
            // A panel of lines (a result list, the directions): what does not fit
            // its place, even drawn a little smaller, scrolls.
            auto* area = new QScrollArea(canvas);
            area->setFrameShape(QFrame::NoFrame);
            area->setFocusPolicy(Qt::NoFocus);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            area->setWidgetResizable(true);
            area->setWidget(l);
            area->viewport()->setAutoFillBackground(false);
            l->setAutoFillBackground(false);
            // Clear of the edge of a control it touches (the square chart's frame).
            l->setContentsMargins(kPanelMargin, 0, 0, 0);
            return l;
        }
        case ControlKind::Option: {
            auto& o = static_cast<OptionButton&>(c);
            auto* r = new QRadioButton(canvas);
            // The model keeps the group's choice; the widget only reports the click.
            r->setAutoExclusive(false);
            connect(r, &QRadioButton::clicked, this, [this, &o] { run([this, &o] { s_.form.select_option(o); }); });
            return r;
        }
        case ControlKind::Check: {
            auto& k = static_cast<CheckBox&>(c);
            auto* box = new QCheckBox(canvas);
            connect(box, &QCheckBox::clicked, this, [this, &k](bool on) {
                k.value = on ? 1 : 0;
                refresh();
            });
            return box;
        }
        case ControlKind::Button: {
            auto& b = static_cast<CommandButton&>(c);
            auto* p = new QPushButton(canvas);
            // Whatever command is set at click time runs; an unset one does nothing.
            connect(p, &QPushButton::clicked, this, [this, &b] { run([&b] { b.click(); }); });
            return p;
        }
        case ControlKind::Frame:
            return new QGroupBox(canvas);
        case ControlKind::List: {
            auto& l = static_cast<ListBox&>(c);
            auto* w = new QListWidget(canvas);
            connect(w, &QListWidget::itemClicked, this, [this, &l, w](QListWidgetItem* item) {
                l.list_index = w->row(item);
                run([&l] {
                    const std::function<void()> handler = l.on_click;
                    if (handler) handler();
                });
            });
            return w;
        }
        case ControlKind::Custom: {
            auto it = custom_.find(c.name);
            QWidget* w = it != custom_.end() && it->second ? it->second(canvas) : nullptr;
            if (!w) {
                auto* blank = new QFrame(canvas);
                blank->setFrameShape(QFrame::Box);
                w = blank;
            }
            return w;
        }
    }
    return nullptr;
}

void MainWindow::bind_text_box(Control& c, QWidget* w) {
    auto& b = static_cast<TextBox&>(c);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // textEdited: typing only, not the texts that refresh() puts in.
        connect(e, &QLineEdit::textEdited, this, [this, &b](const QString& t) {
            run([&b, t] { b.type(model_text(t, false)); });
        });
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        connect(e, &QPlainTextEdit::textChanged, this, [this, &b, e] {
            if (showing_) return;
            const std::string typed = model_text(e->toPlainText(), true);
            shown_multiline_[&b] = typed;
            run([&b, typed] { b.type(typed); });
        });
    }
}

void MainWindow::run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        show_message(this, QMessageBox::Warning, QStringLiteral("Vortanel"),
                     QString::fromStdString(command_failure_message(std::current_exception())));
    }
    refresh();
}

void MainWindow::refresh() {
    if (showing_) return;
    showing_ = true;
    if (tabs_ && tabs_->currentIndex() != s_.form.SSTab1.current) tabs_->setCurrentIndex(s_.form.SSTab1.current);
    for (const Binding& b : bindings_) show_one(b);
    showing_ = false;
}

// A box the user may not type into (the place name, the results the program
// fills in) is read-only and takes no focus, but stays enabled: a disabled box
// would grey its text out to near invisibility and never show its tool tip,
// while these boxes are there to be read. Its grey back tells it from a box to
// type into.
void MainWindow::show_box_enabled(const TextBox& box, QWidget* w) {
    const bool read_only = box.locked || !box.enabled;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setReadOnly(read_only);
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        e->setReadOnly(read_only);
    }
    w->setFocusPolicy(box.enabled ? Qt::StrongFocus : Qt::NoFocus);
    if (box.back_color < 0) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, box.enabled ? QApplication::palette().color(QPalette::Base)
                                               : QApplication::palette().color(QPalette::Window));
        w->setPalette(p);
    }
}

void MainWindow::show_one(const Binding& b) {
    Control& c = *b.control;
    QWidget* w = b.widget;
    const bool on_page = c.tab < 0 || c.tab == s_.form.SSTab1.current;
    placed(w)->setVisible(c.visible && on_page);
    if (c.kind == ControlKind::TextBox)
        show_box_enabled(static_cast<const TextBox&>(c), w);
    else
        w->setEnabled(c.enabled);
    const QString tip = shown_text(c.tool_tip);
    if (w->toolTip() != tip) w->setToolTip(tip);

    switch (c.kind) {
        case ControlKind::Tab:
            break;
        case ControlKind::TextBox: {
            const auto& box = static_cast<const TextBox&>(c);
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                const QString t = shown_text(box.text);
                if (e->text() != t) {
                    e->setText(t);
                    // A text the program wrote is read from its start (a list of
                    // names longer than the box, say); the box being typed in keeps
                    // its cursor.
                    if (!e->hasFocus()) e->setCursorPosition(0);
                }
            } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
                auto shown = shown_multiline_.find(&c);
                if (shown == shown_multiline_.end() || shown->second != box.text) {
                    e->setPlainText(shown_text(box.text));
                    shown_multiline_[&c] = box.text;
                    if (box.locked) fit_rows(e, font_of(c.font));
                }
            }
            break;
        }
        case ControlKind::Label: {
            const auto& l = static_cast<const Label&>(c);
            auto* label = static_cast<QLabel*>(w);
            const QString t = shown_text(l.caption);
            if (label->text() != t) {
                label->setText(t);
                const bool panel = placed(label) != label;
                if (panel && !t.contains(QLatin1Char('\n'))) {
                    // Running text in a panel wraps at its width.
                    label->setWordWrap(true);
                    label->setFont(font_of(l.font));
                } else if (!label->wordWrap() && !l.autosize && !t.contains(QLatin1Char('\n'))) {
                    // A one-line caption is never cut: when the font here is wider than
                    // the one it was measured for, it is drawn a little smaller, and
                    // what still does not fit grows to the right.
                    label->resize(px(l.geometry.width), px(l.geometry.height));
                    fit_caption(label, font_of(l.font));
                    label->resize(std::max(label->sizeHint().width(), px(l.geometry.width)), px(l.geometry.height));
                }
                if (!l.autosize && t.contains(QLatin1Char('\n')))
                    fit_lines(label, font_of(l.font), px(l.geometry.width), px(l.geometry.height));
                if (l.autosize) {
                    // Grows with its lines, never below its own place.
                    const QSize hint = label->sizeHint();
                    label->resize(std::max(hint.width(), px(l.geometry.width)), std::max(hint.height(), px(l.geometry.height)));
                }
            }
            break;
        }
        case ControlKind::Option: {
            const auto& o = static_cast<const OptionButton&>(c);
            auto* r = static_cast<QRadioButton*>(w);
            if (r->text() != q(o.caption)) {
                r->setText(q(o.caption));
                fit_caption(r, font_of(o.font));
            }
            r->setChecked(o.value);
            break;
        }
        case ControlKind::Check: {
            const auto& k = static_cast<const CheckBox&>(c);
            auto* box = static_cast<QCheckBox*>(w);
            if (box->text() != q(k.caption)) box->setText(q(k.caption));
            box->setChecked(k.value != 0);
            break;
        }
        case ControlKind::Button: {
            auto* p = static_cast<QPushButton*>(w);
            const QString t = q(static_cast<const CommandButton&>(c).caption);
            if (p->text() != t) {
                p->setText(t);
                fit_caption(p, font_of(c.font));
            }
            break;
        }
        case ControlKind::Frame: {
            auto* g = static_cast<QGroupBox*>(w);
            const QString t = q(static_cast<const Frame&>(c).caption);
            if (g->title() != t) g->setTitle(t);
            break;
        }
        case ControlKind::List: {
            const auto& l = static_cast<const ListBox&>(c);
            auto* lw = static_cast<QListWidget*>(w);
            bool same = lw->count() == static_cast<int>(l.items.size());
            for (int i = 0; same && i < lw->count(); ++i) same = lw->item(i)->text() == q(l.items[i]);
            if (!same) {
                lw->clear();
                for (const std::string& item : l.items) lw->addItem(q(item));
            }
            if (lw->currentRow() != l.list_index) lw->setCurrentRow(l.list_index);
            break;
        }
        case ControlKind::Custom:
            w->update();
            break;
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program: its other windows close first,
    // and one that stays (an editor whose added row the user chose to keep)
    // keeps the main window too, so that the program never runs on unseen.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !w->close()) {
            event->ignore();
            return;
        }
    QMainWindow::closeEvent(event);
}
