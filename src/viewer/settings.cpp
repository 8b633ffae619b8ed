#include "viewer/settings.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/data_files.h"
#include "common/file_bytes.h"
#include "common/numbers.h"
#include "common/text.h"

const SettingsTexts& default_viewer_settings() {
    // Colours that show on the black screen background of every wheel and on the
    // white of the saved and printed picture: the bodies mostly in the colours of
    // the balance panel, but the Moon, Saturn and Selena in tints darker than the
    // near-white that would vanish from the saved picture; the harmonics from
    // bright (conjunction, opposition) to dim (high harmonics).
    static const SettingsTexts defaults = {
        "1280",
        "800",
        "32",
        // p1..p16: Sun .. Proserpina
        // clang-format off
        "&HFAFA00", "&HA0A0FF", "&HFF8800", "&H40FFFF", "&HFF0000", "&H00FE01", "&HA8A8A8", "&HC89600",
        "&H6060FF", "&HC04040", "&HFF80FF", "&HA0A0A0", "&H808080", "&HA0A0C8", "&HA0A0A0", "&H80C0FF",
        // clang-format on
        // t1 screen background, t2 picture background
        "&H000000",
        "&HFFFFFF",
        // a1..a13
        // clang-format off
        "&HFFFF00", "&HFF3030", "&H3080FF", "&HFF0000", "&H00C000", "&H00A0FF", "&HC000C0", "&HC06000",
        "&H808080", "&H608060", "&H606080", "&H806060", "&H505050",
        // clang-format on
        "",
    };
    return defaults;
}

std::string encode_settings_entry(const std::string& text) {
    std::string bytes = text::to_cp1251(text);
    if (bytes.size() > 0xFFFF) bytes.resize(0xFFFF);
    std::string out;
    out.push_back(static_cast<char>(bytes.size() & 0xFF));
    out.push_back(static_cast<char>((bytes.size() >> 8) & 0xFF));
    return out + bytes;
}

std::string encode_settings(const SettingsTexts& texts) {
    std::string out;
    for (const std::string& t : texts) out += encode_settings_entry(t);
    return out;
}

namespace {

// The length of the entry whose two length bytes (low byte first) stand at
// `pos`; nothing where the bytes end before them.
std::optional<std::size_t> entry_length_at(std::string_view bytes, std::size_t pos) {
    if (pos + 2 > bytes.size()) return std::nullopt;
    return static_cast<std::size_t>(static_cast<unsigned char>(bytes[pos])) |
           (static_cast<std::size_t>(static_cast<unsigned char>(bytes[pos + 1])) << 8);
}

}  // namespace

std::string decode_settings(std::string_view bytes, SettingsTexts& texts) {
    texts = default_viewer_settings();
    std::size_t pos = 0;
    for (std::size_t slot = 0; slot < texts.size(); ++slot) {
        const std::optional<std::size_t> n = entry_length_at(bytes, pos);
        if (!n) {
            if (slot == 0) return "файл пуст";
            return "файл обрывается на записи " + std::to_string(slot + 1) + " из 35";
        }
        pos += 2;
        if (pos + *n > bytes.size())
            return "длина записи " + std::to_string(slot + 1) + " выходит за конец файла";
        texts[slot] = text::from_cp1251(bytes.substr(pos, *n));
        pos += *n;
    }
    return "";
}

const std::array<std::string, 34>& settings_box_names() {
    static const std::array<std::string, 34> names = [] {
        std::array<std::string, 34> n;
        n[kSettingWid] = "wid";
        n[kSettingHei] = "hei";
        n[kSettingCol] = "col";
        for (int i = 0; i < 16; ++i) n[kSettingP1 + i] = "p" + std::to_string(i + 1);
        n[kSettingT1] = "t1";
        n[kSettingT2] = "t2";
        for (int i = 0; i < 13; ++i) n[kSettingA1 + i] = "a" + std::to_string(i + 1);
        return n;
    }();
    return names;
}

const std::array<std::string, 34>& settings_field_labels() {
    static const std::array<std::string, 34> labels = [] {
        std::array<std::string, 34> l;
        const std::string size = kSizeLabel;
        l[kSettingWid] = size + " (ширина)";
        l[kSettingHei] = size + " (высота)";
        l[kSettingCol] = "Глубина цвета рендера";
        for (int i = 0; i < 16; ++i) l[kSettingP1 + i] = "Цвет планеты № " + std::to_string(i + 1);
        l[kSettingT1] = kScreenBackgroundLabel;
        l[kSettingT2] = kPictureBackgroundLabel;
        for (int i = 0; i < 13; ++i) l[kSettingA1 + i] = "Цвет аспекта № " + std::to_string(i + 1);
        return l;
    }();
    return labels;
}

