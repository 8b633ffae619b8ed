// The directed-planet conjunction, square and opposition texts are not written
// yet: until their tables come, a meeting the drivers find writes nothing. Each
// routine's own source file takes its place here.
#include "forecast/directions/directed_planet_texts.h"

void directed_moon_conjunction_texts(Session&) {}
void directed_moon_square_texts(Session&) {}
void directed_moon_opposition_texts(Session&) {}
void directed_sun_conjunction_texts(Session&) {}
void directed_mercury_conjunction_texts(Session&) {}
void directed_venus_conjunction_texts(Session&) {}
void directed_mars_conjunction_texts(Session&) {}
void directed_jupiter_conjunction_texts(Session&) {}
void directed_saturn_conjunction_texts(Session&) {}
void directed_uranus_conjunction_texts(Session&) {}
void directed_neptune_conjunction_texts(Session&) {}
