// Goodness status by element: every body hands goodness and aphetic points to the
// three planets of its sign's element and to the rulers of its sign.
#pragma once

struct Session;

// A phase of the planet status engine.
void goodness_status_by_element(Session& s);
