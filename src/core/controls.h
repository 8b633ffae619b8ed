// Value types of the window controls that the program's routines read and write
// by name. They hold what the control shows; the Qt window draws them and copies
// what the user types back into them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "common/text.h"

// Twips per screen pixel: every place and size of the form, the picker window and
// the square chart is kept in twips and drawn at this scale.
inline constexpr int twips_per_pixel = 15;

// Place and size in twips (twips_per_pixel twips = 1 pixel), measured from the top
// left corner of the window's client area (also for controls that sit in a frame
// or on a tab).
struct Geometry {
    int left = 0, top = 0, width = 0, height = 0;
};

// The font a control asks for; the window picks the nearest font it has.
struct Font {
    std::string family = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
};

enum class ControlKind { Custom,
                         TextBox,
                         Label,
                         Option,
                         Check,
                         Button,
                         Frame,
                         List,
                         Tab };

struct Control {
    std::string name;
    std::string tool_tip;
    bool enabled = true;
    bool visible = true;
    Geometry geometry;
    Font font;
    int tab = -1;  // tab page of SSTab1 it sits on, -1 when outside the tab control
    ControlKind kind = ControlKind::Custom;
};

// A text box. Setting its text from code to a different text runs its change
// handler at once, before the setting routine goes on; a handler may set other
// boxes, whose handlers run in turn. Typing runs it whatever the text.
struct TextBox : Control {
    TextBox() { kind = ControlKind::TextBox; }
    std::string text;
    int max_length = 0;  // characters; 0: no limit
    bool multiline = false;
    bool locked = false;  // shows its text but takes no typing
    bool border = true;
    bool vertical_scroll = false;
    int back_color = -1;  // 0xRRGGBB, -1 for the usual window colour
    std::function<void()> on_change;

    // Every text comes in as a box takes it (text::box_text): a one-line box
    // holds no line end, no box a control character, whether typed, pasted or
    // read from a file.
    void set_text(const std::string& t) {
        std::string kept = text::box_text(t, multiline);
        if (kept == text) return;
        text = std::move(kept);
        if (on_change) on_change();
    }
    // The user typed the text: the window's typing and a test's come in here.
    // on_typed hears of it first, also when the text is the one the box shows
    // already (the text is then the user's own, not what the program wrote).
    // Then the change handler runs, for the text the box shows too: in the
    // window each key typed changes the text, so typing always reaches the
    // handler, whatever the program or an earlier typing had put there.
    void type(const std::string& t) {
        if (on_typed) on_typed();
        text = text::box_text(t, multiline);
        if (on_change) on_change();
    }
    std::function<void()> on_typed;
};

struct Label : Control {
    Label() { kind = ControlKind::Label; }
    std::string caption;
    bool autosize = false;  // grows with its caption
};

// An option button. Options of the same group exclude each other.
struct OptionButton : Control {
    OptionButton() { kind = ControlKind::Option; }
    std::string caption;
    bool value = false;
    std::string group;
    std::function<void()> on_click;
};

struct CheckBox : Control {
    CheckBox() { kind = ControlKind::Check; }
    std::string caption;
    int value = 0;
};

struct CommandButton : Control {
    CommandButton() { kind = ControlKind::Button; }
    std::string caption;
    std::function<void()> on_click;

    // Runs the command; a button whose command is not wired does nothing. The
    // command runs from a copy, so it may rewire the button while it runs.
    void click() {
        if (!on_click) return;
        const std::function<void()> command = on_click;
        command();
    }
};

struct Frame : Control {
    Frame() { kind = ControlKind::Frame; }
    std::string caption;
};

struct ListBox : Control {
    ListBox() { kind = ControlKind::List; }
    std::vector<std::string> items;
    std::vector<long long> item_data;  // one number per entry (an id), parallel to items
    int list_index = -1;               // selection, -1 when none
    bool sorted = false;               // a sorted list keeps its entries in text order as they are added
    std::function<void()> on_click;

    void clear() {
        items.clear();
        item_data.clear();
        list_index = -1;
    }
    // Adds an entry (at its place in text order for a sorted list); returns its index.
    int add_item(const std::string& s, long long data = 0) {
        item_data.resize(items.size());
        std::size_t at = items.size();
        if (sorted)
            for (at = 0; at < items.size() && !(s < items[at]); ++at) {
            }
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), s);
        item_data.insert(item_data.begin() + static_cast<std::ptrdiff_t>(at), data);
        return static_cast<int>(at);
    }
    // Sets entry i, appending one entry when i is just past the end; false when i is
    // out of reach.
    bool set_item(int i, const std::string& s, long long data = 0) {
        item_data.resize(items.size());
        if (i < 0 || i > static_cast<int>(items.size())) return false;
        if (i == static_cast<int>(items.size())) {
            items.push_back(s);
            item_data.push_back(data);
        } else {
            items[i] = s;
            item_data[i] = data;
        }
        return true;
    }
    std::string selected_text() const {
        return list_index >= 0 && list_index < static_cast<int>(items.size()) ? items[list_index] : std::string();
    }
};

using ComboBox = ListBox;

// A tab control: one row of tabs with captions, one tab in front. Routines learn
// which kind of work the user is on from the caption of the tab in front.
struct TabControl : Control {
    TabControl() { kind = ControlKind::Tab; }
    std::vector<std::string> captions;
    int current = 0;  // index of the tab in front

    // The caption of the tab in front ("" when there are no tabs).
    std::string caption() const {
        return current >= 0 && current < static_cast<int>(captions.size()) ? captions[current] : std::string();
    }
    // Brings a tab to the front by its index; false when there is no such tab.
    bool select(int index) {
        if (index < 0 || index >= static_cast<int>(captions.size())) return false;
        current = index;
        return true;
    }
    // Brings the tab with this caption to the front; false when there is none.
    bool select(const std::string& tab_caption) {
        for (int i = 0; i < static_cast<int>(captions.size()); ++i)
            if (captions[i] == tab_caption) return select(i);
        return false;
    }
};
