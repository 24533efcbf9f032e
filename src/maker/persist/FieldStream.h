#pragma once

#include "platform/ByteStream.h"

#include <QString>

namespace maker {

/// One direction of a file's fields, so that a single function per record fixes their order for reading and writing.
/// Each call either writes its argument or replaces it by what it reads.
class FieldStream {
public:
    virtual void number(qint32& value) = 0;
    virtual void flag(bool& value) = 0;
    virtual void text(QString& value) = 0;
    virtual void bytes(QByteArray& value) = 0;

    /// The number of the records that follow, each of at least `recordSize` bytes.
    virtual void count(qint32& value, qsizetype recordSize) = 0;

    /// One of `rowCount` choices, as an Int32. A stored number that is none of them leaves `value` as it is.
    template <typename Choice>
    void choice(Choice& value, qsizetype rowCount)
    {
        auto stored = static_cast<qint32>(value);
        number(stored);
        if (stored >= 0 && stored < rowCount)
            value = static_cast<Choice>(stored);
    }

protected:
    virtual ~FieldStream() = default;
};

/// Damage shows in the `ByteReader`, which must outlive this.
class FieldReader final : public FieldStream {
public:
    explicit FieldReader(ByteReader& stream)
        : m_stream(stream)
    {}

    void number(qint32& value) override;
    void flag(bool& value) override;
    void text(QString& value) override;
    void bytes(QByteArray& value) override;
    void count(qint32& value, qsizetype recordSize) override;

private:
    ByteReader& m_stream;
};

class FieldWriter final : public FieldStream {
public:
    explicit FieldWriter(ByteWriter& stream)
        : m_stream(stream)
    {}

    void number(qint32& value) override;
    void flag(bool& value) override;
    void text(QString& value) override;
    void bytes(QByteArray& value) override;
    void count(qint32& value, qsizetype recordSize) override;

private:
    ByteWriter& m_stream;
};

} // namespace maker
