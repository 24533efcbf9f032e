/*
 * Tests what leaves a drawing window: exported files, clipboard pictures and mail attachments.
 * Most cases drop a QR code on the canvas, send it out and scan the result, so a picture counts as
 * right only if its payload can still be read. Exported files are read back by ImageMagick rather
 * than by the code that wrote them.
 */
#include "controls/EditFields.h"
#include "drawing/DrawPrefModule.h"
#include "drawing/Editor.h"
#include "engine/QRCodeModule.h"
#include "platform/CustomIcon.h"
#include "support/Peers.h"

#include <QClipboard>
#include <QMimeData>

using namespace drawing;
using enum ShapeKind;
using test::choose;
using test::click;

namespace {

const QByteArray kPayload = "https://example.com/drawing";

struct Output : test::Editor {
    void dropSymbol()
    {
        std::unique_ptr<QRCodeClass> engine;
        QRCodeModule::InitEngine(engine);
        test::dropPicture(canvas(), QRCodeModule::CreateClipQRCode(engine->Encode(kPayload), true));
        pick("EffectPM", u"３倍に拡大する"_s);
    }

    QImage exported(const QString& chosenName, const QString& writtenName)
    {
        desktop.paths << folder.path(chosenName);
        choose(window, "FileExport");
        // An unreadable file gives an empty list, and value(0) then gives a null image instead of
        // crashing.
        return test::readWithImageMagick(folder.path(writtenName)).value(0);
    }
};

const QMimeData& clipboard()
{
    // The clipboard owns this data and replaces it on the next copy, so fetch it again each time.
    return *QApplication::clipboard()->mimeData();
}

} // namespace

TEST_F(Output, ASymbolIsReadInEachOfTheSixTypes)
{
    add(Ellipse);
    dropSymbol();
    slider("Slider3")->setValue(150);
    const std::pair<QString, QString> types[] = {{u"GIF"_s, u".gif"_s}, {u"JPEG"_s, u".jpg"_s}, {u"PNG"_s, u".png"_s},
                                                 {u"BMP"_s, u".bmp"_s}, {u"TIFF"_s, u".tif"_s}, {u"PSD"_s, u".psd"_s}};
    for (const auto& [type, extension] : types) {
        SCOPED_TRACE(type.toStdString());
        pick("FileTypePM", type);
        const QString name = u"名刺〜é"_s + extension;
        // The chosen name has no extension; the export has to add the one that belongs to the
        // type.
        const QImage picture = exported(u"名刺〜é"_s, name);
        EXPECT_EQ(desktop.proposals.last(), u"Untitled"_s + extension);
        EXPECT_EQ(platform::pictureTypeOfContent(folder.read(name)), platform::pictureTypeNamed(type));
        EXPECT_EQ(picture.size(), QSize(360, 441));
        EXPECT_EQ(test::scannedBytes(picture), kPayload);
        EXPECT_FALSE(platform::customIcon(folder.path(name)).isNull());
    }
}

TEST_F(Output, ThePictureHasNoHandlesAndHeedsZoomAndQualityButNotTheColourCount)
{
    add(Image);
    pick("FileTypePM", u"PNG"_s);
    pick("IrokazuPM", u"白黒に変換"_s);
    const QImage picture = exported(u"a.png"_s, u"a.png"_s);
    // The new image is still selected, and its top left corner is at (70, 117). A handle would
    // cover (67, 114), three pixels outside that corner.
    EXPECT_EQ(picture.pixelColor(67, 114), QColor(Qt::white));
    // Still red, although the window was set to convert to black and white.
    EXPECT_EQ(picture.pixelColor(70, 117), QColor(Qt::red));

    pick("FileTypePM", u"JPEG"_s);
    exported(u"fine.jpeg"_s, u"fine.jpeg"_s);
    pick("QualityPM", u"Q10"_s);
    exported(u"coarse.jpeg"_s, u"coarse.jpeg"_s);
    EXPECT_LT(folder.read(u"coarse.jpeg"_s).size(), folder.read(u"fine.jpeg"_s).size());

    slider("Slider1")->setValue(100);
    slider("Slider3")->setValue(29);
    // At 29 percent, a width of 100 gives 29. The height is 294, as 441 at 150 percent shows, and
    // 294 × 0.29 = 85.26 gives 85.
    EXPECT_EQ(exported(u"b"_s, u"b.jpg"_s).size(), QSize(29, 85));
}

