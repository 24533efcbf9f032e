/*
 * Checks reading a leading number, splitting into fields and unifying line ends.
 */
#include "platform/Text.h"

#include "support/Test.h"

#include <climits>

TEST(Text, ANumberIsReadFromTheStart)
{
    // The exponent counts, so "+2e1e" gives 20, and a value beyond int stops at INT_MAX.
    const std::pair<QString, int> cases[] = {
        {u"12px"_s, 12},  {u"3.9"_s, 3},    {u" -7"_s, -7}, {u"x1"_s, 0},
        {u"+2e1e"_s, 20}, {u"infant"_s, 0}, {u""_s, 0},     {u"99999999999"_s, INT_MAX}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(platform::leadingInteger(text), number) << text.toStdString();
}

TEST(Text, AnEmptyTextHasNoFields)
{
    EXPECT_THAT(platform::fields({}, u","), testing::IsEmpty());
    EXPECT_THAT(platform::fields(u"a,,"_s, u","), testing::ElementsAre(u"a"_s, u""_s, u""_s));
}

TEST(Text, MixedLineEndsBecomeOneKind)
{
    // "\n\r" counts as two line ends, "\r\n" as one.
    EXPECT_EQ(platform::withLineEnds(u"a\rb\r\nc\n\rd"_s, u"\r\n"_s), u"a\r\nb\r\nc\r\n\r\nd"_s);
}
