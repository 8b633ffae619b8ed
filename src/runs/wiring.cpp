#include "runs/wiring.h"

#include "core/session.h"
#include "runs/forecast_driver.h"
#include "mainwin/data_entry.h"
#include "mainwin/people_db.h"
#include "runs/personal_horoscope.h"
#include "rectification/event_form.h"
#include "runs/rectification_run.h"
#include "vedic/periods/firdaria.h"

std::shared_ptr<DatabaseHandlers> connect_main_window(Session& s) {
    // The boxes' change handlers of "Личный", "Годовой" and "Прогноз по дням", the
    // record of where the place, zone, hour and minute boxes' texts came from,
    // Command2 and Command1 (mainwin/data_entry.cpp).
    connect_form_handlers(s);
    // The people and city databases: Command12, Command13, Command14, Command20,
    // Command21, goro, List1, the city buttons Command3 to Command6, the date boxes
    // a picked city's zone follows, and on_load (mainwin/people_db.cpp). Runs after
    // connect_form_handlers, whose date-box handlers it chains.
    std::shared_ptr<DatabaseHandlers> databases = connect_database_handlers(s);
    // "Рассчитать", Command30, with the square chart (runs/personal_horoscope.cpp).
    connect_personal_horoscope(s, &s.form.UserControl1.chart);
    // The forecasts: Compute and Command77 (runs/forecast_driver.cpp).
    connect_forecast_handlers(s);
    // The firdaria files: Command18 and Command19 (vedic/periods/firdaria.cpp).
    connect_firdaria_handlers(s);
    // The rectification's "Ок", Command8 (runs/rectification_run.cpp).
    connect_rectification_run(s, &s.form.UserControl1.chart);
    // The life events: the Cmd and Command buttons of the events and the event
    // form's boxes (rectification/event_form.cpp).
    connect_event_form(s, [&s, databases] { show_city_picker(s, databases->picker); });
    return databases;
}
