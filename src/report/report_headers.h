// The first lines of the personal report files: the name in the rectification
// log, the title block, birth data, weekday and the notes on the birth's clock
// and houses of "0.doc", the heading of each
// house chapter and the empty first line of the percentages chapter.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct Session;

// The two heading lines of the house chapters "1.doc" .. "12.doc" (index 1..12).
struct HouseHeading {
    std::string_view title;
    std::string_view life_areas;
};
extern const std::array<HouseHeading, 13> house_chapter_headings;

// The weekday of a date of the Gregorian calendar (also before 1582), 0 Sunday ..
// 6 Saturday; nothing for a date the calendar does not have.
std::optional<int> gregorian_weekday(double year, double month, double day);

// The planet whose profession significance a birth on that date raises by 0.2
// (Mars on a Tuesday, Mercury on a Wednesday, Jupiter on a Thursday); 0 for any
// other day and for a date without a weekday line.
int birth_weekday_planet(double year, double month, double day);

// The lines under the birth data of a report file: the birth's clock where the
// clocks skipped or doubled the birth time (NatalState::birth_clock_note), and
// the equal houses at a high latitude in the words of the report
// (NatalState::house_system_note, or radix_house_system_note).
void birth_data_notes(Session& s, std::string_view file, const std::string& houses_note);

// Writes the header lines, the notes under the birth data among them; a Tuesday, Wednesday or Thursday birth adds 0.2 to the
// profession significance of Mars, Mercury or Jupiter. A birth date that names no
// calendar day (or a year below 1) gets no weekday line.
void natal_report_headers(Session& s);
