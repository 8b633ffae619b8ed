// The profession rule groups right after the fallback cascade.
#pragma once

struct Session;

// The lord-of-action rules, while the section holds fewer than 36 characters of sentences.
void profession_rules_lord_of_action(Session& s);
// The housewife, birth-lord and carpenter rules: a first pass, and a second with
// looser bounds when the first emitted nothing and no lord-of-action points stand
// at 1 or more. Leaves the last pass number in profession_fallback_pass.
void profession_rules_two_pass(Session& s);
// The birth-lord rules for a Mercury with lord-of-action points, while the section is empty.
void profession_rules_mercury_lord_of_action(Session& s);
// The three in order.
void profession_second_rule_groups(Session& s);
