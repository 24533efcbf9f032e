#include "maker/persist/RecentCopies.h"

#include "maker/shell/FileTypes.h"
#include "platform/Files.h"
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
    const QString path = pathOf(nextNumber(pruneTo(m_limit - 1)));
    return {path, platform::writeFile(path, document)};
}

QStringList RecentCopies::pruneTo(int count) const
{
    QFileInfoList copies = m_folder.entryInfoList({u'*' + FileTypes::pMyData.Extensions.first()}, QDir::Files);
    std::ranges::stable_sort(copies, {}, ageOf);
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
