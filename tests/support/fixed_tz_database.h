// A small time-zone database fixed in a test, behind the program's interface
// (astro/tz_database.h), so that what the program decides of a clock is held
// against a history written in the test rather than the machine's tzdata. Each
// zone is a few periods, each from a local time on (as the clock before it
// reads it), with its standard offset and clock and the Zone line it is under.
// A clock that goes forward skips the local times after the switch, one that
// goes back shows those before it twice.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "astro/tz_database.h"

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
            periods_.push_back({std::chrono::seconds::min(), clock, clock, true, nullptr});
            return *this;
        }
        // A Zone line from `from` on, with its standard offset (hours) and its
        // RULES field; the clock is the standard until clock() says otherwise.
        Zone& line(When from, double standard, std::string rules) {
            TzZoneLine& line = lines_.emplace_back();
            line.standard = std::chrono::seconds{static_cast<long long>(standard * 3600)};
            line.rules = std::move(rules);
            if (!periods_.empty()) line.since = from.local();
            periods_.push_back({periods_.empty() ? std::chrono::seconds::min() : from.local(), standard, standard, false,
                                &line});
            return *this;
        }
        // The clock from `from` on, under the line in force (summer time).
        Zone& clock(When from, double clock) {
            const Period& last = periods_.back();
            periods_.push_back({from.local(), last.standard, clock, false, last.line});
            return *this;
        }

    private:
        friend class FixedTzDatabase;
        struct Period {
            std::chrono::seconds from;
            double standard, clock;
            bool local_mean_time;
            const TzZoneLine* line;
        };
        std::vector<std::string> countries_;
        std::optional<TzMainPlace> main_place_;
        std::deque<TzZoneLine> lines_;  // the periods point into it
        std::vector<Period> periods_;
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
        TzDatabaseOffsets offsets{p.standard, p.clock, LocalTimeKind::Regular, p.local_mean_time, p.clock, true, p.line};
        if (k > 0 && p.clock > periods[k - 1].clock && local < p.from + gap(periods[k - 1], p)) {
            offsets.kind = LocalTimeKind::Skipped;
            offsets.other_clock = periods[k - 1].clock;
        } else if (k + 1 < periods.size() && periods[k + 1].clock < p.clock &&
                   local >= periods[k + 1].from - gap(periods[k + 1], p)) {
            offsets.kind = LocalTimeKind::Doubled;
            offsets.other_clock = periods[k + 1].clock;
        }
        if (source_failure(name) || p.local_mean_time) {
            offsets.standard = p.clock;
            offsets.standard_known = !source_failure(name);
            offsets.line = nullptr;
        }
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
