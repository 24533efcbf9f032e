#include "maker/persist/FieldStream.h"

#include "helpers/Records.h"

namespace maker {

void FieldReader::number(qint32& value)
{
    value = m_stream.readInt32();
}

void FieldReader::flag(bool& value)
{
    value = m_stream.readBoolean();
}

void FieldReader::text(QString& value)
{
    value = NivUtil::NivReadString(m_stream);
}

void FieldReader::bytes(QByteArray& value)
{
    value = NivUtil::NivReadBytes(m_stream);
}

void FieldReader::count(qint32& value, qsizetype recordSize)
{
    value = m_stream.readCount(recordSize);
}

void FieldWriter::number(qint32& value)
{
    m_stream.writeInt32(value);
}

void FieldWriter::flag(bool& value)
{
    m_stream.writeBoolean(value);
}

void FieldWriter::text(QString& value)
{
    NivUtil::NivWriteString(m_stream, value);
}

void FieldWriter::bytes(QByteArray& value)
{
    NivUtil::NivWriteBytes(m_stream, value);
}

void FieldWriter::count(qint32& value, qsizetype)
{
    m_stream.writeInt32(value);
}

} // namespace maker
