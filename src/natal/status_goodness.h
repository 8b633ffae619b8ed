// Goodness status by element: every body hands goodness and aphetic points to the
// three planets of its sign's element and to the rulers of its sign.
#pragma once

struct Session;

// The engine's step 17.
void goodness_status_by_element(Session& s);

// The three planets of an element (1 fire, 2 water, 3 air, 4 earth): fire Sun,
// Mars, Jupiter; water Moon, Neptune, Pluto; air Mercury, Uranus, Chiron; earth
// Venus, Saturn, Proserpina.
struct ElementPlanets {
    int p[3];
};
ElementPlanets element_planets(int element);
