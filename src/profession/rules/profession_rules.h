// The profession rules of the significance stage: each tests the significance,
// the statuses and the aspects the earlier stages left and writes its
// professions to the profession buffer, raising the category counters.
#pragma once

struct Session;

// A Midheaven ruled by the Moon or Mercury: land and publishing, social
// services, the sea, astrology, the free professions, the sciences.
void profession_rules_land_and_sciences(Session& s);
// The arts under Venus and Neptune: photo model, muses, music, stage, cinema, poet.
void profession_rules_muses_and_stage(Session& s);
// Needlework, women's crafts, actor, choir, painter, designer, dancer.
void profession_rules_crafts_and_dance(Session& s);
// Trade in goods for women, law and office, the spiritual leader.
void profession_rules_trade_law_and_leader(Session& s);
// With Mercury holding lord-of-action points: sculptor, doctor, astrologer.
void profession_rules_under_mercury(Session& s);
// Astrology and esoterics, the programmer.
void profession_rules_esoterics_and_programmer(Session& s);
