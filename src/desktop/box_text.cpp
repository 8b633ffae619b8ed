#include "desktop/box_text.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include "common/text.h"

namespace {

// Leaves out of a one-line box's text what the rule leaves out; the cursor
// stays after what it stood after. Every text is acceptable: the rule only
// takes away, and puts a blank between words where it takes a run away.
class BoxTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        const QString kept = box_text(input);
        if (kept == input) return Acceptable;
        qsizetype at = box_text(input.left(pos)).size();
        // The run of control characters just before the cursor, which the text
        // before it alone leaves out, may stand in the whole text as a blank
        // between words: the cursor goes after it. (A blank that follows the
        // run in the text is the user's, and the cursor stays before it.)
        if (at < kept.size() && kept[at] == QLatin1Char(' ') && pos > 0 && box_text(input.mid(pos - 1, 1)).isEmpty() &&
            !box_text(input.mid(pos)).startsWith(QLatin1Char(' ')))
            ++at;
        pos = static_cast<int>(at);
        input = kept;
        return Acceptable;
    }
};

// Puts each one-line box under the rule as it is polished, before it is first
// shown and before the user can reach it.
class BoxTextRule : public QObject {
public:
    explicit BoxTextRule(QObject* parent) : QObject(parent), validator_(this) { setObjectName(kName); }
    static constexpr const char* kName = "box_text_rule";

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish)
            if (auto* box = qobject_cast<QLineEdit*>(watched)) take(box);
        return false;
    }

private:
    void take(QLineEdit* box) {
        if (!box->validator()) box->setValidator(&validator_);
        // setText is never validated: a text the program sets is put under
        // the rule as it comes, and the one set before now at once.
        connect(box, &QLineEdit::textChanged, this, &BoxTextRule::text_changed, Qt::UniqueConnection);
        keep_rule(box);
    }
    void text_changed() {
        if (auto* box = qobject_cast<QLineEdit*>(sender())) keep_rule(box);
    }
    static void keep_rule(QLineEdit* box) {
        const QString kept = box_text(box->text());
        if (kept != box->text()) box->setText(kept);
    }

    BoxTextValidator validator_;
};

// The document's own marks for a paragraph's end (U+2029) and a line break
// within one (U+2028), which the rule reads as the line ends they are.
constexpr QChar kParagraphEnd(0x2029), kLineBreak(0x2028);

}  // namespace

QString box_text(const QString& text, bool multiline) {
    return QString::fromStdString(text::box_text(text.toStdString(), multiline));
}

void install_box_text_rule(QApplication& app) {
    if (app.findChild<QObject*>(QString::fromLatin1(BoxTextRule::kName), Qt::FindDirectChildrenOnly)) return;
    app.installEventFilter(new BoxTextRule(&app));
}

BoxTextEdit::BoxTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    // Connected first, so that whoever else hears of a change reads the text
    // the rule left.
    connect(this, &QPlainTextEdit::textChanged, this, &BoxTextEdit::keep_rule);
}

void BoxTextEdit::keep_rule() {
    // The document's characters, a line end one character as in the document,
    // so that a place in the text is a place in the document.
    QString shown = document()->toRawText();
    shown.replace(kParagraphEnd, QLatin1Char('\n')).replace(kLineBreak, QLatin1Char('\r'));
    const QString kept = box_text(shown, true);
    if (kept == shown) return;
    // Only what differs is written again: the rule changes no character it
    // keeps, so the line ends and blanks around stay the document's own.
    qsizetype head = 0, tail = 0;
    while (head < kept.size() && shown[head] == kept[head]) ++head;
    while (tail < kept.size() - head && shown[shown.size() - 1 - tail] == kept[kept.size() - 1 - tail]) ++tail;
    QString put = kept.mid(head, kept.size() - head - tail);
    put.replace(QLatin1Char('\n'), kParagraphEnd).replace(QLatin1Char('\r'), kLineBreak);
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(head));
    cursor.setPosition(static_cast<int>(shown.size() - tail), QTextCursor::KeepAnchor);
    // One step with the change for undo, which then takes both back at once;
    // and no second word of it to those who hear of changes.
    const QSignalBlocker quiet(this);
    cursor.joinPreviousEditBlock();
    cursor.insertText(put);
    cursor.endEditBlock();
}
