// The session's tables are indexed by the planet's number as the rules write it.
#pragma once

#include <cstddef>

inline std::size_t at(int p) { return static_cast<std::size_t>(p); }
