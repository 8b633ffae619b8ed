// Run state of the natal chart driver and the natal report stages.
#pragma once

struct NatalState {
};
