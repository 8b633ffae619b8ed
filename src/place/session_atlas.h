// The atlas of the session's city database, read at its first use.
#pragma once

struct Session;
class Atlas;

// The city database's atlas of the session, read at its first use; null (the
// detail in the log) when the database cannot be read.
Atlas* session_atlas(Session& s);
