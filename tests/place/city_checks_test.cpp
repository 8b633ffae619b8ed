// What the city editor refuses besides the bounds, as the picker could not read
// it: a name without a letter, a country code the countries' table does not
// hold, a zone name the system's time-zone database does not know. Each check
// takes a value or gives its refusal in the editor's words.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "place/city_rows.h"

namespace {

std::string refusal_or_taken(const std::optional<std::string>& refusal) { return refusal.value_or("taken"); }

TEST(CityChecks, ANameHoldsALetterOfAnyScript) {
    const std::string no_city_letter = "Название города должно содержать хотя бы одну букву.";
    const struct {
        const char* name;
        const char* of_what;
        std::string expected;
    } cases[] = {
        {"Москва", "города", "taken"},
        {"Ёлкино", "города", "taken"},
        {"São Paulo", "города", "taken"},
        {"東京", "города", "taken"},
        {"تونس", "страны", "taken"},
        {"7 Sisters", "города", "taken"},
        {"Ð", "города", "taken"},
        {"", "города", no_city_letter},
        {"   ", "города", no_city_letter},
        {"12 - 3", "города", no_city_letter},
        {"«—»", "города", no_city_letter},
        {"\u00a0№\u2116", "города", no_city_letter},
        // A combining accent alone marks no letter.
        {"\u0301", "города", no_city_letter},
        // Bytes that are no UTF-8 hold no letter either.
        {"\xff\xfe", "города", no_city_letter},
        {"-", "страны", "Название страны должно содержать хотя бы одну букву."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal_or_taken(city_name_refusal(c.name, c.of_what)), c.expected) << c.name;
}

TEST(CityChecks, ACountryCodeIsOneTheCountriesTableHolds) {
    const std::set<long long> known = {1, 7, 380};
    EXPECT_EQ(refusal_or_taken(city_country_refusal(7, known)), "taken");
    EXPECT_EQ(refusal_or_taken(city_country_refusal(380, known)), "taken");
    EXPECT_EQ(refusal_or_taken(city_country_refusal(999, known)),
              "В таблице «Страны» нет страны с кодом 999. Введите код страны из этой таблицы.");
    EXPECT_EQ(refusal_or_taken(city_country_refusal(-7, known)),
              "В таблице «Страны» нет страны с кодом -7. Введите код страны из этой таблицы.");
    EXPECT_EQ(refusal_or_taken(city_country_refusal(1, {})),
              "В таблице «Страны» нет страны с кодом 1. Введите код страны из этой таблицы.")
        << "an empty table holds no country";
}

TEST(CityChecks, AZoneNameIsOneTheSystemKnowsOrNone) {
    const auto unknown = [](const std::string& quoted) {
        return "Часового пояса " + quoted +
               " нет в системной базе часовых поясов. Введите пояс из нее, например Europe/Moscow, или оставьте "
               "клетку пустой: тогда пояс определится по координатам города.";
    };
    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"", "taken"},
        {"Europe/Moscow", "taken"},
        {"Asia/Kolkata", "taken"},
        {"UTC", "taken"},
        {"Europe/Nowhere", unknown("«Europe/Nowhere»")},
        {"europe/moscow", unknown("«europe/moscow»")},
        {"Москва", unknown("«Москва»")},
        {"America/Argentina/Nowhere_Town", unknown("«America/Argentina/Nowher…»")},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal_or_taken(city_zone_name_refusal(c.name)), c.expected) << c.name;
}

}  // namespace
