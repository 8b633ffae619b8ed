// The profession category ranking: the closing percentages of the profession
// chapter.
//
// The category driver turns the category counters that the profession stages
// raised into 74 category weights, adds the bonuses of the last profession line,
// names the categories and prints the places with their percentages, then
// merges competing categories, reranks and lists further strong categories.
#pragma once

#include <string>

struct Session;

// The whole closing stretch of the profession analysis, its last call: the
// aptitude rules, the category scorers, the weights, the bonuses, the names, the
// ranking, the reruns and the extra listing.
void profession_categories_driver(Session& s);

// Its steps, each on its own for the tests.
// The 74 weights from the category counters.
void category_weight_step(Session& s);
// The bonuses keyed on the last profession line, and the astrologer merge.
void last_line_bonuses(Session& s);
// The display name of every named category, with its two last-line bonuses.
void name_profession_categories(Session& s);
// The places, the percentages and the header and place lines.
void rank_profession_categories(Session& s);
// The line of the eccentric actor, for a place held by the actor category.
void eccentric_actor_check(Session& s);
// The merge blocks, the sport and writer bonuses and the extra listing, after
// the first ranking.
void ranking_reruns_and_extra_listing(Session& s);

// A percentage as the place lines show it: two decimals, halves to even, no
// trailing zeros, the decimal comma ("89", "74,5", "12,35").
std::string percentage_text(double x);

// The sentences the last-line bonuses compare the last profession line with:
// whole sentences, or stems that the line must begin with.
struct LineKey {
    const char* text;
    bool stem;  // the line's first characters, as many as the stem has
};
// Every key of the bonuses, for checking them against the sentences the
// profession tables can emit.
struct KeyedRule {
    const char* id;
    const LineKey* keys;
    int count;
};
const KeyedRule* last_line_rules(int& count);
// The keys of the two name bonuses of the clerk category and the minister.
const KeyedRule* naming_line_rules(int& count);
