// Short names of the report channels for the Vedic rule tables, whose rows name
// a chapter file or the profession line on almost every line.
#pragma once

#include "reading/profession_emitter.h"
#include "report/report_channels.h"

namespace vedic_channels {

inline constexpr auto doc0 = report_append_doc_0;
inline constexpr auto doc1 = report_append_doc_1;
inline constexpr auto doc2 = report_append_doc_2;
inline constexpr auto doc3 = report_append_doc_3;
inline constexpr auto doc4 = report_append_doc_4;
inline constexpr auto doc5 = report_append_doc_5;
inline constexpr auto doc6 = report_append_doc_6;
inline constexpr auto doc7 = report_append_doc_7;
inline constexpr auto doc8 = report_append_doc_8;
inline constexpr auto doc9 = report_append_doc_9;
inline constexpr auto doc10 = report_append_doc_10;
inline constexpr auto doc11 = report_append_doc_11;
inline constexpr auto doc12 = report_append_doc_12;
inline constexpr auto prof = emit_profession_line;

}  // namespace vedic_channels
