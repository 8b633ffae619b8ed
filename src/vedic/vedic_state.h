// Run state of the Vedic stages.
#pragma once

struct VedicState {
};
