#include "support/zdump_table.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace {

constexpr int kDay = 86400;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("zdump table: " + what); }

std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', from);
        fields.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos) return fields;
        from = tab + 1;
    }
}

int digits(const std::string& text, std::size_t from, std::size_t count, const std::string& line) {
    if (from + count > text.size()) fail("short number in: " + line);
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') fail("not a number in: " + line);
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "+05", "-0330", "+053328": seconds east of Greenwich.
int read_offset(const std::string& text, const std::string& line) {
    if (text.size() < 3 || (text[0] != '+' && text[0] != '-') || (text.size() - 1) % 2 != 0 || text.size() > 7)
        fail("bad offset in: " + line);
    int seconds = digits(text, 1, 2, line) * 3600;
    if (text.size() >= 5) seconds += digits(text, 3, 2, line) * 60;
    if (text.size() == 7) seconds += digits(text, 5, 2, line);
    return text[0] == '-' ? -seconds : seconds;
}

// "03", "23:30", "00:44:30": seconds of the day.
int read_time(const std::string& text, const std::string& line) {
    if (text.size() != 2 && text.size() != 5 && text.size() != 8) fail("bad time in: " + line);
    int seconds = digits(text, 0, 2, line) * 3600;
    if (text.size() >= 5) seconds += digits(text, 3, 2, line) * 60;
    if (text.size() == 8) seconds += digits(text, 6, 2, line);
    return seconds;
}

// The isdst field: absent for standard time, positive for summer time.
bool read_summer(const std::vector<std::string>& fields, const std::string& line) {
    if (fields.size() < 5 || fields[4].empty()) return false;
    if (fields[4][0] == '-') fail("unknown time type in: " + line);
    return digits(fields[4], 0, fields[4].size(), line) > 0;
}

// What a program run printed on one of its streams, and how it ended.
struct Ran {
    std::string printed;
    bool succeeded = false;  // it ended by itself, with status 0
};

// Runs `program` (looked for on the PATH where its name has no slash) with
// `args` (its name first) and returns what it printed on the stream `fd`
// (its standard output or error); the other streams are the test's. Throws
// where it cannot run.
Ran run_program(const std::string& program, std::vector<std::string> args, int fd) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) fail(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], fd);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        fail("cannot start " + program + ": " + std::strerror(spawned));
    }
    Ran ran;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n > 0) ran.printed.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) break;
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ran.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return ran;
}

// What `program` printed on its standard output; throws where it fails.
std::string output_of(const std::string& program, std::vector<std::string> args) {
    Ran ran = run_program(program, std::move(args), STDOUT_FILENO);
    if (!ran.succeeded) fail(program + " failed");
    return std::move(ran.printed);
}

}  // namespace

EpochSeconds epoch_seconds(int year, int month, int day, int second_of_day) {
    // Days from 1970-01-01 of the proleptic Gregorian calendar, by eras of 400 years.
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int year_of_era = y - era * 400;
    const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    const EpochSeconds days = EpochSeconds{era} * 146097 + day_of_era - 719468;
    return days * kDay + second_of_day;
}

