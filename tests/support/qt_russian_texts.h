// Qt's Russian texts, which both programs load at their start, for the while
// of an object: Qt's own dialogs and message boxes made meanwhile speak as a
// user sees them. The locale is left as it is.
#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

class QtRussianTexts {
public:
    QtRussianTexts() {
        loaded_ = translator_.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                  QCoreApplication::installTranslator(&translator_);
    }
    ~QtRussianTexts() { QCoreApplication::removeTranslator(&translator_); }
    QtRussianTexts(const QtRussianTexts&) = delete;
    QtRussianTexts& operator=(const QtRussianTexts&) = delete;
    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};
