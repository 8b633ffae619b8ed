#include "viewer/save_print.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <system_error>

#include "common/error_words.h"
#include "desktop/print_file_offer.h"

namespace {

// 1440 twips to the inch; the picture keeps 100 of them from the paper's edges.
constexpr double twips_per_inch = 1440.0;
constexpr double print_offset_twips = 100.0;

QString to_qstring(const std::filesystem::path& path) {
    const std::u8string u8 = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), static_cast<qsizetype>(u8.size()));
}

std::filesystem::path from_utf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

bool is_separator(char c) { return c == '/' || c == '\\'; }

PictureResult failed(std::string message) { return {false, std::move(message), {}}; }

// A picture's name split into its folder and its file name: the folder up to
// the first separator, the rest with its separators made "_" so that a typed
// name cannot lead the file elsewhere.
struct PictureFileName {
    std::string folder, stem;
};

PictureFileName picture_file_name(const std::string& name) {
    PictureFileName parts{{}, name};
    for (std::size_t k = 0; k < name.size(); ++k) {
        if (is_separator(name[k])) {
            parts.folder = name.substr(0, k);
            parts.stem = name.substr(k + 1);
            break;
        }
    }
    for (char& c : parts.stem)
        if (is_separator(c)) c = '_';
    return parts;
}

std::filesystem::path absolute_or_as_is(const std::filesystem::path& p) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(p, ec);
    return ec ? p : full.lexically_normal();
}

}  // namespace

PictureResult save_screen_bmp(const Surface& picture_surface, const std::string& name,
                              const std::filesystem::path& base_dir) {
    if (!picture_surface.valid()) return failed("Нет рисунка для сохранения.");

    // The folder of the picture kind, then the file name built from the boxes.
    const auto [folder, stem] = picture_file_name(name);
    const std::filesystem::path dir = base_dir / from_utf8(folder);
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(dir, ec);
    const std::filesystem::path file = dir / from_utf8(stem + ".bmp");
    const std::string shown = "«" + name + ".bmp»";
    if (ec) {
        const std::string what = "Не удалось создать папку для рисунка " + shown;
        return failed(what + ": " + error_words::cause_or_log(ec.value(), what) + ".");
    }

    // Written aside and put in place when complete, so a failed save leaves an
    // earlier picture of the same name as it was.
    QSaveFile out(to_qstring(file));
    if (!out.open(QIODevice::WriteOnly)) return failed("Не удалось открыть файл " + shown + " для записи.");
    const QImage picture = picture_surface.image().copy();
    if (!picture.save(&out, "BMP") || !out.commit()) return failed("Не удалось записать рисунок в файл " + shown + ".");
    const std::u8string written = absolute_or_as_is(file).u8string();
    return {true, {}, std::string(written.begin(), written.end())};
}

QRectF picture_print_rect(double paper_width, double paper_height, int resolution, double picture_width,
                          double picture_height) {
    const double margin = print_offset_twips * resolution / twips_per_inch;
    const double room_width = std::max(0.0, paper_width - 2 * margin);
    const double room_height = std::max(0.0, paper_height - 2 * margin);
    if (picture_width <= 0 || picture_height <= 0) return {};
    const double scale = std::min(room_width / picture_width, room_height / picture_height);
    const double width = picture_width * scale, height = picture_height * scale;
    return {(paper_width - width) / 2, (paper_height - height) / 2, width, height};
}

PictureResult print_picture(const Surface& picture_surface, QPrinter& printer) {
    if (!picture_surface.valid()) return failed("Нет рисунка для печати.");
    // Place the picture from the paper's own corner, as the offsets are measured.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return failed("Принтер недоступен: рисунок не напечатан.");
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QImage& picture = picture_surface.image();
    painter.drawImage(
        picture_print_rect(paper.width(), paper.height(), printer.resolution(), picture.width(), picture.height()),
        picture);
    if (!painter.end()) return failed("Не удалось завершить печать рисунка.");
    return {};
}

std::filesystem::path print_file_proposed(const std::string& name, const std::filesystem::path& base_dir) {
    return absolute_or_as_is(base_dir / from_utf8(picture_file_name(name).stem + ".pdf"));
}

PictureResult print_screen(const Surface& picture_surface, const std::string& name,
                           const std::filesystem::path& base_dir, QWidget* parent) {
    if (!picture_surface.valid()) return failed("Нет рисунка для печати.");
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(picture_file_name(name).stem));
    QPrintDialog dialog(&printer, parent);
    // «Печать в файл» offers the picture's name in the working folder.
    offer_print_file(dialog, to_qstring(print_file_proposed(name, base_dir)));
    if (dialog.exec() != QDialog::Accepted) return {};
    return print_picture(picture_surface, printer);
}