CivilTime civil_time(EpochSeconds seconds) {
    EpochSeconds days = seconds / kDay;
    EpochSeconds rest = seconds % kDay;
    if (rest < 0) rest += kDay, --days;
    const EpochSeconds z = days + 719468;
    const EpochSeconds era = (z >= 0 ? z : z - 146096) / 146097;
    const EpochSeconds day_of_era = z - era * 146097;
    const EpochSeconds year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const EpochSeconds day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const EpochSeconds mp = (5 * day_of_year + 2) / 153;
    CivilTime t;
    t.day = static_cast<int>(day_of_year - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(year_of_era + era * 400 + (t.month <= 2 ? 1 : 0));
    t.second_of_day = static_cast<int>(rest);
    return t;
}

ZdumpTable ZdumpTable::parse(std::istream& text) {
    ZdumpTable table;
    Zone* zone = nullptr;
    bool have_first = false;
    std::string line;
    while (std::getline(text, line)) {
        if (line.empty()) continue;
        if (line.rfind("TZ=\"", 0) == 0) {
            if (line.size() < 6 || line.back() != '"') fail("bad zone line: " + line);
            zone = &table.zones_[line.substr(4, line.size() - 5)];
            *zone = Zone{};
            have_first = false;
            continue;
        }
        const std::vector<std::string> fields = split_tabs(line);
        if (!zone || fields.size() < 3 || fields.size() > 5) fail("unexpected line: " + line);
        const int offset = read_offset(fields[2], line);
        const bool summer = read_summer(fields, line);
        if (fields[0] == "-") {
            if (have_first || fields[1] != "-") fail("unexpected line: " + line);
            zone->first_offset = offset;
            zone->first_summer = summer;
            have_first = true;
            continue;
        }
        if (!have_first || fields[0].size() != 10 || fields[0][4] != '-' || fields[0][7] != '-')
            fail("unexpected line: " + line);
        // The date and time are those the clocks show right after the switch.
        const EpochSeconds local = epoch_seconds(digits(fields[0], 0, 4, line), digits(fields[0], 5, 2, line),
                                                 digits(fields[0], 8, 2, line), read_time(fields[1], line));
        ZdumpSwitch s;
        s.ut = local - offset;
        s.offset_after = offset;
        s.summer_after = summer;
        s.offset_before = zone->switches.empty() ? zone->first_offset : zone->switches.back().offset_after;
        s.summer_before = zone->switches.empty() ? zone->first_summer : zone->switches.back().summer_after;
        if (!zone->switches.empty() && s.ut <= zone->switches.back().ut) fail("switches out of order: " + line);
        zone->switches.push_back(s);
    }
    return table;
}

ZdumpTable ZdumpTable::run(const std::vector<std::string>& zones, int from_year, int to_year,
                           const std::filesystem::path& folder) {
    std::vector<std::string> args{"zdump", "-i", "-c", std::to_string(from_year) + "," + std::to_string(to_year)};
    // zdump reads a zone file by its path only where the path is absolute.
    const auto argument = [&folder](const std::string& zone) {
        return folder.empty() ? zone : std::filesystem::absolute(folder / zone).string();
    };
    for (const std::string& zone : zones) {
        // Names are passed as arguments, never through a shell; one that looks
        // like an option would be read as one.
        if (zone.empty() || zone[0] == '-') fail("bad zone name: " + zone);
        args.push_back(argument(zone));
    }
    std::istringstream text(output_of("zdump", args));
    ZdumpTable table = parse(text);
    for (const std::string& zone : zones) {
        const auto printed = table.zones_.find(argument(zone));
        if (printed == table.zones_.end()) fail("zdump printed nothing for " + zone);
        if (folder.empty()) continue;
        table.zones_[zone] = std::move(printed->second);
        table.zones_.erase(printed);
    }
    return table;
}

ZicRun run_zic(const std::filesystem::path& source, const std::filesystem::path& folder) {
    Ran ran = run_program("/usr/sbin/zic", {"zic", "-d", folder.string(), source.string()}, STDERR_FILENO);
    return {ran.succeeded, std::move(ran.printed)};
}

void compile_zones(const std::filesystem::path& source, const std::filesystem::path& folder) {
    if (const ZicRun zic = run_zic(source, folder); !zic.accepted) fail("zic refused " + source.string() + ": " + zic.said);
}

std::vector<std::string> ZdumpTable::zones() const {
    std::vector<std::string> names;
    for (const auto& [name, zone] : zones_) names.push_back(name);
    return names;
}

const std::vector<ZdumpSwitch>& ZdumpTable::switches(const std::string& zone) const {
    static const std::vector<ZdumpSwitch> none;
    const auto found = zones_.find(zone);
    return found == zones_.end() ? none : found->second.switches;
}

ZdumpLocalTime ZdumpTable::at_local(const std::string& zone, int year, int month, int day, int second_of_day) const {
    return at_local(zone, epoch_seconds(year, month, day, second_of_day));
}

ZdumpLocalTime ZdumpTable::at_local(const std::string& name, EpochSeconds local) const {
    const auto found = zones_.find(name);
    if (found == zones_.end()) fail("no zone " + name);
    const Zone& zone = found->second;
    const std::vector<ZdumpSwitch>& s = zone.switches;
    // The periods between switches, each shown on the clocks from its start plus
    // its offset to its end plus its offset. Offsets stay within a day of
    // Greenwich, so only the periods that meet a day either side of the local
    // time can show it.
    const auto first_after = std::upper_bound(s.begin(), s.end(), local - 2 * kDay,
                                              [](EpochSeconds t, const ZdumpSwitch& w) { return t < w.ut; });
    struct Shown {
        int offset;
        bool summer;
    };
    std::optional<Shown> first_shown;  // the first period whose clocks show it
    int times_shown = 0;
    std::optional<Shown> after_gap;  // the first period whose clocks start after it
    // Period i runs from switch i-1 to switch i.
    for (std::size_t i = static_cast<std::size_t>(first_after - s.begin()); i <= s.size(); ++i) {
        if (i > 0 && s[i - 1].ut > local + 2 * kDay) break;
        const Shown period = i == 0 ? Shown{zone.first_offset, zone.first_summer}
                                    : Shown{s[i - 1].offset_after, s[i - 1].summer_after};
        const bool starts_later = i > 0 && local < s[i - 1].ut + period.offset;
        const bool ends_earlier = i < s.size() && local >= s[i].ut + period.offset;
        if (starts_later && !after_gap) after_gap = period;
        if (!starts_later && !ends_earlier && times_shown++ == 0) first_shown = period;
    }
    if (!first_shown) {
        if (!after_gap) fail("a local time past every period of " + name);
        return {after_gap->offset, after_gap->summer, LocalTimeKind::Skipped};
    }
    return {first_shown->offset, first_shown->summer,
            times_shown > 1 ? LocalTimeKind::Doubled : LocalTimeKind::Regular};
}
