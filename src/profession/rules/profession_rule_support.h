// What the profession driver's own rule tables share: the context they read
// (Reading), the category counters as score targets, and the one test of the
// progress mark.
#pragma once

#include "core/session.h"
#include "reading/reading_context.h"
#include "reading/profession_emitter.h"
#include "report/rule_runner.h"

namespace profession_rules {

using R = const Reading&;

// A category counter as the target of a row's score:
// .score = {"category_counter_creative", counter<category_counter_creative>, -1}.
template <CategoryCounter C>
double& counter(Reading& c) {
    return c.s.profession.category_counters[C];
}

// Runs a table of the profession rules on the session.
inline rules::Run run_rules(const ReadingTable& table, Session& s) {
    Reading c{s};
    return rules::run(table, s, c);
}

}  // namespace profession_rules

// Whether the profession section still holds no emitted sentence after its header.
inline bool profession_nothing_emitted(const Session& s) {
    return s.report.profession_text_length == kProfessionNothingEmitted;
}
