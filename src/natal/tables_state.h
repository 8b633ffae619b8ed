// Variables of the natal chart tables: sign tables, houses, dignities, point table, closing.
#pragma once

struct NatalTablesState {
};
