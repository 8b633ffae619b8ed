#include "mainwin/data_entry.h"

#include "core/session.h"

void connect_form_handlers(Session&) {}