std::string setting_problem(int slot, const std::string& text) {
    if (slot == kSettingWid || slot == kSettingHei) {
        const double x = num::lenient(text);
        return x >= 16 && x <= 16384 ? "" : "нужно число пикселей от 16 до 16384";
    }
    if (slot == kSettingCol) {
        const double depth = num::lenient(text);
        return depth == 8 || depth == 16 || depth == 24 || depth == 32 ? "" : "нужно число бит на точку — 8, 16, 24 или 32";
    }
    return is_colour_text(text) ? ""
                                : "нужен цвет в виде &H и шестнадцатеричных цифр (например, &HFFFFFF) или десятичного числа";
}

std::string repair_settings(SettingsTexts& texts) {
    const SettingsTexts& d = default_viewer_settings();
    std::string replaced;
    for (int slot = 0; slot < kSettingSpare; ++slot) {
        if (setting_problem(slot, texts[slot]).empty()) continue;
        texts[slot] = d[slot];
        if (!replaced.empty()) replaced += ", ";
        replaced += "«" + settings_field_labels()[slot] + "»";
    }
    return replaced;
}

std::string settings_repaired(std::string_view bytes, const SettingsTexts& texts, const SettingsTexts& read) {
    std::string out;
    std::size_t pos = 0;
    bool whole = true;
    for (std::size_t slot = 0; slot < texts.size(); ++slot) {
        const std::size_t start = pos;
        if (whole) {
            const std::optional<std::size_t> n = entry_length_at(bytes, pos);
            whole = n && pos + 2 + *n <= bytes.size();
            if (whole) pos += 2 + *n;
        }
        if (whole && texts[slot] == read[slot])
            out += bytes.substr(start, pos - start);
        else
            out += encode_settings_entry(texts[slot]);
    }
    if (whole) out += bytes.substr(pos);
    return out;
}

std::string rid_s(ViewerState& v, const std::string& work, const std::string& shipped) {
    const FileBytes file = read_whole_data_file(data_file_path(DataProgram::Quillmer, kSettingsFile, work, shipped));
    std::string problem;
    SettingsTexts texts = default_viewer_settings();
    bool damaged = false;
    if (!file.read) {
        problem = "Файл настроек «seting.txt» не прочитан (" + file.problem + "): взяты настройки по умолчанию.";
    } else {
        std::string damage = decode_settings(file.bytes, texts);
        damaged = !damage.empty();
        if (damaged)
            problem = "Файл настроек «seting.txt» поврежден (" + damage +
                      "): недостающие настройки взяты по умолчанию.";
    }
    const SettingsTexts read = texts;
    std::string replaced = repair_settings(texts);
    if (!replaced.empty()) {
        if (!problem.empty()) problem += "\n";
        problem += "Непригодные значения настроек заменены значениями по умолчанию: " + replaced + ".";
    }
    v.viewer_settings = texts;
    // What was put in place of what the file lacks or cannot be used is
    // written back, so that the next start reads it and says nothing; every
    // other entry stays as the file holds it.
    if (file.read && (damaged || !replaced.empty())) {
        const std::string why = write_whole_file(data_file_written_path(DataProgram::Quillmer, kSettingsFile, work),
                                                 settings_repaired(file.bytes, texts, read));
        problem += why.empty() ? "\nФайл «seting.txt» исправлен." : "\nИсправить файл «seting.txt» не удалось: " + why + ".";
    }
    return problem;
}

std::string save(ViewerState& v, const std::string& work) {
    v.viewer_settings[kSettingSpare].clear();
    const std::string path = data_file_written_path(DataProgram::Quillmer, kSettingsFile, work).string();
    std::string bytes = encode_settings(v.viewer_settings);
    // Opened for update so that a longer old file keeps its tail, which the
    // next read ignores; created when missing. A file too large to be read
    // (read_whole_data_file) is written anew, so that the next start reads
    // what was saved.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::FILE* f = !ec && size > kDataFileReadLimit ? nullptr : std::fopen(path.c_str(), "r+b");
    if (!f) f = std::fopen(path.c_str(), "wb");
    if (!f) return "Не удалось записать файл настроек «seting.txt».";
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    return ok ? "" : "Не удалось записать файл настроек «seting.txt».";
}
