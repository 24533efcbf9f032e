#include "platform/Wrapping.h"

#include "support/Test.h"

TEST(Wrapping, OnlyARunOfMoreThanThreeHundredCharactersWithoutABreakIsLong)
{
    const struct {
        const char* kind;
        QString text;
        bool isLong;
    } cases[] = {
        {"300 digits", test::digits(300), false},
        {"301 digits", test::digits(301), true},
        {"301 digits after words", u"a few words "_s + test::digits(301), true},
        {"digits in lines of 300", test::digits(300) + u'\n' + test::digits(300) + u"\r\n"_s + test::digits(300),
         false},
        {"words", u"short words "_s.repeated(10'000), false},
        {"numbers between blanks", u"0123456789 "_s.repeated(1000), false},
        {"numbers between no-break spaces", u"0123456789\u00A0"_s.repeated(1000), true},
        {"Japanese", u"日本語の長い段落を、改行せずに入力する。"_s.repeated(300), false},
        {"emoji", u"\U0001F600\U0001F431"_s.repeated(1000), false},
        {"a hyphenated word", (QString(200, u'a') + u'-').repeated(3), false},
        {"a web address of one long name", u"https://example.com/"_s + QString(400, u'a'), true},
    };
    for (const auto& [kind, text, isLong] : cases) {
        EXPECT_EQ(platform::hasLongUnbrokenRun(text), isLong) << kind;
        EXPECT_EQ(platform::wrapModeFor(text),
                  isLong ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere)
            << kind;
    }
}
