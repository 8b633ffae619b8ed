// A chart whose cusps are 30 degrees apart from 10 degrees Aries: cusp I at 10,
// II at 40 .. X at 280, XI at 310, XII at 340, cusp I repeated in slot 13.
#pragma once

#include "astro/astro_state.h"

inline AstroState even_chart() {
    AstroState st;
    for (int h = 1; h <= 12; ++h) st.natal_cusps[h] = 10 + 30 * (h - 1);
    st.natal_cusps[13] = st.natal_cusps[1];
    return st;
}
