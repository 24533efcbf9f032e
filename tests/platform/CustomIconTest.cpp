/*
 * Checks that setCustomIcon stores a picture as a thumbnail in the user's cache, where the
 * freedesktop convention expects it, and that customIcon returns it only while the file's
 * modification time still matches.
 */
#include "platform/CustomIcon.h"

#include "platform/Picture.h"
#include "support/Scratch.h"
#include "support/Test.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>

TEST(CustomIcon, IsAPrivateThumbnailThatFileManagersFindUntilTheFileChanges)
{
    const test::ScratchFolder folder;
    const QString path = folder.write(u"あ (1);#.qrc"_s, "content"_ba);
    ASSERT_TRUE(platform::setCustomIcon(path, platform::newPicture({128, 128})));

    // The thumbnail's name is the MD5 of this exact text, so the escaping matters: parentheses
    // stay, while the space, semicolon, number sign and あ are percent-encoded as UTF-8.
    const QByteArray uri = "file://" + folder.path().toUtf8() + "/%E3%81%82%20(1)%3B%23.qrc";
    const QFileInfo entry(QString::fromUtf8(qgetenv("XDG_CACHE_HOME") + "/thumbnails/normal/"
                                            + QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png"));
    const QImage thumbnail(entry.filePath());
    EXPECT_EQ(thumbnail.size(), QSize(128, 128));
    EXPECT_EQ(thumbnail.text(u"Thumb::URI"_s).toUtf8(), uri);
    EXPECT_EQ(thumbnail.text(u"Thumb::MTime"_s).toLongLong(), QFileInfo(path).lastModified().toSecsSinceEpoch());
    // Neither the thumbnail nor its folder may be readable by other users.
    EXPECT_FALSE(entry.permission(QFile::ReadOther) || QFileInfo(entry.path()).permission(QFile::ReadOther));
    EXPECT_EQ(platform::customIcon(path), thumbnail);

    QFile file(path);
    // setFileTime needs an open file, and append mode leaves the content alone. Only the time
    // changes, which is enough to make the icon stale.
    ASSERT_TRUE(file.open(QIODevice::Append)
                && file.setFileTime(QDateTime::fromSecsSinceEpoch(1000), QFile::FileModificationTime));
    EXPECT_TRUE(platform::customIcon(path).isNull());
    EXPECT_FALSE(platform::setCustomIcon(folder.path(u"missing"_s), thumbnail));
}
