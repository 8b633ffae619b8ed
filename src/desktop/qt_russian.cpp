#include "desktop/qt_russian.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QString>
#include <QTranslator>
#include <QTreeView>

#include <algorithm>
#include <string_view>

#include "common/failure_log.h"
#include "desktop/window_place.h"

namespace {

// The columns of Qt's file system model, as its file dialog shows them.
enum FileColumn { kFileName,
                  kFileSize,
                  kFileType,
                  kFileDate };

// The file dialog's model with its sizes, types of folders and dates written in
// Russian; everything else (names, headings, sorting) is the model's own.
class RussianFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid()) return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
            case kFileSize:
                return files->isDir(source) ? QString() : russian_file_size(files->size(source));
            case kFileType:
                // A file's type is the name the system's file types give it, in
                // the locale's language; a folder's is a word Qt's translation lacks.
                if (files->isDir(source))
                    return QFileInfo(files->filePath(source)).isRoot() ? QStringLiteral("Диск") : QStringLiteral("Папка");
                break;
            case kFileDate: {
                const QDateTime changed = files->lastModified(source);
                return changed.isValid() ? changed.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
            }
            default:
                break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Gives each file dialog its Russian columns as it is shown: Qt's own dialogs
// (the print dialog's choice of a file, say) included.
class FileDialogsInRussian : public QObject {
public:
    explicit FileDialogsInRussian(QObject* parent) : QObject(parent) { setObjectName(kName); }
    static constexpr const char* kName = "file_dialogs_in_russian";

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched)) russian_file_columns(*dialog);
        return false;
    }
};

// Qt's Russian translation, but for the one word of the standard buttons it
// leaves in Latin letters: the OK of the message boxes and dialogs, which a
// Russian program writes in Cyrillic, «ОК», as their other buttons are.
class QtRussianTexts : public QTranslator {
public:
    explicit QtRussianTexts(QObject* parent) : QTranslator(parent) {}

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        if (source && std::string_view(source) == "OK") return QStringLiteral("ОК");
        return QTranslator::translate(context, source, disambiguation, n);
    }
};

}  // namespace

QString russian_file_size(long long bytes) {
    if (bytes < 1024) {
        const long long n = bytes < 0 ? 0 : bytes;
        const bool few = n % 10 >= 2 && n % 10 <= 4 && !(n % 100 >= 12 && n % 100 <= 14);
        return QString::number(n) + (few ? QStringLiteral(" байта") : QStringLiteral(" байт"));
    }
    static const char* const kUnits[] = {"КБ", "МБ", "ГБ", "ТБ"};
    double value = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    while (value >= 1024 && unit + 1 < std::size(kUnits)) {
        value /= 1024;
        ++unit;
    }
    // Two decimals at most, without trailing zeros, a decimal comma.
    QString number = QString::number(value, 'f', 2);
    while (number.endsWith(QLatin1Char('0'))) number.chop(1);
    if (number.endsWith(QLatin1Char('.'))) number.chop(1);
    number.replace(QLatin1Char('.'), QLatin1Char(','));
    return number + QLatin1Char(' ') + QString::fromUtf8(kUnits[unit]);
}

void russian_file_columns(QFileDialog& dialog) {
    // The system's own dialog is in the system's language and takes no model;
    // Qt's own is a dialog of widgets, whether asked for (Vortanel's «Сохранить
    // как…») or taken because the system has none (the print dialog's file).
    // Its view of the files in detail is the tree view that shows its model of
    // the file system.
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (!files || dialog.testAttribute(Qt::WA_DontShowOnScreen) || dialog.proxyModel()) return;
    QTreeView* details = nullptr;
    for (QTreeView* view : dialog.findChildren<QTreeView*>())
        if (view->model() == files) details = view;
    if (!details) return;
    dialog.setProxyModel(new RussianFileColumns(&dialog));

    // Each column as wide as what it holds, the names taking the room left;
    // where the names and the other columns need more room than the dialog
    // has, the dialog grows, as far as its screen lets it, and stays whole on
    // it.
    keep_whole_on_screen(&dialog);
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kFileName, QHeaderView::Stretch);
    QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog, [&dialog, details, header] {
        const QAbstractItemView* view = details;
        int wanted = 0;
        for (int c = 0; c < header->count(); ++c)
            if (!header->isSectionHidden(c)) wanted += std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c));
        const int missing = wanted - details->viewport()->width();
        if (missing <= 0) return;
        int width = dialog.width() + missing;
        if (const QScreen* screen = dialog.screen()) width = std::min(width, screen->availableGeometry().width());
        dialog.resize(std::max(width, dialog.width()), dialog.height());
    });
}

QTranslator* install_qt_russian(QCoreApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    if (!app.findChild<QObject*>(QString::fromLatin1(FileDialogsInRussian::kName), Qt::FindDirectChildrenOnly))
        app.installEventFilter(new FileDialogsInRussian(&app));

    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QtRussianTexts(&app);
    if (!translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        failure_log::write("Не найден русский перевод Qt: кнопки и надписи стандартных окон Qt будут на английском.",
                           "qtbase_ru.qm in " + folder.toStdString());
        return nullptr;
    }
    return translator;
}
