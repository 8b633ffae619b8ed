// Run state of the natal chart driver and the natal report stages.
#pragma once

#include "natal/chart_tables_state.h"
#include "natal/configurations/configuration_state.h"
#include "natal/cosmogram/cosmogram_state.h"
#include "natal/driver_state.h"
#include "natal/status/status_state.h"
#include "natal/tables_state.h"

// The driver's own variables, the chart tables and the natal scores, in one struct
// that the session renews at the start of each personal horoscope.
struct NatalState : NatalDriverState, NatalTablesState, NatalStatusState, ChartTablesState, CosmogramState, ConfigurationState {
};
