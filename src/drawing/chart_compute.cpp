/*
 * Runs the astronomy routines in their viewer variant on the viewer's own `astro` state, then
 * copies the results index for index into the viewer's arrays, where later runs of those routines
 * leave them alone.
 */
#include "drawing/chart_compute.h"

#include "astro/bodies.h"
#include "astro/houses.h"

void viewer_compute_chart_bodies(ViewerState& v, double jd) {
    v.astro.variant = AstroVariant::Viewer;
    compute_chart_bodies(v.astro, jd, ChartDayInputs{});
    for (int b = 1; b <= 16; ++b) v.viewer_bodies[b] = v.astro.body_records[b];
}

void viewer_placidus_house_cusps(ViewerState& v, double ut, double longitude, double latitude, double jd) {
    v.astro.variant = AstroVariant::Viewer;
    placidus_house_cusps(v.astro, ut, longitude, latitude, jd);
    for (int h = 1; h <= 12; ++h) v.viewer_chart_parameters[h] = v.astro.house_work[h];
}
