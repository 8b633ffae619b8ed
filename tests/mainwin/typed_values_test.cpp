// Every box of the main window that takes typing, typed one at a time with texts
// a careless or hostile user may type, and each command that could read it run on
// them: the personal horoscope, the year forecast, the forecast by days and the
// second person's "Ок". The commands of each box and text run in a child process
// under a limit on processor time and on the size of the files it writes, so
// that a crash, a hang or a flood of output fails the case. Each command must end
// with the one message the box deserves (its refusal naming it, or the program's
// own warning for the cases that warning names), leaving the last reports as they
// were, or with the command's report.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "core/session.h"
#include "runs/wiring.h"
#include "support/child_run.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace {

const std::string kHuge(400, '9');  // beyond the range of a double
const std::vector<std::string> kHostile = {"", "abc", "-0", "9e9", "1e308", "nan", "inf",
                                           "12abc", "99999", "-500", kHuge, "123456789012345678901234567890"};
// The texts above a month's, a year's or a day's range.
const std::set<std::string> kTooLarge = {"9e9", "1e308", "99999", kHuge, "123456789012345678901234567890"};

enum Command { Personal,
               Year,
               Days,
               Second };

// What a box of the main window accepts and which commands read it.
struct BoxExpectation {
    std::string named;               // how its refusal names it
    std::set<std::string> accepted;  // the hostile texts it takes
    std::set<Command> read_by;
    std::map<std::string, std::string> warnings{};  // the program's own warning for some texts
    bool rewritten_by_horoscope = false;            // the personal horoscope fills it anew
    std::vector<std::string> edges{};               // the ends of its range, which every command computes
    std::string zero_first{};                       // a box set to 0 before an edge is typed (its pair)
};

std::map<std::string, std::string> warn(const std::set<std::string>& texts, const std::string& warning) {
    std::map<std::string, std::string> out;
    for (const std::string& t : texts) out[t] = warning;
    return out;
}

