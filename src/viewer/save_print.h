// Saving the finished picture as a bitmap file and printing it.
//
// The picture is the render window's picture surface as the last frame left it
// (the frame on the picture background). Both routines report failures instead
// of stopping the window: the caller shows the message and goes on.
#pragma once

#include <filesystem>
#include <string>

#include <QRectF>

#include "drawing/display.h"

class QPrinter;
class QWidget;

struct PictureResult {
    bool ok = true;
    std::string message;  // why it failed, for the user; empty on success
    std::string file;     // the picture file saved, its full path; empty otherwise
};

// Saves the picture as name + ".bmp", relative to base_dir (the current folder
// when empty). name is the picture folder and the file name, "1/Иван1980315";
// "\" is accepted as the folder separator too. The folder is created when
// missing; separators inside the file name part become "_", so a typed name
// cannot lead the file elsewhere. An existing file is replaced.
PictureResult save_screen_bmp(const Surface& picture_surface, const std::string& name,
                              const std::filesystem::path& base_dir = {});

// Puts the picture on one page of the printer, as large as fits within 100
// twips of the paper's edges, its proportions kept (a wheel stays round),
// centred on the paper; and ends the job.
PictureResult print_picture(const Surface& picture_surface, QPrinter& printer);

// Where print_picture puts a picture of picture_width x picture_height on a
// paper of paper_width x paper_height device pixels at resolution dots per
// inch, measured from the paper's corner.
QRectF picture_print_rect(double paper_width, double paper_height, int resolution, double picture_width,
                          double picture_height);

// The print key of a render window: asks for the printer (or a PDF file) with
// the print dialog and prints there; nothing happens when the user cancels.
// name is the picture's name as for save_screen_bmp; the PDF file the dialog
// offers is its file name with ".pdf" in base_dir (the current folder when
// empty): print_file_proposed.
PictureResult print_screen(const Surface& picture_surface, const std::string& name,
                           const std::filesystem::path& base_dir = {}, QWidget* parent = nullptr);
std::filesystem::path print_file_proposed(const std::string& name, const std::filesystem::path& base_dir);
