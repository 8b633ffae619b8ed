// An offset as a person reads it in a message.
#pragma once

#include <string>

// "+3", "-3:30", "0", "+5:45".
std::string zone_words(double offset);
