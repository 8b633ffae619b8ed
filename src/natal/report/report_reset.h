// The personal report starts from empty files: the run's report files are
// removed before the headers are written, then the working date, the ayanamsa
// and the saved birth date are set for the sidereal and later stages.
#pragma once

#include <array>
#include <string_view>

struct Session;

// The report files of a personal horoscope, in the order in which they are
// removed ("13.doc" is no chapter of its own).
inline constexpr std::array<std::string_view, 19> personal_report_files = {
    "fo.txt", "statist_solar.txt", "statist.txt", "resultat.doc", "variant.doc", "0.doc", "1.doc",
    "2.doc", "3.doc", "4.doc", "5.doc", "6.doc", "7.doc", "8.doc",
    "9.doc", "10.doc", "11.doc", "12.doc", "14.doc"};

// The chapters of the personal report, in their order ("13.doc" is none).
inline constexpr std::array<std::string_view, 14> personal_chapter_files = {
    "0.doc", "1.doc", "2.doc", "3.doc", "4.doc", "5.doc", "6.doc", "7.doc", "8.doc", "9.doc", "10.doc", "11.doc",
    "12.doc", "14.doc"};

// Empties a report file by removing it; a file that does not exist is no error.
void reset_report_file(Session& s, std::string_view name);

// The ayanamsa of a year: (year - 300) * 50.3333 / 3600 degrees.
double ayanamsa_of_year(double year);

// Removes the personal report files, writes the headers (with the lines under
// the birth data: the birth's clock, the equal houses at a high latitude,
// note_replaced_house_system), sets the working date
// to the universal-time birth date of chart_state 51..53, the ayanamsa and the
// saved birth date.
void personal_report_reset(Session& s);
