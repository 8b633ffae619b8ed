// An offset as a person reads it in a message.
#pragma once

#include <string>

// "+3", "-3:30", "0", "+5:45".
std::string zone_words(double offset);

// How a clock stood against Greenwich's, as "время" (neuter) takes it, with the
// offset and a note in brackets: "опережало гринвичское на 2 часа 30 минут
// (+2:30, летнее время)", "отставало от гринвичского на 3 часа (-3)",
// "совпадало с гринвичским (0)". The offset is one a clock can keep (within a
// day).
std::string clock_against_greenwich(double offset, const std::string& note = "");
