/*
 * Checks when a text holds a run too long to be wrapped at ordinary break places, and that the
 * wrap mode follows from that answer. The limit lies between 300 and 301 characters.
 */
#include "platform/Wrapping.h"

#include "support/Test.h"

TEST(Wrapping, OnlyARunOfMoreThanThreeHundredCharactersWithoutABreakIsLong)
{
    // No-break spaces join their neighbours into one run, while line ends, blanks, hyphens and the
    // places between Japanese characters or emoji end it. In the web address the 400 letters after
    // the last slash are already too long.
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
        {"a long text of words", u"short words "_s.repeated(100'000), false},
        {"a long Japanese text", u"日本語の長い段落を、改行せずに入力する。"_s.repeated(10'000), false},
        {"a long text of words, blanks and flags",
         (u"word "_s + QString(2000, u' ') + u"(🇯🇵)"_s.repeated(50) + u'\n').repeated(100), false},
    };
    for (const auto& [kind, text, isLong] : cases) {
        EXPECT_EQ(platform::hasLongUnbrokenRun(text), isLong) << kind;
        EXPECT_EQ(platform::wrapModeFor(text),
                  isLong ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere)
            << kind;
    }
}

// The text is read in pieces; a run is found wherever it lies.
TEST(Wrapping, ARunIsLongWhereverItLiesInALongText)
{
    const QString words = u"short words "_s.repeated(10'000);
    // Words repeat every 12 characters and 997 is 83 * 12 + 1, so each start falls one character
    // further into a word.
    for (qsizetype at = 0; at < words.size(); at += 997) {
        for (const qsizetype length : {300, 301}) {
            // The blanks keep the halves of a split word from lengthening the run of digits.
            const QString text = words.first(at) + u' ' + test::digits(length) + u' ' + words.sliced(at);
            EXPECT_EQ(platform::hasLongUnbrokenRun(text), length > 300) << length << " digits at " << at;
        }
    }
}
