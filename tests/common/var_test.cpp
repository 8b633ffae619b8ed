/*
 * Checks how a Var that is unset, a number or a text compares with another, and how its value
 * reads as number and as text. The first test runs a table of pairs; the second reassigns one Var
 * step by step, so its checks depend on their order.
 */
#include <gtest/gtest.h>

#include "common/var.h"

namespace {

TEST(Var, EqualityAsRunVariablesCompare) {
    // Unset equals both empty text and zero, though those two differ, so this equality is not
    // transitive.
    const Var unset;
    struct Case {
        Var a, b;
        bool equal;
    } cases[] = {
        {unset, unset, true},
        {unset, Var(""), true},
        {unset, Var(0), true},
        {unset, Var(0.0), true},
        {unset, Var(1), false},
        {unset, Var(" "), false},
        {Var(""), Var(0), false},   // empty text is no number
        {Var("0"), Var(0), false},  // a number never equals a text
        {Var("5"), Var(5), false},
        {Var(5), Var(5.0), true},
        {Var(0.1 + 0.2), Var(0.3), false},  // numbers compare exactly
        {Var("abc"), Var("abc"), true},
        {Var("abc"), Var("Abc"), false},
        {Var("abc"), Var("abc "), false},
        {Var(""), Var(""), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.str() << " / " << c.b.str();
        EXPECT_EQ(c.b == c.a, c.equal) << c.b.str() << " / " << c.a.str();
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(Var, NumberAndTextValues) {
    Var v;
    EXPECT_TRUE(v.is_unset());
    EXPECT_EQ(v.num(), 0);
    EXPECT_EQ(v.str(), "");

    v = 2.5;
    EXPECT_TRUE(v.is_number());
    EXPECT_EQ(v.str(), "2,5");
    // A number yields nothing here, although str() has just given "2,5".
    EXPECT_EQ(v.text_or_empty(), "");

    v = "12,5 лет";
    EXPECT_TRUE(v.is_text());
    // The leading number is read with its decimal comma; the word after it is ignored.
    EXPECT_DOUBLE_EQ(v.num(), 12.5);
    EXPECT_EQ(v.text_or_empty(), "12,5 лет");

    v.clear();
    EXPECT_TRUE(v.is_unset());
    EXPECT_EQ(v, Var(""));

    // Every number type gives a number.
    const std::size_t size = 7;
    v = size;
    EXPECT_TRUE(v.is_number());
    EXPECT_EQ(v, Var(7));
    v = 3L;
    EXPECT_EQ(v, Var(3.0));
    // 2.5 is exact in a float, so widening adds no stray digits.
    v = 2.5f;
    EXPECT_EQ(v.str(), "2,5");
    EXPECT_EQ(Var(size), Var(7.0));
    EXPECT_EQ(Var(true), Var(1));
}

}  // namespace
