// The captions of the main window's tabs.
//
// The window names its tabs with them, and the calculations tell by the tab in
// front which variant to run (the year forecast, a rectification, a partner's
// chart) or which boxes a city pick fills: one text for the tab and for every
// test of it, so that renaming a tab cannot leave a test behind.
#pragma once

inline constexpr char kPersonalTabCaption[] = "Личный";
inline constexpr char kCompatibilityTabCaption[] = "Совместимость";
inline constexpr char kYearForecastTabCaption[] = "Годовой";
inline constexpr char kKarmaTabCaption[] = "Карма";
inline constexpr char kGraphicsTabCaption[] = "Графика";
inline constexpr char kRectificationTabCaption[] = "Ректификация";
inline constexpr char kDayForecastTabCaption[] = "Прогноз по дням";
