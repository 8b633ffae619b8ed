// The first profession rule group of the chapter.
#pragma once

struct Session;

// The astrologer and the creator: Mercury in house III with Mercury and Uranus as
// the first two significators; they run whatever has been emitted before.
void profession_rules_astrologer_creator(Session& s);
// The manager, the strong Moon, intellect, the arts, the Mars professions, office
// work and technique, in that order; the caller runs them only while the section
// is still empty, and none of them tests that again.
void profession_rules_first_group_rest(Session& s);
// Both, with the one test of the empty section between them.
void profession_first_rule_group(Session& s);
