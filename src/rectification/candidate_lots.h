// The Arabic lots of a candidate birth time.
//
// For one candidate chart and one event code, rect_score_lots walks the
// promissors and the lot table: each lot (mostly Ascendant + one body - another)
// whose conditions hold goes to the scorers of the event kinds it signifies.
// After the table it tests the transits to the candidate's angles itself.
#pragma once

#include <array>
#include <string_view>

struct Session;

namespace lots {

// What a lot is summed from: a chart point (Point values 0..18), or one of these.
enum Term : int {
    kR5 = 100,  // the longitude of the ruler of cusp V (natal_cusp5_ruler)
    kR7,        // ... of cusp VII
    kR8,        // ... of cusp VIII, as it stands when the lot is computed
    kR9,        // ... of cusp IX (counting the outer planets)
    kC5,        // cusp V
    kC7,        // cusp VII
    kC9,        // cusp IX
    kX14,       // the body picked by the whole degrees of cusp V modulo 14
};

enum class Sky : unsigned char { Any,
                                 Night,
                                 Day };
enum class Sex : unsigned char { Any,
                                 Man,
                                 Woman,
                                 NotMan };

// The event kinds a lot signifies: the scorer it is handed to.
enum class Scorer : unsigned char { None,
                                    Marriage,
                                    Travel,
                                    Divorce,
                                    Illness,
                                    Children,
                                    ParentDeath };

// A further condition on one scorer call of a row.
enum class CallIf : unsigned char {
    Always,
    PromBelow9,
    PromIs8,
    PromNot9,
    PromIs2,
    PromBelow9Not3,
    SaturnPor,       // Saturn's planet state of the personal horoscope is "POR"
    MoonDob,         // the Moon's is "DOB"
    DirectionsOnly,  // the directions pass only
};

struct Call {
    Scorer scorer = Scorer::None;  // None ends a row's calls
    CallIf when = CallIf::Always;
    double orb = 1;  // the orb for this call; set back to 1 after it
};

struct LotRow {
    const char* id;
    const char* label;
    std::array<int, 3> terms;  // first + second, then the third added or taken
    bool add_third = false;    // the third term added instead of taken
    Sky sky = Sky::Any;
    Sex sex = Sex::Any;
    bool directions_only = false;
    int prom_below = 0;             // prom < this; 0 for no bound
    std::array<int, 3> prom_not{};  // promissors excluded; 0 for none
    bool parents_only = false;      // event codes above 30 only
    bool never = false;             // a lot whose conditions can never all hold
    bool modern_r9_first = false;   // R9 becomes the modern ruler of cusp IX before this row
    std::array<Call, 3> calls{};
};

// The table, rows in their order.
const std::array<LotRow, 75>& lot_table();

}  // namespace lots

// The classical rulers of the candidate's cusps that the lots read (I, V, VII,
// VIII, IX), before the lots and the scorers turn any of them modern.
void rect_candidate_rulers(Session& s);

// The lots and angle transits of the candidate for life_event_code in the pass
// rectification_pass; adds to candidate_score through the scorers.
void rect_score_lots(Session& s);
