// Report channel memories and the profession buffer.
#pragma once

struct ReportState {
};
