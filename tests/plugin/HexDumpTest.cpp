/*
 * Checks the hex dump in its full form, called through the platform functions, and in its plain
 * form, called directly in the plug-in. The full form lets the caller choose the address format,
 * the texts around the bytes and the filling characters. Address tests cut each line down to its
 * address column and compare that with what the C library prints.
 */
#include "platform/UtilityPlugin.h"
#include "plugin/Loaded.h"

using namespace test;

namespace {

// A nil result shows up as kNil here, whereas the platform functions turn it into an empty
// QString.
QByteArray plainDump(const QByteArray& data, int hexBytes, int lineLen)
{
    return taken(bound<NivString*(NivString*, int32_t, int32_t)>(
        "niv_HexDump(sourceData As String, hexBytes as Integer, lineLen as Integer) as String"_ba)(LentString(data),
                                                                                                   hexBytes, lineLen));
}

/// The address columns of a dump with `step` bytes in a line.
QStringList addresses(const QByteArray& format, int lines = 2, int step = 171)
{
    // Each line holds one group of step bytes, so the second address equals step. The "|" marks
    // where the address ends. A refused format gives an empty dump and therefore an empty list.
    QStringList dump = platform::niv_HexDump(QByteArray(lines * step, 0), step, 1, "|", {}, {}, {}, format, {})
                           .split(u'\r', Qt::SkipEmptyParts);
    for (QString& line : dump)
        line.truncate(line.indexOf(u'|'));
    return dump;
}

} // namespace

TEST(HexDump, TheProgramsLayoutHasAddressesGroupsAndCharacters)
{
    for (const auto dump : {platform::niv_HexDump, platform::niv_HexDumpOption}) {
        // Four groups of two bytes make a line of 8, so the second line has 3 bytes and fills the
        // places of the other 5 in both columns.
        EXPECT_EQ(dump("ABCDEFGHIJK", 2, 4, {}, {}, " ", "-", "%#05d", "."), u"00000: 4142 4344 4546 4748 :ABCDEFGH\r"
                                                                             "00008: 494A 4B-- ---- ---- :IJK-----"_s);
        // Characters from 20 to 7D appear as they are; 7E is already replaced by the dot.
        EXPECT_EQ(dump(hex("00 1F 20 7D 7E 7F 80 FF"), 2, 4, {}, {}, " ", "-", "%05X", "."),
                  u"00000: 001F 207D 7E7F 80FF :.. }...."_s);
        EXPECT_EQ(dump({}, 2, 4, {}, {}, " ", "-", "%05X", "."), QString());
    }
}

TEST(HexDump, LineTextsReplaceTheMarkersAndOnlyFirstCharactersFill)
{
    EXPECT_EQ(platform::niv_HexDump("A\1B", 1, 2, "<<", ">", ", ", "_x", "%2d", "?x"),
              u" 0<<41, 01>A?\r 2<<42, __>B_"_s);
    // Without a format there is no address, and the missing byte still takes two blanks.
    EXPECT_EQ(platform::niv_HexDump("ABC", 1, 2, {}, {}, {}, {}, {}, {}), u"4142\r43  "_s);
    // A width of zero leaves the address empty but keeps the colon after it.
    EXPECT_EQ(platform::niv_HexDump("A", 1, 1, {}, {}, {}, {}, "%0d", {}), u": 41"_s);
}

TEST(HexDump, ThePlainFormPadsWithSpacesAndDefaultsToSixteenBytes)
{
    EXPECT_EQ(plainDump("ABC"_ba, 1, 4), "41 42 43   "_ba);
    // Zero and negative sizes fall back to 16 single bytes. The second line lacks 15 of them, each
    // 3 characters wide with its separator, hence 45 blanks.
    EXPECT_EQ(plainDump(QByteArray(17, 'A'), 0, -1), "41 "_ba.repeated(15) + "41\r41" + QByteArray(45, ' '));
    EXPECT_EQ(plainDump({}, 1, 4), kNil);
}

TEST(HexDump, ALengthBeyondThirtyOneBitsGivesNil)
{
    EXPECT_EQ(plainDump("A"_ba, INT32_MAX, INT32_MAX), kNil);
    EXPECT_EQ(plainDump("A"_ba, 1 << 16, 1 << 16), kNil);
    // One byte is enough to exceed the limit, because its line is padded to full length.
    EXPECT_EQ(plainDump("A"_ba, 1, INT32_MAX), kNil);
    // 2^16 lines with a marker of 2^16 characters each need more than 2^32 characters.
    EXPECT_EQ(platform::niv_HexDump(QByteArray(1 << 16, 0), 1, 1, QByteArray(1 << 16, 'x'), {}, {}, {}, {}, {}),
              QString());
}

TEST(HexDump, AddressesAreWhatTheCLibraryWouldPrint)
{
    for (const char* format :
         {"%5d",   "%05d", "%#05d", "%-5d", "%+5d", "% 04d", "%+05d", "%.4d",  "%0.5d", "%6.4x", "%.0d", "%12d",
          "%-12X", "%2d",  "%5x",   "%05X", "%#6x", "%#06X", "%+5X",  "%-05x", "%099d", "%x9d",  "%%5d"}) {
        // The column width is the single digit before the last letter, so "%12d" gives 2 and
        // "%x9d" gives 9.
        const int width = format[qstrlen(format) - 2] - '0';
        QStringList expected;
        for (const int address : {0, 171}) {
            QByteArray area(128, ' ');
            qsnprintf(area.data(), area.size(), format, address);
            // The column is cut from the printed text, its terminating zero and blanks. A text
            // shorter than the width therefore shows the zero: "%x9d" prints "09d" for address 0,
            // followed by the zero and five blanks.
            area = QByteArray(area.constData()) + '\0' + QByteArray(9, ' ');
            expected << QString::fromLatin1(QByteArrayView(area).first(width));
        }
        EXPECT_EQ(addresses(format), expected) << format;
    }
    // D is not a standard C conversion, so the expected texts are written out.
    EXPECT_EQ(addresses("%04D"_ba), (QStringList{u"0000"_s, u"0171"_s}));
    // The address 0x100000 has six digits and loses its last one to the width of 5.
    EXPECT_EQ(addresses("%05X"_ba, 2, 0x100000).last(), u"10000"_s);
}

TEST(HexDump, AMalformedOrDangerousAddressFormatGivesNil)
{
    // "%n" would store through a pointer, and "%s", "*" or a second conversion would read an
    // argument besides the address. "%d" and "%-d" lack the digit that gives the width.
    for (const char* format :
         {"%n5d", "%s5d", "%*5d", "%999d", "%2$5d", "%d%5d", "%%%5d", "%d", "%#005d", "05d", "%5s", "%-d"})
        EXPECT_EQ(addresses(format), QStringList()) << format;
}
