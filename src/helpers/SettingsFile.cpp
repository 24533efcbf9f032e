/*
 * Gathers the version and fields in memory, and touches the file only once they are complete.
 */
#include "helpers/SettingsFile.h"

namespace NivUtil {

Result<> NivReadWriteBinary(const QString& path, qint32 version, const std::function<void(ByteWriter&)>& writeFields)
{
    ByteWriter stream;
    stream.writeInt32(version);
    writeFields(stream);
    return platform::writeFile(path, stream.bytes());
}

} // namespace NivUtil