const std::map<std::string, BoxExpectation>& expectations() {
    static const std::map<std::string, BoxExpectation> table = [] {
        const std::set<Command> all = {Personal, Year, Days};
        std::map<std::string, BoxExpectation> t;
        auto personal = [](const char* box) { return std::string("«") + box + "» (вкладка «Личный»)"; };
        t["l_4"] = {personal("Месяц"), {}, {Personal}, warn(kTooLarge, "Illegal month>12")};
        t["l_3"] = {personal("Год"), {}, {Personal}, warn(kTooLarge, "year>4000")};
        std::set<std::string> day_warned = kTooLarge;
        day_warned.insert({"-0", "-500"});
        t["l_5"] = {personal("Число"), {}, {Personal}, warn(day_warned, "Day>31")};
        t["l_6"] = {personal("Час"), {"", "-0"}, all};
        t["l_7"] = {personal("Минуты"), {"", "-0"}, all};
        t["Text3"] = {personal("Секунды"), {"", "-0"}, all};
        t["l_8"] = {personal("Разница с Гринвичем"), {"-0"}, all};
        t["Text6"] = {personal("Разница с Гринвичем, минуты"), {"", "-0"}, all};
        t["l_10"] = {personal("Широта, градусы"), {"-0"}, all};
        t["l_11"] = {personal("Широта, минуты"), {"", "-0"}, all};
        t["l_12"] = {personal("Долгота, градусы"), {"-0"}, all};
        t["l_13"] = {personal("Долгота, минуты"), {"", "-0"}, all};

        auto year = [](const char* box) { return std::string("«") + box + "» (вкладка «Годовой»)"; };
        t["Solaryear"] = {year("Год прогноза"), {}, {Year}, {}, true};
        t["so"] = {year("Соляр"), {}, {Year}, {}, true};
        t["Text30"] = {year("Разница с Гринвичем"), {"-0"}, {Year, Days}, {}, true};
        t["Text26"] = {year("Широта, градусы"), {"", "-0"}, {Year, Days}, {}, true};
        t["Text27"] = {year("Широта, минуты"), {"", "-0"}, {Year, Days}, {}, true};
        t["Text28"] = {year("Долгота, градусы"), {"", "-0"}, {Year, Days}, {}, true};
        t["Text29"] = {year("Долгота, минуты"), {"", "-0"}, {Year, Days}, {}, true};

        auto days = [](const char* box) { return std::string("«") + box + "» (вкладка «Прогноз по дням»)"; };
        t["TEXT68"] = {days("Год прогноза"), {}, {Days}, {}, true};
        t["Text62"] = {days("Месяц"), {}, {Days}, warn(kTooLarge, "Illegal month"), true};
        // An empty day box is the first of the month.
        t["Text66"] = {days("Число"), {""}, {Days}, warn(kTooLarge, "Illegal Day")};
        t["Text84"] = {days("Час"), {"", "-0"}, {Days}};
        t["Text85"] = {days("Минуты"), {"", "-0"}, {Days}};
        t["Text69"] = {days("Разница с Гринвичем"), {"", "-0"}, {Days}};
        t["Text80"] = {days("Широта, градусы"), {"", "-0"}, {Days}};
        t["Text79"] = {days("Широта, минуты"), {"", "-0"}, {Days}};
        t["Text78"] = {days("Долгота, градусы"), {"", "-0"}, {Days}};
        t["Text77"] = {days("Долгота, минуты"), {"", "-0"}, {Days}};

        auto second = [](const char* box) { return std::string("«") + box + "» (вкладка «Совместимость»)"; };
        t["v4"] = {second("Число"), {}, {Second}};
        t["v3"] = {second("Месяц"), {}, {Second}};
        t["v2"] = {second("Год"), {}, {Second}};
        t["v5"] = {second("Час"), {"", "-0"}, {Second}};
        t["v6"] = {second("Минуты"), {"", "-0"}, {Second}};
        t["Text10"] = {second("Разница с Гринвичем"), {"", "-0"}, {Second}};

        auto edges = [&t](const char* box, std::vector<std::string> texts, const char* zero_first = "") {
            t[box].edges = std::move(texts);
            t[box].zero_first = zero_first;
        };
        edges("l_4", {"1", "12"});
        edges("l_3", {"1", "4000"});
        edges("l_5", {"1", "31"});
        edges("l_6", {"0", "23"});
        edges("l_7", {"59"});
        edges("Text3", {"59"});
        edges("l_8", {"14", "-14"}, "Text6");
        edges("Text6", {"59", "-59"}, "l_8");
        edges("l_10", {"90", "-90"}, "l_11");
        edges("l_11", {"59", "-59"}, "l_10");
        edges("l_12", {"180", "-180"}, "l_13");
        edges("l_13", {"59"});
        edges("Solaryear", {"1", "1800", "4000"});
        edges("so", {"1", "4000"});
        edges("Text30", {"15", "-15"});
        edges("Text26", {"90", "-90"}, "Text27");
        edges("Text27", {"59"});
        edges("Text28", {"180", "-180"}, "Text29");
        edges("Text29", {"-59"}, "Text28");
        edges("TEXT68", {"1", "4000"});
        edges("Text62", {"1", "12"});
        edges("Text66", {"1", "31"});
        edges("Text84", {"0", "23"});
        edges("Text85", {"59"});
        edges("Text69", {"15", "-15"});
        edges("Text80", {"90", "-90"}, "Text79");
        edges("Text79", {"59"});
        edges("Text78", {"180", "-180"}, "Text77");
        edges("Text77", {"-59"}, "Text78");
        edges("v4", {"1", "31"});
        edges("v3", {"1", "12"});
        edges("v2", {"1", "4000"});
        edges("v5", {"23"});
        edges("v6", {"59"});
        edges("Text10", {"14", "-14"});
        return t;
    }();
    return table;
}

