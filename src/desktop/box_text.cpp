#include "desktop/box_text.h"

#include <QApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QValidator>

#include "common/text.h"

namespace {

// Leaves out of a one-line box's text what the rule leaves out; the cursor
// stays after what it stood after. Every text is acceptable: the rule only
// takes away.
class BoxTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        const QString kept = box_text(input);
        if (kept != input) {
            pos = static_cast<int>(box_text(input.left(pos)).size());
            input = kept;
        }
        return Acceptable;
    }
};

// Gives each one-line box the validator as it is polished, before it is first
// shown and before the user can reach it.
class BoxTextRule : public QObject {
public:
    explicit BoxTextRule(QObject* parent) : QObject(parent), validator_(this) { setObjectName(kName); }
    static constexpr const char* kName = "box_text_rule";

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish)
            if (auto* box = qobject_cast<QLineEdit*>(watched); box && !box->validator()) box->setValidator(&validator_);
        return false;
    }

private:
    BoxTextValidator validator_;
};

}  // namespace

QString box_text(const QString& text, bool multiline) {
    return QString::fromStdString(text::box_text(text.toStdString(), multiline));
}

void install_box_text_rule(QApplication& app) {
    if (app.findChild<QObject*>(QString::fromLatin1(BoxTextRule::kName), Qt::FindDirectChildrenOnly)) return;
    app.installEventFilter(new BoxTextRule(&app));
}

BoxTextEdit::BoxTextEdit(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

void BoxTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
    QMimeData kept;
    kept.setText(box_text(source->text(), true));
    QPlainTextEdit::insertFromMimeData(&kept);
}

void BoxTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString kept = box_text(event->commitString(), true);
    if (kept == event->commitString()) return QPlainTextEdit::inputMethodEvent(event);
    QInputMethodEvent without(event->preeditString(), event->attributes());
    without.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&without);
}
