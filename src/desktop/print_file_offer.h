// The file that Qt's print dialog offers for «Печать в файл».
#pragma once

class QDialog;
class QString;

// Fills the print dialog's file box with `file`: Qt's dialog would offer a file
// in the home folder, where the program's files are not. The box is only
// filled in: a printer stays the one chosen first.
void offer_print_file(QDialog& print_dialog, const QString& file);
