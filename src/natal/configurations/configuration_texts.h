// Readings of planet patterns that the configuration search finds: each a routine
// of its own that tests the statuses of fixed bodies and of the triangle under
// test (natal/configurations/configuration_state.h) and writes its sentences into the chapter
// files. Most keep a once-only flag, so that they write at most once per run.
#pragma once

struct Session;

// A grand trine; ends with the sudden-turns reading when the triangle is two
// semi-sextiles and a sextile.
void config_text_calm_life(Session& s);
// A T-square; first moves the cosmic status between the first two bodies.
void config_text_fate_blows(Session& s);
// A square and two semi-squares.
void config_text_repeating_lessons(Session& s);
// A nearly empty stretch of three, six or eight signs.
void config_text_invulnerable(Session& s);
void config_text_aggression(Session& s);
void config_text_persistent_work(Session& s);
// Two semi-sextiles and a sextile.
void config_text_artistic(Session& s);
// Sextile, sextile and trine; raises the cosmic status of the second and third body.
void config_text_light_support(Session& s);
// On the first triangle found.
void config_text_scattered(Session& s);
void config_text_total_changes(Session& s);

// Readings whose patterns the search cannot find in a chart: a novile with two
// sides of 18, a triangle of noviles round Venus, a search while the north node is
// the planet under test, two opposite blocks of four signs each holding more than
// half the weight, two semi-sextiles and a sextile inside a grand trine.
void config_text_discreteness(Session& s);
void config_text_no_choice(Session& s);
void config_text_no_crashes(Session& s);
void config_text_extremes(Session& s);
void config_text_sudden_turns(Session& s);

// Single planets, after the triangle search: a weakly aspected Sun, Mercury or
// Pluto; the Sun and the Moon below the horizon; the lord of the birth, Sun to Pluto.
void config_text_dominant_person(Session& s);
void config_text_intellect(Session& s);
void config_text_higher_mind(Session& s);
void config_text_heredity(Session& s);
void config_text_bright_events(Session& s);
void config_text_kaleidoscope(Session& s);
void config_text_popularity(Session& s);
void config_text_comfort(Session& s);
void config_text_struggle(Session& s);
void config_text_social_career(Session& s);
void config_text_isolation(Session& s);
void config_text_adventures(Session& s);
void config_text_illusions(Session& s);
void config_text_leader(Session& s);
