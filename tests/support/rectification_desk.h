// A main window of its own for the rectification tests that compare sessions
// side by side: a session on its own working folder with the window's handlers
// bound ("Рассчитать", the life events, "Ок").
#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/text.h"
#include "core/session.h"
#include "mainwin/data_entry.h"
#include "rectification/event_form.h"
#include "report/report_channels.h"
#include "runs/personal_horoscope.h"
#include "runs/rectification_run.h"
#include "support/golden_files.h"
#include "support/report_run.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

struct RectificationDesk {
    TempFolder folder;
    ScriptedPlatform platform;
    std::unique_ptr<Session> session = std::make_unique<Session>(platform, folder.path());
    Session& s = *session;
    // The run the session writes in; every look at the folder settles it.
    StandingRun standing_run{s, folder};

    RectificationDesk() {
        connect_form_handlers(s);
        connect_personal_horoscope(s);
        connect_event_form(s, [] {});
        connect_rectification_run(s);
    }

    // A report file of the folder decoded to UTF-8, once everything is on disk.
    std::string file(const std::string& name) { return text::from_cp1251(folder.bytes(name)); }

    // Every file of the folder with its bytes, once everything is on disk.
    std::map<std::string, std::string> files() {
        standing_run.settle();
        return files_of_folder(folder.path());
    }
};
