/*
 * Checks that ByteWriter and ByteReader agree on big-endian fields, and that the reader turns
 * short or implausible input into zeros and a lasting failure state, which callers can query once
 * at the end.
 */
#include "platform/ByteStream.h"

#include "support/Test.h"

using test::hex;

TEST(ByteStream, FieldsAreBigEndianBothWays)
{
    // The fields are -2 in two's complement, 0102, one byte for true, and 1.5 as an IEEE 754
    // double.
    const QByteArray bytes = hex("FFFFFFFE 0102 01 3FF8000000000000");
    ByteWriter writer;
    writer.writeInt32(-2);
    writer.writeUInt16(0x0102);
    writer.writeBoolean(true);
    writer.writeDouble(1.5);
    EXPECT_EQ(writer.bytes(), bytes);

    ByteReader reader(bytes);
    EXPECT_EQ(reader.readInt32(), -2);
    EXPECT_EQ(reader.readUInt16(), 0x0102);
    EXPECT_TRUE(reader.readBoolean());
    EXPECT_EQ(reader.readDouble(), 1.5);
    EXPECT_TRUE(reader.ok());
}

TEST(ByteStream, AShortReadFailsAllLaterOnes)
{
    const QByteArray bytes = hex("010203");
    ByteReader reader(bytes);
    // Four bytes are wanted and three are there, so the result is 0. The next read would fit but
    // fails as well.
    EXPECT_EQ(reader.readInt32(), 0);
    EXPECT_EQ(reader.readUInt8(), 0);
    EXPECT_FALSE(reader.ok());
}

TEST(ByteStream, CountsAreCheckedAgainstTheBytesLeft)
{
    // The count is multiplied by the element size of 2: two elements need the 4 bytes left, three
    // would need 6. A refused count becomes 0, so a loop over it does nothing.
    const std::pair<const char*, int> cases[] = {{"00000002 AAAABBBB", 2}, {"00000003 AAAABBBB", 0}, {"FFFFFFFF", 0}};
    for (const auto& [digits, count] : cases) {
        const QByteArray bytes = hex(digits);
        ByteReader reader(bytes);
        EXPECT_EQ(reader.readCount(2), count) << digits;
        EXPECT_EQ(reader.ok(), count != 0) << digits;
    }
}
