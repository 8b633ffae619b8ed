// A small time-zone database fixed in a test, behind the program's interface
// (astro/tz_database.h), so that what the program decides of a clock is held
// against a history written in the test rather than the machine's tzdata. Each
// zone is a few periods, each from a local time on (as the clock before it
// reads it), with its clock and the Zone line it is under. A clock that goes
// forward skips the local times after the switch, one that goes back shows
// those before it twice. The history is all the test states: the standard
// offset and summer time are the program's own decision over its lines and
// periods (astro/tz_zone_lines.h).
#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "astro/tz_database.h"
#include "astro/tz_zone_lines.h"

class FixedTzDatabase : public TzDatabase {
public:
    FixedTzDatabase() = default;
    FixedTzDatabase(const FixedTzDatabase&) = delete;  // its periods point into its own lines
    FixedTzDatabase& operator=(const FixedTzDatabase&) = delete;
    // A local date and time: year, month, day, hour.
    struct When {
        int year = 0, month = 1, day = 1;
        double hour = 0;
        std::chrono::seconds local() const {
            return tz_source_local(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                   std::chrono::seconds{static_cast<long long>(hour * 3600)};
        }
    };

    class Zone {
    public:
        // The local mean time of the zone's main place, from the beginning.
        Zone& local_mean_time(double clock) {
            periods_.push_back({std::chrono::seconds::min(), clock, true});
            return *this;
        }
        // A Zone line from `from` on, with its standard offset (hours) and its
        // RULES field; the clock is the standard until clock() says otherwise.
        Zone& line(When from, double standard, std::string rules) {
            if (!lines_.empty()) lines_.back().until = from.local();
            TzZoneLine& line = lines_.emplace_back();
            line.standard = std::chrono::seconds{static_cast<long long>(standard * 3600)};
            line.rules = std::move(rules);
            if (!periods_.empty()) line.since = from.local();
            periods_.push_back({periods_.empty() ? std::chrono::seconds::min() : from.local(), standard, false});
            return *this;
        }
        // The clock from `from` on, under the line in force; from the moment
        // a line begins, the clock it begins with.
        Zone& clock(When from, double clock) {
            Period& last = periods_.back();
            if (last.from == from.local())
                last.clock = clock;
            else
                periods_.push_back({from.local(), clock, false});
            return *this;
        }

    private:
        friend class FixedTzDatabase;
        struct Period {
            std::chrono::seconds from;
            double clock;
            bool local_mean_time;
        };
        std::vector<std::string> countries_;
        std::optional<TzMainPlace> main_place_;
        std::deque<TzZoneLine> lines_;  // the placed lines point into it
        std::vector<Period> periods_;
        // The lines placed on the periods, once the history is written.
        mutable std::optional<TzZoneLines> placed_;

        // The `k`-th period in Universal Time: it begins where the clock
        // before it reads its local beginning.
        TzPeriod period(std::size_t k) const {
            using std::chrono::sys_seconds;
            const auto begin = [this](std::size_t at) {
                const auto before = std::chrono::seconds{static_cast<long long>(periods_[at - 1].clock * 3600)};
                return sys_seconds{periods_[at].from - before};
            };
            return {k == 0 ? sys_seconds::min() : begin(k), k + 1 == periods_.size() ? sys_seconds::max() : begin(k + 1),
                    std::chrono::seconds{static_cast<long long>(periods_[k].clock * 3600)}};
        }
        const TzZoneLines& placed() const {
            if (!placed_) {
                std::vector<const TzZoneLine*> lines;
                for (const TzZoneLine& line : lines_) lines.push_back(&line);
                const auto period_at = [this](std::chrono::sys_seconds t) {
                    std::size_t k = 0;
                    while (k + 1 < periods_.size() && period(k + 1).begin <= t) ++k;
                    return period(k);
                };
                const bool south = main_place_ && main_place_->latitude < 0;
                placed_.emplace(std::move(lines), period_at, south ? TzHemisphere::South : TzHemisphere::North);
            }
            return *placed_;
        }
    };

