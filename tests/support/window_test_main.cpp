// The main of every test program that shows windows: its tests run as every
// test program's do (test_runner.h), and each application object it makes is
// watched for modal windows from the start (watch_every_modal_window).
#include <QCoreApplication>

#include "support/test_runner.h"
#include "support/window_events.h"

Q_COREAPP_STARTUP_FUNCTION(watch_every_modal_window)

int main(int argc, char** argv) { return run_all_tests(argc, argv); }
