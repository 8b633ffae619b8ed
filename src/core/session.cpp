#include "core/session.h"

#include "core/calculation_error.h"

Session::Session(Platform& p, std::filesystem::path dir) : platform(p), work_dir(std::move(dir)) {}

Session::~Session() = default;

void Session::reset_calculation_state(const CalculationState& base) {
    report_files.close_all();
    // What the user typed outlives the calculation: the working date and zone and
    // the entry slots of the run's record.
    const WorkingDateAndZone typed = *this;
    const ChartStateRecord record = chart_state;
    static_cast<CalculationState&>(*this) = base;
    static_cast<WorkingDateAndZone&>(*this) = typed;
    for (int slot = 0; slot < static_cast<int>(chart_state.size()); ++slot)
        if (is_entry_slot(slot)) chart_state[slot] = record[slot];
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
    if (!natal_handover_) {
        natal_handover_ = std::make_unique<CalculationState>(static_cast<const CalculationState&>(*this));
        // The natal run's mark for its own progression stage is no part of the
        // chart: a forecast computes its progressions as if the program had just
        // started.
        natal_handover_->chart_state[kProgressionStatus] = Var();
    }
    reset_calculation_state(*natal_handover_);
}

void Session::begin_calculation(CalculationKind kind) {
    switch (kind) {
        case CalculationKind::PersonalHoroscope: begin_personal_horoscope(); break;
        case CalculationKind::Rectification: begin_rectification(); break;
        case CalculationKind::Forecast: begin_forecast(); break;
    }
}

namespace {

// A calculation that stopped: what it left open is closed unwritten, and its
// message is shown once.
bool stopped(Session& s, const std::string& message) {
    s.report_files.abandon_all();
    s.platform.message_box(message, "Vortanel");
    return false;
}

}  // namespace

bool run_calculation(Session& s, CalculationKind kind, const std::function<void()>& body) {
    struct Running {
        bool& flag;
        bool was = flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = was; }
    } running{s.mainwin.calculation_running};
    try {
        s.begin_calculation(kind);
        body();
        s.report_files.close_all();
        return true;
    } catch (const ReportFileError& e) {
        return stopped(s, e.user_message());
    } catch (const CalculationError& e) {
        return stopped(s, e.user_message());
    }
}
