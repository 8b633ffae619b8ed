// Which column of the city database gets which check: its heading, whether a
// new city waits for it, how a text typed into it is read, and which bounds of
// the row a value typed into it must keep.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "place/city_rows.h"

namespace {

const std::string kWhole = "хранятся целые числа: введите число без дробной части.";
// What a column of whole numbers says of a text that is no number.
std::string no_number(const std::string& typed, const std::string& heading) {
    return "«" + typed + "» — это не число. В столбце «" + heading + "» хранятся целые числа: введите целое число.";
}

// A cell's reading in one line: the value stored, or the refusal.
std::string read(const char* table, const char* column, const std::string& typed) {
    const CityColumn* c = city_column(table, column);
    if (!c) return "no column";
    const CityTypedValue cell = city_typed_value(*c, typed);
    return cell.refusal ? *cell.refusal : "stored " + cell.value;
}

TEST(CityColumns, EachColumnHasItsHeadingItsNeedAndItsReading) {
    const struct {
        const char *table, *column, *heading;
        bool needed;
        // A fraction typed into it, and a word.
        std::string fraction, word;
    } columns[] = {
        {"strani", "id", "Код страны", false, "В столбце «Код страны» " + kWhole, no_number("Лесото", "Код страны")},
        {"strani", "strana", "Страна", false, "Название страны должно содержать хотя бы одну букву.", "stored Лесото"},
        {"goroda", "id", "Код страны", true, "В столбце «Код страны» " + kWhole, no_number("Лесото", "Код страны")},
        {"goroda", "id_un", "Код города", true, "В столбце «Код города» " + kWhole, no_number("Лесото", "Код города")},
        {"goroda", "gorod", "Город", true, "Название города должно содержать хотя бы одну букву.", "stored Лесото"},
        {"goroda", "sg", "Широта, градусы", true,
         "В столбце «Широта, градусы» " + kWhole + " Доли градуса записываются в столбце «Широта, минуты».",
         no_number("Лесото", "Широта, градусы")},
        {"goroda", "sm", "Широта, минуты", false, "В столбце «Широта, минуты» " + kWhole,
         no_number("Лесото", "Широта, минуты")},
        {"goroda", "dg", "Долгота, градусы", true,
         "В столбце «Долгота, градусы» " + kWhole + " Доли градуса записываются в столбце «Долгота, минуты».",
         no_number("Лесото", "Долгота, градусы")},
        {"goroda", "dm", "Долгота, минуты", false, "В столбце «Долгота, минуты» " + kWhole,
         no_number("Лесото", "Долгота, минуты")},
        // The offset is read as the numbers of any numeric column are.
        {"goroda", "raznica", "Разница с Гринвичем, часы", true, "stored 1,5", "stored Лесото"},
        {"goroda", "k", "Код правил летнего времени", false, "В столбце «Код правил летнего времени» " + kWhole,
         no_number("Лесото", "Код правил летнего времени")},
        {"goroda", "tz", "Часовой пояс", false,
         "Часового пояса «1,5» нет в системной базе часовых поясов. Введите пояс из нее, например Europe/Moscow, "
         "или оставьте клетку пустой: тогда пояс определится по координатам города.",
         "Часового пояса «Лесото» нет в системной базе часовых поясов. Введите пояс из нее, например "
         "Europe/Moscow, или оставьте клетку пустой: тогда пояс определится по координатам города."},
    };
    for (const auto& c : columns) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        const CityColumn* column = city_column(c.table, c.column);
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(std::string(column->heading), c.heading);
        EXPECT_EQ(column->needed, c.needed);
        EXPECT_EQ(read(c.table, c.column, "1,5"), c.fraction);
        EXPECT_EQ(read(c.table, c.column, "Лесото"), c.word);
    }
    // Another table or column is none of them: it shows its own name.
    EXPECT_EQ(city_column("goroda", "nazv"), nullptr);
    EXPECT_EQ(city_column("people", "id"), nullptr);
    EXPECT_EQ(city_column("strani", "gorod"), nullptr);
}

// A text that is no whole number is told for what it is: no number, a number
// with a fraction (or written as one), or digits too many to store.
TEST(CityColumns, AWholeNumberIsDigitsWithOneSign) {
    const std::string heading = "Код правил летнего времени";
    const std::string fraction = "В столбце «" + heading + "» " + kWhole;
    const struct {
        const char* typed;
        std::string read;
    } cases[] = {
        {"62", "stored 62"},
        {"+43", "stored 43"},
        {"-7", "stored -7"},
        {"007", "stored 7"},
        {"-0", "stored 0"},
        {"9223372036854775807", "stored 9223372036854775807"},
        {"", "В столбце «" + heading + "» хранятся целые числа: введите целое число."},
        {"+", no_number("+", heading)},
        {"-", no_number("-", heading)},
        {"+-5", no_number("+-5", heading)},
        {"--5", no_number("--5", heading)},
        {"5-", no_number("5-", heading)},
        {"abc", no_number("abc", heading)},
        {"1 000", no_number("1 000", heading)},
        {"٣", no_number("٣", heading)},
        {"62,5", fraction},
        {"-0.5", fraction},
        {"1e3", fraction},
        {"99999999999999999999", "Число «99999999999999999999» слишком велико для столбца «" + heading + "»."},
        {"-99999999999999999999", "Число «-99999999999999999999» слишком велико для столбца «" + heading + "»."},
    };
    for (const auto& c : cases) EXPECT_EQ(read("goroda", "k", c.typed), c.read) << "«" << c.typed << "»";
    const CityTypedValue country = city_typed_value(*city_column("goroda", "id"), "+77");
    EXPECT_EQ(country.number, 77) << "a country code is then looked up by its number";
}

