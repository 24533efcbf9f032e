/*
 * Checks the file helpers on files in scratch folders: lookups by format name, names made from a
 * date, blocks read, compared and written, GIF saving and automatic writes. A simulated full disk
 * lasts for an inner block, so the same write can first fail and then succeed within one test.
 */
#include "helpers/FileHelpers.h"

#include "helpers/AutomaticWrites.h"
#include "support/Peers.h"
#include "support/Scratch.h"
#include "support/Test.h"

#include <QLocale>

using namespace NivUtil;

TEST(FileHelpers, AFormatNameInAnyCaseGivesExtensionFilterAndTypeCode)
{
    // The three results are joined with spaces, so a name without any of them, such as PICT,
    // leaves just the two separators.
    const std::pair<QString, QString> cases[] = {
        {u"TIFF"_s, u".tif image/tiff TIFF"_s}, {u"Gif"_s, u".gif image/gif GIFf"_s},
        {u"jpeg"_s, u".jpg image/jpeg JPEG"_s}, {u"PNG"_s, u".png image/png PNGf"_s},
        {u"psd"_s, u".psd image/psd 8BPS"_s},   {u"PHOTOSHOP"_s, u".psd image/psd 8BPS"_s},
        {u"BMP"_s, u".bmp image/bmp BMPf"_s},   {u"PICT"_s, u"  "_s},
    };
    for (const auto& [name, columns] : cases)
        EXPECT_EQ(GetFileExtension(name) + u' ' + GetFilterType(name) + u' ' + GetMacFileType(name), columns);
}

TEST(FileHelpers, TheDateNameFollowsTheLocaleWithoutItsPunctuation)
{
    // Each name is the short date and time without separators: in en_US, 5/12/07 9:05 AM becomes
    // 51207905AM. The 33 seconds do not appear.
    for (const auto& [locale, name] :
         {std::pair(u"ja_JP"_s, u"20070512905"_s), {u"de_DE"_s, u"1205070905"_s}, {u"en_US"_s, u"51207905AM"_s}}) {
        QLocale::setDefault(QLocale(locale));
        EXPECT_EQ(GetDateFileName(QDateTime({2007, 5, 12}, {9, 5, 33})), name);
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::system());
}

TEST(FileHelpers, AFileThatCannotBeReadEqualsNothing)
{
    const test::ScratchFolder folder;
    const QString path = folder.path(u"block"_s);
    // The file does not exist yet; two failed reads must not count as equal blocks.
    EXPECT_FALSE(NivCompMemoryBlock(NivXReadAsMemory(path), NivXReadAsMemory(path)));
    // The zero byte in the middle shows up any step that treats the block as a C string and stops
    // there.
    ASSERT_TRUE(NivXWriteMemory(path, "a\0b"_ba));
    EXPECT_TRUE(NivCompMemoryBlock(NivXReadAsMemory(path), NivDuplicateMemoryBlock("a\0b"_ba)));
    EXPECT_FALSE(NivCompMemoryBlock(NivXReadAsMemory(path), "a\0"_ba));
}

TEST(FileHelpers, AFailedWriteIsReportedAndLeavesTheFileAsItWas)
{
    const test::ScratchFolder folder;
    const QString path = folder.write(u"file"_s, "before"_ba);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);

    // Empty data is refused as well, and the contents checked below show that it does not truncate
    // the file.
    EXPECT_FALSE(NivXWriteMemory(path, {}));
    {
        const test::FullDisk full(2);
        EXPECT_FALSE(NivXWriteMemory(path, "after"));
        EXPECT_FALSE(NivSaveAsGIF(path, picture));
    }
    EXPECT_EQ(test::contentOf(path), "before"_ba);

    ASSERT_TRUE(NivSaveAsGIF(path, picture));
    EXPECT_TRUE(test::contentOf(path).startsWith("GIF"));
    EXPECT_EQ(test::readWithImageMagick(path), QList{picture});
}

TEST(FileHelpers, AnAutomaticWriteMakesItsFolderAgainAfterTheUserRemovedIt)
{
    const test::ScratchFolder folder;
    QStringList told;
    setAutomaticWriteReporter([&told](const QString& path, const QString&) { told << path; });
    EXPECT_TRUE(writeAutomatically(folder.path(u"removed/settings.prf"_s), "kept"));
    EXPECT_EQ(test::contentOf(folder.path(u"removed/settings.prf"_s)), "kept");
    EXPECT_THAT(told, testing::IsEmpty());
}
