// The last sentences of the program's messages, one wording each.
#pragma once

// A calculation refused before it began: what the user typed or asked for does
// not allow it.
inline constexpr const char* kNotComputed = " Расчет не выполнен.";
// A calculation that began and stopped: nothing of it was kept.
inline constexpr const char* kCalculationStopped = " Расчет остановлен.";
