/*
 * Sets up a program session on a scripted platform in a folder of its own, runs commands on it and
 * compares what they did on two such desks. run_result records the files and the windows' contents
 * before and after a command, together with what the platform was asked for meanwhile, and
 * differences holds two of these records against each other. Files and boxes are mostly compared
 * where the command changed them on either desk, so a difference that was there before and was
 * left alone does not count. Both are kept as maps from name to text, which lets the same helpers
 * serve both.
 */
#include "support/desk.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <system_error>

#include "common/text.h"
#include "form/city_picker.h"
#include "form/square_chart.h"
#include "rectification/event_form.h"
#include "runs/wiring.h"

namespace fs = std::filesystem;

Desk::Desk(const fs::path& people_folder, const fs::path& cities)
    : session(std::make_unique<Session>(platform, folder.path())), s(*session) {
    // Either file may be missing from the people folder; the desk then starts without it.
    for (const char* name : {"DB.sqlite", "basa.txt"}) {
        std::error_code ec;
        if (fs::exists(people_folder / name)) fs::copy_file(people_folder / name, folder.path() / name, ec);
    }
    // This copy has no error code, so a city file that cannot be copied throws and no desk is
    // made.
    fs::copy_file(cities, this->cities());
    databases = connect_main_window(s);
    // The square chart as the main window has it: at its size, reading its
    // glyph file at each drawing.
    SquareChart& chart = s.form.UserControl1.chart;
    UserControl_Initialize(chart);
    UserControl_Resize(chart, 3735, 3135);
    // One thread: the search gives the same on several (a test of its own),
    // and a desk costs less.
    s.rectification.search_threads = 1;
}

Desk::~Desk() {
    // The databases were made by connecting to the session, so they are let go while it still
    // exists.
    databases.reset();
    session.reset();
}

// The entry is selected before the click runs, as it is when a user clicks a list. The first equal
// entry is taken; when there is none, nothing is clicked and the selection stays as it was.
bool click_entry(ListBox& list, const std::string& entry, const std::function<void()>& click) {
    const auto at = std::find(list.items.begin(), list.items.end(), entry);
    if (at == list.items.end()) return false;
    list.list_index = static_cast<int>(at - list.items.begin());
    click();
    return true;
}

bool Desk::pick(CommandButton& button, const std::string& country, const std::string& city) {
    // The city is looked for only after the country's click has run, and a country not in the list
    // ends the pick with false before any city is tried.
    button.click();
    CityPicker& p = databases->picker;
    return click_entry(p.form.strani, country, [&] { strani_Click(s, p); }) &&
           click_entry(p.form.goroda, city, [&] { goroda_Click(s, p); });
}

std::array<TextBox*, 6> event_form_boxes(Form2& form) {
    return {&form.Text5, &form.Text6, &form.Text7, &form.vs, &form.l_7, &form.l_8};
}

namespace {

// The square chart's drawing in brief: how many operations, and a digest of
// them all (FNV-1a).
std::string drawing_digest(const SquareChart& chart) {
    std::uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](long long v) {
        // Each value goes in as eight bytes, the lowest first: 258 gives 2, 1 and six zeros. The
        // fixed width keeps neighbouring values from running together, and the order of the
        // operations counts too.
        for (int i = 0; i < 8; ++i, v >>= 8) {
            h ^= static_cast<std::uint64_t>(v & 0xff);
            h *= 1099511628211ull;
        }
    };
    for (const DrawOp& op : chart.drawing)
        for (long long v : {static_cast<long long>(op.kind), static_cast<long long>(op.x), static_cast<long long>(op.y),
                            static_cast<long long>(op.width), static_cast<long long>(op.height),
                            static_cast<long long>(op.colour.r), static_cast<long long>(op.colour.g),
                            static_cast<long long>(op.colour.b)})
            mix(v);
    return std::to_string(chart.drawing.size()) + " operations, digest " + std::to_string(h);
}

// What the windows show: every box, label, option and list of the main window
// by name, the square chart's drawing, and the event-date form's boxes with
// "Form2." before their names.
Values shown_on(Desk& d) {
    Values shown;
    for (Control* c : d.f().all()) {
        // The kind decides the cast, so it must name the control's real type. A control of another
        // kind gets no entry and is not compared by name.
        switch (c->kind) {
            case ControlKind::TextBox: shown[c->name] = static_cast<TextBox*>(c)->text; break;
            case ControlKind::Label: shown[c->name] = static_cast<Label*>(c)->caption; break;
            case ControlKind::Option: shown[c->name] = static_cast<OptionButton*>(c)->value ? "1" : "0"; break;
            case ControlKind::List: {
                std::string items;
                // Each item ends with a line break, so a difference is later reported at the line
                // of the item that differs.
                for (const std::string& i : static_cast<ListBox*>(c)->items) items += i + "\n";
                shown[c->name] = items;
                break;
            }
            default: break;
        }
    }
    shown["UserControl1"] = drawing_digest(d.f().UserControl1.chart);
    Form2& form = d.s.rectification.form2;
    for (TextBox* box : event_form_boxes(form)) shown["Form2." + box->name] = box->text;
    shown["Form2.stored_label"] = form.stored_label.caption;
    return shown;
}

std::string entries_since(const std::vector<std::string>& list, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < list.size(); ++i) out += list[i] + "\n";
    return out;
}

// A null pointer means the name is absent, which is not the same as an empty value. The pointer
// leads into the map and holds only as long as that entry does.
const std::string* value_of(const Values& m, const std::string& name) {
    const auto at = m.find(name);
    return at == m.end() ? nullptr : &at->second;
}

