// The main window as a model: one member per control, named as the window names it.
//
// Routines of every subsystem read and write these members directly
// (s.form.l_8.set_text("3"), s.form.Label61.caption, s.form.SSTab1.caption()).
// The Qt window (src/ui/main_window.h) draws every control from this model, copies
// what the user types into it and shows the model again after each handler.
//
// How other parts hook in:
// - A command: set the button's `on_click` (s.form.Command30.on_click = [&s] {...}).
//   The window calls whatever is set at click time; an unset button does nothing.
// - A list click: set `goro.on_click` / `List1.on_click`; `list_index` holds the
//   clicked row when it runs.
// - A box change: `on_change` of a box is set by connect_form_handlers
//   (mainwin/data_entry.h, part of connect_main_window in runs/wiring.h);
//   `set_text` runs it when the text really changes.
// - An option click: `on_click` of an option runs after the window (or
//   `select_option`) has made it the selected option of its group.
// - `on_load`: runs once when the window has been built (opens the people database).
// - `refresh_view`: set by the window; code that changes the model outside a
//   main-window handler (a non-modal dialog, say the city picker) calls
//   `refresh()` so the window shows the new values.
// - The square chart control `UserControl1`: its place, and in `chart` its drawing
//   model (form/square_chart.h), on which the routines call setparam. The window
//   puts the widget that main.cpp makes for it (ui/square_chart_widget.h) there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "form/controls.h"
#include "form/square_chart.h"

// The square chart control: a user-drawn control with its own drawing model.
struct SquareChartControl : Control {
    SquareChart chart;
};

struct Formmain {
    Formmain();
    // Controls keep their own addresses: the handlers hold references to them.
    Formmain(const Formmain&) = delete;
    Formmain& operator=(const Formmain&) = delete;

    std::string caption;
    Geometry geometry;  // client area and its place on the screen, twips

    TabControl SSTab1;

    // Tab "Личный": frame Frame2, the birth data of the person.
    Frame Frame2;
    TextBox l_1, l_2;
    TextBox l_5, l_4, l_3;          // day, month, year
    TextBox l_10, l_11, l_12, l_13;  // latitude deg, min; longitude deg, min
    TextBox l_6, l_7, Text3;         // hour, minutes, seconds
    TextBox l_8, Text6;              // zone hours, zone minutes
    Frame Frame10;
    OptionButton l_o_1, l_o_2;       // sex
    OptionButton Option1, Option2, Option10;  // house system
    Label Label72;
    CommandButton Command4;
    // Tab "Личный", other controls.
    CommandButton Command30, Command12, Command13, Command18, Command19, Command20, Command21;
    ListBox goro;
    Label Label59;
    Label Label61, Label73, Label74, Label67, Label78, Label64, Label79, Label24;
    Label Label1, Label81, Label56, Label75, Label66;
    TextBox Text87, Text88;

    // Tab "Совместимость".
    Frame Frame3;
    TextBox Text73, Text18, Text17, Text16, Text15, Text14, Text13, Text12, Text19, Text20, Text11;
    Frame Frame1;
    TextBox Text74, v4, v3, v2, Text1, Text7, Text8, Text9, v5, v6, Text10;
    OptionButton Option3, Option4;
    CommandButton Command14, Command2, Command6;
    ListBox List1;
    TextBox Text2;

    // Tab "Годовой".
    Frame Frame4;
    TextBox Solaryear, so;
    Label Solar37;
    TextBox solday, solmon, Text22, Text21;
    CommandButton Compute;
    TextBox Text30, Text26, Text27, Text28, Text29;
    CommandButton Command5;
    TextBox Text25, Text24, Text23, T22, solmin;
    TextBox Text5;

    // Tab "Карма".
    Frame Frame5;
    TextBox Text35, Text34, Text33, Text32, Text31, Text40;

    // Tab "Графика".
    Label Label60;
    Frame Frame6;
    TextBox Text45, Text44, Text43, Text42, Text41, Text50, Text46, Text47, Text48, Text49;
    Frame Frame7;
    TextBox Text55, Text54, Text53, Text52, Text51, Text60, Text56, Text57, Text58, Text59;
    CommandButton Command1;

    // Tab "Ректификация".
    Frame Frame8;
    TextBox Text63, Text64, Text65, Text70, Text81;
    TextBox Text104, Text106, Text71, Text72;
    CommandButton Command8;
    CommandButton Cmd1, cmd2, Cmd3, Cmd4, Cmd8, Cmd9, Cmd10, Cmd11;
    CommandButton Cmd15, Cmd16, Command10;
    Label Label44;
    CommandButton Command15, Command16, Command17;
    Label Label45;
    CommandButton Command22, Command23;
    Label Label46;
    CommandButton Command7, Command9, Command11, Command112;
    Label Label57;

    // Tab "Прогноз по дням".
    Frame Frame9;
    TextBox TEXT68, Text62, Text66;
    Label Label37;  // "Месяц"; the primary directions also append their lines to it
    TextBox Text84, Text85;
    CommandButton Command77;
    TextBox Text69, Text80, Text79, Text78, Text77;
    CommandButton Command3;
    Label Label52;
    TextBox Text67;

    // Right part of the window, whatever tab is in front.
    SquareChartControl UserControl1;
    Label Label30, Label62, Label15, Label68, Label69, Label70, Label71;
    Label Label63;
    OptionButton Option7, Option8, Option17, Option9;
    Label Label65;
    TextBox Text83;
    TextBox Text82;
    TextBox Text75;  // the report text box

    // Captions that only title a column or a box and carry no data.
    std::vector<Label> headings;

    std::function<void()> on_load;
    std::function<void()> refresh_view;

    // Every control, headings included, in tab order (frames before their contents).
    std::vector<Control*> all();
    // The control with this name, or nullptr.
    Control* find(const std::string& control_name);

    // Makes an option the selected one of its group, as a click does, and runs its
    // click handler.
    void select_option(OptionButton& option);
    // Asks the window, if there is one, to show the model's values again.
    void refresh() {
        if (refresh_view) refresh_view();
    }

private:
    std::vector<Control*> order_;
};
