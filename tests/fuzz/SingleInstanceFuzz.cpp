/*
 * Parses the input as a message of paths, streams them anew as a QStringList and expects the same
 * list back.
 */
#include "Fuzz.h"
#include "platform/SingleInstance.h"

#include <QDataStream>

void fuzz(QByteArrayView input)
{
    const std::optional<QStringList> paths = handOverPaths(input.toByteArray());
    if (!paths)
        return;
    QByteArray again;
    QDataStream stream(&again, QIODevice::WriteOnly);
    stream << *paths;
    if (handOverPaths(again) != paths)
        qFatal("the paths of a message do not survive sending them again");
}