// The row's numbers by column, one of them edited.
struct Numbers {
    std::map<std::string, double> values;
    CityNumbers before() const {
        return [this](const char* c) -> std::optional<double> {
            const auto at = values.find(c);
            return at == values.end() ? std::nullopt : std::optional<double>(at->second);
        };
    }
    CityNumbers after(const std::string& edited, std::optional<double> value) const {
        return [this, edited, value](const char* c) { return c == edited ? value : before()(c); };
    }
};

TEST(CityColumns, AValueTypedKeepsTheBoundsItsColumnTakesPartIn) {
    // Андорра-ла-Велья as the shipped table holds it, and a city of an old
    // table whose minutes are hundredths of a degree.
    const Numbers andorra{{{"sg", 42}, {"sm", 30}, {"dg", 1}, {"dm", 31}, {"raznica", 1}, {"k", 62}, {"id_un", 7113}}};
    const Numbers old_city{{{"sg", 42}, {"sm", 75}, {"dg", 1}, {"dm", 20}, {"raznica", 1}, {"k", 62}, {"id_un", 5000}}};
    const auto in_range = [](const char* heading, const char* numbers, const char* range) {
        return std::string("В столбце «") + heading + "» хранятся " + numbers + " " + range +
               ": введите число из этого диапазона.";
    };
    const struct {
        const Numbers* row;
        const char* column;
        std::optional<double> value;
        std::string refusal;  // empty: kept within the bounds
    } cases[] = {
        {&andorra, "sg", 90, "Вместе с минутами широта равна 90° 30′, а допустимо от -90° до 90°: исправьте градусы или минуты."},
        {&andorra, "sg", 91, in_range("Широта, градусы", "целые числа", "от -90 до 90")},
        {&andorra, "sg", -89, ""},
        {&andorra, "sg", std::nullopt, ""},  // an added row waits for its degrees
        {&andorra, "sm", 60, in_range("Широта, минуты", "целые числа", "от -59 до 59")},
        {&andorra, "dg", 181, in_range("Долгота, градусы", "целые числа", "от -180 до 180")},
        {&andorra, "dg", -180, "Вместе с минутами долгота равна -180° 31′, а допустимо от -180° до 180°: исправьте градусы или минуты."},
        {&andorra, "dm", -60, in_range("Долгота, минуты", "целые числа", "от -59 до 59")},
        {&andorra, "raznica", 14.5, in_range("Разница с Гринвичем, часы", "числа", "от -14 до 14")},
        {&andorra, "raznica", -14, ""},
        {&andorra, "k", 63, in_range("Код правил летнего времени", "целые числа", "от 0 до 62")},
        {&andorra, "k", 0, ""},
        {&andorra, "id_un", 5000, ""},
        {&old_city, "sm", 99, ""},
        {&old_city, "sm", 100, in_range("Широта, минуты", "целые числа", "от -99 до 99")},
        {&old_city, "id_un", 8000,
         "При коде города 8000 в столбце «Широта, минуты» допустимо от -59 до 59, а у этого города там 75. "
         "Сначала исправьте минуты."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + (c.value ? std::to_string(*c.value) : "empty"));
        EXPECT_EQ(city_bounds_refusal(c.column, c.row->before(), c.row->after(c.column, c.value)).value_or(""),
                  c.refusal);
    }

    // A column takes part only in its own bounds: a fault already in the
    // row is no refusal of a value typed elsewhere, and a new city id
    // refuses only what it puts out of the bounds.
    Numbers far_south = andorra;
    far_south.values["sg"] = 95;
    for (const char* other : {"dg", "dm", "raznica", "k", "gorod"})
        EXPECT_EQ(city_bounds_refusal(other, far_south.before(), far_south.after(other, 1)), std::nullopt) << other;
    EXPECT_EQ(city_bounds_refusal("id_un", far_south.before(), far_south.after("id_un", 7114)), std::nullopt);
    EXPECT_EQ(city_bounds_refusal("sg", far_south.before(), far_south.after("sg", 95)),
              in_range("Широта, градусы", "целые числа", "от -90 до 90"));
}

}  // namespace