// A box that no command reads takes any text.
BoxExpectation expectation_of(const std::string& box) {
    auto it = expectations().find(box);
    if (it != expectations().end()) return it->second;
    BoxExpectation free_text;
    free_text.accepted = std::set<std::string>(kHostile.begin(), kHostile.end());
    return free_text;
}

// The boxes a user can type into, in the order of the window.
std::vector<std::string> typed_boxes() {
    Formmain f;
    std::vector<std::string> names;
    for (Control* c : f.all())
        if (c->kind == ControlKind::TextBox && c->enabled && !static_cast<TextBox*>(c)->locked)
            names.push_back(c->name);
    return names;
}

// What one command ended with.
struct Outcome {
    std::vector<std::string> messages;
    std::vector<std::string> shown;
    bool files_changed = false;
};

void put(std::string& out, const std::string& s) { out += std::to_string(s.size()) + ":" + s; }
std::string take(const std::string& in, std::size_t& at) {
    const std::size_t colon = in.find(':', at);
    const std::size_t n = std::stoul(in.substr(at, colon - at));
    at = colon + 1 + n;
    return in.substr(colon + 1, n);
}

void put(std::string& out, const Outcome& o) {
    put(out, std::to_string(o.messages.size()));
    for (const auto& m : o.messages) put(out, m);
    put(out, std::to_string(o.shown.size()));
    for (const auto& m : o.shown) put(out, m);
    put(out, o.files_changed ? "1" : "0");
}
std::vector<Outcome> outcomes_of(const std::string& in) {
    std::vector<Outcome> all;
    std::size_t at = 0;
    while (at < in.size()) {
        Outcome o;
        for (std::size_t n = std::stoul(take(in, at)); n > 0; --n) o.messages.push_back(take(in, at));
        for (std::size_t n = std::stoul(take(in, at)); n > 0; --n) o.shown.push_back(take(in, at));
        o.files_changed = take(in, at) == "1";
        all.push_back(o);
    }
    return all;
}

std::map<std::string, std::string> folder_files(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[e.path().filename().string()] = std::move(bytes).str();
    }
    return files;
}

const char* name_of(Command c) {
    switch (c) {
        case Personal: return "the personal horoscope";
        case Year: return "the year forecast";
        case Days: return "the forecast by days";
        case Second: return "the second person's Ок";
    }
    return "";
}

const char* report_of(Command c) {
    switch (c) {
        case Personal: return "0text.doc";
        case Year: return "0solar.doc";
        case Days: return "0prognoz.doc";
        case Second: return nullptr;
    }
    return nullptr;
}

// One command's end against what the box deserves.
void expect_outcome(const Outcome& o, Command c, bool refused, const std::string& message_or_name,
                    const std::string& what) {
    if (!refused) {
        EXPECT_TRUE(o.messages.empty()) << what << ": " << o.messages.front();
        if (const char* report = report_of(c)) {
            // A personal horoscope with a known birth time shows its formula file
            // first; the year forecast may open the birth-minute check before its
            // report, when the directions place enough past events.
            std::vector<std::string> expected{report};
            if (c == Personal && o.shown.size() == 2) expected.insert(expected.begin(), "fo.txt");
            if (c == Year && !o.shown.empty() && o.shown.front() == "rect.txt")
                expected.insert(expected.begin(), "rect.txt");
            EXPECT_EQ(o.shown, expected) << what;
        }
        return;
    }
    ASSERT_EQ(o.messages.size(), 1u) << what;
    const std::string& m = o.messages[0];
    if (message_or_name.rfind("«", 0) == 0)
        EXPECT_NE(m.find(message_or_name), std::string::npos) << what << ": " << m;
    else
        EXPECT_EQ(m.rfind(message_or_name, 0), 0u) << what << ": " << m;
    EXPECT_TRUE(o.shown.empty()) << what;
    EXPECT_FALSE(o.files_changed) << what << ": the last reports stay as they were";
}

