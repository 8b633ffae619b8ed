// Prints every row of every text table of the program, one row a line:
//
//   routine <TAB> case value <TAB> case heading <TAB> rule id <TAB> writer <TAB> text <TAB> score
//
// A case's heading comes first as a row of its own with an empty id; a rule that
// writes nothing (a gate) is printed with an empty writer and text; a man/woman
// pair prints the woman's line as a row of its own, a two-line rule its second
// line; a rule's score as data as "target += amount". With an argument, only the
// routines whose name contains it are printed. For reading the written sentences
// beside their rules, and for spelling checks.
//
// With --notation: every row of the profession rule tables held in their
// notations, one row a line, four fields as the rows are written:
//
//   routine <TAB> row id <TAB> condition <TAB> effect
#include <iostream>
#include <string>

#include "profession/notation/notation.h"
#include "profession/profession_emitter.h"
#include "report/report_writer_names.h"
#include "report/rule_runner.h"

namespace {

void print(const rules::ListedRow& r, const std::string& id, rules::Writer to, const std::string& text) {
    std::cout << r.routine << '\t' << r.case_value << '\t' << r.case_heading << '\t' << id << '\t'
              << rules::writer_name(to) << '\t' << text << '\t' << r.effect << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    name_report_writers();
    rules::name_writer(emit_profession_line, "emit_profession_line");
    if (argc > 1 && std::string(argv[1]) == "--notation") {
        for (const notation::ListedRow& r : notation::listing())
            std::cout << r.routine << '\t' << r.id << '\t' << r.condition << '\t' << r.effect << '\n';
        return 0;
    }
    const std::string only = argc > 1 ? argv[1] : "";
    for (const rules::ListedRow& r : rules::listing()) {
        if (r.routine.find(only) == std::string::npos) continue;
        print(r, r.id, r.to, r.text);
        if (!r.text_woman.empty()) print(r, r.id + " (woman)", r.to, r.text_woman);
        if (r.to2) print(r, r.id + " (second line)", r.to2, r.text2.empty() ? r.text : r.text2);
    }
}
