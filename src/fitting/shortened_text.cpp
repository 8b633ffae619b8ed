#include "fitting/shortened_text.h"

#include <QFontMetrics>

#include <algorithm>

ShortenedText shortened_in_middle(const QString& part, const QFontMetrics& metrics, int room) {
    const QString elided = metrics.elidedText(part, Qt::ElideMiddle, std::max(room, 0));
    if (elided.size() >= std::min(kShortenedKept, part.size())) return {elided, true};
    if (part.size() <= kShortenedKept) return {part, false};
    // As many characters kept of its start as of its end, the one left over
    // at the start; a character outside the BMP is kept or left out whole.
    qsizetype head = kShortenedKept / 2, tail = kShortenedKept - 1 - head;
    if (part[head - 1].isHighSurrogate()) ++head;
    if (part[part.size() - tail].isLowSurrogate()) ++tail;
    return {part.left(head) + QChar(0x2026) + part.right(tail), false};
}
