// The last profession rules, chosen by the second significator.
#pragma once

struct Session;

// While the section is still empty: engineering and chemistry (second significator
// Mercury), sport (Mars), priesthood (Jupiter), astrology and programming
// (Uranus), fortune-telling (Neptune).
void profession_last_resort_rules(Session& s);
