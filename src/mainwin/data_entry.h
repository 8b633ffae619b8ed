// Change handlers of the main window's boxes and the wiring of the form model.
#pragma once

struct Session;

// Connects the form model's controls to their handlers; called once when the
// session is created.
void connect_form_handlers(Session& s);
