// Value types of the window controls that the program's routines read and write
// by name. They hold what the control shows; the Qt window draws them and copies
// what the user types back into them.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Place and size in twips (15 twips = 1 pixel).
struct Geometry {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Control {
    std::string name;
    std::string tool_tip;
    bool enabled = true;
    bool visible = true;
    Geometry geometry;
    int tab = -1;  // tab page of SSTab1 it sits on, -1 when outside the tab control
};

// A text box. Setting its text from code to a different text runs its change
// handler at once, before the setting routine goes on; a handler may set other
// boxes, whose handlers run in turn.
struct TextBox : Control {
    std::string text;
    int max_length = 0;  // 0: no limit
    bool bold = false;
    bool multiline = false;
    std::function<void()> on_change;

    void set_text(const std::string& t) {
        if (t == text) return;
        text = t;
        if (on_change) on_change();
    }
};

struct Label : Control {
    std::string caption;
};

struct OptionButton : Control {
    std::string caption;
    bool value = false;
};

struct CheckBox : Control {
    std::string caption;
    int value = 0;
};

struct CommandButton : Control {
    std::string caption;
    std::function<void()> on_click;
};

struct Frame : Control {
    std::string caption;
};

struct ListBox : Control {
    std::vector<std::string> items;
    int list_index = -1;  // selection, -1 when none
    bool sorted = false;
    std::function<void()> on_click;

    void clear() { items.clear(); list_index = -1; }
    void add_item(const std::string& s) { items.push_back(s); }
    std::string selected_text() const {
        return list_index >= 0 && list_index < static_cast<int>(items.size()) ? items[list_index] : std::string();
    }
};

using ComboBox = ListBox;
