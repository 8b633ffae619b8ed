// Saving the finished picture as a bitmap file and printing it.
//
// The picture is the render window's picture surface as the last frame left it
// (the frame on the picture background). Both routines report failures instead
// of stopping the window: the caller shows the message and goes on.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "drawing/display.h"

class QPrinter;
class QWidget;
class WindowPrinter;

struct PictureResult {
    bool ok = true;
    std::string message;  // why it failed, for the user; empty on success
    // Where the picture went, for the user ("" when it went nowhere: the user
    // kept the old file or cancelled), and its part that names the file or
    // the printer.
    std::string done, where;
};

// The file a picture of that name is saved in (save_screen_bmp), its full path.
std::filesystem::path picture_file(const std::string& name, const std::filesystem::path& base_dir = {});

// Asked before a picture file that exists is replaced: true replaces it.
using ReplaceQuestion = std::function<bool(const std::filesystem::path& file)>;

// Saves the picture as name + ".bmp", relative to base_dir (the current folder
// when empty). name is the picture folder and the file name, "1/Иван1980315";
// "\" is accepted as the folder separator too. The folder is created when
// missing; separators inside the file name part become "_", so a typed name
// cannot lead the file elsewhere. A file of that name is replaced when
// `replace` says so (without a question, always), else kept as it is. A
// failure names the file by its full path and says why, in words
// (error_words); an earlier file of the name is then left as it was.
PictureResult save_screen_bmp(const Surface& picture_surface, const std::string& name,
                              const std::filesystem::path& base_dir = {}, const ReplaceQuestion& replace = {});

// The question before a file is replaced, as Qt's file dialog asks it (in its
// Russian translation where that is installed, desktop/qt_russian.h).
QString replace_question(const std::filesystem::path& file);

// Puts the picture on one page of the printer, as large as fits within the
// page's margins (a report's, or the printer's printable area where that is
// larger), its proportions kept (a wheel stays round), centred between them,
// in the colours it has on paper (picture_on_paper), every pixel kept as it
// is (no lossy compression blurs a dotted line), in grey where the printer
// is set so, in the copies chosen, and ends the job (print_pages: a range
// chosen past its one page prints nothing, a printer that fails says so, and
// a PDF file is written whole or not at all, an earlier one kept).
PictureResult print_picture(const Surface& picture_surface, QPrinter& printer);

// Where print_picture puts a picture of the given size in a page's room within
// its margins, measured from the room's corner.
QRectF picture_print_rect(QSizeF room, QSizeF picture);

// The picture as it goes on paper. On a light ground (white, as the printed
// pictures have by default) every colour too light to read on paper (the
// screen's green, grey and white dotted lines, its yellow glyphs, all drawn
// for a black screen) is darkened to paper_ink, its hue kept; the ground and
// the darker colours stay as they are, and so does every colour on a dark
// ground. The ground is the colour that covers most of the picture.
QImage picture_on_paper(const QImage& picture);
// One colour (0xRRGGBB) as it goes on paper over the ground colour.
Colour paper_ink(Colour colour, Colour ground);

// The print key of a render window: asks for the window's printer (or a PDF
// file) and prints there, and says where the picture went as the report
// windows say it (printed_words); nothing happens when the user cancels. name is the
// picture's name as for save_screen_bmp; until a file was chosen, the PDF
// file offered is its file name with ".pdf" in base_dir (the current folder
// when empty): print_file_proposed.
PictureResult print_screen(const Surface& picture_surface, const std::string& name, WindowPrinter& printer,
                           const std::filesystem::path& base_dir = {}, QWidget* parent = nullptr);
std::filesystem::path print_file_proposed(const std::string& name, const std::filesystem::path& base_dir);