// One command of a case, and whether the box is typed anew just before it.
struct Step {
    Command command;
    bool typed_before;
};

// The commands of one case, in two children: each forecast and the second
// person's "Ок" on the horoscope the fixture computed, each with the box as the
// user typed it; then the personal horoscope with it, and each forecast on what
// the horoscope left. One child for the commands of each part instead of one for
// each command: a fork of a sanitized process cost more than the commands it
// ran. A calculation never feeds the next (a horoscope gives what the first after
// start-up gives, a forecast starts from the natal chart), but boxes are handed
// on: the forecast by days fills its own empty boxes, which it keeps from then on,
// so it comes first in each child, and the year forecast fills boxes of the
// forecast by days, so it comes last.
const std::vector<std::vector<Step>> kChildren = {{{Days, true}, {Second, true}, {Year, true}},
                                                  {{Personal, true}, {Days, false}, {Year, false}}};

// The birth the fixture computes its horoscope for, box by box.
const std::map<std::string, std::string> kFixtureBirth = {
    {"l_1", "Иван Петров"}, {"l_3", "1985"}, {"l_4", "5"}, {"l_5", "15"}, {"l_6", "14"}, {"l_7", "30"}, {"Text3", ""}, {"l_8", "3"}, {"Text6", "0"}, {"l_10", "55"}, {"l_11", "45"}, {"l_12", "37"}, {"l_13", "37"}};

// Whether a text typed into a box (after `zero_first`, where given, was set to
// 0) makes the boxes state another birth than the fixture's: a forecast then
// has no chart of theirs. Boxes state the same birth where they read as the same
// number ("-0" and an empty box as 0).
bool states_another_birth(const std::string& box, const std::string& text, const std::string& zero_first) {
    auto changes = [](const std::string& name, const std::string& typed) {
        const auto fixture = kFixtureBirth.find(name);
        if (fixture == kFixtureBirth.end()) return false;
        if (name == "l_1") return typed != fixture->second;
        return num::lenient(typed) != num::lenient(fixture->second);
    };
    return changes(box, text) || (!zero_first.empty() && changes(zero_first, "0"));
}
constexpr const char* kAnotherBirth = "Последний личный гороскоп рассчитан для других данных рождения";

class TypedValues : public ::testing::TestWithParam<std::string> {
protected:
    TempFolder folder;
    ScriptedPlatform platform;
    std::unique_ptr<Session> s = std::make_unique<Session>(platform, folder.path());

    void SetUp() override {
        connect_main_window(*s);
        Formmain& f = s->form;
        f.SSTab1.select("Личный");
        for (const auto& [box, text] : kFixtureBirth) static_cast<TextBox*>(f.find(box))->set_text(text);
        for (auto [box, text] : {std::pair{&f.v2, "1990"}, {&f.v3, "3"}, {&f.v4, "8"}, {&f.Text66, "10"}})
            box->set_text(text);
        f.Command30.click();
        ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
        ASSERT_EQ(platform.shown_files, (std::vector<std::string>{"fo.txt", "0text.doc"}));
        platform.shown_files.clear();
    }

    // In a child: the steps, on a copy of the working folder as the personal
    // horoscope above left it; what each step ended with.
    ChildResult run(const std::string& box, const std::string& text, const std::string& zero_first,
                    const std::vector<Step>& steps) {
        return run_in_child(
            [&](std::string& out) {
                TempFolder own;
                for (const auto& [name, bytes] : folder_files(folder.path())) own.write(name, bytes);
                s->work_dir = own.path();
                // A year below 100 (the edge 1) is computed as typed once confirmed.
                platform.yes_no_answers.assign(steps.size(), true);
                for (const Step& step : steps) {
                    if (step.typed_before) {
                        if (!zero_first.empty()) static_cast<TextBox*>(s->form.find(zero_first))->set_text("0");
                        static_cast<TextBox*>(s->form.find(box))->set_text(text);
                    }
                    platform.messages.clear();
                    platform.shown_files.clear();
                    const auto before = folder_files(own.path());
                    Formmain& f = s->form;
                    switch (step.command) {
                        case Personal:
                            f.SSTab1.select("Личный");
                            f.Command30.click();
                            break;
                        case Year:
                            f.SSTab1.select("Годовой");
                            f.Compute.click();
                            break;
                        case Days:
                            f.SSTab1.select("Прогноз по дням");
                            platform.input_answers.assign(1, std::string("2"));
                            f.Command77.click();
                            break;
                        case Second:
                            f.SSTab1.select("Совместимость");
                            f.Command2.click();
                            break;
                    }
                    put(out, Outcome{platform.messages, platform.shown_files, folder_files(own.path()) != before});
                }
            },
            120, 256ull << 20);
    }

