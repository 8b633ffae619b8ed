// Run state of the profession analysis.
#pragma once

struct ProfessionState {
};
