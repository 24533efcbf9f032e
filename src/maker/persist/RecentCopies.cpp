#include "maker/persist/RecentCopies.h"

#include "maker/persist/FileTypes.h"
#include "platform/Files.h"
#include "platform/Literals.h"
#include "platform/Text.h"

#include <QDateTime>

#include <algorithm>

namespace maker {
namespace {

int numberOf(const QFileInfo& copy)
{
    return platform::leadingInteger(copy.fileName());
}

/// Windows that close together, as at quitting, leave their copies within the same second.
std::pair<qint64, int> ageOf(const QFileInfo& copy)
{
    return {copy.lastModified().toSecsSinceEpoch(), numberOf(copy)};
}

} // namespace

RecentCopies::RecentCopies(const QDir& folder, int limit)
    : m_folder(folder)
    , m_limit(limit)
{}

RecentCopies::Added RecentCopies::add(QByteArrayView document) const
{
    // A copy that cannot be written leaves the older ones, so the oldest goes only once the new one is there.
    const QString path = pathOf(nextNumber(pruneTo(std::numeric_limits<int>::max())));
    // The folder may have been removed while the program ran; where it cannot be made again, the write tells why. Not
    // through `writeAutomatically`, since a window asks what becomes of changes that no copy keeps, instead of telling.
    m_folder.mkpath(u"."_s);
    Result<> written = platform::writeFile(path, document);
    if (written)
        pruneTo(m_limit, path);
    return {path, std::move(written)};
}

QStringList RecentCopies::pruneTo(int count, const QString& newest) const
{
    QFileInfoList copies = m_folder.entryInfoList({u'*' + FileTypes::pMyData.Extensions.first()}, QDir::Files);
    // The copy just written counts as the newest, whatever the clock said of the others.
    std::ranges::stable_sort(
        copies, {}, [&newest](const QFileInfo& copy) { return std::pair(copy.filePath() == newest, ageOf(copy)); });
    while (copies.size() > count)
        QFile::remove(copies.takeFirst().filePath());

    QStringList paths;
    for (const QFileInfo& copy : std::as_const(copies))
        paths << copy.filePath();
    return paths;
}

QString RecentCopies::pathOf(int number) const
{
    return m_folder.filePath(FileTypes::pMyData.withExtension(QString::number(number)));
}

int RecentCopies::nextNumber(const QStringList& paths) const
{
    int largest = 0;
    for (const QString& path : paths)
        largest = std::max(largest, numberOf(QFileInfo(path)));
    if (largest < std::numeric_limits<int>::max())
        return largest + 1;

    int unused = 1;
    while (QFileInfo::exists(pathOf(unused)))
        ++unused;
    return unused;
}

} // namespace maker
