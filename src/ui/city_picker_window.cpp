/*
 * Keeps two list widgets in step with a model that outside code changes. User choices write an
 * index into the model and then run a handler from the model's side. Data comes back through
 * refresh, which the model can also ask for with the callbacks installed in the constructor.
 * Handlers run inside run, which turns a standard exception into a warning box.
 */
#include "ui/city_picker_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/controls.h"
#include "core/session.h"
#include "desktop/keyboard_order.h"
#include "desktop/message_box.h"
#include "desktop/window_keys.h"
#include "form/city_picker.h"
#include "store/sqlite_db.h"
#include "ui/search_fold.h"

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CityPickerWindow::CityPickerWindow(Session& s, CityPicker& picker, KeyboardOrder& keyboard, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(s), picker_(picker), keyboard_(keyboard) {
    setWindowTitle(q(picker_.form.caption));
    // The picker never keeps the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    const Geometry& g = picker_.form.geometry;
    resize(g.width / twips_per_pixel, g.height / twips_per_pixel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    strani_ = new QComboBox(this);
    strani_->setObjectName(QStringLiteral("strani"));
    strani_->setPlaceholderText(q(picker_.form.strani_prompt));
    strani_->setMaxVisibleItems(30);
    goroda_ = new QuickSearchList(this);
    goroda_->setObjectName(QStringLiteral("goroda"));
    layout->addWidget(strani_);
    layout->addWidget(goroda_, 1);

    // activated comes from the user's choice alone, so setCurrentIndex in refresh does not come
    // back here as a new pick.
    connect(strani_, qOverload<int>(&QComboBox::activated), this, &CityPickerWindow::country_chosen);
    connect(goroda_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { city_clicked(goroda_->row(item)); });
    // Enter activates a row without a click. A double-click can raise both signals, so
    // city_clicked may run more than once for one row.
    connect(goroda_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { city_clicked(goroda_->row(item)); });

    close_with_keys(this);

    picker_.on_show = [this] {
        // The lists are filled first because the choice of focus below depends on the country
        // index that refresh sets.
        refresh();
        // A window already on screen stays where the user put it and keeps its focus widget.
        if (!isVisible()) {
            place_beside_main_window(this, place_);
            // A country is chosen first; with one chosen, a city.
            (strani_->currentIndex() < 0 ? static_cast<QWidget*>(strani_) : goroda_)->setFocus();
        }
        keyboard_.show_in_front(this);
    };
    picker_.on_refresh = [this] { refresh(); };
    goroda_->installEventFilter(this);
}

CityPickerWindow::~CityPickerWindow() {
    // Both callbacks capture this, so they must not outlive the window; the picker has to outlive
    // it in turn.
    picker_.on_show = nullptr;
    picker_.on_refresh = nullptr;
}

void CityPickerWindow::refresh() {
    if (refreshing_) return;
    refreshing_ = true;
    {
        QSignalBlocker block_countries(strani_);
        QSignalBlocker block_cities(goroda_);
        const ComboBox& countries = picker_.form.strani;
        // The countries are rebuilt only when they differ. With 3 shown and 4 in the model the
        // counts already disagree, so the loop is skipped and the list is refilled.
        bool same_countries = strani_->count() == static_cast<int>(countries.items.size());
        for (int i = 0; same_countries && i < strani_->count(); ++i)
            same_countries = strani_->itemText(i) == q(countries.items[static_cast<std::size_t>(i)]);
        if (!same_countries) {
            strani_->clear();
            for (const auto& item : countries.items) strani_->addItem(q(item));
        }
        // An index of -1 leaves no country current, and the placeholder shows.
        strani_->setCurrentIndex(countries.list_index);
        const ListBox& cities = picker_.form.goroda;
        goroda_->clear();
        for (const auto& item : cities.items) goroda_->addItem(q(item));
        if (cities.list_index >= 0) goroda_->setCurrentRow(cities.list_index);
    }
    refreshing_ = false;
}

void CityPickerWindow::run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        const std::string what = "Не удалось прочитать базу городов " + quoted_database(picker_.database_path);
        show_message(this, QMessageBox::Warning, windowTitle(), QString::fromStdString(database_failure_message(what, e, false)));
    }
}

void CityPickerWindow::country_chosen(int index) {
    picker_.form.strani.list_index = index;
    // The old row number belonged to the previous country's cities. Both indexes are set before
    // the handler, which gets the choice through picker_.
    picker_.form.goroda.list_index = -1;
    run([this] { strani_Click(s_, picker_); });
    refresh();
}

void CityPickerWindow::city_clicked(int row) {
    if (row < 0) return;
    picker_.form.goroda.list_index = row;
    run([this] { goroda_Click(s_, picker_); });
}

void CityPickerWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Losing activation raises this event too; isActiveWindow keeps only the return to the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && picker_.form.loaded)
        run([this] { city_picker_read_again(s_, picker_); });
}

bool CityPickerWindow::eventFilter(QObject* watched, QEvent* event) {
    // Arrow keys carry no text and a space trims to nothing, so neither causes a reading. The
    // filter runs before the list handles the key, so the search meets the updated rows.
    if (watched == goroda_ && event->type() == QEvent::KeyPress && picker_.form.loaded &&
        !static_cast<QKeyEvent*>(event)->text().trimmed().isEmpty())
        run([this] { city_picker_read_again(s_, picker_); });
    return QWidget::eventFilter(watched, event);
}

void CityPickerWindow::closeEvent(QCloseEvent* event) {
    city_picker_Form_Unload(picker_);
    {
        QSignalBlocker block_countries(strani_);
        QSignalBlocker block_cities(goroda_);
        strani_->clear();
        goroda_->clear();
    }
    event->accept();
}
