/*
 * Calls the plug-in's FolderItem methods on a small file and compares the bytes, the encoding or
 * the file left behind. Each call finds its function by the full declaration text and passes the
 * fixture's item as the receiver. Results go through taken or encodingOf, which free them. Folder
 * and item are made anew for each test, so a test may replace the item or reset it to pass a null
 * receiver.
 */
#include "plugin/Loaded.h"
#include "support/Scratch.h"

using namespace test;

namespace {

// Eighteen bytes, so offset 18 is the end of the file and 19 lies beyond it.
const QByteArray kAlphabet = "ABCDEFGHIJKLMNOPQR"_ba;
const QByteArray kRange = "(offset As Integer, length As Integer)"_ba;
const QByteArray kStrided =
    "(offset As Integer, BytePerUnit As Integer, StepUnit As Integer, totalCount As Integer)"_ba;

class FileMethods : public testing::Test {
protected:
    // The function's C++ signature is deduced from the arguments, so their types must match the
    // declaration: an int passed where it says Double would call through a wrong signature.
    template <typename Return, typename... Arguments>
    Return call(const QByteArray& declaration, Arguments... arguments)
    {
        return bound<Return(NivFolderItem*, Arguments...)>(declaration, "FolderItem"_ba)(item.get(), arguments...);
    }

    // Empty parameters select the overload that is declared without parentheses.
    template <typename... Arguments>
    NivString* readString(const QByteArray& parameters, Arguments... arguments)
    {
        return call<NivString*>("nivReadAsString" + parameters + " As String", arguments...);
    }

    template <typename... Arguments>
    NivMemoryBlock* readBlock(const QByteArray& parameters, Arguments... arguments)
    {
        return call<NivMemoryBlock*>("nivReadAsMemoryBlock" + parameters + " As MemoryBlock", arguments...);
    }

    // The fixed parameter types turn literals such as 1 into the double that the declaration
    // requires. This form has one size for all samples; the shorter one below takes a size for
    // each.
    QByteArray plane(double offset, int target, int samples, int size, int planar, double pixels)
    {
        return taken(readString("(offset As Double, targetSample As Integer, samplePerPixel As Integer, "
                                "BytePerSample As Integer, plannarConfig As Integer, WidthHeight As Double)"_ba,
                                offset, target, samples, size, planar, pixels));
    }

    // The array is taken by value, so its address stays valid until the call returns.
    QByteArray plane(double offset, int target, NivIntegerArray sizes, int planar, double pixels)
    {
        return taken(readString("(offset As Double, targetSample As Integer, BytePerSample() As Integer, "
                                "plannarConfig As Integer, WidthHeight As Double)"_ba,
                                offset, target, &sizes, planar, pixels));
    }

    bool writeString(NivString* d) { return call<bool>("nivWriteString(d As String) As Boolean"_ba, d); }
    bool writeBlock(NivMemoryBlock* d) { return call<bool>("nivWriteMemoryBlock(d As MemoryBlock) As Boolean"_ba, d); }

    // Members are initialised in this order, and the item needs both the name and the folder.
    const QString name = u"文字.bin"_s;
    ScratchFolder folder;
    std::unique_ptr<NivFolderItem> item = std::make_unique<NivFolderItem>(folder.write(name, kAlphabet));
};

} // namespace

TEST_F(FileMethods, ARangeIsCutAtTheEndOfTheFile)
{
    EXPECT_EQ(taken(readString({})), kAlphabet);
    EXPECT_EQ(taken(readBlock({})), kAlphabet);
    // A length of -1 reads to the end, and a length that is too large is cut: from 16 just "QR" is
    // left. A range that starts at the end or before the file is nil, not empty.
    const std::tuple<int, int, QByteArray> cases[] = {
        {2, 3, "CDE"_ba}, {16, INT32_MAX, "QR"_ba}, {15, -1, "PQR"_ba}, {18, 1, kNil}, {19, -1, kNil}, {-1, 2, kNil},
    };
    for (const auto& [offset, length, bytes] : cases) {
        EXPECT_EQ(taken(readString(kRange, offset, length)), bytes) << offset;
        EXPECT_EQ(taken(readBlock(kRange, offset, length)), bytes) << offset;
    }
    // A length of zero means the whole file for a string but nil for a memory block.
    EXPECT_EQ(taken(readString(kRange, 0, 0)), kAlphabet);
    EXPECT_EQ(taken(readBlock(kRange, 0, 0)), kNil);
}

TEST_F(FileMethods, OnlySomeReadsMarkTheirEncoding)
{
    // The encoding number just labels the result; the bytes stay those of the file.
    const QByteArray encodedRange = "(offset As Integer, length As Integer, EncodeNum As Integer)"_ba;
    EXPECT_EQ(encodingOf(readString({})), HostString::kNoEncoding);
    EXPECT_EQ(encodingOf(readString("(EncodeNum As Integer)"_ba, 0x0A01)), 0x0A01U);
    EXPECT_EQ(encodingOf(readString(encodedRange, 1, 2, 0x0A01)), 0x0A01U);
    EXPECT_EQ(taken(readString(encodedRange, 1, 2, 0x0A01)), "BC"_ba);
    EXPECT_EQ(encodingOf(readString(kStrided, 0, 1, 1, 1)), 0x0600U);
}

TEST_F(FileMethods, WhatIsNoFileWithContentReadsAsNil)
{
    // An empty file, a missing one, a folder and a name too long for the file system all give the
    // same result.
    for (const QString& path :
         {folder.write(u"empty"_s, {}), folder.path(u"missing"_s), folder.path(), QString(20000, u'x')}) {
        item = std::make_unique<NivFolderItem>(path);
        EXPECT_EQ(taken(readString({})), kNil);
        EXPECT_EQ(taken(readBlock(kStrided, 0, 1, 1, 1)), kNil);
    }
    // From here the receiver is null.
    item.reset();
    EXPECT_EQ(taken(readBlock({})), kNil);
}

