#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "common/data_files.h"
#include "common/text.h"
#include "support/ordinary_rights.h"
#include "viewer/settings.h"
#include "viewer_test_folder.h"

namespace {

SettingsTexts form_defaults() {
    SettingsTexts t;
    t[0] = "640";
    t[1] = "480";
    t[2] = "32";
    for (int i = 3; i <= 33; ++i) t[i] = "&HFFFFFF";
    return t;
}

TEST(SettingsFile, RecordLayoutByteForByte) {
    std::string bytes = encode_settings(form_defaults());
    ASSERT_EQ(bytes.size(), 326u);
    EXPECT_EQ(bytes.substr(0, 5), std::string("\x03\x00"
                                              "640",
                                              5));
    EXPECT_EQ(bytes.substr(5, 5), std::string("\x03\x00"
                                              "480",
                                              5));
    EXPECT_EQ(bytes.substr(10, 4), std::string("\x02\x00"
                                               "32",
                                               4));
    EXPECT_EQ(bytes.substr(14, 10), std::string("\x08\x00"
                                                "&HFFFFFF",
                                                10));
    EXPECT_EQ(bytes.substr(324), std::string("\x00\x00", 2));
}

TEST(SettingsFile, SaveAndReadBackWithACyrillicSpare) {
    ViewerTestFolder dir;
    ViewerState v;
    v.viewer_settings = form_defaults();
    v.viewer_settings[kSettingT1] = "&H0";
    v.viewer_settings[kSettingA1 + 2] = "255";
    v.viewer_settings[kSettingSpare] = "лишнее";  // the spare is always written empty
    ASSERT_EQ(save(v, dir.str()), "");
    EXPECT_EQ(v.viewer_settings[kSettingSpare], "");

    ViewerState back;
    EXPECT_EQ(rid_s(back, dir.str()), "");
    EXPECT_EQ(back.viewer_settings, v.viewer_settings);
    EXPECT_EQ(screen_background(back), 0u);
    EXPECT_EQ(aspect_colour(back, 3), 255u);
    EXPECT_EQ(body_colour(back, 16), 0xFFFFFFu);
}

TEST(SettingsFile, ShorterSaveLeavesTheOldTailWhichTheReadIgnores) {
    ViewerTestFolder dir;
    ViewerState v;
    v.viewer_settings = form_defaults();
    v.viewer_settings[0] = "1280";
    ASSERT_EQ(save(v, dir.str()), "");
    v.viewer_settings[0] = "800";
    ASSERT_EQ(save(v, dir.str()), "");
    std::string bytes = dir.read("seting.txt");
    EXPECT_EQ(bytes.size(), 327u);  // one stale byte behind the 35 entries
    ViewerState back;
    EXPECT_EQ(rid_s(back, dir.str()), "");
    EXPECT_EQ(back.viewer_settings[0], "800");
}

TEST(SettingsFile, MissingOrDamagedFileGivesDefaultsAndAMessage) {
    ViewerTestFolder dir;
    ViewerState v;
    EXPECT_NE(rid_s(v, dir.str()), "");
    EXPECT_EQ(v.viewer_settings, default_viewer_settings());

    // A length that runs past the end of the file: the entries before it stay.
    std::string bytes = encode_settings(form_defaults());
    bytes = bytes.substr(0, 14) + std::string(
                                      "\x50\x00"
                                      "&H",
                                      4);
    dir.write("seting.txt", bytes);
    std::string message = rid_s(v, dir.str());
    EXPECT_NE(message.find("seting.txt"), std::string::npos);
    EXPECT_EQ(v.viewer_settings[0], "640");
    EXPECT_EQ(v.viewer_settings[2], "32");
    EXPECT_EQ(v.viewer_settings[3], default_viewer_settings()[3]);
    EXPECT_EQ(v.viewer_settings[33], default_viewer_settings()[33]);

    // A file cut inside the first length field.
    dir.write("seting.txt", std::string("\x03", 1));
    EXPECT_NE(rid_s(v, dir.str()), "");
    EXPECT_EQ(v.viewer_settings, default_viewer_settings());
}

// A settings file past the read limit is not read: the defaults, and a message
// that says why. One at the limit is read, its tail ignored. «Да» writes a file
// too large to be read anew, and the next start reads what was saved.
TEST(SettingsFile, AFileTooLargeToReadGivesDefaultsUntilSavedAnew) {
    ViewerTestFolder dir;
    const std::string saved = encode_settings(form_defaults());
    const auto with_tail = [&](std::size_t size) { return saved + std::string(size - saved.size(), ' '); };
    dir.write("seting.txt", with_tail(kDataFileReadLimit));
    ViewerState v;
    EXPECT_EQ(rid_s(v, dir.str()), "");
    EXPECT_EQ(v.viewer_settings, form_defaults());

    dir.write("seting.txt", with_tail(kDataFileReadLimit + 1));
    EXPECT_EQ(rid_s(v, dir.str()),
              "Файл настроек «seting.txt» не прочитан (файл больше 1 МБ): взяты настройки по умолчанию.");
    EXPECT_EQ(v.viewer_settings, default_viewer_settings());

    v.viewer_settings = form_defaults();
    v.viewer_settings[kSettingWid] = "800";
    ASSERT_EQ(save(v, dir.str()), "");
    ViewerState back;
    EXPECT_EQ(rid_s(back, dir.str()), "");
    EXPECT_EQ(back.viewer_settings, v.viewer_settings);
}

// Unusable entries are replaced and named as the settings form shows them;
// what replaced them is written back, every other entry and the bytes behind
// the 35th kept as they were, so that the next start reads it and says
// nothing. A file that cannot be written stays as it was, and the message
// says so.
TEST(SettingsFile, UnusableEntriesAreReplacedNamedAndWrittenBackOnce) {
    SettingsTexts t = form_defaults();
    t[kSettingWid] = "";
    t[kSettingCol] = "7";
    t[kSettingP1 + 1] = "красный";
    t[kSettingA1] = "&HXYZ";
    t[kSettingSpare] = "запас";  // the spare entry is no setting: kept as it is
    const std::string tail = "хвост";
    const std::string bytes = encode_settings(t) + text::to_cp1251(tail);
    const std::string replaced =
        "Непригодные значения настроек заменены значениями по умолчанию: «Размеры рендера (ширина)», «Глубина "
        "цвета рендера», «Цвет планеты № 2», «Цвет аспекта № 1».";
    SettingsTexts repaired = t;
    for (int slot : {kSettingWid, kSettingCol, kSettingP1 + 1, kSettingA1}) repaired[slot] = default_viewer_settings()[slot];

    ViewerTestFolder dir;
    dir.write("seting.txt", bytes);
    ViewerState v;
    EXPECT_EQ(rid_s(v, dir.str()), replaced + "\nФайл «seting.txt» исправлен.");
    EXPECT_EQ(v.viewer_settings, repaired);
    EXPECT_EQ(dir.read("seting.txt"), encode_settings(repaired) + text::to_cp1251(tail));
    ViewerState next;
    EXPECT_EQ(rid_s(next, dir.str()), "") << "told once";
    EXPECT_EQ(next.viewer_settings, repaired);

    ViewerTestFolder locked;
    locked.write("seting.txt", bytes);
    ViewerState w;
    {
        OrdinaryRights rights;
        ASSERT_TRUE(rights.hold()) << "the superuser's rights cannot be lowered here";
        std::filesystem::permissions(locked.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_EQ(rid_s(w, locked.str()), replaced + "\nИсправить файл «seting.txt» не удалось: нет прав на запись.");
        std::filesystem::permissions(locked.path(), std::filesystem::perms::owner_all);
    }
    EXPECT_EQ(w.viewer_settings, repaired);
    EXPECT_EQ(locked.read("seting.txt"), bytes);
}

// A file cut short keeps the entries it holds whole; the rest, taken by
// default, is written after them.
TEST(SettingsFile, AFileCutShortIsCompletedOnce) {
    ViewerTestFolder dir;
    const std::string whole = encode_settings(form_defaults());
    dir.write("seting.txt", whole.substr(0, 14) + std::string("\x50\x00&H", 4));
    ViewerState v;
    const std::string message = rid_s(v, dir.str());
    EXPECT_EQ(message,
              "Файл настроек «seting.txt» поврежден (длина записи 4 выходит за конец файла): недостающие настройки "
              "взяты по умолчанию.\nФайл «seting.txt» исправлен.");
    SettingsTexts completed = default_viewer_settings();
    for (int slot : {kSettingWid, kSettingHei, kSettingCol}) completed[slot] = form_defaults()[slot];
    EXPECT_EQ(v.viewer_settings, completed);
    EXPECT_EQ(dir.read("seting.txt"), encode_settings(completed));
    ViewerState next;
    EXPECT_EQ(rid_s(next, dir.str()), "");
}

TEST(SettingsFile, ColourTexts) {
    EXPECT_EQ(colour_from_text("&HFFFFFF"), 16777215u);
    EXPECT_EQ(colour_from_text("&h88ff88"), 0x88FF88u);
    EXPECT_EQ(colour_from_text("65280"), 65280u);
    EXPECT_EQ(colour_from_text(""), 0u);
    EXPECT_EQ(colour_from_text("&H"), 0u);
    EXPECT_FALSE(is_colour_text("12,5"));
    EXPECT_FALSE(is_colour_text("&H1FFFFFFFF"));
}

TEST(SettingsFile, ShippedFileHoldsTheDefaultsThatShowOnTheBackground) {
    ViewerState v;
    EXPECT_EQ(rid_s(v, DATA_DIR), "");
    EXPECT_EQ(v.viewer_settings, default_viewer_settings());
    // No body or aspect colour equals the screen background, and every body
    // glyph stands out from the screen and from the white of the saved picture
    // (a white Moon vanished from every saved picture).
    auto far_apart = [](std::uint32_t a, std::uint32_t b) {
        int most = 0;
        for (int shift : {0, 8, 16})
            most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
        return most >= 80;
    };
    for (int body = 1; body <= 16; ++body) {
        EXPECT_TRUE(far_apart(body_colour(v, body), screen_background(v))) << body;
        EXPECT_TRUE(far_apart(body_colour(v, body), picture_background(v))) << body;
    }
    for (int h = 1; h <= 13; ++h) EXPECT_NE(aspect_colour(v, h), screen_background(v)) << h;
}

}  // namespace