    Zone& zone(const std::string& name, std::vector<std::string> countries, std::optional<TzMainPlace> main_place) {
        Zone& z = zones_[name];
        z.countries_ = std::move(countries);
        z.main_place_ = main_place;
        return z;
    }
    // The source text could not be read at all, or not one zone's lines in it:
    // no standard offset is known then.
    void source_unreadable(TzSourceFailure failure) { unreadable_ = std::move(failure); }
    void zone_refused(const std::string& zone, std::string why) { refused_[zone] = std::move(why); }
    static constexpr const char* kFile = "/fixed/tzdata.zi";

    std::optional<TzDatabaseOffsets> offsets(const std::string& name, double year, double month, double day,
                                             double hour) const override {
        const auto found = zones_.find(name);
        if (found == zones_.end() || found->second.periods_.empty()) return std::nullopt;
        const auto& periods = found->second.periods_;
        const std::chrono::seconds local =
            When{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day), hour}.local();
        std::size_t k = 0;
        while (k + 1 < periods.size() && periods[k + 1].from <= local) ++k;
        const Period& p = periods[k];
        const auto gap = [](const Period& a, const Period& b) {
            return std::chrono::seconds{static_cast<long long>((b.clock - a.clock) * 3600)};
        };
        TzDatabaseOffsets offsets{p.clock, p.clock, LocalTimeKind::Regular, p.local_mean_time, p.clock, true, nullptr};
        if (k > 0 && p.clock > periods[k - 1].clock && local < p.from + gap(periods[k - 1], p)) {
            offsets.kind = LocalTimeKind::Skipped;
            offsets.other_clock = periods[k - 1].clock;
        } else if (k + 1 < periods.size() && periods[k + 1].clock < p.clock &&
                   local >= periods[k + 1].from - gap(periods[k + 1], p)) {
            offsets.kind = LocalTimeKind::Doubled;
            offsets.other_clock = periods[k + 1].clock;
        }
        if (source_failure(name) || p.local_mean_time) {
            offsets.standard_known = !source_failure(name);
            offsets.line = nullptr;
            return offsets;
        }
        // The instant the time names, within the period (a skipped time names none).
        const TzPeriod period = found->second.period(k);
        const auto named = std::chrono::sys_seconds{local - period.offset};
        const auto t = std::clamp(named, period.begin, period.end - std::chrono::seconds{1});
        const auto standard = found->second.placed().standard(period, t);
        if (!standard) return std::nullopt;
        offsets.standard = standard->standard.count() / 3600.0;
        offsets.line = standard->line;
        offsets.summer = standard->summer;
        return offsets;
    }
    bool knows(const std::string& name) const override { return zones_.count(name) > 0; }
    std::vector<std::string> countries(const std::string& name) const override {
        const auto found = zones_.find(name);
        return found == zones_.end() ? std::vector<std::string>{} : found->second.countries_;
    }
    std::optional<TzMainPlace> main_place(const std::string& name) const override {
        const auto found = zones_.find(name);
        return found == zones_.end() ? std::nullopt : found->second.main_place_;
    }
    std::vector<const TzZoneLine*> lines(const std::string& name) const override {
        std::vector<const TzZoneLine*> lines;
        const auto found = zones_.find(name);
        if (found == zones_.end() || source_failure(name)) return lines;
        for (const TzZoneLine& line : found->second.lines_) lines.push_back(&line);
        return lines;
    }
    std::optional<TzSourceFailure> source_failure(const std::string& name) const override {
        if (unreadable_) return unreadable_;
        if (const auto found = refused_.find(name); found != refused_.end())
            return TzSourceFailure{kFile, 0, name, found->second};
        return std::nullopt;
    }

private:
    using Period = Zone::Period;
    std::map<std::string, Zone> zones_;
    std::optional<TzSourceFailure> unreadable_;
    std::map<std::string, std::string> refused_;
};
