// Run state of the year forecast and the forecast by days.
#pragma once

struct ForecastState {
};