// Two absent values are equal, an absent and an empty one are not: a file that was never written
// differs from an empty file.
bool same(const std::string* x, const std::string* y) { return x == y || (x && y && *x == *y); }

// The first line where two texts part, for the message; the texts of files are
// Windows-1251, those of boxes UTF-8.
std::string first_difference(const std::string* a, const std::string* b, bool file = true) {
    if (!a) return "absent on the first desk, present on the second";
    if (!b) return "present on the first desk, absent on the second";
    const std::string x = file ? text::from_cp1251(*a) : *a, y = file ? text::from_cp1251(*b) : *b;
    std::istringstream xs(x), ys(y);
    std::string lx, ly;
    for (int line = 1;; ++line) {
        // Both texts are read on every pass, so the lines stay paired and the shorter text shows
        // as "(end)".
        const bool more_x = static_cast<bool>(std::getline(xs, lx));
        const bool more_y = static_cast<bool>(std::getline(ys, ly));
        // Reached when the difference is one that getline hides, such as "a" against "a" with a
        // line break after it.
        if (!more_x && !more_y) return "the same lines, other bytes";
        if (!more_x || !more_y || lx != ly)
            return "line " + std::to_string(line) + ": «" + (more_x ? lx : "(end)") + "» first, «" +
                   (more_y ? ly : "(end)") + "» second";
    }
}

// The names whose value the command changed on either desk, and the always
// compared ones.
std::set<std::string> changed(const Values& before1, const Values& after1, const Values& before2,
                              const Values& after2, const std::vector<std::string>& always) {
    std::set<std::string> names(always.begin(), always.end());
    // The names come from all four maps, so a file the command created or deleted is found as
    // well: absent before and present after is a change.
    for (const Values* values : {&before1, &after1, &before2, &after2})
        for (const auto& entry : *values) {
            const std::string& name = entry.first;
            if (!same(value_of(before1, name), value_of(after1, name)) ||
                !same(value_of(before2, name), value_of(after2, name)))
                names.insert(name);
        }
    return names;
}

// What the command added to a file it only adds to; the whole file when it did
// more than add.
std::string added(const Values& before, const Values& after, const std::string& name) {
    const std::string* was = value_of(before, name);
    const std::string* now = value_of(after, name);
    if (!now) return {};
    // With "ab" before, "abcd" gives "cd", while "xbcd" or the shorter "a" comes back whole,
    // because its start no longer equals the old text.
    if (!was || now->compare(0, was->size(), *was) != 0) return *now;
    return now->substr(was->size());
}

// The notices of a command's record, one a line, less those told before.
std::string new_notices(const std::string& notices, const std::set<std::string>& told_before) {
    std::istringstream in(notices);
    std::string line, out;
    // Lines are compared one by one, so a notice of several lines is dropped only where each of
    // its lines is in told_before.
    while (std::getline(in, line))
        if (!told_before.count(line)) out += line + "\n";
    return out;
}

}  // namespace

Result run_result(Desk& d, const std::function<void()>& command) {
    Result r;
    r.files_before = d.folder.files();
    r.shown_before = shown_on(d);
    const ScriptedPlatform& p = d.platform;
    // The platform's lists keep growing over the desk's life, so their lengths are noted here and
    // only the entries past these marks are taken as the command's own.
    const std::size_t messages = p.messages.size(), notices = p.notices.size(), prompts = p.prompts.size(),
                      questions = p.questions.size(), files = p.shown_files.size();
    const int viewer_starts = p.viewer_start_count;
    command();
    r.files_after = d.folder.files();
    r.shown_after = shown_on(d);
    r.platform["messages"] = entries_since(p.messages, messages);
    r.platform["notices"] = entries_since(p.notices, notices);
    r.platform["prompts"] = entries_since(p.prompts, prompts);
    r.platform["questions"] = entries_since(p.questions, questions);
    r.platform["shown files"] = entries_since(p.shown_files, files);
    r.platform["viewer starts"] = std::to_string(p.viewer_start_count - viewer_starts);
    return r;
}

std::vector<std::string> differences(const Result& a, const Result& b, const Comparison& how) {
    std::vector<std::string> out;
    for (const std::string& name :
         changed(a.files_before, a.files_after, b.files_before, b.files_after, how.always)) {
        // For a file that is only added to, the earlier contents may differ between the desks. If
        // one goes from "A" to "AC" and the other from "B" to "BC", both added "C" and no
        // difference is reported.
        if (how.appended.count(name)) {
            const std::string x = added(a.files_before, a.files_after, name);
            const std::string y = added(b.files_before, b.files_after, name);
            if (x != y) out.push_back("file " + name + ", what the command added: " + first_difference(&x, &y));
            continue;
        }
        const std::string *x = value_of(a.files_after, name), *y = value_of(b.files_after, name);
        if (!same(x, y)) out.push_back("file " + name + ": " + first_difference(x, y));
    }
    // Boxes have no list of names that are always compared: one that the command changed on
    // neither desk is passed over, even if the two show different text.
    for (const std::string& name : changed(a.shown_before, a.shown_after, b.shown_before, b.shown_after, {})) {
        const std::string *x = value_of(a.shown_after, name), *y = value_of(b.shown_after, name);
        if (!same(x, y)) out.push_back("box " + name + ": " + first_difference(x, y, false));
    }
    for (const auto& [what, x] : a.platform) {
        // run_result fills the same keys on every run, so at() finds each one; it would throw for
        // a key that only the first result had.
        std::string y = b.platform.at(what);
        // Only the second desk's notices lose the lines told before. Such a line among the first
        // desk's notices stays and shows up as a difference.
        if (what == "notices") y = new_notices(y, how.told_before);
        if (x != y) out.push_back(what + ": " + first_difference(&x, &y, false));
    }
    return out;
}
