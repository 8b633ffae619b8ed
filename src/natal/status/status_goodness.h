// Goodness status by element: every body hands goodness and aphetic points to the
// three planets of its sign's element and to the rulers of its sign.
#pragma once

struct Session;

// The engine's step 17.
void goodness_status_by_element(Session& s);