TEST_F(Output, CopyGivesTheFilesBytesUnlessTheTextFieldHasSomethingToDo)
{
    dropSymbol();
    test::type(window, "EditField1", u"typed"_s);
    choose(window, "EditSelectAll");
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard().text(), u"typed"_s);
    press(Qt::Key_Z, Qt::ControlModifier);
    // The undo went to the text field: the dropped picture is still there and selected.
    EXPECT_EQ(selected().name, u"画像 1"_s);

    // Without the focus on the canvas, the copy could go to the text field again.
    canvas()->setFocus();
    for (const QString& type : {u"GIF"_s, u"JPEG"_s, u"PNG"_s}) {
        pick("FileTypePM", type);
        press(Qt::Key_C, Qt::ControlModifier);
        const QImage picture = QImage::fromData(clipboard().data(u"image/"_s + type.toLower()), qPrintable(type));
        EXPECT_EQ(test::scannedBytes(picture), kPayload) << type.toStdString();
    }
    pick("FileTypePM", u"BMP"_s);
    EXPECT_FALSE(test::menuItem(window, "EditCopy")->isEnabled());
}

TEST_F(Output, AFailureIsToldAndNothingElseHappens)
{
    const QString earlier = folder.write(u"a.gif"_s, "earlier");
    QApplication::clipboard()->setText(u"earlier"_s);
    {
        // The shortage lasts for this block only, so the export and the mail fail for lack of
        // space, and the copy below for another reason.
        const test::FullDisk disk(10);
        desktop.paths << earlier;
        click(window, "BevelButton4");
        click(window, "SendBB");
    }
    slider("Slider1")->setValue(12);
    // A width of 12 at 1 percent comes to 0.12 pixels, which leaves no picture to copy.
    slider("Slider3")->setValue(1);
    choose(window, "EditCopy");

    EXPECT_EQ(desktop.messages.size(), 3);
    EXPECT_EQ(folder.read(u"a.gif"_s), "earlier");
    EXPECT_TRUE(mails.isEmpty());
    EXPECT_EQ(clipboard().text(), u"earlier"_s);
}

TEST_F(Output, EachMailGetsAPictureOfItsOwnAndTheDraftOfTheLastOne)
{
    dropSymbol();
    pick("FileTypePM", u"PNG"_s);
    click(window, "SendBB");
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].previous, (MailDraft{{}, u"QRコード添付"_s, u"QRコードを添付しました！"_s}));
    EXPECT_EQ(test::scannedBytes(QImage(mails[0].file, "PNG")), kPayload);

    const MailDraft sent{u"friend@example.com"_s, u"名刺"_s, u"本文"_s};
    // Reports the draft as sent, which has to happen before the second mail is made for that one
    // to start from it.
    mails[0].sending(sent);
    choose(window, "FileSend");
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[1].previous, sent);
    // Two files, so the second mail did not overwrite the attachment of the first.
    EXPECT_EQ(DrawPrefModule::gSimpleDrawAttachmentFolder().entryList({u"*.png"_s}).size(), 2);

    DrawPrefClass written;
    // Read into a fresh object from the file, which proves that the draft was stored and not
    // merely kept in memory.
    written.Read(DrawPrefModule::gDrawPrefFile());
    EXPECT_EQ(written.mPrevToAddress, sent.to);
    EXPECT_EQ(written.mPrevSubject, sent.subject);
}
