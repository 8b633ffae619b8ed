// The people database as a person reads it: one row a person, the columns in
// the order of the birth data (Имя, Пол, Дата, Время, Пояс, Широта, Долгота,
// Место), dates, times, zones and places written as people write them. The
// table underneath keeps its columns and the texts the main window's boxes
// give it (mainwin/people_db.h): a shown cell is made from its stored columns,
// and an edited cell becomes those columns' texts again, as the boxes would
// hold them.
#pragma once

#include <map>
#include <string>

namespace people_view {

enum Column { Name,
              Sex,
              Date,
              Time,
              Zone,
              Latitude,
              Longitude,
              Place,
              kColumns };

// The heading of a shown column.
const char* heading(int column);

// A person row: the stored column's name to its text ("" for an empty value).
using Stored = std::map<std::string, std::string>;

// A text as wide as the widest the column usually shows ("жен.", "12.06.1985",
// "137°37′ в.д."), so that a column is wide enough before it holds one.
const char* widest_usual(int column);

// What the cell of the column shows for the row: "12.06.1985", "14:30",
// "+3:30", "55°45′ с.ш.", "37°37′ в.д.", "жен.".
std::string shown(int column, const Stored& row);

// An edit of a cell: the stored columns' new texts, or why the typed text
// cannot be taken (a Russian sentence saying how to write it).
struct Edit {
    Stored columns;
    std::string refusal;
};
Edit parse(int column, const std::string& typed);

}  // namespace people_view
