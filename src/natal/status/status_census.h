// The aspect census of the planet status engine: every pair of natal points once,
// with its separation, shared degree number, nearest harmonic aspect, aspect
// counts and grades, handed to the scoring rules (status_scoring.h).
#pragma once

struct Session;

// What the census knows of one pair i < j while it visits it.
struct CensusPair {
    int i = 0, j = 0;
    double d = 0;           // separation folded into 0..180
    int sign_distance = 0;  // |sign of i - sign of j|, not folded (0..12)
    int house_j = 0;        // house of the upper point j
    bool aspect_flag = false;
};

// State of one pass of the census.
struct CensusPass {
    // Switched on by the first close node contact or the first scored opposition;
    // until then contacts to the nodes give them no karmic half point.
    bool node_contact_marker = false;
};

// Runs the census over all pairs (a phase of the planet status engine).
void aspect_census(Session& s);
// Visits one pair i < j as the census does, with the pass's node marker.
void census_visit_pair(Session& s, CensusPass& pass, int i, int j);

// Half a karmic point to a lunar node j (12 or 13) for a contact with point i,
// once the marker is on; nothing for the pair of the two nodes.
void add_node_karmic_half_point(Session& s, const CensusPass& pass, int i, int j);

// Degree number 1..30 of a longitude within its sign (Int(L) + 1 reduced by 30).
int degree_number(double longitude);
