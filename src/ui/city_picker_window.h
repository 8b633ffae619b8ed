// The window "Города" of the city picker: the country drop-down list and the
// list of its cities over the picker's model (form/city_picker.h). It is not
// modal and stays open after a pick; closing it (also with Esc or Ctrl+W)
// unloads the picker and closes the city database, and the next showing loads
// it again. It opens beside the window it is opened from (the main window or
// the event form), clear of the main window, with the keyboard on the list of
// countries. It shows the countries and cities as the city database holds them
// when the user comes back to it or types a name: a city just added in «База
// городов» is there to be picked.
#pragma once

#include <QWidget>

#include "desktop/window_place.h"

struct CityPicker;
struct Session;
class KeyboardOrder;
class QComboBox;
class QListWidget;

class CityPickerWindow : public QWidget {
    Q_OBJECT
public:
    // Binds itself to the picker: the picker's "show" makes this window visible,
    // in front with the keyboard, counted in the program's keyboard order.
    CityPickerWindow(Session& s, CityPicker& picker, KeyboardOrder& keyboard, QWidget* parent = nullptr);
    ~CityPickerWindow() override;

    // The main window it opens beside.
    void set_main_window(const MainWindowPlace& place) { place_ = place; }

    QComboBox* countries() const { return strani_; }
    QListWidget* cities() const { return goroda_; }

    // Shows the lists of the model again.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Back in the picker, the lists are read again where the city database
    // changed meanwhile.
    void changeEvent(QEvent* event) override;
    // A name typed into the list of cities is looked for among the cities the
    // database holds as it is typed.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void country_chosen(int index);
    void city_clicked(int row);
    // Runs a handler; a failure is told to the user instead of ending the program.
    void run(const std::function<void()>& handler);

    Session& s_;
    CityPicker& picker_;
    KeyboardOrder& keyboard_;
    QComboBox* strani_ = nullptr;
    QListWidget* goroda_ = nullptr;
    MainWindowPlace place_;
    bool refreshing_ = false;
};
