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
// - A box change: `on_change` of a box is set by its subsystem's connect function
//   (most by connect_form_handlers in mainwin/data_entry.h), which
//   connect_main_window (runs/wiring.cpp) calls; `set_text` runs it when the text
//   really changes.
// - An option click: `on_click` of an option runs after the window (or
//   `select_option`) has made it the selected option of its group.
// - `on_load`: runs once when the window has been built (opens the people database).
// - `refresh_view`: set by the window; code that changes the model outside a
//   main-window handler (a non-modal dialog, say the city picker) calls
//   `refresh()` so the window shows the new values.
// - The square chart control `UserControl1`: its place, and in `chart` its drawing
//   model (core/square_chart_model.h), on which the routines call setparam
//   (form/square_chart.h). The window puts the widget that main.cpp makes for it
//   (ui/square_chart_widget.h) there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/controls.h"
#include "core/square_chart_model.h"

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

    // The seven tabs; the caption of the tab in front ("Личный", "Годовой", ...) is
    // how routines learn which tab the user works on.
    TabControl SSTab1;

    // ---- Tab "Личный" --------------------------------------------------------
    // Frame "Натальный гороскоп": the person whose chart is computed. The natal
    // run, the people database and the city picker read these boxes directly.
    Frame Frame2;
    TextBox l_1;         // name
    TextBox l_2;         // place name, written by the city picker and the people database; a
                         // latitude or longitude typed empties it (form/zone_boxes.h)
    TextBox l_5;         // birth day
    TextBox l_4;         // birth month
    TextBox l_3;         // birth year
    TextBox l_10;        // latitude, degrees (negative south of the equator)
    TextBox l_11;        // latitude, minutes
    TextBox l_12;        // longitude, degrees (negative west of Greenwich)
    TextBox l_13;        // longitude, minutes
    TextBox l_6;         // local hour of birth; left empty when the time is unknown
    TextBox l_7;         // minutes of birth
    TextBox Text3;       // seconds of birth
    TextBox l_8;         // zone, hours east of Greenwich
    TextBox Text6;       // zone, minutes
    Frame Frame10;       // the sex options
    OptionButton l_o_1;  // "М"
    OptionButton l_o_2;  // "Ж"
    // House system: "Плацидус", "Кох", and Regiomontanus (no caption of its own;
    // Label72 "Региомонтан" beside it names it).
    OptionButton Option1, Option2, Option10;
    Label Label72;
    CommandButton Command4;  // "Города": the city picker for the birth place
    // Commands and results of the personal horoscope.
    CommandButton Command30;  // "Рассчитать": the personal horoscope
    CommandButton Command12;  // "Сохранить": stores the person in the people database
    CommandButton Command13;  // "База": lists the saved people in goro
    CommandButton Command18;  // "Фирдары": the firdaria of the last chart
    CommandButton Command19;  // "Жребии": shows the file of the Arabic parts
    CommandButton Command20;  // "Люди": edit the people database
    CommandButton Command21;  // "Города": edit the city database
    ListBox goro;             // saved people; a click loads the person into Frame2
    Label Label59;            // caption "Запись и удаление из базы:" over Command20, Command21
    // The planet lines: the Sun to Saturn with their essential and accidental
    // dignities, then Uranus to Lilith; the tool tip names the almuten of Saturn's
    // place.
    Label Label61;
    // Column captions over the planet lines. Their tool tips, like those of the
    // row numbers "1" to "4" below, name the planet with most dignities in a
    // planet's place: Label73 Jupiter, Label74 Mars, Label67 the Sun, Label78 the
    // Moon, Label64 Mercury, Label79 Venus.
    Label Label73, Label74;
    Label Label67, Label78, Label64, Label79;
    Label Label24;  // antiscia of the planets
    // Heat, dryness, moisture and cold counts, one line per planet, and their
    // caption "Жар     Сухость    Влага     Холод": placed with the right part
    // of the window, under the tab control.
    Label Label1;
    Label Label81;
    Label Label56;  // caption "Сигнификаторы профессии" over Text87
    Label Label75;  // caption "Магистерий"; tool tip: the almuten of the 10th house
    Label Label66;  // caption "Планета  Триплицитет   Деканат    Терма" over Text82
    // Profession significators, strongest first; tool tip: the significator's chain.
    // Several lines, so that the whole list shows.
    TextBox Text87;
    // The magisterium: the lord of action, then the other planets with action-lord
    // points; tool tip: the second significator's chain. Two lines.
    TextBox Text88;

    // ---- Tab "Совместимость" -------------------------------------------------
    // Frame "Натальный гороскоп": a copy of the first person that the personal
    // horoscope writes; the user cannot type here.
    Frame Frame3;
    TextBox Text73;                  // name
    TextBox Text18, Text17, Text16;  // birth day, month, year
    TextBox Text15, Text14;          // latitude degrees, minutes
    TextBox Text13, Text12;          // longitude degrees, minutes
    TextBox Text19, Text20;          // hour, minutes of birth (12 when unknown)
    TextBox Text11;                  // zone, hours
    // Frame "Второй человек": the second person, typed or loaded from the people
    // database.
    Frame Frame1;
    TextBox Text74;                 // name
    TextBox v4, v3, v2;             // birth day, month, year
    TextBox Text1, Text7;           // latitude degrees, minutes
    TextBox Text8, Text9;           // longitude degrees, minutes
    TextBox v5, v6;                 // hour, minutes of birth
    TextBox Text10;                 // zone, hours
    OptionButton Option3, Option4;  // sex: "М", "Ж"
    CommandButton Command14;        // "Из Базы": lists the saved people in List1
    CommandButton Command2;         // "Ок": takes the second person's data
    CommandButton Command6;         // "База городов": the city picker
    ListBox List1;                  // saved people; a click loads one as the second person
    // The second person's place name, beside "База городов": written by a pick
    // (of the birth's city too, which the second person's place starts as) and
    // by a person loaded; a latitude or longitude typed in the frame empties it.
    TextBox Text2;

    // ---- Tab "Годовой" (the year forecast) -------------------------------------
    Frame Frame4;
    TextBox Solaryear;  // "Год прогноза": year of the forecast; a change copies it into so
    TextBox so;         // year of the solar return
    Label Solar37;      // caption "Соляр" of so
    // Birth day, month, hour and minute, copied by the personal horoscope (solday
    // moves on a day when the forecast rolls the birth hour past midnight).
    TextBox solday, solmon, Text22, Text21;
    CommandButton Compute;  // "Рассчитать": the year forecast
    TextBox Text30;         // zone of the place where the birthday is spent, hours
    // That place: latitude degrees, minutes, longitude degrees, minutes.
    TextBox Text26, Text27, Text28, Text29;
    CommandButton Command5;  // "Города": the city picker for that place
    // "По Гринвичу:": year, month, day, hour and minute of the solar return in
    // universal time, written by the year forecast.
    TextBox Text25, Text24, Text23, T22, solmin;
    TextBox Text5;  // hint: pick the place where the birthday is spent

    // ---- Tab "Карма" ------------------------------------------------------------
    // Year, month, day; hour, minutes, zone. The tab has no command: no routine
    // reads or fills these boxes.
    Frame Frame5;
    TextBox Text35, Text34, Text33, Text32, Text31, Text40;

    // ---- Tab "Графика" (hand-over to the chart viewer) ---------------------------
    Label Label60;  // "Ничего здесь не вводите, жмите ОК"
    // Frame "Первый человек": the person just computed, written by the personal
    // horoscope (hour and minutes also by the rectification); the year forecast
    // starts from the date and time they show (core/entry_values.h). Year,
    // month, day; hour, minutes, zone; latitude degrees, minutes; longitude
    // degrees, minutes.
    Frame Frame6;
    TextBox Text45, Text44, Text43;
    TextBox Text42, Text41, Text50;
    TextBox Text46, Text47, Text48, Text49;
    // Frame "Второй человек": the same boxes, never filled or read.
    Frame Frame7;
    TextBox Text55, Text54, Text53, Text52, Text51, Text60, Text56, Text57, Text58, Text59;
    CommandButton Command1;  // "O.K.": starts the chart viewer Quillmer

    // ---- Tab "Ректификация" ------------------------------------------------------
    // Birth day, month, year, zone hours and zone minutes, copied by the personal
    // horoscope.
    Frame Frame8;
    TextBox Text63, Text64, Text65, Text70, Text81;
    // The search window in local time: start hour, minutes; end hour, minutes.
    TextBox Text104, Text106, Text71, Text72;
    CommandButton Command8;  // "Ок": the rectification run
    // The life-event buttons; each opens the event dialog for its event:
    // marriages 1 to 4, children 1 to 4, illnesses or accidents 1 to 3.
    CommandButton Cmd1, cmd2, Cmd3, Cmd4, Cmd8, Cmd9, Cmd10, Cmd11;
    CommandButton Cmd15, Cmd16, Command10;
    Label Label44;                                  // caption "Болезни  или  несчастные  случаи"
    CommandButton Command15, Command16, Command17;  // moves and journeys 1 to 3
    Label Label45;                                  // caption "Переезды, путешествия"
    CommandButton Command22, Command23;             // divorces 1 and 2
    Label Label46;                                  // caption "  Разводы, расставания"
    // Death of the mother, death of the father, a robbery, a flat exchange.
    CommandButton Command7, Command9, Command11, Command112;
    Label Label57;  // instruction: enter only events of one's own life, in any order
    // What the event form stored last, in words («Сохранено: 1-й брак, 12.06.2010.»), where
    // the user looks once the form has closed; empty until an event is stored.
    Label event_stored;

    // ---- Tab "Прогноз по дням" (the forecast by days) ----------------------------
    Frame Frame9;
    TextBox TEXT68;           // "Год прогноза": year of the forecast
    TextBox Text62;           // month of the forecast
    TextBox Text66;           // first day of the forecast
    Label Label37;            // caption "Месяц" of Text62
    TextBox Text84, Text85;   // hour and minutes of the forecast
    CommandButton Command77;  // "Рассчитать": the forecast by days
    TextBox Text69;           // zone of the forecast place, hours
    // The forecast place: latitude degrees, minutes, longitude degrees, minutes.
    TextBox Text80, Text79, Text78, Text77;
    CommandButton Command3;  // "Города": the city picker for the forecast place
    Label Label52;           // hint: pick the nearest place or type the coordinates
    TextBox Text67;          // hint: pick the place where the forecast applies

    // ---- Right part of the window, whatever tab is in front ----------------------
    SquareChartControl UserControl1;  // the square chart
    Label Label30;                    // caption "      Раши" over the square chart
    // House cusp lines, by the personal horoscope and the rectification result;
    // tool tip: the almuten of the Ascendant.
    Label Label62;
    Label Label15;  // the almuten of each house, none without a birth time
    // Caption "Альмутен   Прогрессии День=Год с планетами Натала:" over Label15
    // and Label69.
    Label Label68;
    Label Label69;  // progression headers of a forecast, each with its separation
    Label Label70;  // caption "Дирекции Экваториальные к планетам Натала:" over Label71
    // Direction headers of a forecast, each with its separation; when none is
    // written, the directed planets at the moment of the forecast.
    Label Label71;
    Label Label63;  // caption "Точность времени рождения"
    // Birth-time accuracy, read by the personal horoscope: to the minute,
    // +- 0.5 to 1 hour, +- 2 to 3 hours, unknown.
    OptionButton Option7, Option8, Option17, Option9;
    Label Label65;   // caption "Планеты  Перегрин" over Text83
    TextBox Text83;  // peregrine planets of the natal run
    // The planets with their triplicity, decan and term rulers and the cusp rows,
    // under Label66 of the tab "Личный"; tool tip: the almuten of the 2nd house.
    TextBox Text82;
    TextBox Text75;  // the report text box: a short guide at start, then each report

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
