/*
 * Converts between numbers and big-endian bytes. The reader's fields all come through
 * `readBytes()`, which cuts them off the front of `m_rest`, and the writer's numbers all go
 * through `writeNumber()`, which extends `m_bytes` at its end.
 */
#include "platform/ByteStream.h"

#include <QtEndian>

template <typename Number>
Number ByteReader::readNumber()
{
    const QByteArrayView bytes = readBytes(sizeof(Number));
    // After a failure `bytes` is empty, so `m_ok` has to be tested before its data is touched.
    return m_ok ? qFromBigEndian<Number>(bytes.data()) : Number();
}

quint8 ByteReader::readUInt8()
{
    return readNumber<quint8>();
}

quint16 ByteReader::readUInt16()
{
    return readNumber<quint16>();
}

qint32 ByteReader::readInt32()
{
    return readNumber<qint32>();
}

double ByteReader::readDouble()
{
    return readNumber<double>();
}

bool ByteReader::readBoolean()
{
    return readUInt8() != 0;
}

QByteArrayView ByteReader::readBytes(qint64 count)
{
    if (count < 0 || count > m_rest.size()) {
        fail();
        return {};
    }
    const QByteArrayView bytes = m_rest.first(count);
    m_rest = m_rest.sliced(count);
    return bytes;
}

int ByteReader::readCount(qsizetype recordSize)
{
    const int count = readInt32();
    // Dividing avoids the overflow that multiplying could bring: with 10 bytes left and records of
    // 4, a count of 2 passes and 3 fails. `recordSize` must not be 0.
    if (count < 0 || count > m_rest.size() / recordSize) {
        fail();
        return 0;
    }
    return count;
}

void ByteReader::fail()
{
    m_ok = false;
    // With nothing left, each later read of a byte or more fails too.
    m_rest = {};
}

template <typename Number>
void ByteWriter::writeNumber(Number value)
{
    m_bytes.resize(m_bytes.size() + qsizetype{sizeof value});
    qToBigEndian(value, m_bytes.end() - sizeof value);
}

void ByteWriter::writeUInt8(quint8 value)
{
    writeNumber(value);
}

void ByteWriter::writeUInt16(quint16 value)
{
    writeNumber(value);
}

void ByteWriter::writeInt32(qint32 value)
{
    writeNumber(value);
}

void ByteWriter::writeDouble(double value)
{
    writeNumber(value);
}

void ByteWriter::writeBoolean(bool value)
{
    writeUInt8(value ? 1 : 0);
}

void ByteWriter::writeBytes(QByteArrayView bytes)
{
    m_bytes.append(bytes);
}
