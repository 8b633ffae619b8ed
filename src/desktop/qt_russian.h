// Qt's own texts in Russian, in both programs, whatever the system's language:
// the buttons of the standard dialogs, the print and file dialogs.
#pragma once

class QCoreApplication;
class QFileDialog;
class QString;
class QTranslator;

// Qt's own texts in Russian: its translation (the buttons of the standard
// dialogs, their OK written in Cyrillic, «ОК»; the print and file dialogs), the
// Russian locale for what Qt writes by the locale (the file types a file
// dialog names), and every file dialog's sizes, types and dates in Russian
// (russian_file_columns). Returns the
// installed translator, or nullptr when the translation is not installed: that
// is logged, and Qt's words then stay English while the rest still holds.
QTranslator* install_qt_russian(QCoreApplication& app);

// Gives a file dialog of Qt's own (not the system's) columns written in
// Russian: Qt writes the sizes and dates by the system's locale, which need not
// be Russian, and its translation lacks the word for a folder. Each column is
// as wide as what it holds, and the dialog grows where they need more room.
// Done to every file dialog once install_qt_russian has run, whoever opens it
// (the print dialog's choice of a file too); a dialog that already has a proxy
// model of its own keeps it.
void russian_file_columns(QFileDialog& dialog);

// A size as the file dialog shows it: "300 байт", "2,93 КБ", "1,5 МБ".
QString russian_file_size(long long bytes);
