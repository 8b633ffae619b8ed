// A notice about a clock (a skipped or doubled birth hour, a typed zone no city
// near kept, a forecast place whose side of a border the atlas cannot tell),
// told once in a program run.
#pragma once

#include <string>

struct Session;

// Shows the notice unless the same text was shown before in the program's run.
void tell_once(Session& s, const std::string& text);
