// The window of the event-date form (rectification/event_form.h): the event's
// name, the date boxes, the time row, "Завести&" and the line that says what is
// stored for the event. It is not modal: the main window stays usable while it
// is open, and another event button pressed meanwhile changes the event. It
// opens beside the main window, clear of it, with the keyboard in the year box,
// and Esc closes it whatever it shows.
#pragma once

#include <QWidget>

#include "ui/window_place.h"

#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
struct Control;
struct Form2;
struct Session;

// The parts of a heading written as one line for a row of `columns` boxes, its
// words spaced out to stand over them ("Час      Минуты    Разница  с Гринвичем"):
// the text between its widest runs of blanks, each part as written; as many
// parts as columns, the last ones empty where the heading has fewer.
QStringList heading_parts(const QString& caption, int columns);

class EventFormWindow : public QWidget {
public:
    // Binds itself to the form: the form's "show" and "hide" show and hide it.
    explicit EventFormWindow(Session& s, QWidget* parent = nullptr);
    ~EventFormWindow() override;

    // The main window it opens beside.
    void set_main_window(const MainWindowPlace& place) { place_ = place; }

    // The widget of a control of the form by its name, or nullptr.
    QWidget* widget(const char* control_name) const;

    // Shows the form's values: texts, captions and which controls are visible.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Binding {
        Control* control;
        QWidget* widget;
        // A heading shown in parts, one over each box of its row.
        std::vector<QLabel*> parts;
    };
    void run(const std::function<void()>& handler);

    Session& s_;
    Form2& form_;
    std::vector<Binding> bindings_;
    MainWindowPlace place_;
};
