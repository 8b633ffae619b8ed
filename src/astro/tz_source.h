// The Zone lines of the time-zone database's source text (tzdata.zi, from which
// the system's binary zone files are compiled). Only they state each period's
// standard offset (STDOFF) apart from the saving of its rule: the binary files
// state the clock, and mark as summer time what Ireland and Morocco keep as a
// negative saving. The time-zone database (astro/tz_database.h) reads the
// system's file once.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Why a source text could not be read: the file, and the error number of the
// failure (0 where the file was read but describes no zone). Where the file was
// read but one zone's lines were not, also that zone and why (the line and
// what on it could not be read).
struct TzSourceFailure {
    std::string file;
    int error_number = 0;
    std::string zone;
    std::string why;
};

// One Zone line: its standard offset until its end.
struct TzZoneLine {
    std::chrono::seconds standard{0};  // east of Greenwich
    // The local time the line ends, in seconds from 1970-01-01 00:00 of the
    // calendar, read on the clock the line ends in ('w'), in its standard time
    // ('s') or in universal time ('u'); none for a zone's last line.
    std::optional<std::chrono::seconds> until;
    char until_clock = 'w';
    // The year its end names, as written (a line ending at 24 h of 31
    // December names that year); 0 for a zone's last line.
    long long until_year = 0;
    // The number of its line in the source, for the reason it is refused.
    std::size_t number = 0;
    // The local time the line began: the end of the line before it, as that
    // line states it; none for a zone's first line.
    std::optional<std::chrono::seconds> since;
    // The RULES field: "-" for none, a saving ("1", "0:30"), or the name of a
    // rule set.
    std::string rules;
    // Whether the line's rule has negative savings anywhere.
    bool negative_rule = false;
    // The savings of the line's rule that zic counts as standard time (a SAVE
    // with the suffix "s", never also written without it): the clock they give
    // is the standard offset.
    std::vector<std::chrono::seconds> standard_savings;
};

// Which zones are refused, when, and when that is written to the failure log;
// every part of the program takes these rules from here.
//
// - What: each form is decided as zic decides it. A zone with a line zic
//   refuses (31 April, a RULES name no Rule line has, a Rule line it cannot
//   read, two rules of its set at one instant, a zone given twice) is refused
//   whole, with the line and why ("строка 12: ..."); so is one with a form zic
//   takes that this reading cannot act on (a line that never ends, an end
//   beyond the year 32767 either way). A link whose line zic refuses refuses
//   the name it gives, not its zone. A line zic refuses that belongs to no
//   zone (a line of no kind, a continuation with no zone before it, a Rule
//   line no zone names) is told in `refused_outside_zones`: no line zic
//   refuses passes without a word.
// - When: as the file is read (`refused`), but for two rules at one instant,
//   which zic finds only as it writes the zone's file: they are looked for at
//   the zone's first look-up (`lines_of`, `refusal_of`, `failure_of`), and the
//   verdict is kept. Zones no look-up names are never checked for them.
// - Whose: the zic followed is the system's (Debian 12's, of the GNU C
//   Library 2.36), writing files with the 32-bit data of its default
//   "-b fat", as the system's zone files are written; where its modes differ,
//   its checks are those of that mode. Two rules at one instant are looked
//   for in the years zic works a zone's moments out in: from 1900, or the
//   zone's first named year where that is earlier, to the line's end; for the
//   last line to 2038 or the zone's last named year, later moments counting
//   only before 2^31 seconds; and where the last line's rules cannot be
//   written as a TZ string (`closes_with_tz_string`), 402 years further
//   either way, every moment counting.
// - Logged: the zones refused as the file is read, and the first line
//   outside the zones it could not read, once, when the file is read
//   (`log_refused_zones`); a zone refused at its first look-up, or one the
//   file does not describe, at the first ask for why (the time-zone
//   database's `tz_database_source_failure`), once.

// What is left to check of each zone at its first look-up (astro/tz_source.cpp).
struct TzZoneChecks;

struct TzSource {
    std::string file;                        // the path read
    std::optional<TzSourceFailure> failure;  // nothing where it was read
    // The lines of each zone as read, in order; the last without an end. A
    // zone among them may still be refused at its first look-up (above).
    std::unordered_map<std::string, std::vector<TzZoneLine>> zones;
    // A link's name: the zone it names, through links to links; a chain ends
    // at a name refused.
    std::unordered_map<std::string, std::string> links;
    // The names refused as the file was read, and why: zones left out of
    // `zones`, and links whose line could not be read. No standard offset is
    // known for them. A name refused stays refused, whatever a link of that
    // name says.
    std::unordered_map<std::string, std::string> refused;
    // Why the first line that belongs to no zone could not be read ("строка
    // 3: ..."); empty where every such line was read. Such a line may be a
    // zone's own whose keyword is mistyped: the zone is then not described at
    // all.
    std::string refused_outside_zones;
    // The checks left for each zone's first look-up, and their verdicts; null
    // where nothing is left to check.
    std::shared_ptr<TzZoneChecks> checks;

    // The zone a name names: the name itself where it is a zone's or is
    // refused, else the zone (or the refused name) its link names at the end
    // of the chain; the name itself where the source knows it not.
    std::string zone_named(const std::string& name) const;
    // The lines of a zone, or of the zone a link names; null for a name not
    // described or refused. Safe to call from several threads.
    const std::vector<TzZoneLine>* lines_of(const std::string& zone) const;
    // Why a zone (or the zone a link names) was refused, as the file was read
    // or at its first look-up; null where it was not. Safe to call from
    // several threads.
    const std::string* refusal_of(const std::string& zone) const;
    // Why the source gives no lines for a zone (or the zone a link names): the
    // file could not be read, the zone was refused, or it is not described
    // (then why the first line outside every zone could not be read, where
    // one could not: a Zone line with a mistyped keyword hides its zone so);
    // nothing where its lines were read.
    std::optional<TzSourceFailure> failure_of(const std::string& zone) const;
    // Whether zic writes the rule after the last switch of a zone (or of the
    // zone a link names) as a TZ string, the footer of its compiled file, by
    // its last line and that line's rule set: not where two of the set's
    // rules through "max" are of one kind, where a daylight saving one is the
    // only one, for a saving of the line's own that is daylight saving time,
    // or for an offset or a time of day, as the string counts them, of 168
    // hours or more. Nothing for a name not described.
    std::optional<bool> closes_with_tz_string(const std::string& zone) const;

private:
    const std::string* refusal_of_zone(const std::string& zone) const;
};

// Reads a source text in zic's input form (man 8 zic): fields apart by white
// space, an unquoted "#" starting a comment anywhere, double quotes keeping
// white space and "#" within a field; Zone lines with their continuation
// lines, Rule lines (for their savings) and Link lines, a link to a link
// included; words shortened as zic allows ("Z", "Au", "lastSu", "LASTSUN").
// What it refuses, and when: above.
TzSource read_tz_source(const std::filesystem::path& file);

// Writes each zone refused as a source was read to the failure log, with the
// reason, and once the line outside the zones that could not be read.
void log_refused_zones(const TzSource& source);

// Writes to the failure log that the lines of a zone in a source file could
// not be read, and why.
void log_unread_zone(const std::string& file, const std::string& zone, const std::string& why);

// A local date as the lines state their ends and beginnings: seconds from
// 1970-01-01 00:00 of the calendar.
std::chrono::seconds tz_source_local(int year, unsigned month, unsigned day);
