#include "viewer/save_print.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <unordered_map>

#include "common/error_words.h"
#include "common/file_bytes.h"
#include "desktop/print_dialog.h"
#include "desktop/print_job.h"

namespace {

// A ground at least this light (0..255) is taken for paper: the colours drawn
// for a black screen are made dark enough to read on it.
constexpr std::uint32_t kLightGround = 128 * 1000;
// The lightest a line or glyph is printed on such a ground: grey 100 stands
// against white paper at a contrast of about 6 to 1, where the screen's
// yellow, green and grey dots stand at 1.1, 1.4 and 2.4 and fade.
constexpr std::uint32_t kPaperInk = 100 * 1000;

// How light a colour 0xRRGGBB looks, in thousandths of 0..255: red, green
// and blue weighed as the eye weighs them (ITU-R BT.601).
std::uint32_t lightness(Colour c) { return 299 * ((c >> 16) & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * (c & 0xFF); }

// The colour that covers most of the picture: its ground.
Colour picture_ground(const QImage& picture) {
    std::unordered_map<QRgb, long> count;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) ++count[row[x] & 0xFFFFFF];
    }
    const auto most = std::max_element(count.begin(), count.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == count.end() ? 0 : most->first;
}

QString to_qstring(const std::filesystem::path& path) {
    const std::u8string u8 = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), static_cast<qsizetype>(u8.size()));
}

std::string utf8(const std::filesystem::path& path) {
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

std::filesystem::path from_utf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

bool is_separator(char c) { return c == '/' || c == '\\'; }

PictureResult failed(std::string message) { return {false, std::move(message), {}, {}}; }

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

std::filesystem::path picture_file(const std::string& name, const std::filesystem::path& base_dir) {
    // The folder of the picture kind, then the file name built from the boxes.
    const auto [folder, stem] = picture_file_name(name);
    return absolute_or_as_is(base_dir / from_utf8(folder) / from_utf8(stem + ".bmp"));
}

QString replace_question(const std::filesystem::path& file) {
    return QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
        .arg(to_qstring(file));
}

PictureResult save_screen_bmp(const Surface& picture_surface, const std::string& name,
                              const std::filesystem::path& base_dir, const ReplaceQuestion& replace) {
    if (!picture_surface.valid()) return failed("Нет рисунка для сохранения.");
    // The picture as it is now, whatever is drawn while the user is asked.
    const QImage picture = picture_surface.image();

    const std::filesystem::path file = picture_file(name, base_dir);
    const std::string shown = utf8(file);
    const std::filesystem::path dir = file.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        const std::string what = "Не удалось создать папку «" + utf8(dir) + "» для рисунка";
        return failed(what + ": " + error_words::cause_or_log(ec.value(), what) + ".");
    }
    if (replace && std::filesystem::exists(file, ec) && !std::filesystem::is_directory(file, ec) && !replace(file))
        return {};

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP"))
        return failed("Не удалось записать рисунок в файл «" + shown + "».");
    // Written aside and put in place when complete, so a failed save leaves an
    // earlier picture of the same name as it was.
    const std::string problem = write_whole_file(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!problem.empty()) return failed("Не удалось записать рисунок в файл «" + shown + "»: " + problem + ".");
    return {true, {}, "Рисунок сохранен в файл «" + shown + "».", shown};
}

QRectF picture_print_rect(QSizeF room, QSizeF picture) {
    if (picture.width() <= 0 || picture.height() <= 0 || room.width() <= 0 || room.height() <= 0) return {};
    const QSizeF size = picture.scaled(room, Qt::KeepAspectRatio);
    return {(room.width() - size.width()) / 2, (room.height() - size.height()) / 2, size.width(), size.height()};
}

Colour paper_ink(Colour colour, Colour ground) {
    colour &= 0xFFFFFF;
    const std::uint32_t light = lightness(colour);
    if (colour == (ground & 0xFFFFFF) || lightness(ground) < kLightGround || light <= kPaperInk) return colour;
    // Each of red, green and blue in the same proportion: the hue stays.
    auto darker = [light](std::uint32_t channel) { return channel * kPaperInk / light; };
    return darker((colour >> 16) & 0xFF) << 16 | darker((colour >> 8) & 0xFF) << 8 | darker(colour & 0xFF);
}

QImage picture_on_paper(const QImage& picture) {
    QImage paper = picture.convertToFormat(QImage::Format_RGB32);
    const Colour ground = picture_ground(paper);
    if (lightness(ground) < kLightGround) return paper;
    for (int y = 0; y < paper.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(paper.scanLine(y));
        for (int x = 0; x < paper.width(); ++x) row[x] = 0xFF000000 | paper_ink(row[x], ground);
    }
    return paper;
}

PictureResult print_picture(const Surface& picture_surface, QPrinter& printer) {
    if (!picture_surface.valid()) return failed("Нет рисунка для печати.");
    QImage paper = picture_on_paper(picture_surface.image());
    // Grey on paper where the print dialog says so, to a printer or a PDF alike.
    if (printer.colorMode() == QPrinter::GrayScale) paper = paper.convertToFormat(QImage::Format_Grayscale8);
    const QRectF at = picture_print_rect(printer.pageRect(QPrinter::DevicePixel).size(), paper.size());
    const auto draw = [&](QPainter& painter, int) {
        // A PDF would otherwise keep the picture as a JPEG, whose blur fades
        // one-pixel dots further.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(at, paper);
    };
    const bool to_file = printer.outputFormat() == QPrinter::PdfFormat;
    const QString where = to_file ? printer.outputFileName() : printer.printerName();
    const PrintJobResult printed = print_pages(printer, 1, draw);
    switch (printed.end) {
        case PrintJobEnd::Printed: return {true, {}, printed_words(to_file, where).toStdString(), where.toStdString()};
        case PrintJobEnd::NoPageChosen: return failed("Рисунок не напечатан: он занимает одну страницу, а выбраны другие.");
        case PrintJobEnd::NotStarted: return failed("Рисунок не напечатан: " + why_not_started(printer).toStdString() + ".");
        case PrintJobEnd::NoNewPage: return failed("Печать рисунка прервана: не удалось перейти к следующей странице.");
        case PrintJobEnd::PrinterError: return failed("Не удалось завершить печать рисунка.");
        case PrintJobEnd::FileNotWritten:
            return failed(not_written_words(QStringLiteral("рисунок"), where, printed.cause).toStdString());
    }
    return failed("Не удалось завершить печать рисунка.");
}

std::filesystem::path print_file_proposed(const std::string& name, const std::filesystem::path& base_dir) {
    return absolute_or_as_is(base_dir / from_utf8(picture_file_name(name).stem + ".pdf"));
}

PictureResult print_screen(const Surface& picture_surface, const std::string& name, WindowPrinter& printer,
                           const std::filesystem::path& base_dir, QWidget* parent) {
    if (!picture_surface.valid()) return failed("Нет рисунка для печати.");
    // «Печать в файл» offers the picture's name in the working folder.
    QPrinter* chosen = printer.ask(to_qstring(print_file_proposed(name, base_dir)), parent, 1);
    if (!chosen) return {};
    chosen->setDocName(QString::fromStdString(picture_file_name(name).stem));
    return print_picture(picture_surface, *chosen);
}
