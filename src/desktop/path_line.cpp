#include "desktop/path_line.h"

#include <QFont>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QSizePolicy>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <numeric>
#include <vector>

#include "fitting/shortened_text.h"

namespace {

// Where a part stands in a text: its first character and how many.
struct Span {
    qsizetype at = 0, size = 0;
    bool holds(qsizetype i) const { return i >= at && i < at + size; }
};

constexpr QChar kWordJoiner(0x2060), kNoBreakSpace(0x00A0);

// `text` on lines of at most `width` pixels, parted by "\n": broken between
// words, and within a word only where it is wider than a line; never within
// one of the `whole` spans while it fits a line.
QString wrapped(const QString& text, const QFont& font, int width, const std::vector<Span>& whole = {}) {
    // For the layout alone, the characters of each span are tied by word
    // joiners and its blanks made no-break ones; `from` tells where each of
    // them stands in the text (-1: a joiner).
    QString laid;
    std::vector<qsizetype> from;
    laid.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto in = [i](const Span& s) { return s.holds(i); };
        const auto tied = [i](const Span& s) { return s.holds(i) && s.holds(i + 1); };
        const bool inside = std::any_of(whole.begin(), whole.end(), in);
        laid += inside && text[i] == QLatin1Char(' ') ? kNoBreakSpace : text[i];
        from.push_back(i);
        if (!text[i].isHighSurrogate() && std::any_of(whole.begin(), whole.end(), tied)) {
            laid += kWordJoiner;
            from.push_back(-1);
        }
    }
    QTextLayout layout(laid, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        qsizetype first = -1, last = -1;
        for (qsizetype at = line.textStart(); at < line.textStart() + line.textLength(); ++at) {
            if (from[static_cast<std::size_t>(at)] < 0) continue;
            if (first < 0) first = from[static_cast<std::size_t>(at)];
            last = from[static_cast<std::size_t>(at)];
        }
        QString part = first < 0 ? QString() : text.mid(first, last - first + 1);
        while (part.endsWith(QLatin1Char(' '))) part.chop(1);
        lines << part;
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

// `path` shortened in its middle to `room` pixels where that keeps enough of
// it to tell it; else whole: the words then make room for more of it.
QString shortened_path(const QString& path, const QFontMetrics& metrics, int room) {
    const ShortenedText shortened = shortened_in_middle(path, metrics, room);
    return shortened.fits ? shortened.text : path;
}

}  // namespace

FittedLine fitted_line(const QString& line, const QString& path, const QFont& font, int width) {
    return fitted_line(line, path.isEmpty() ? QStringList() : QStringList(path), font, width);
}

FittedLine fitted_line(const QString& line, const QStringList& parts, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    // No room known yet: the line as it is.
    if (width <= 0 || metrics.horizontalAdvance(line) <= width) return {line, false};
    // The parts found, and the words before, between and after them.
    QStringList found, words;
    qsizetype from = 0;
    for (const QString& part : parts) {
        const qsizetype at = part.isEmpty() ? -1 : line.indexOf(part, from);
        if (at < 0) continue;
        words << line.mid(from, at - from);
        found << part;
        from = at + part.size();
    }
    if (found.isEmpty()) return {wrapped(line, font, width), false};
    words << line.mid(from);
    const auto joined = [&words](const QStringList& shown) {
        QString out = words.front();
        for (qsizetype i = 0; i < shown.size(); ++i) out += shown[i] + words[i + 1];
        return out;
    };
    const auto advance = [&metrics](const QString& s) { return metrics.horizontalAdvance(s); };

    // On one line: the narrowest parts first, each taking what it needs of its
    // share of the room and leaving the rest to the wider ones.
    int room = width;
    for (const QString& w : words) room -= advance(w);
    std::vector<qsizetype> narrowest(found.size());
    std::iota(narrowest.begin(), narrowest.end(), 0);
    std::stable_sort(narrowest.begin(), narrowest.end(),
                     [&](qsizetype a, qsizetype b) { return advance(found[a]) < advance(found[b]); });
    QStringList on_one_line = found;
    bool shortened = false, told = true;
    for (std::size_t k = 0; k < narrowest.size() && told; ++k) {
        const qsizetype i = narrowest[k];
        const int share = room / static_cast<int>(narrowest.size() - k);
        if (advance(found[i]) > share) {
            on_one_line[i] = shortened_path(found[i], metrics, share);
            told = on_one_line[i] != found[i];
            shortened = true;
        }
        room -= advance(on_one_line[i]);
    }
    if (told && shortened) return {joined(on_one_line), true};

    // The words take the lines they need; each part, with what is joined to it
    // (the quotes around it, a full stop), at most one line, and whole on it.
    QStringList in_a_line = found;
    bool any = false;
    for (qsizetype i = 0; i < found.size(); ++i) {
        const QString &before = words[i], &after = words[i + 1];
        const qsizetype word_start = before.lastIndexOf(QLatin1Char(' ')) + 1;
        qsizetype word_end = after.indexOf(QLatin1Char(' '));
        if (word_end < 0) word_end = after.size();
        in_a_line[i] = shortened_path(found[i], metrics, width - advance(before.mid(word_start)) - advance(after.left(word_end)));
        any = any || in_a_line[i] != found[i];
    }
    QString text = words.front();
    std::vector<Span> spans;
    for (qsizetype i = 0; i < in_a_line.size(); ++i) {
        spans.push_back({text.size(), in_a_line[i].size()});
        text += in_a_line[i] + words[i + 1];
    }
    return {wrapped(text, font, width, spans), any};
}

PathLine::PathLine(QWidget* parent) : QLabel(parent) {
    // The layout gives it the window's width, whatever the line would ask for;
    // it never holds the window wider than that. Its height is that of the
    // lines it shows.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A file's name is never read as markup.
    setTextFormat(Qt::PlainText);
}

void PathLine::set_line(const QString& line, const QString& path) {
    line_ = line;
    path_ = path;
    fit();
}

void PathLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void PathLine::fit() {
    // Until a layout or the window gives the label its width, it has none of
    // its own to fit (a child is made 100 wide): broken to that, its lines
    // would ask the window for a height it never needs.
    const int width = testAttribute(Qt::WA_Resized) ? contentsRect().width() : 0;
    const FittedLine fitted = fitted_line(line_, path_, font(), width);
    if (fitted.text != text()) setText(fitted.text);
    setToolTip(fitted.shortened ? line_ : QString());
}
