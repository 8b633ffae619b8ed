// The shipped sign-by-body status tables af.txt (aphetic base) and ekz.txt (karmic
// base): 192 numbers, body 1..16 the outer and sign 1..12 the inner order.
#pragma once

#include <string>
#include <string_view>

#include "natal/tables_state.h"

struct Session;

// Parses the text of a table: 192 numeric fields separated by commas, blanks or
// line ends (blanks next to a comma make no extra field; whatever follows the 192nd
// field is not read); a value beyond 10000 either way is refused as damage. Field n holds body n / 12 + 1 in sign n % 12 + 1. On success
// fills table[sign][body] and returns "", else returns what is wrong with the text
// (in Russian, for the user) and leaves table untouched.
std::string parse_sign_body_table(const std::string& text, SignBodyTable& table);

// Reads a sign-by-body table file (af.txt, ekz.txt, datkos.txt) into table,
// where the list of data files says, as the calculation read it first
// (Session::read_data_file). A file that is missing, unreadable, short or holds
// a non-numeric field shows a message naming the file through the platform and
// returns false, with the table unchanged: the run must stop there rather than
// go on with made-up values. Without a table, into
// s.natal.aphetic_karmic_sign_table.
bool read_data_table(Session& s, std::string_view name, SignBodyTable& table);
bool read_data_table(Session& s, std::string_view name);

// Gives each body 1..16 the value of its sign in the table read last (af.txt
// after the aphetic base step) as its aphetic status (assigned, not added).
void aphetic_base_of_positions(Session& s);

// The aphetic base step of the natal run: reads af.txt and gives each body 1..16
// the value of its sign as its aphetic status (assigned, not added). Returns false
// when the table could not be read (message shown; statuses untouched).
bool aphetic_base_step(Session& s);
