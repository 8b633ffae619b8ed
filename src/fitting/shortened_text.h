// The one rule by which both programs shorten a name or a path too long for
// its room, in their windows' lines (desktop/path_line.h) and in the viewer's
// pictures (drawing/display.h): in its middle, an ellipsis in place of what is
// left out, its start and its end kept.
#pragma once

#include <QString>

class QFontMetrics;

// Fewer characters than this, the ellipsis among them, no longer tell which
// name or file a shortened text is.
inline constexpr qsizetype kShortenedKept = 16;

struct ShortenedText {
    QString text;
    bool fits = true;  // whether the text fits the room
};

// `part` as it fits `room` pixels of `metrics`: whole where it fits; else
// shortened in its middle to the room where that keeps at least
// kShortenedKept characters of it. Where the room holds fewer, it is
// shortened to so many (a part no longer than that stays whole), wider than
// the room, and does not fit: a window's line then gives the words more
// lines, a picture's line of one line runs on.
ShortenedText shortened_in_middle(const QString& part, const QFontMetrics& metrics, int room);
