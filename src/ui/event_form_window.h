// The window of the event-date form (rectification/event_form.h): the date boxes,
// the time row, "Завести&" and the line that says what it stored last. It is not
// modal: the main window stays usable while it is open, and another event button
// pressed meanwhile only changes the event.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

struct Control;
struct Form2;
struct Session;

class EventFormWindow : public QWidget {
public:
    // Binds itself to the form: the form's "show" and "hide" show and hide it.
    explicit EventFormWindow(Session& s, QWidget* parent = nullptr);
    ~EventFormWindow() override;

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
    };
    void run(const std::function<void()>& handler);

    Session& s_;
    Form2& form_;
    std::vector<Binding> bindings_;
};
