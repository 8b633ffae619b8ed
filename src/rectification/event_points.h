// Points tables of the event scorers and the log line of a candidate's score.
//
// A scorer has measured lot_separation between the lot under test and a
// promissor's position at the event; a table decides from the lot's label, the
// promissor and the candidate's cusp rulers what the hit is worth. Every row that
// holds adds its points to candidate_score and logs one line; several rows may
// hold in one call.
#pragma once

struct Session;

// Appends the log line of the current candidate's score (its universal time,
// Ascendant and running score) to the candidate's log buffer.
void rect_log_variant_line(Session& s);
// Adds points to the candidate's score and logs the line after the addition.
void rect_add_points(Session& s, double points);

// The four tables; each adds nothing unless lot_separation < current_orb.
void rect_points_marriage(Session& s);
void rect_points_travel(Session& s);
void rect_points_illness(Session& s);
// Also sets current_orb back to 1 after its rows, whether they ran or not.
void rect_points_children(Session& s);