    // One case: the box typed with the text, every step run, and each step's end
    // against what the box deserves (`accepted`: the text is no refusal there).
    void expect_case(const std::string& box, const std::string& text, const BoxExpectation& e, bool accepted,
                     const std::string& zero_first = "") {
        const auto warning = e.warnings.find(text);
        const std::string refusal = warning != e.warnings.end() ? warning->second : e.named;
        const std::string typed = box + " = \"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
        const bool horoscope_refused = !accepted && e.read_by.count(Personal);
        // A forecast of the fixture's chart while the boxes state another birth
        // is refused: after the box is typed anew, and after a horoscope that
        // refused it (the chart stays the last complete one). A box's own
        // refusal comes first.
        const bool another_birth = states_another_birth(box, text, zero_first);
        auto on_the_fixture_chart = [&](const Outcome& o, Command c, const std::string& what) {
            const bool own_refusal = !accepted && e.read_by.count(c);
            if (!own_refusal && another_birth && c != Second)
                expect_outcome(o, c, true, kAnotherBirth, what);
            else
                expect_outcome(o, c, own_refusal, refusal, what);
        };
        for (const std::vector<Step>& steps : kChildren) {
            const ChildResult r = run(box, text, zero_first, steps);
            if (r.end != ChildResult::End::Finished) {
                ADD_FAILURE() << typed << ": " << r.end << ", " << r.detail;
                continue;  // the next part runs in a child of its own
            }
            const std::vector<Outcome> outcomes = outcomes_of(r.output);
            ASSERT_EQ(outcomes.size(), steps.size()) << typed;
            const bool after_horoscope = steps.front().command == Personal;
            for (std::size_t k = 0; k < steps.size(); ++k) {
                const Command c = steps[k].command;
                if (c == Personal) {
                    expect_outcome(outcomes[k], c, horoscope_refused, refusal, typed + ", " + name_of(c));
                    continue;
                }
                if (!after_horoscope) {
                    on_the_fixture_chart(outcomes[k], c, typed + ", " + name_of(c));
                    continue;
                }
                const std::string what = typed + ", the personal horoscope, then " + name_of(c);
                if (horoscope_refused)
                    on_the_fixture_chart(outcomes[k], c, what);
                else
                    expect_outcome(outcomes[k], c, !accepted && e.read_by.count(c) && !e.rewritten_by_horoscope,
                                   refusal, what);
            }
        }
    }
};

TEST_P(TypedValues, EndsWithTheBoxsMessageOrAReport) {
    const std::string& box = GetParam();
    const BoxExpectation e = expectation_of(box);
    for (const std::string& text : kHostile) expect_case(box, text, e, e.accepted.count(text) > 0);
}

// The ends of each box's range are no refusal: every command that reads the
// box computes its report there.
TEST_P(TypedValues, EndsOfTheRangesGiveReports) {
    const std::string& box = GetParam();
    const BoxExpectation e = expectation_of(box);
    for (const std::string& text : e.edges) expect_case(box, text, e, true, e.zero_first);
}

INSTANTIATE_TEST_SUITE_P(EveryBox, TypedValues, ::testing::ValuesIn(typed_boxes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
