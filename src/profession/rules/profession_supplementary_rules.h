// The supplementary profession rules: the last fallback of the profession
// analysis, run while the profession chapter is still empty.
#pragma once

struct Session;

// Four opening rules for every chart (teacher, small errands and secretary, fame),
// then the one group of rules of the Ascendant's sign; a "stop" row of the group
// ends the routine. Sentences go to the profession chapter through
// emit_profession_line; three go to 1.doc and 10.doc and leave the chapter's
// progress mark alone. Raises category counters and profession_rule_counter; the
// Taurus choreographer sentence comes at most once a calculation
// (choreographer_once_flag).
void profession_supplementary_rules(Session& s);
