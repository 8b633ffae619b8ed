#include <gtest/gtest.h>

#include <string>

#include "chart/dignity_tables.h"
#include "natal/natal_session.h"
#include "natal/tables/sign_tables.h"

namespace {

// 192 fields: body b in sign s holds 100 * b + s, written in the given layout.
std::string numbered_table(const std::string& separator, int fields = 192) {
    std::string t;
    for (int n = 0; n < fields; ++n) {
        if (n) t += (n % 12 == 0) ? "\r\n" : separator;
        t += std::to_string(100 * (n / 12 + 1) + n % 12 + 1);
    }
    return t;
}

TEST(SignBodyTable, FieldsRunBodyMajorWhateverTheSeparators) {
    for (const std::string sep : {",", " , ", " ", "\t", ",\r\n"}) {
        SignBodyTable t{};
        EXPECT_EQ(parse_sign_body_table(numbered_table(sep), t), "") << "separator [" << sep << "]";
        EXPECT_EQ(t[1][1], 101);
        EXPECT_EQ(t[12][1], 112);
        EXPECT_EQ(t[1][2], 201);
        EXPECT_EQ(t[7][11], 1107);
        EXPECT_EQ(t[12][16], 1612);
        EXPECT_EQ(t[0][5], 0);
        EXPECT_EQ(t[13][5], 0);
        EXPECT_EQ(t[5][0], 0);
    }
}

// A table saved by an editor that puts the UTF-8 byte order mark first.
TEST(SignBodyTable, AByteOrderMarkIsPassedOver) {
    SignBodyTable t{};
    EXPECT_EQ(parse_sign_body_table("\xEF\xBB\xBF" + numbered_table(","), t), "");
    EXPECT_EQ(t[1][1], 101);
    EXPECT_EQ(t[12][16], 1612);
}

TEST(SignBodyTable, ReadsSignsFractionsAndIgnoresWhatFollows) {
    SignBodyTable t{};
    std::string text = "-2.5, 0.25 , 7, 10000, -10000\r\n";
    for (int n = 5; n < 192; ++n) text += "1,";
    text += "999, not read";
    ASSERT_EQ(parse_sign_body_table(text, t), "");
    EXPECT_EQ(t[1][1], -2.5);
    EXPECT_EQ(t[2][1], 0.25);
    EXPECT_EQ(t[3][1], 7);
    EXPECT_EQ(t[4][1], 10000);  // the bounds themselves are values
    EXPECT_EQ(t[5][1], -10000);
    EXPECT_EQ(t[12][16], 1);
}

TEST(SignBodyTable, DamagedTextIsRefusedAndLeavesTheTableAlone) {
    const struct {
        std::string text, problem;
    } cases[] = {
        {"", "в нем нет чисел"},
        {numbered_table(",", 191), "в нем только 191 из 192 чисел"},
        {"1,2,x3," + numbered_table(","), "число № 3 записано с ошибкой («x3»)"},
        {"1,,2," + numbered_table(","), "число № 2 пропущено"},
        {"1,2.5.1," + numbered_table(","), "число № 2 записано с ошибкой («2.5.1»)"},
        {"1,2,3;,4," + numbered_table(","), "число № 3 записано с ошибкой («3;»)"},
        // A value no status can hold: the statuses, weights and percentages built
        // on it would be swamped by it, or stall.
        {"1,9223372036854775808," + numbered_table(","),
         "число № 2 («9223372036854775808») выходит за пределы от -10000 до 10000"},
        {"1,2,-10000.5," + numbered_table(","), "число № 3 («-10000.5») выходит за пределы от -10000 до 10000"},
        {"1," + std::string(400, '9') + "," + numbered_table(","),
         "число № 2 («" + std::string(400, '9') + "») выходит за пределы от -10000 до 10000"},
    };
    for (const auto& c : cases) {
        SignBodyTable t{};
        t[4][4] = 44;
        EXPECT_EQ(parse_sign_body_table(c.text, t), c.problem);
        EXPECT_EQ(t[4][4], 44);
        EXPECT_EQ(t[1][1], 0);
    }
}

// A table is read where the list of data files says: here the working folder's
// copy, there being no program's data folder to fall back on.
TEST(SignBodyTable, FileProblemsShowAMessageNamingTheFile) {
    // A missing shipped table comes back at the next start; a damaged one only
    // once it is deleted.
    const struct {
        const char* content;  // nullptr: no file; "/": a folder in its place
        const char* advice;
    } cases[] = {
        {nullptr, "Перезапустите программу: она восстановит этот файл. Расчет остановлен."},
        {"1,2,3", "Удалите этот файл и перезапустите программу. Расчет остановлен."},
        {"1,a", "Удалите этот файл и перезапустите программу. Расчет остановлен."},
        {"/", "»: на месте файла находится папка. Расчет остановлен."},
    };
    for (const auto& c : cases) {
        auto run = make_natal_session();
        run->s.shipped_dir.clear();
        const std::filesystem::path table = run->folder.path() / "af.txt";
        if (c.content && std::string(c.content) == "/")
            std::filesystem::create_directories(table);
        else if (c.content)
            run->folder.write("af.txt", c.content);
        run->s.natal.aphetic_karmic_sign_table[1][1] = 5;
        EXPECT_FALSE(read_data_table(run->s, "af.txt"));
        ASSERT_EQ(run->platform.messages.size(), 1u) << c.advice;
        const std::string& m = run->platform.messages[0];
        EXPECT_NE(m.find("«" + table.string() + "»"), std::string::npos) << m;
        EXPECT_NE(m.find(c.advice), std::string::npos) << m;
        EXPECT_EQ(run->s.natal.aphetic_karmic_sign_table[1][1], 5);
    }
    auto run = make_natal_session();
    run->folder.write("af.txt", numbered_table(","));
    EXPECT_TRUE(read_data_table(run->s, "af.txt"));
    EXPECT_TRUE(run->platform.messages.empty());
    EXPECT_EQ(run->s.natal.aphetic_karmic_sign_table[1][1], 101);
}

// The shipped tables grade each body by its essential dignity in the sign: they
// must agree with the program's own rulership tables.
TEST(SignBodyTable, ShippedTablesFollowTheDignityTables) {
    auto run = make_natal_session();
    run->s.shipped_dir = DATA_DIR;
    SignBodyTable karmic{}, aphetic{};
    ASSERT_TRUE(read_data_table(run->s, "ekz.txt", karmic));
    ASSERT_TRUE(read_data_table(run->s, "af.txt", aphetic));
    EXPECT_EQ(run->s.read_data_file("af.txt").path, std::filesystem::path(DATA_DIR) / "af.txt");
    for (int b = 1; b <= 16; ++b) {
        EXPECT_EQ(karmic[dignity::kFirstDomicileSign[b]][b], 5) << b;
        if (dignity::kSecondDomicileSign[b]) {
            EXPECT_EQ(karmic[dignity::kSecondDomicileSign[b]][b], 5) << b;
        }
        double low = 1e9, high = -1e9;
        for (int sign = 1; sign <= 12; ++sign) {
            EXPECT_GE(karmic[sign][b], -5);
            EXPECT_LE(karmic[sign][b], 5);
            low = std::min(low, aphetic[sign][b]);
            high = std::max(high, aphetic[sign][b]);
            // The aphetic value grows with the karmic grade within each body.
            for (int other = 1; other <= 12; ++other)
                if (karmic[other][b] < karmic[sign][b]) {
                    EXPECT_LT(aphetic[other][b], aphetic[sign][b]) << b;
                }
        }
        EXPECT_GE(low, 5) << b;
        EXPECT_LE(high, 100) << b;
    }
    // Detriment and fall of the classical planets.
    for (int b = 1; b <= 7; ++b) {
        EXPECT_EQ(karmic[dignity::kDetrimentSign[b]][b], -4) << b;
        EXPECT_EQ(karmic[dignity::kFallSign[b]][b], -5) << b;
        if (dignity::kExaltationSign[b] != dignity::kFirstDomicileSign[b]) {
            EXPECT_EQ(karmic[dignity::kExaltationSign[b]][b], 4) << b;
        }
    }
    // Real charts reach both sides of the usual thresholds: the Sun in Leo
    // passes 90, in Aquarius stays below 50.
    EXPECT_GT(aphetic[5][1], 90);
    EXPECT_LT(aphetic[11][1], 50);
}

TEST(SignBodyTable, ApheticBaseTakesTheValueOfEachBodysSign) {
    auto run = make_natal_session();
    Session& s = run->s;
    std::filesystem::copy_file(std::filesystem::path(DATA_DIR) / "af.txt", run->folder.path() / "af.txt");
    const struct {
        int body;
        double longitude;
        int sign;
    } cases[] = {
        {1, 0, 1},
        {2, 359.99, 12},
        {3, 360, 1},
        {4, 29.9999, 1},
        {5, 30, 2},
        {16, 185, 7},
    };
    for (int b = 1; b <= 16; ++b) s.aphetic_status[b] = 1000;  // replaced, not added to
    s.aphetic_status[0] = 7;
    s.aphetic_status[17] = 8;
    for (const auto& c : cases) s.natal_positions[c.body] = c.longitude;
    ASSERT_TRUE(aphetic_base_step(s));
    const auto& t = s.natal.aphetic_karmic_sign_table;
    for (const auto& c : cases) EXPECT_EQ(s.aphetic_status[c.body], t[c.sign][c.body]) << c.body;
    EXPECT_EQ(s.aphetic_status[6], t[1][6]);
    EXPECT_EQ(s.aphetic_status[0], 7);
    EXPECT_EQ(s.aphetic_status[17], 8);
    EXPECT_NE(t[1][3], 0);  // a body at exactly 360 finds Aries, not an empty sign 13
}

}  // namespace
