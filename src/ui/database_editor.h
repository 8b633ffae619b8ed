// The window in which the user edits one of the two databases: the people
// database ("Люди") and the city database ("Города"). It lists the rows of the
// chosen table, and edits, adds and deletes them. Every edit is written to the
// file as soon as the cell is left; an edit still open when the window closes is
// written too, so nothing typed is lost.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>

#include <exception>
#include <memory>
#include <string>
#include <vector>

class SqliteDb;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

// The rows of one table of an SQLite database, addressed by rowid. Values are
// shown as text; an edited value is stored at once (a number typed into a
// numeric column is stored as a number).
class SqliteTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SqliteTableModel(SqliteDb& db, bool read_only, QObject* parent = nullptr);

    // Loads a table; false when it cannot be read (error() tells why).
    bool load(const std::string& table);
    const std::string& table() const { return table_; }
    const std::string& error() const { return error_; }

    // Adds an empty row; returns its model row, or -1 (error() tells why).
    int add_row();
    // Deletes model rows; false when a row could not be deleted.
    bool delete_rows(std::vector<int> rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // A change could not be stored.
    void failed(const QString& message);

private:
    struct Row {
        long long rowid = 0;
        std::vector<QVariant> values;  // a null QVariant for Null
    };
    bool reload_row(int row);
    // error() becomes what failed, in Russian; the engine's words go to the log.
    void failure(const std::string& what, const std::exception& e);

    SqliteDb& db_;
    bool read_only_;
    std::string table_;
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
    std::string error_;
};

class DatabaseEditor : public QWidget {
    Q_OBJECT
public:
    // Opens a window on the database file, deleted when closed; nullptr (after a
    // message) when the file cannot be opened.
    static DatabaseEditor* open(const std::string& path);

    explicit DatabaseEditor(std::unique_ptr<SqliteDb> db, bool read_only, QWidget* parent = nullptr);
    ~DatabaseEditor() override;

    QTableView* view() const { return view_; }
    SqliteTableModel* model() const { return model_; }
    QComboBox* tables() const { return tables_; }
    bool read_only() const { return read_only_; }

    // Shows a table of the database; false when there is no such table.
    bool select_table(const std::string& table);
    // "Добавить": adds a row and starts editing its first cell.
    void add_row();
    // "Удалить": deletes the selected rows, after asking when confirm is set.
    void delete_selected(bool confirm = true);
    // Writes an edit that is still open in a cell.
    void commit_open_edit();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void show_error(const QString& message);

    std::unique_ptr<SqliteDb> db_;
    bool read_only_;
    QComboBox* tables_ = nullptr;
    QTableView* view_ = nullptr;
    SqliteTableModel* model_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QLabel* status_ = nullptr;
};
