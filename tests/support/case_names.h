// Names of the cases of a parameterised test, built from what each case holds,
// so that a failure in a list of test names says which case it was. GoogleTest
// takes letters, digits and underscores only, and each name once in its suite
// (a name given twice stops the test program as it starts).
#pragma once

#include <string>
#include <string_view>

// A text as a piece of a name: each word begins with a capital letter and the
// words run together ("Mars on natal Jupiter" is "MarsOnNatalJupiter"); Russian
// letters are written in Latin ones ("Иван" is "Ivan"); a minus or a plus before
// a number is "Minus" or "Plus"; two numbers that would run together keep an
// underscore between them ("2.36" is "2_36"); every other sign is left out. A
// text with nothing to write is "Empty".
std::string text_name(std::string_view text);

// A number as a piece of a name: 14 is "14", -3 "Minus3", 10.5 "10_5".
std::string number_name(double value);

// A date as a piece of a name: "February29Of1900"; a month outside 1 to 12
// gives "Month13_1Of1985".
std::string date_name(double year, double month, double day);
