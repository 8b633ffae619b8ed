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
//
// With --check-notation: reads rows in that format from the standard input and
// checks each condition and effect against the grammar of its notation (the
// lord-of-action and strong-planet routines write the one, every other routine
// the other), printing each row that does not parse and a count; the exit status
// is 1 when any row fails. Then the names that the notation's term table does
// not know, with their counts (the tables' locals and named conditions, and the
// terms still missing).
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "forecast/directions/direction_frame.h"
#include "profession/notation/notation.h"
#include "reading/profession_emitter.h"
#include "report/report_writer_names.h"
#include "report/rule_runner.h"

namespace {

void print(const rules::ListedRow& r, const std::string& id, rules::Writer to, const std::string& text) {
    std::cout << r.routine << '\t' << r.case_value << '\t' << r.case_heading << '\t' << id << '\t'
              << rules::writer_name(to) << '\t' << text << '\t' << r.effect << '\n';
}

}  // namespace

// Checks rows of the --notation format against the grammar; returns the failures.
int check_notation_rows(std::istream& in) {
    int rows = 0, failures = 0;
    std::map<std::string, int> unknown[2];
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string routine, id, condition, effect;
        std::getline(fields, routine, '\t');
        std::getline(fields, id, '\t');
        std::getline(fields, condition, '\t');
        std::getline(fields, effect, '\t');
        const bool action_lord = routine.starts_with("action_lord_") || routine == "professions_by_strong_planet";
        const auto n = action_lord ? notation::Notation::ActionLord : notation::Notation::Scorer;
        ++rows;
        std::vector<std::string> names;
        std::string fault = notation::check_condition(n, condition, &names);
        if (fault.empty() && effect != "gate") fault = notation::check_effect(n, effect, &names);
        for (const std::string& name : names) ++unknown[action_lord ? 1 : 0][name];
        if (fault.empty()) continue;
        ++failures;
        std::cout << routine << '\t' << id << '\t' << fault << '\n';
    }
    std::cout << rows - failures << " of " << rows << " rows parse\n";
    for (int k = 0; k < 2; ++k) {
        std::cout << (k == 0 ? "names the scorer terms lack:" : "names the lord-of-action terms lack:");
        for (const auto& [name, count] : unknown[k]) std::cout << ' ' << name << '(' << count << ')';
        std::cout << '\n';
    }
    return failures;
}

int main(int argc, char** argv) {
    name_report_writers();
    rules::name_writer(emit_profession_line, "emit_profession_line");
    rules::name_writer(write_direction_header, "write_direction_header");
    rules::name_writer(write_direction_header_without_separation, "write_direction_header_without_separation");
    if (argc > 1 && std::string(argv[1]) == "--check-notation") return check_notation_rows(std::cin) > 0 ? 1 : 0;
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
