// The Zone lines of the time-zone database's source text (tzdata.zi, from which
// the system's binary zone files are compiled). Only they state each period's
// standard offset (STDOFF) apart from the saving of its rule: the binary files
// state the clock, and mark as summer time what Ireland and Morocco keep as a
// negative saving. The time-zone database (astro/tz_database.h) reads the
// system's file once.
#pragma once

#include <chrono>
#include <filesystem>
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

struct TzSource {
    std::string file;                        // the path read
    std::optional<TzSourceFailure> failure;  // nothing where it was read
    // The lines of each zone, in order; the last without an end.
    std::unordered_map<std::string, std::vector<TzZoneLine>> zones;
    // A link's name: the zone it names, through links to links.
    std::unordered_map<std::string, std::string> links;
    // The zones whose lines could not all be read, and why ("строка 12: ..."):
    // they are left out of `zones`, and no standard offset is known for them.
    std::unordered_map<std::string, std::string> refused;
    // Why the first line that belongs to no zone could not be read ("строка
    // 3: ..."): a line of no kind, a continuation with no zone before it, a
    // Rule line no zone names; empty where every such line was read. Such a
    // line may be a zone's own whose keyword is mistyped: the zone is then not
    // described at all.
    std::string refused_outside_zones;

    // The lines of a zone, or of the zone a link names; null for a name not
    // described or refused.
    const std::vector<TzZoneLine>* lines_of(const std::string& zone) const;
    // Why a zone (or the zone a link names) was refused; null where it was not.
    const std::string* refusal_of(const std::string& zone) const;
    // Why the source gives no lines for a zone (or the zone a link names): the
    // file could not be read, the zone was refused, or it is not described
    // (then why the first line outside every zone could not be read, where
    // one could not: a Zone line with a mistyped keyword hides its zone so);
    // nothing where its lines were read.
    std::optional<TzSourceFailure> failure_of(const std::string& zone) const;
};

// Reads a source text in zic's input form (man 8 zic): fields apart by white
// space, an unquoted "#" starting a comment anywhere, double quotes keeping
// white space and "#" within a field; Zone lines with their continuation
// lines, Rule lines (for their savings) and Link lines, a link to a link
// included; words shortened as zic allows ("Z", "Au", "lastSu", "LASTSUN").
// Each form is decided as zic decides it: a zone with a line zic refuses (31
// April, a RULES name no Rule line has, a Rule line it cannot read, two rules
// of its set at one instant, a zone given twice) is refused whole, with the
// reason; so is one with a form zic takes that this reading cannot act on (a
// line that never ends). A line zic refuses that belongs to no zone is told
// in `refused_outside_zones`: no line zic refuses passes without a word.
TzSource read_tz_source(const std::filesystem::path& file);

// Writes each refused zone of a source to the failure log, with the reason,
// and once the line outside the zones that could not be read.
void log_refused_zones(const TzSource& source);

// Writes to the failure log that the lines of a zone in a source file could
// not be read, and why.
void log_unread_zone(const std::string& file, const std::string& zone, const std::string& why);

// A local date as the lines state their ends and beginnings: seconds from
// 1970-01-01 00:00 of the calendar.
std::chrono::seconds tz_source_local(int year, unsigned month, unsigned day);
