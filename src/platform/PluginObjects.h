#pragma once

#include "plugin/HostInterface.h"

#include <QFile>
#include <QImage>

#include <memory>

// The host's side of the objects that pass to and from a plug-in.

/// Every `NivString` is one of these.
class HostString : public NivString {
public:
    static constexpr quint32 kNoEncoding = 0xFFFF;

    explicit HostString(QByteArrayView content, quint32 encoding = kNoEncoding)
        : NivString{}
        , m_content(content.toByteArray())
        , m_encoding(encoding)
    {
        bytes = m_content.constData();
        length = m_content.size();
    }
    Q_DISABLE_COPY_MOVE(HostString)

    /// Takes over a string that a plug-in returned, which may be nil.
    static std::unique_ptr<HostString> adopt(NivString* string)
    {
        return std::unique_ptr<HostString>(static_cast<HostString*>(string));
    }

    const QByteArray& content() const { return m_content; }
    quint32 encoding() const { return m_encoding; }
    void setEncoding(quint32 encoding) { m_encoding = encoding; }

private:
    const QByteArray m_content;
    quint32 m_encoding;
};

/// Bytes as an argument of one call into a plug-in; nil if there are none.
class LentString {
public:
    LentString(QByteArrayView bytes)
        : m_string(bytes)
    {}

    operator NivString*() { return m_string.length > 0 ? &m_string : nullptr; }

private:
    HostString m_string;
};

struct NivMemoryBlock {
    QByteArray bytes;
};

struct NivPicture {
    QImage image;
};

struct NivFolderItem {
    explicit NivFolderItem(const QString& filePath)
        : path(QFile::encodeName(filePath), NivEncodingUtf8)
    {}

    HostString path;
};

struct NivIntegerArray {
    QList<qint32> elements;
};

namespace platform {

/// The host operation of that name if it is one on these objects, else null.
NivFunction objectOperation(QByteArrayView name);

} // namespace platform

/// A host operation's name and function. It compiles only if the function has the type that belongs to the name.
#define NIV_HOST_OPERATION(name, function)                                                                             \
    {                                                                                                                  \
        QByteArrayView(#name), reinterpret_cast<NivFunction>(static_cast<Niv##name*>(function))                        \
    }
