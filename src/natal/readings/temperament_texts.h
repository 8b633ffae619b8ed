// The temperament of the chart: the element balance weighed against the statuses
// of the personal planets gives a hard-driving, an emotional or a rational, a
// sympathetic, a diligent and a cautious type, each with its sentences. The
// profession analysis calls it once in a chart with a known birth time.
#pragma once

struct Session;

void natal_temperament_texts(Session& s);
