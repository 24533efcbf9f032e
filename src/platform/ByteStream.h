#pragma once

#include <QByteArray>

/// Reads the big-endian fields of a file from its bytes, which must outlive the reader.
///
/// A read past the end gives zero or nothing and leaves the reader failed for good, so a parser reads all its fields
/// and asks `ok()` once, before it lets the value out.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes)
        : m_rest(bytes)
    {}

    quint8 readUInt8();
    quint16 readUInt16();
    qint32 readInt32();
    bool readBoolean();
    double readDouble();

    /// The next `count` bytes. A negative count fails.
    QByteArrayView readBytes(qint64 count);

    /// An Int32 that counts records of at least `recordSize` bytes each. One that is negative, or more than the bytes
    /// left could hold, fails and gives 0.
    int readCount(qsizetype recordSize);

    qsizetype bytesLeft() const { return m_rest.size(); }
    bool ok() const { return m_ok; }

    /// For a field that was there but holds an impossible value.
    void fail();

private:
    template <typename Number>
    Number readNumber();

    QByteArrayView m_rest;
    bool m_ok = true;
};

/// Collects big-endian fields into the bytes of a file.
class ByteWriter {
public:
    void writeUInt8(quint8 value);
    void writeUInt16(quint16 value);
    void writeInt32(qint32 value);
    void writeBoolean(bool value);
    void writeDouble(double value);
    void writeBytes(QByteArrayView bytes);

    const QByteArray& bytes() const { return m_bytes; }

private:
    template <typename Number>
    void writeNumber(Number value);

    QByteArray m_bytes;
};
