// Run state of rectification.
#pragma once

struct RectificationState {
};
