#pragma once

#include "platform/ByteStream.h"
#include "platform/Files.h"
#include "platform/Literals.h"

#include <concepts>
#include <functional>

// A settings file is an Int32 version followed by the fields of its owner.
namespace NivUtil {

/// Writing: replaces the file, in one step, by `version` and what `writeFields` writes.
Result<> NivReadWriteBinary(const QString& path, qint32 version, const std::function<void(ByteWriter&)>& writeFields);

/// Reading: the value that `readFields(stream, storedVersion)` returns, provided that all it read was there.
/// `readFields` should change nothing outside that value, so that a damaged file leaves the caller's settings alone.
template <std::invocable<ByteReader&, qint32> Reader>
Result<std::invoke_result_t<Reader, ByteReader&, qint32>> NivReadWriteBinary(const QString& path, Reader readFields)
{
    const Result<QByteArray> bytes = platform::readFile(path);
    if (!bytes)
        return bytes.failure();

    ByteReader stream(*bytes);
    const qint32 version = stream.readInt32();
    auto settings = readFields(stream, version);
    if (!stream.ok())
        return Failure{u"設定ファイルが壊れています。"_s};
    return settings;
}

} // namespace NivUtil
