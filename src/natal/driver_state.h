// Variables of the natal driver: intake, passes, hand-over, zones.
#pragma once

struct NatalDriverState {
};
