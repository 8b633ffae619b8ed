#include "runs/wiring.h"

#include "core/session.h"
#include "runs/forecast_driver.h"
#include "mainwin/data_entry.h"
#include "mainwin/people_db.h"
#include "runs/personal_horoscope.h"
#include "rectification/event_form.h"
#include "runs/rectification_run.h"
#include "vedic/firdaria.h"

std::shared_ptr<DatabaseHandlers> connect_main_window(Session& s, std::filesystem::path people_path,
                                                      std::filesystem::path city_path) {
    connect_form_handlers(s);
    std::shared_ptr<DatabaseHandlers> databases =
        connect_database_handlers(s, std::move(people_path), std::move(city_path));
    connect_personal_horoscope(s, &s.form.UserControl1.chart);
    connect_forecast_handlers(s);
    connect_firdaria_handlers(s);
    connect_rectification_run(s, &s.form.UserControl1.chart);
    connect_event_form(s, [&s, databases] { show_city_picker(s, databases->picker); });
    return databases;
}
