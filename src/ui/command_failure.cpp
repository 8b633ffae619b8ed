/*
 * Rethrows a captured exception to sort it by type, and picks the text for the user and the detail
 * for the log. A calculation error returns its own text with no log entry.
 */
#include "ui/command_failure.h"

#include "common/failure_log.h"
#include "core/calculation_error.h"
#include "report/report_files.h"
#include "store/sqlite_db.h"

// The pointer must hold an exception, since rethrowing a null one is undefined.
std::string command_failure_message(const std::exception_ptr& failure) {
    std::string what = "Команда не выполнена из-за ошибки в программе. Подробности записаны в журнал программы.";
    try {
        std::rethrow_exception(failure);
    } catch (const CalculationError& e) {
        // Written for the user already.
        return e.user_message();
    } catch (const ReportFileError& e) {
        failure_log::write(e.user_message(), e.what());
        return e.user_message();
    } catch (const SqliteError& e) {
        // The statement and the engine's words are for the log, not the user.
        what = "Команда не выполнена: ошибка базы данных. Подробности записаны в журнал программы.";
        // The text is replaced before this call, so the log records the same sentence the user
        // reads.
        failure_log::write(what, e.what());
    } catch (const std::exception& e) {
        failure_log::write(what, e.what());
    } catch (...) {
        failure_log::write(what, "an exception of an unknown type");
    }
    return what;
}
