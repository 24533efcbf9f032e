/*
 * Turns a version, a level or an error correction count into the name of a table file and hands
 * out its bytes from a cache that lasts for the run. A file that cannot be read is kept as empty
 * bytes, so it is not tried again.
 */
#include "engine/QRCodeDataModule.h"

#include "engine/tables/TableFiles.h"
#include "platform/Bundle.h"
#include "platform/Files.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace QRCodeDataModule {
namespace {

/// Shared by the engines of every thread that reads pictures.
QByteArray bundleFile(const std::string& name)
{
    static std::mutex guard;
    static std::map<std::string, QByteArray> files;
    // Held during the read too: a second thread that wants the same file waits and finds it
    // filled.
    const std::lock_guard lock(guard);
    const auto [file, isNew] = files.try_emplace(name);
    if (isNew)
        file->second = platform::readFile(platform::bundleFolder().filePath(QString::fromStdString(name))).valueOr({});
    return file->second;
}

} // namespace

QByteArray LoadQRV(int version, int level)
{
    return bundleFile(engine::qrvFileName(version, level));
}

QByteArray LoadQRVFR(int version)
{
    return bundleFile(engine::qrvfrFileName(version));
}

QByteArray LoadRSC(int eccCount)
{
    return bundleFile(engine::rscFileName(eccCount));
}

QByteArrayView LoadStringStream(QByteArrayView& rest, qsizetype count)
{
    // A negative `count` takes nothing.
    const QByteArrayView head = rest.first(std::clamp<qsizetype>(count, 0, rest.size()));
    rest = rest.sliced(head.size());
    return head;
}

} // namespace QRCodeDataModule
