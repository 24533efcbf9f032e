#pragma once

#include "platform/Result.h"

#include <QDir>

namespace maker {

/// The folder of numbered documents in which every window that closes leaves a copy. Other files there are left alone.
class RecentCopies {
public:
    /// `limit`, the most copies that are kept, is at least 1.
    RecentCopies(const QDir& folder, int limit);

    /// Deletes the oldest copies beyond the limit, and gives the paths of the others, the oldest first.
    QStringList prune() const { return pruneTo(m_limit); }

    struct Added {
        QString path;
        Result<> written;
    };

    /// Stores the document under the next number, making the folder if it is missing, and then deletes the oldest
    /// copies beyond the limit. A failed write deletes nothing.
    Added add(QByteArrayView document) const;

private:
    QStringList pruneTo(int count, const QString& newest = {}) const;
    QString pathOf(int number) const;
    int nextNumber(const QStringList& paths) const;

    QDir m_folder;
    int m_limit;
};

} // namespace maker
