/*
 * Checks the main window's object model without opening a window: starting values, control lookup,
 * tabs, layout and the handlers that run on clicks and text changes. Tests that need the form
 * build a fresh Formmain, so they start from its initial values. The broad checks walk f.all() and
 * so take in new controls by themselves, while the hand-written tables pin particular controls and
 * need an edit when the form changes. The layout tests share the three small helpers below, which
 * compare plain rectangles.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/text.h"
#include "core/formmain.h"

namespace {

// Strict comparisons make touching edges count as apart: with a at left 0, width 100 and b at left
// 100, the test 100 < 0 + 100 fails and there is no overlap. Both axes must cross for a hit.
bool overlaps(const Geometry& a, const Geometry& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Edges may coincide here, so a control that fills its container exactly still counts as inside.
bool inside(const Geometry& inner, const Geometry& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width && inner.top + inner.height <= outer.top + outer.height;
}

// Picks the kinds a user types into or presses. Other kinds, such as labels and frames, may lie
// under or around these, so the overlap checks skip them. A new interactive kind has to be added
// here, or the layout test will not compare it.
bool takes_input(const Control& c) {
    return c.kind == ControlKind::TextBox || c.kind == ControlKind::Button || c.kind == ControlKind::Option ||
           c.kind == ControlKind::List || c.kind == ControlKind::Check;
}

TEST(Formmain, OpensWithSevenTabsAndThePersonalTabInFront) {
    Formmain f;
    const std::vector<std::string> expected = {"Личный", "Совместимость", "Годовой", "Карма",
                                               "Графика", "Ректификация", "Прогноз по дням"};
    EXPECT_EQ(f.SSTab1.captions, expected);
    EXPECT_EQ(f.SSTab1.caption(), "Личный");
    EXPECT_EQ(f.caption, "Vortanel");

    // A tab can be chosen by caption or by index from 0, so 6 is the last of the seven and 7 is
    // already out of range. A failed select returns false and leaves the front tab as it was,
    // which the last line confirms.
    EXPECT_TRUE(f.SSTab1.select("Годовой"));
    EXPECT_EQ(f.SSTab1.caption(), "Годовой");
    EXPECT_TRUE(f.SSTab1.select(6));
    EXPECT_EQ(f.SSTab1.caption(), "Прогноз по дням");
    EXPECT_FALSE(f.SSTab1.select("Нет такой"));
    EXPECT_FALSE(f.SSTab1.select(7));
    EXPECT_EQ(f.SSTab1.caption(), "Прогноз по дням");
}

TEST(Formmain, EveryControlCarriesItsOwnUniqueNameAndIsFoundByIt) {
    Formmain f;
    std::set<std::string> names;
    for (Control* c : f.all()) {
        // An empty name stops the test at once, since the lookups below would mean nothing for it.
        ASSERT_FALSE(c->name.empty());
        EXPECT_TRUE(names.insert(c->name).second) << "twice: " << c->name;
        EXPECT_EQ(f.find(c->name), c) << c->name;
    }
    // Members answer to the names the routines use.
    struct Named {
        Control* control;
        const char* name;
    };
    // The loop above only proves that names are unique and lead back to their control; two members
    // with swapped names would pass it. This table ties the member itself to the expected
    // spelling, capitals included, as in Text6 and TEXT68.
    const Named named[] = {
        // clang-format off
        {&f.l_8, "l_8"},       {&f.Text6, "Text6"},       {&f.l_o_1, "l_o_1"},     {&f.Solaryear, "Solaryear"},
        {&f.so, "so"},         {&f.T22, "T22"},           {&f.TEXT68, "TEXT68"},   {&f.cmd2, "cmd2"},
        {&f.goro, "goro"},     {&f.Compute, "Compute"},   {&f.Label37, "Label37"}, {&f.Text75, "Text75"},
        {&f.Text82, "Text82"}, {&f.Option17, "Option17"}, {&f.Frame10, "Frame10"}, {&f.UserControl1, "UserControl1"},
        // clang-format on
    };
    for (const Named& n : named) EXPECT_EQ(f.find(n.name), n.control) << n.name;
    EXPECT_EQ(f.find("Text999"), nullptr);
}

// The values a calculation starts from when the user has typed nothing.
TEST(Formmain, DefaultsACalculationStartsFrom) {
    Formmain f;
    struct Box {
        TextBox* box;
        const char* text;
    };
    const Box defaults[] = {
        // clang-format off
        {&f.Text3, "0"},    {&f.l_8, "3"},      {&f.Text6, "0"},   {&f.Text10, "3"},
        {&f.Text104, "00"}, {&f.Text106, "00"}, {&f.Text71, "24"}, {&f.Text72, "00"},
        // clang-format on
    };
    for (const Box& b : defaults) EXPECT_EQ(b.box->text, b.text) << b.box->name;
    // These must start empty rather than hold a zero, unlike Text3 and Text6 in the table above.
    for (TextBox* b : {&f.l_1, &f.l_3, &f.l_4, &f.l_5, &f.l_6, &f.l_7, &f.l_10, &f.l_11, &f.l_12, &f.l_13,
                       &f.Solaryear, &f.so, &f.TEXT68, &f.Text62, &f.Text66})
        EXPECT_EQ(b->text, "") << b->name;

    // Selected options: "Ж", "Плацидус", the second person's "М", accuracy +- 0.5 - 1 hour.
    for (OptionButton* o : {&f.l_o_2, &f.Option1, &f.Option3, &f.Option8}) EXPECT_TRUE(o->value) << o->name;
    for (OptionButton* o : {&f.l_o_1, &f.Option2, &f.Option10, &f.Option4, &f.Option7, &f.Option17, &f.Option9})
        EXPECT_FALSE(o->value) << o->name;
    EXPECT_EQ(f.Label62.caption, "Дома Тропический Зодиак");
    EXPECT_TRUE(f.goro.sorted);
    EXPECT_TRUE(f.List1.sorted);
}

// What holds for every control, whatever its values: a place on the form, a tab
// that exists, a text that fits its box, one selected option in each group.
TEST(Formmain, EveryControlHasAPlaceATabThatExistsAndValuesThatFit) {
    Formmain f;
    std::map<std::string, int> selected_in_group;
    for (Control* c : f.all()) {
        const Geometry& g = c->geometry;
        EXPECT_GE(g.left, 0) << c->name;
        EXPECT_GE(g.top, 0) << c->name;
        EXPECT_GT(g.width, 0) << c->name;
        EXPECT_GT(g.height, 0) << c->name;
        // Tab -1 marks a control outside the tab control; the tabs themselves count from 0, so the
        // upper bound is the number of captions.
        EXPECT_GE(c->tab, -1) << c->name;
        EXPECT_LT(c->tab, static_cast<int>(f.SSTab1.captions.size())) << c->name;
        if (c->kind == ControlKind::TextBox) {
            // The downcast is unchecked and relies on kind agreeing with the real type; a control
            // that reports TextBox without being one would make this read undefined.
            const auto& box = static_cast<const TextBox&>(*c);
            // A max_length of 0 is taken as no limit, so such boxes are not measured.
            if (box.max_length > 0) {
                EXPECT_LE(text::char_count(box.text), static_cast<std::size_t>(box.max_length)) << c->name;
            }
        }
        if (c->kind == ControlKind::Option) {
            const auto& option = static_cast<const OptionButton&>(*c);
            EXPECT_FALSE(option.group.empty()) << c->name;
            // Adding 0 still creates the group's entry. A group with nothing selected therefore
            // reaches the loop below with a count of 0 and fails, instead of going unnoticed.
            selected_in_group[option.group] += option.value ? 1 : 0;
        }
    }
    // Without this, a form with no options would pass the loop below without checking anything.
    EXPECT_FALSE(selected_in_group.empty());
    for (const auto& [group, selected] : selected_in_group) EXPECT_EQ(selected, 1) << group;
}

TEST(Formmain, BoxesThatOnlyCodeFillsAreDisabled) {
    Formmain f;
    for (TextBox* b : {&f.l_2, &f.Text73, &f.Text18, &f.Text17, &f.Text16, &f.Text15, &f.Text14, &f.Text13,
                       &f.Text12, &f.Text19, &f.Text20, &f.Text11, &f.Text2, &f.solday, &f.solmon, &f.Text22,
                       &f.Text21, &f.Text25, &f.Text24, &f.Text23, &f.T22, &f.solmin, &f.Text45, &f.Text44,
                       &f.Text43, &f.Text42, &f.Text41, &f.Text50, &f.Text46, &f.Text47, &f.Text48, &f.Text49,
                       &f.Text55, &f.Text59, &f.Text63, &f.Text64, &f.Text65, &f.Text70, &f.Text81})
        EXPECT_FALSE(b->enabled) << b->name;
    // The counterpart: boxes that must stay open to typing, so disabling the whole form would not
    // satisfy the test.
    for (TextBox* b : {&f.l_1, &f.l_8, &f.Text6, &f.v2, &f.Text74, &f.Solaryear, &f.so, &f.Text26, &f.Text104,
                       &f.TEXT68, &f.Text80, &f.Text75})
        EXPECT_TRUE(b->enabled) << b->name;
}

TEST(Formmain, ReportBoxHoldsTheGuideOfFortyOneLines) {
    Formmain f;
    const std::string& t = f.Text75.text;
    std::size_t lines = 0;
    // Counts line ends, stepping 2 past each match because "\r\n" is two characters long. As the
    // text must also end in "\r\n", 41 line ends mean 41 lines with no unfinished one after them.
    for (std::size_t at = t.find("\r\n"); at != std::string::npos; at = t.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 41u);
    EXPECT_EQ(t.substr(t.size() - 2), "\r\n");
    EXPECT_NE(t.find("2. Жмите  \"Рассчитать\"\r\n"), std::string::npos);
    // The escape keeps a Latin letter that looks just like the Cyrillic one; retyping the word in
    // Cyrillic would change the bytes and the search would fail. The escape ends after 65 because
    // the next letter is not a hex digit.
    EXPECT_NE(t.find("Прогноз на любое кол-во дн\x65й\r\n"), std::string::npos);  // Latin e
    EXPECT_EQ(f.Text75.back_color, 0xC0FFFF);
    EXPECT_TRUE(f.Text75.multiline);
    EXPECT_TRUE(f.Text75.vertical_scroll);
    EXPECT_TRUE(f.Text5.text.starts_with("Выберите \r\nнаселенный \r\n"));
    EXPECT_TRUE(f.Text5.text.ends_with("указанном году. \r\n"));
}

// Layout: what the user can type into or press must be reachable.
TEST(Formmain, ControlsOnTheTabsStayInsideTheTabControlAndDoNotOverlap) {
    Formmain f;
    std::vector<Control*> on_tabs;
    for (Control* c : f.all()) {
        if (c->tab < 0) continue;
        EXPECT_LT(c->tab, 7) << c->name;
        EXPECT_TRUE(inside(c->geometry, f.SSTab1.geometry)) << c->name;
        EXPECT_GT(c->geometry.width, 0) << c->name;
        EXPECT_GT(c->geometry.height, 0) << c->name;
        // Text82 lies over the lower left of the tab area whatever tab is in front.
        if (takes_input(*c)) {
            EXPECT_FALSE(overlaps(c->geometry, f.Text82.geometry)) << c->name;
        }
        on_tabs.push_back(c);
    }
    // Starting j after i compares each pair once and no control with itself.
    for (std::size_t i = 0; i < on_tabs.size(); ++i)
        for (std::size_t j = i + 1; j < on_tabs.size(); ++j) {
            const Control& a = *on_tabs[i];
            const Control& b = *on_tabs[j];
            // Controls on different tabs may share a place, since one tab is in front at a time.
            if (a.tab != b.tab || !takes_input(a) || !takes_input(b)) continue;
            EXPECT_FALSE(overlaps(a.geometry, b.geometry)) << a.name << " and " << b.name;
        }
}

TEST(Formmain, FramedControlsSitInsideTheirFrames) {
    Formmain f;
    struct Group {
        Frame* frame;
        std::vector<Control*> members;
    };
    // Geometry is compared directly, so members must use the same coordinates as their frame, not
    // offsets from its corner. Frame10 appears both as a member of Frame2 and as a frame, so its
    // two options are held inside Frame2 as well.
    const Group groups[] = {
        {&f.Frame2, {&f.l_1, &f.l_2, &f.l_3, &f.l_13, &f.l_6, &f.l_8, &f.Text6, &f.Command4, &f.Frame10, &f.Option10, &f.Label72}},
        {&f.Frame10, {&f.l_o_1, &f.l_o_2}},
        {&f.Frame3, {&f.Text73, &f.Text16, &f.Text12, &f.Text11}},
        {&f.Frame1, {&f.Text74, &f.v2, &f.Text9, &f.Text10, &f.Option4, &f.Command2, &f.Command6, &f.Text2}},
        {&f.Frame4, {&f.Solaryear, &f.so, &f.Compute, &f.Text29, &f.Command5, &f.solmin, &f.Text5}},
        {&f.Frame5, {&f.Text35, &f.Text40}},
        {&f.Frame6, {&f.Text45, &f.Text50, &f.Text49}},
        {&f.Frame7, {&f.Text55, &f.Text60, &f.Text59}},
        {&f.Frame8, {&f.Text81, &f.Text72, &f.Command8, &f.Cmd11, &f.Command23, &f.Command112, &f.Label57}},
        {&f.Frame9, {&f.TEXT68, &f.Text85, &f.Command77, &f.Text77, &f.Command3, &f.Label52, &f.Text67}},
    };
    for (const Group& g : groups)
        for (Control* c : g.members) {
            EXPECT_EQ(c->tab, g.frame->tab) << c->name;
            EXPECT_TRUE(inside(c->geometry, g.frame->geometry)) << c->name << " in " << g.frame->name;
        }
}

// The right part of the window is outside the tab control, whatever tab is in front.
TEST(Formmain, RightPartIsOutsideTheTabs) {
    Formmain f;
    // The casts give the braced list a single element type; pointers to different control classes
    // would not let the loop deduce one.
    for (Control* c : {static_cast<Control*>(&f.UserControl1), static_cast<Control*>(&f.Label15),
                       static_cast<Control*>(&f.Label69), static_cast<Control*>(&f.Label71),
                       static_cast<Control*>(&f.Text82), static_cast<Control*>(&f.Text75)})
        EXPECT_EQ(c->tab, -1) << c->name;
}

TEST(Formmain, SelectingAnOptionClearsOnlyItsOwnGroup) {
    Formmain f;
    int clicks = 0;
    // Selecting through select_option must also run the option's click handler, exactly once.
    // Option8 is selected on a fresh form, so its false value below shows that the group was
    // really cleared.
    f.Option9.on_click = [&] { ++clicks; };
    f.select_option(f.Option9);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(f.Option9.value);
    EXPECT_FALSE(f.Option8.value);
    // Other groups keep their selection.
    EXPECT_TRUE(f.l_o_2.value);
    EXPECT_TRUE(f.Option1.value);
    EXPECT_TRUE(f.Option3.value);

    f.select_option(f.l_o_1);
    EXPECT_FALSE(f.l_o_2.value);
    EXPECT_TRUE(f.Option9.value);
}

TEST(Formmain, SortedListKeepsTextOrderAndItemData) {
    ListBox l;
    l.sorted = true;
    // add_item returns the position where the entry landed: the second name sorts before the first
    // and also gets 0, the third goes to the end at 2. The item data must move with its text, so
    // 7, 3, 9 added in that order reads 3, 7, 9.
    EXPECT_EQ(l.add_item("Петров", 7), 0);
    EXPECT_EQ(l.add_item("Антонова", 3), 0);
    EXPECT_EQ(l.add_item("Яковлев", 9), 2);
    EXPECT_EQ(l.items, (std::vector<std::string>{"Антонова", "Петров", "Яковлев"}));
    EXPECT_EQ(l.item_data, (std::vector<long long>{3, 7, 9}));

    // Entries set by position: past the end by one appends, further fails.
    EXPECT_TRUE(l.set_item(1, "Борисов", 4));
    // With three entries, index 3 equals the size and appends, making four; index 5 is then beyond
    // the end and is refused without changing the list.
    EXPECT_TRUE(l.set_item(3, "Шмидт", 5));
    EXPECT_FALSE(l.set_item(5, "Никто", 1));
    EXPECT_EQ(l.items.size(), 4u);
    EXPECT_EQ(l.item_data[1], 4);
    l.list_index = 3;
    EXPECT_EQ(l.selected_text(), "Шмидт");
    l.clear();
    // After clear there is no entry to show, and selected_text must give an empty string although
    // list_index was set to 3 before.
    EXPECT_EQ(l.selected_text(), "");
    EXPECT_TRUE(l.item_data.empty());

    // A list is unsorted unless told otherwise and keeps the order of adding; the item data may be
    // left out.
    ListBox plain;
    plain.add_item("Б");
    plain.add_item("А");
    EXPECT_EQ(plain.items, (std::vector<std::string>{"Б", "А"}));
}

TEST(Formmain, SettingATextRunsTheChangeHandlerOnlyOnARealChange) {
    Formmain f;
    int runs = 0;
    f.Text87.on_change = [&] { ++runs; };
    f.Text87.set_text("Марс");
    // Setting the text already shown is no change, so the count stays at 1; clearing the box
    // afterwards is a change and makes it 2.
    f.Text87.set_text("Марс");
    EXPECT_EQ(runs, 1);
    f.Text87.set_text("");
    EXPECT_EQ(runs, 2);
}

// Each key typed in the window changes the text, so typing reaches the change
// handler also with the text the box shows: the user's typing first, then the
// handler with the new text.
TEST(Formmain, TypingRunsTheChangeHandlerEveryTime) {
    Formmain f;
    std::vector<std::string> heard;
    f.Text87.on_typed = [&] { heard.push_back("typed over " + f.Text87.text); };
    f.Text87.on_change = [&] { heard.push_back("change to " + f.Text87.text); };
    // set_text runs on_change alone, so the first entry has no "typed over" before it. Each type
    // call then adds two entries: on_typed still sees the old text, on_change the new one, even
    // when both are equal.
    f.Text87.set_text("Марс");
    f.Text87.type("Марс");
    f.Text87.type("Луна");
    EXPECT_EQ(heard, (std::vector<std::string>{"change to Марс", "typed over Марс", "change to Марс",
                                               "typed over Марс", "change to Луна"}));
}

TEST(Formmain, ButtonMayRewireItselfWhileItsCommandRuns) {
    Formmain f;
    int first = 0, second = 0;
    f.Command13.click();  // not wired: nothing happens
    // The handler replaces itself while it is still running, so click() must cope with on_click
    // changing under it. The new handler takes effect from the next click: the first click raises
    // only first, the second only second.
    f.Command13.on_click = [&] {
        ++first;
        f.Command13.on_click = [&] { ++second; };
    };
    f.Command13.click();
    f.Command13.click();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
