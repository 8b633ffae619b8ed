#include "astro/city_minutes.h"

#include "astro/zone_tables.h"

bool coordinate_minutes_are_hundredths(const Var& city_id) {
    const double id = city_id.num();
    return id > 0 && id < city_id_first_minutes;
}
