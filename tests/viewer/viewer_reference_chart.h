// The charts that the viewer's frame tests and benchmarks draw: Иван, born
// 15.3.1980 12:30 in Kyiv-like coordinates; row w on 31 January 2026 at 23:59 in
// Moscow, the transit moment or the partner Мария; step one minute; a 640 x 480
// display; the shipped settings and glyphs.
#pragma once

#include <filesystem>
#include <string>

#include "common/glyph_file.h"
#include "drawing/viewer_state.h"
#include "viewer/natal_logic.h"
#include "viewer/settings.h"
#include "viewer/viewer_start.h"

inline ViewerState reference_chart_state(const std::filesystem::path& data_dir) {
    ViewerState v;
    v.viewer_settings = default_viewer_settings();
    load_glyph_tables(v, data_dir / glyphs::glyph_file_name);
    auto& f = v.natal;
    f.f1.text = "1980";
    f.f2.text = "3";
    f.f3.text = "15";
    f.f4.text = "12";
    f.f5.text = "30";
    f.f6.text = "3";
    f.f7.text = "30,52";
    f.f8.text = "50,45";
    f.f10.text = "Иван";
    f.w1.text = "2026";
    f.w2.text = "1";
    f.w3.text = "31";
    f.w4.text = "23";
    f.w5.text = "59";
    f.w6.text = "3";
    f.w7.text = "37,35";
    f.w8.text = "55,45";
    f.w10.text = "Мария";
    f.Text1.text = "0";
    f.Text2.text = "0";
    f.Text3.text = "1";
    f.wid.text = "640";
    f.hei.text = "480";
    f.col.text = "32";
    return v;
}

// The picture of the kind at wid x hei: its option chosen and "Построить" pressed.
inline RenderKind choose_picture(ViewerState& v, RenderKind kind, int wid, int hei) {
    auto& f = v.natal;
    f.wid.text = std::to_string(wid);
    f.hei.text = std::to_string(hei);
    f.Option1 = kind == RenderKind::Transit;
    f.Option2 = kind == RenderKind::Compatibility;
    f.Option3 = kind == RenderKind::Natal;
    return Command1_Click(v);
}
