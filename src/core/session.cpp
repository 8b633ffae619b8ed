#include "core/session.h"

#include "mainwin/data_entry.h"

namespace {

// The values inside the calculation state that the data-entry handlers and the
// city picker keep in step with the boxes. They belong to what the user typed,
// not to a calculation, so a fresh calculation state takes them over.
struct EntryValues {
    static constexpr int kChartStateElements[] = {
        kBirthDay,
        kBirthMonth,
        kBirthYear,
        kForecastLongitudeDegrees,
        kForecastLatitudeDegrees,
        kForecastLongitudeMinutes,
        kForecastLatitudeMinutes,
        kLastCityId,
        kSecondPersonYear,
        kSecondPersonMonth,
        kSecondPersonDay,
        kSecondPersonHour,
        kSecondPersonMinute,
    };

    TimeState time;
    std::array<Var, std::size(kChartStateElements)> chart_state;
    double today_month = 0;
    // The tab in front is the window's, not the calculation's.
    std::string front_tab_caption;

    static EntryValues capture(const CalculationState& c) {
        EntryValues e;
        e.time = c;
        for (std::size_t i = 0; i < e.chart_state.size(); ++i) e.chart_state[i] = c.chart_state[kChartStateElements[i]];
        e.today_month = c.today_month;
        e.front_tab_caption = c.front_tab_caption;
        return e;
    }

    void apply(CalculationState& c) const {
        c.work_year = time.work_year;
        c.work_month = time.work_month;
        c.work_day = time.work_day;
        c.work_hour = time.work_hour;
        c.work_minute = time.work_minute;
        c.chart_ut_hours = time.chart_ut_hours;
        c.solar_search_day = time.solar_search_day;
        c.zone_offset_standard = time.zone_offset_standard;
        c.zone_offset_with_dst = time.zone_offset_with_dst;
        c.year_forecast_zone_offset = time.year_forecast_zone_offset;
        c.forecast_zone_offset = time.forecast_zone_offset;
        c.zone_minutes = time.zone_minutes;
        c.region_code = time.region_code;
        for (std::size_t i = 0; i < chart_state.size(); ++i) c.chart_state[kChartStateElements[i]] = chart_state[i];
        c.today_month = today_month;
        c.front_tab_caption = front_tab_caption;
    }
};

}  // namespace

Session::Session(Platform& p, std::filesystem::path dir) : platform(p), work_dir(std::move(dir)) {
    connect_form_handlers(*this);
}

Session::~Session() = default;

void Session::reset_calculation_state(const CalculationState& base) {
    report_files.close_all();
    const EntryValues entry = EntryValues::capture(*this);
    static_cast<CalculationState&>(*this) = base;
    entry.apply(*this);
    // The channel memories and the profession buffer start unset in every
    // calculation, whatever the natal run left.
    report = ReportState{};
}

void Session::begin_personal_horoscope() {
    reset_calculation_state(CalculationState{});
    natal_handover_.reset();
}

void Session::begin_rectification() {
    reset_calculation_state(CalculationState{});
    natal_handover_.reset();
}

void Session::begin_forecast() {
    // The first forecast after a natal run keeps what that run left; every later
    // forecast starts from the same copy.
    if (!natal_handover_) natal_handover_ = std::make_unique<CalculationState>(static_cast<const CalculationState&>(*this));
    reset_calculation_state(*natal_handover_);
}

void Session::begin_calculation(CalculationKind kind) {
    switch (kind) {
        case CalculationKind::PersonalHoroscope: begin_personal_horoscope(); break;
        case CalculationKind::Rectification: begin_rectification(); break;
        case CalculationKind::Forecast: begin_forecast(); break;
    }
}

bool run_calculation(Session& s, CalculationKind kind, const std::function<void()>& body) {
    try {
        s.begin_calculation(kind);
        body();
        s.report_files.close_all();
        return true;
    } catch (const ReportFileError& e) {
        s.report_files.abandon_all();
        s.platform.message_box(e.user_message(), "Vortanel");
        return false;
    }
}
