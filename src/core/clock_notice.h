// A notice about a clock (a skipped or doubled birth hour, a typed zone that
// was not the clock of its place's zone area, zone areas that cannot be read),
// told once in a program run.
#pragma once

#include <string>

struct Session;

// Shows the notice unless the same text was shown before in the program's run
// (an empty text is none); whether it was shown now.
bool tell_once(Session& s, const std::string& text);
