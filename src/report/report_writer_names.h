// Names the report channel writers for the rule listing (rules::writer_name),
// each by its own function name. Naming them again is harmless.
#pragma once

void name_report_writers();
