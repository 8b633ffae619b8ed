#include "desktop/program_start.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include <filesystem>
#include <system_error>

#include "common/work_folder.h"

bool enter_work_folder(const TakeWorkFolder& take) {
    const std::filesystem::path work = work_folder_path();
    WorkFolderResult prepared = prepare_work_folder(work, shipped_folder(), take);
    if (prepared.not_taken) return false;
    std::error_code ec;
    if (prepared.error.empty()) std::filesystem::current_path(work, ec);
    // The viewer, started from here, then finds the same folder.
    qputenv("VORTANEL_HOME", QByteArray::fromStdString(work.string()));
    if (!prepared.error.empty() || ec) {
        const std::string text = !prepared.error.empty() ? prepared.error
                                                         : "Не удалось перейти в рабочую папку «" + work.string() + "».";
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(), QString::fromStdString(text));
        return false;
    }
    for (const auto& notice : prepared.notices)
        QMessageBox::information(nullptr, QCoreApplication::applicationName(), QString::fromStdString(notice));
    return true;
}
