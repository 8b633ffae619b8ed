#include "measure/condition_probe.h"

#ifdef VORTANEL_CONDITION_PROBE

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace probe {

namespace {

// The probe serves one measuring run in one thread; the search threads of a
// rectification are not measured (the measuring runs no rectification).
struct State {
    std::vector<const Site*> sites;
    std::deque<Site> made;  // the sites made at run time, at stable addresses
    std::deque<std::string> texts;
    std::vector<Nearest> nearest;
    // The goals of the unit that runs: a bit per goal, and the ones set.
    std::vector<unsigned char> goal_set;
    std::vector<std::uint32_t> goals;
};

State& state() {
    static State s;
    return s;
}

void note_value(int id, double value) {
    Nearest& n = state().nearest[static_cast<std::size_t>(id)];
    if (value < 0) {
        if (!n.any_below || value > n.below) n.below = value;
        n.any_below = true;
    } else if (value > 0) {
        if (!n.any_above || value < n.above) n.above = value;
        n.any_above = true;
    } else {
        ++n.on;
    }
}

void give_bounds(Site& site) {
    if (!site.literal) return;
    // A number in another form (an exponent, say) is no bound the one-step
    // changes move.
    for (const char* c = site.literal; *c; ++c)
        if (!((*c >= '0' && *c <= '9') || *c == '.' || (*c == '-' && c == site.literal))) {
            site.literal = nullptr;
            return;
        }
    site.up = moved(site.literal, 1);
    site.down = moved(site.literal, -1);
}

}  // namespace

double moved(const char* number, int step) {
    // The digits as one whole number, moved, and read back with the point where
    // it stood ("131e-1" is the decimal 13.1 the moved text "13.1" reads as).
    const std::string text(number);
    const std::size_t point = text.find('.');
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits += c;
    const long long whole = std::stoll(digits) * (text.starts_with('-') ? -1 : 1) + step;
    const std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    return std::strtod((std::to_string(whole) + "e-" + std::to_string(decimals)).c_str(), nullptr);
}

Registrar::Registrar(Site* sites, int count) {
    for (int i = 0; i < count; ++i) {
        State& s = state();
        give_bounds(sites[i]);
        sites[i].id = static_cast<int>(s.sites.size());
        s.sites.push_back(&sites[i]);
        s.nearest.emplace_back();
    }
}

int add_site(const Site& site) {
    State& s = state();
    s.made.push_back(site);
    Site& kept = s.made.back();
    // The texts are the site's own: the caller's may not outlive it.
    const auto own = [&](const char*& text) {
        if (!text) return;
        s.texts.emplace_back(text);
        text = s.texts.back().c_str();
    };
    own(kept.file);
    own(kept.text);
    own(kept.literal);
    give_bounds(kept);
    kept.id = static_cast<int>(s.sites.size());
    s.sites.push_back(&kept);
    s.nearest.emplace_back();
    return kept.id;
}

void met(int id, unsigned goals, bool has_value, double value) {
    if (id < 0) return;
    State& s = state();
    if (has_value) note_value(id, value);
    const std::size_t first = static_cast<std::size_t>(id) * kGoalsPerSite;
    if (s.goal_set.size() < first + kGoalsPerSite) s.goal_set.resize((s.sites.size() + 1) * kGoalsPerSite);
    for (unsigned g = 0; g < kGoalsPerSite; ++g) {
        if (!(goals & (1u << g)) || s.goal_set[first + g]) continue;
        s.goal_set[first + g] = 1;
        s.goals.push_back(static_cast<std::uint32_t>(first + g));
    }
}

void compared(const Site& site, bool outcome, double x, double y) {
    // The outcome on the numbers themselves: a comparison of an unsigned count
    // with a negative number is taken as the numbers compare.
    const bool plain = compare(site.op, x, y);
    unsigned goals = 1u << (outcome ? Held : Failed);
    const bool ordered = site.op != Op::Eq && site.op != Op::Ne;
    if (ordered && compare(turned(site.op), x, y) != plain) goals |= 1u << OnBound;
    double value = x - y;
    if (site.literal) {
        const double other = site.literal_left ? y : x;
        const auto moved = [&](double bound) {
            return site.literal_left ? compare(site.op, bound, y) : compare(site.op, x, bound);
        };
        if (moved(site.up) != plain) goals |= 1u << StepAbove;
        if (moved(site.down) != plain) goals |= 1u << StepBelow;
        const double bound = site.literal_left ? x : y;
        value = other - bound;
    }
    met(site.id, goals, true, value);
}

void compared_other(const Site& site, bool outcome) { met(site.id, 1u << (outcome ? Held : Failed)); }

const std::vector<const Site*>& sites() { return state().sites; }

std::vector<std::uint32_t> take_goals() {
    State& s = state();
    std::vector<std::uint32_t> out;
    out.swap(s.goals);
    for (const std::uint32_t g : out) s.goal_set[g] = 0;
    std::sort(out.begin(), out.end());
    return out;
}

const std::vector<Nearest>& nearest() { return state().nearest; }

}  // namespace probe

#endif
