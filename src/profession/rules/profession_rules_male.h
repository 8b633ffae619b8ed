// Profession rules of a male chart with Mercury tied hard or close to Saturn or
// Neptune: manual carrying work and the sea.
#pragma once

struct Session;

void profession_rules_loaders_and_sailor(Session& s);
