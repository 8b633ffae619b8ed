// The main window of Vortanel, drawn from the form model (core/formmain.h).
//
// Every control of the model becomes a widget at its place (15 twips = 1 pixel).
// What the user types or clicks goes into the model at once and runs the model's
// handlers; after each handler the window shows the model's values again. The
// controls of the tab pages sit at their absolute places and are shown only while
// their tab is in front.
#pragma once

#include <QMainWindow>

#include <functional>
#include <map>
#include <string>
#include <vector>

struct Control;
struct TextBox;
struct Session;
class QScrollArea;
class QTabWidget;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Makes the widget of a control the model only places (the square chart
    // control); the widget is given its parent and put at the control's place.
    using WidgetFactory = std::function<QWidget*(QWidget* parent)>;

    explicit MainWindow(Session& s, std::map<std::string, WidgetFactory> custom_widgets = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // The widget that shows the control with this name, or nullptr.
    QWidget* widget(const std::string& control_name) const;
    QTabWidget* tabs() const { return tabs_; }

    // Shows the model's values: texts, captions, tool tips, enabled and visible
    // states, selections, lists and the tab in front.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Binding {
        Control* control = nullptr;
        QWidget* widget = nullptr;
    };

    QWidget* make_widget(Control& c, QWidget* canvas);
    void bind_text_box(Control& c, QWidget* w);
    // Runs a handler of the model, then shows the model again. A failure of the
    // handler is told to the user instead of ending the program.
    void run(const std::function<void()>& handler);
    void show_one(const Binding& b);
    static void show_box_enabled(const TextBox& box, QWidget* w);

    Session& s_;
    std::map<std::string, WidgetFactory> custom_;
    QScrollArea* scroll_ = nullptr;
    QWidget* canvas_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::vector<Binding> bindings_;
    std::map<std::string, QWidget*> by_name_;
    // What each multi-line box shows, as model text: a long report is compared
    // with this rather than read back from the widget at every refresh.
    std::map<const Control*, std::string> shown_multiline_;
    bool showing_ = false;  // true while refresh() writes into the widgets
};
