#pragma once

// Fields of up to 16 bits, packed into bytes with the most significant bit first.

#include <QByteArray>

#include <vector>

namespace engine {

class BitWriter {
public:
    void reserve(qsizetype bits) { m_bytes.reserve(bits / 8); }

    /// Appends the low `width` bits of `value`.
    void write(unsigned value, int width)
    {
        m_pending = m_pending << width | (value & ((1U << width) - 1));
        for (m_pendingBits += width; m_pendingBits >= 8; m_pendingBits -= 8)
            m_bytes.push_back(char(m_pending >> (m_pendingBits - 8)));
    }

    qsizetype size() const { return 8 * std::ssize(m_bytes) + m_pendingBits; }

    /// All that was written, the last byte completed with zeros.
    QByteArray bytes() const
    {
        QByteArray bytes(m_bytes.data(), std::ssize(m_bytes));
        if (m_pendingBits > 0)
            bytes.append(char(m_pending << (8 - m_pendingBits)));
        return bytes;
    }

private:
    std::vector<char> m_bytes;
    unsigned m_pending = 0;
    int m_pendingBits = 0;
};

/// The bytes must outlive the reader.
class BitReader {
public:
    explicit BitReader(QByteArrayView bytes)
        : m_next(bytes.begin())
        , m_end(bytes.end())
    {}

    qsizetype bitsLeft() const { return 8 * (m_end - m_next) + m_pendingBits; }

    /// The next `width` bits, of which there must be that many left.
    int read(int width)
    {
        Q_ASSERT(width <= bitsLeft());
        for (; m_pendingBits < width; m_pendingBits += 8)
            m_pending = m_pending << 8 | quint8(*m_next++);
        m_pendingBits -= width;
        return int(m_pending >> m_pendingBits & ((1U << width) - 1));
    }

private:
    const char* m_next;
    const char* m_end;
    unsigned m_pending = 0;
    int m_pendingBits = 0;
};

} // namespace engine