TEST_F(FileMethods, StridedUnitsPastTheEndAreZeros)
{
    // The step counts units, not bytes: with size 2 and step 3 the units start at 0, 6 and 12,
    // giving AB, GH and MN. From offset 13 with step 2 they start at 13, 17 and 21, so the second
    // is half zeros and the third all zeros. Offset 18 is still accepted, 19 is not. Two negative
    // factors have a positive product but are refused, as is a total of 2^32 bytes.
    const std::tuple<int, int, int, int, QByteArray> cases[] = {
        {0, 2, 3, 3, "ABGHMN"_ba},
        {13, 2, 2, 3, "NOR\0\0\0"_ba},
        {18, 1, 1, 1, "\0"_ba},
        {0, 2, INT32_MAX, 3, "AB\0\0\0\0"_ba},
        {19, 1, 1, 1, kNil},
        {-1, 1, 1, 1, kNil},
        {0, -1, 1, -1, kNil},
        {0, 1, 0, 1, kNil},
        {0, 1 << 16, 1, 1 << 16, kNil},
    };
    for (const auto& [offset, size, step, count, bytes] : cases) {
        EXPECT_EQ(taken(readString(kStrided, offset, size, step, count)), bytes) << offset << " " << size;
        EXPECT_EQ(taken(readBlock(kStrided, offset, size, step, count)), bytes) << offset << " " << size;
    }
}

TEST_F(FileMethods, ASamplePlaneIsGatheredFromEitherLayout)
{
    // Layout 1 interleaves the samples: from offset 1 the pixels are BCD and EFG, and sample 1 of
    // each is C and F.
    EXPECT_EQ(plane(1, 1, 3, 1, 1, 2), "CF"_ba);
    // The pixel count is truncated, so 2.9 gives two pixels.
    EXPECT_EQ(plane(0, 1, 2, 2, 1, 2.9), "CDGH"_ba);
    // Layout 2 stores one plane after another: four bytes from offset 1 are plane 0, and the next
    // four are FGHI.
    EXPECT_EQ(plane(1, 1, 3, 1, 2, 4), "FGHI"_ba);
    EXPECT_EQ(plane(0, 2, {{1, 2, 1}}, 1, 3), "DHL"_ba);
    EXPECT_EQ(plane(0, 1, {{1, 2, 1}}, 1, 2), "BCFG"_ba);
    // With three pixels the planes before the target take 3 * 1 and 3 * 2 bytes, so it starts at
    // 9.
    EXPECT_EQ(plane(0, 2, {{1, 2, 1}}, 2, 3), "JKL"_ba);
    // A plane that starts far past the end is filled with zeros, here 2 bytes for each of 2
    // pixels.
    EXPECT_EQ(plane(0, INT32_MAX, INT32_MAX, 2, 2, 2), QByteArray(4, 0));
}

TEST_F(FileMethods, AnImpossibleSamplePlaneIsNil)
{
    // A pixel count of 0.9 truncates to zero. A negative size counts even when it belongs to a
    // sample before the target, and an index equal to the number of sizes is out of range.
    for (const QByteArray& result :
         {plane(-0.5, 0, 1, 1, 1, 1), plane(qQNaN(), 0, 1, 1, 1, 1), plane(19, 0, 1, 1, 1, 1), plane(0, -1, 1, 1, 1, 1),
          plane(0, 0, 0, 1, 1, 1), plane(0, 0, 1, 1, 2, 0.9), plane(0, 0, 1, INT32_MAX, 2, 1e30),
          plane(0, 2, {{1, 1}}, 1, 1), plane(0, 1, {{-5, 1}}, 1, 1), plane(0, 0, {{0, 1}}, 1, 1),
          plane(0, 0, {}, 1, 1)})
        EXPECT_EQ(result, kNil);
}

TEST_F(FileMethods, AWriteReplacesTheFileUnlessItsDataAreNil)
{
    EXPECT_FALSE(writeString(nullptr));
    EXPECT_FALSE(writeBlock(nullptr));
    EXPECT_EQ(folder.read(name), kAlphabet);

    // The zero byte inside must not end the text.
    EXPECT_TRUE(writeString(LentString("a\0b"_ba)));
    EXPECT_EQ(folder.read(name), "a\0b"_ba);
    NivMemoryBlock block{"xy"_ba};
    EXPECT_TRUE(writeBlock(&block));
    EXPECT_EQ(folder.read(name), "xy"_ba);

    // An empty block is reported as false, yet the file is emptied.
    block.bytes.clear();
    EXPECT_FALSE(writeBlock(&block));
    EXPECT_EQ(folder.read(name), QByteArray());
}

TEST_F(FileMethods, AWriteThatFailsIsFalseEvenIfOnlyTheCloseFails)
{
    // Starts as true, so that the expectation proves the call returned false.
    bool written = true;
    {
        // The text is short enough to stay buffered, so the error first appears when the file is
        // closed. The braces end this object before the result is checked.
        const FullDisk full(2);
        written = writeString(LentString("short enough to wait in the buffer"));
    }
    EXPECT_FALSE(written);

    item = std::make_unique<NivFolderItem>(folder.path(u"missing/file"_s));
    EXPECT_FALSE(writeString(LentString("x")));
    item.reset();
    EXPECT_FALSE(writeString(LentString("x")));
}
