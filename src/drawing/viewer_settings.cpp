/*
 * Turns the texts in v.viewer_settings into 32-bit colour numbers. The four colour getters at the
 * end pick a slot and hand its text to colour_from_text, which asks is_colour_text first, so the
 * number conversions meet only digits of a bounded length, and a text that is no colour gives 0
 * instead of an exception.
 */
#include "drawing/viewer_settings.h"

#include <cctype>
#include <string>

bool is_colour_text(std::string_view t) {
    if (t.size() > 2 && (t[0] == '&') && (t[1] == 'H' || t[1] == 'h')) {
        if (t.size() > 10) return false;
        for (char c : t.substr(2))
            if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        return true;
    }
    if (t.empty() || t.size() > 10) return false;
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    // Ten digits reach 9999999999, so the comparison is made in 64 bits: 4294967295 passes,
    // 4294967296 does not.
    return std::stoull(std::string(t)) <= 0xFFFFFFFFull;
}

std::uint32_t colour_from_text(std::string_view t) {
    if (!is_colour_text(t)) return 0;
    if (t[0] == '&') return static_cast<std::uint32_t>(std::stoull(std::string(t.substr(2)), nullptr, 16));
    return static_cast<std::uint32_t>(std::stoull(std::string(t)));
}

std::uint32_t body_colour(const ViewerState& v, int body) {
    if (body < 1 || body > 16) return 0;
    return colour_from_text(v.viewer_settings[kSettingP1 + body - 1]);
}

std::uint32_t aspect_colour(const ViewerState& v, int harmonic) {
    if (harmonic < 1 || harmonic > 13) return 0;
    return colour_from_text(v.viewer_settings[kSettingA1 + harmonic - 1]);
}

std::uint32_t screen_background(const ViewerState& v) { return colour_from_text(v.viewer_settings[kSettingT1]); }
std::uint32_t picture_background(const ViewerState& v) { return colour_from_text(v.viewer_settings[kSettingT2]); }
