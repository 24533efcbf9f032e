/*
 * Drives the export window through prepared clicks and file choices, then checks the files,
 * messages and settings it leaves behind. The Export fixture encodes three symbols for each test;
 * `show` opens the window on them, and `save` builds on `show` by pressing Save for a given path.
 * Saved sets are read back with ImageMagick, compared pixel by pixel and scanned, except that
 * JPEG, being lossy, is only scanned for its content. The window works on the fixture's own
 * `settings`, so a test can inspect them once it has closed.
 */
#include "division/QRCodeArrengeClass.h"
#include "engine/QRCodeModule.h"
#include "export/ExporterDialog.h"
#include "export/MultiSaveWin.h"
#include "export/Sheet.h"
#include "platform/CustomIcon.h"
#include "support/LayoutFaults.h"
#include "support/Peers.h"
#include "support/Scratch.h"
#include "support/ScriptedDesktop.h"
#include "support/Test.h"
#include "support/Ui.h"

#include <QComboBox>
#include <QPainter>
#include <QSlider>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QByteArray kPayload = "a text that takes three symbols of version two to hold it all.";
constexpr QRgb kBack = 0xFFFFFFCC;
// A version 2 symbol has 25 modules a side, and the quiet zone adds four at each edge.
constexpr int kCell = 25 + 8;

// These are the numbers that mQrExpPrevFType holds, so their order matters.
enum FileTypeRow { Tiff, Gif, Jpeg, Png, Psd, Bmp };
enum SaveType { Folder, OneSheet, Animation };

// Spreads kPayload over version 2 symbols and encodes each on the kBack colour. The pictures have
// one pixel a module and no quiet zone, which is what expectedCell builds on.
QList<QImage> threeSymbols()
{
    std::unique_ptr<QRCodeClass> engine;
    QRCodeModule::InitEngine(engine);
    engine->mOffColor = kBack;
    QRCodeArrengeClass set(QRCodeArrengeClass::kByVersion, 0, 2, 16, 0, true, kPayload);
    QList<QImage> symbols;
    for (QRCodeModeClass& symbol : set.mCode) {
        symbol.CreateCodeData();
        symbols << engine->Encode(symbol);
    }
    return symbols;
}

struct Export : testing::Test {
    std::optional<QString> show(const std::function<void(MultiSaveWin*)>& user)
    {
        // The callback must be in place before StartShow, which gives its result only when the
        // window is done. Closing the window here keeps a test from hanging when its clicks leave
        // it open.
        test::whenShown<MultiSaveWin>([&](MultiSaveWin* window) {
            user(window);
            window->close();
        });
        return MultiSaveWin::StartShow(nullptr, settings, symbols, name, kBack);
    }

    /// Presses Save, chooses `path`, and confirms the type's options.
    std::optional<QString> save(const QString& path)
    {
        desktop.paths = {path};
        // The options dialog is expected for neither GIF nor an animation, which becomes a GIF
        // whatever type is set.
        if (settings.mQrExpPrevFType != Gif && settings.mQrExpPrevSaveType != Animation)
            test::whenShown<ExporterDialog>([](ExporterDialog* dialog) { test::click(dialog, "OkPB"); });
        return show([](MultiSaveWin* window) { test::click(window, "SaveQrBB"); });
    }

    /// What a cell at zoom 3 must be, pixel by pixel.
    QImage expectedCell(int index) const
    {
        QImage cell(kCell * 3, kCell * 3, QImage::Format_RGB32);
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x) {
                // Dividing before subtracting puts pixels 0 to 11 at -4 to -1, the quiet zone, and
                // pixel 12 at module 0. Subtracting first would round toward zero and pull pixels
                // 10 and 11 into module 0.
                const QPoint module(x / 3 - 4, y / 3 - 4);
                cell.setPixel(x, y, symbols[index].valid(module) ? symbols[index].pixel(module) : kBack);
            }
        }
        return cell;
    }

    void expectTheSet(const QList<QImage>& cells) const
    {
        // Leaves this function before the loop can index past the end of a short list.
        ASSERT_EQ(cells.size(), 3);
        QByteArray joined;
        for (int index = 0; index < 3; ++index) {
            EXPECT_EQ(cells[index].size(), QSize(kCell, kCell) * 3);
            EXPECT_TRUE(settings.mQrExpPrevFType == Jpeg || cells[index] == expectedCell(index)) << index;
            joined += test::scannedBytes(cells[index]);
        }
        // The parts are joined in cell order, so cells that changed places fail here even for
        // JPEG.
        EXPECT_EQ(joined, kPayload);
    }

    test::ScriptedDesktop desktop;
    test::ScratchFolder folder;
    QList<QImage> symbols = threeSymbols();
    QString name = u"Name"_s;
    // The zoom counts from zero: 2 stands for three pixels a module.
    ExportSettings settings{.mQrExpPrevFType = Png, .mQrExpPrevZoom = 2};
};

struct ExportAs : Export, testing::WithParamInterface<std::pair<int, const char*>> {
    ExportAs() { settings.mQrExpPrevFType = GetParam().first; }
    QString extension = QString::fromLatin1(GetParam().second);
};

} // namespace

// The name of each test is the extension without its dot, which GoogleTest does not allow in a
// name.
INSTANTIATE_TEST_SUITE_P(Types, ExportAs,
                         testing::Values(std::pair(Tiff, ".tif"), std::pair(Gif, ".gif"), std::pair(Jpeg, ".jpg"),
                                         std::pair(Png, ".png"), std::pair(Psd, ".psd"), std::pair(Bmp, ".bmp")),
                         [](const auto& info) { return std::string(info.param.second + 1); });

TEST_P(ExportAs, NumberedFilesAreReadByOtherPrograms)
{
    folder.write(u"01_Untitled"_s + extension, "replaced without a question");
    ASSERT_EQ(save(folder.path()), folder.path());
    ASSERT_THAT(folder.names(),
                ElementsAre(u"00_Untitled"_s + extension, u"01_Untitled"_s + extension, u"02_Untitled"_s + extension));
    QList<QImage> cells;
    for (const QString& file : folder.names()) {
        cells << test::readWithImageMagick(folder.path(file));
        EXPECT_FALSE(platform::customIcon(folder.path(file)).isNull());
    }
    expectTheSet(cells);
}

TEST_P(ExportAs, ASheetHasItsCellsOnWhite)
{
    settings.mQrExpPrevSaveType = OneSheet;
    // The fields hold free text: "4px" counts as 4, "-9" as 0 and "5.9" as 5. The sheet is
    // therefore 2 * 33 + 4 + 10 = 80 modules wide and 2 * 33 + 10 = 76 high, three pixels each.
    settings.mQrExpPrevGyoukan = u"4px"_s;
    settings.mQrExpPrevRetukan = u"-9"_s;
    settings.mQrExpPrevYohaku = u"5.9"_s;
    const QString path = folder.path(u"sheet"_s + extension);
    // The path is chosen without an extension and must come back with that of the type.
    ASSERT_EQ(save(folder.path(u"sheet"_s)), path);
    EXPECT_THAT(desktop.proposals, ElementsAre(u"Name"_s + extension));

    QImage sheet = test::readWithImageMagick(path).value(0);
    ASSERT_EQ(sheet.size(), QSize(2 * kCell + 4 + 10, 2 * kCell + 10) * 3);
    QList<QImage> cells;
    for (const QPoint corner : {QPoint(5, 5), QPoint(5 + kCell + 4, 5), QPoint(5, 5 + kCell)}) {
        const QRect place(corner * 3, QSize(kCell, kCell) * 3);
        cells << sheet.copy(place);
        // Each cell is copied before it is painted over. What remains is the margin, the gap and
        // the unused fourth place, all of which must be white.
        QPainter(&sheet).fillRect(place, Qt::white);
    }
    expectTheSet(cells);
    QImage white = sheet;
    white.fill(Qt::white);
    EXPECT_TRUE(settings.mQrExpPrevFType == Jpeg || sheet == white);
}

TEST_F(Export, AnAnimationIsAGifWhateverTypeWasChosen)
{
    settings.mQrExpPrevSaveType = Animation;
    settings.mQrExpPrevAnimeTime = 77;
    ASSERT_EQ(save(folder.path(u"set"_s)), folder.path(u"set.gif"_s));
    expectTheSet(test::readWithImageMagick(folder.path(u"set.gif"_s)));
    // 77 is 0x4D, stored low byte first, and each of the three frames has its own control block.
    EXPECT_EQ(folder.read(u"set.gif"_s).count(test::hex("21 F9 04 00 4D00 00 00")), 3);
    EXPECT_EQ(settings.mQrExpPrevFType, Gif);
}

TEST_F(Export, NamesStayInsideTheFolder)
{
    // Slashes turn into underscores and the wave dash into a tilde, in the name and the separator
    // alike. Without this the leading ".." would lead out of the chosen folder.
    settings.mQrExpPrevFileName = u"../a〜"_s;
    settings.mQrExpPrevSpace = u"/"_s;
    settings.mQrExpPrevNumPos = 1;
    ASSERT_TRUE(save(folder.path()));
    EXPECT_THAT(folder.names(), ElementsAre(u".._a~_00.png"_s, u".._a~_01.png"_s, u".._a~_02.png"_s));
}

TEST_F(Export, AChangedNameThatExistsIsAskedAboutAgain)
{
    settings.mQrExpPrevSaveType = OneSheet;
    folder.write(u"a~.png"_s, "earlier");
    // The chosen name does not exist yet, but its wave dash becomes a tilde and then meets the
    // earlier file. No answer is scripted for the question, and the file must stay as it was.
    desktop.paths = {folder.path(u"a〜.png"_s)};
    EXPECT_FALSE(show([](MultiSaveWin* window) { test::click(window, "SaveQrBB"); }));
    EXPECT_EQ(desktop.questions.size(), 1);
    EXPECT_EQ(folder.read(u"a~.png"_s), "earlier");
}

TEST_F(Export, OneFileThatCannotBeWrittenFailsTheSave)
{
    // A folder in the place of the second file makes that one write fail while its neighbours can
    // succeed.
    QDir(folder.path()).mkdir(u"01_Untitled.png"_s);
    EXPECT_FALSE(save(folder.path()));
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].contains(u"01_Untitled.png"));
}

TEST_F(Export, AFullDiskOrAHugeSheetIsAFailureThatLeavesNoFile)
{
    settings.mQrExpPrevSaveType = OneSheet;
    // The first margin gives a sheet of more than 12000 pixels a side at zoom 3. The second no
    // longer fits an int once it is doubled for both edges.
    for (const QString& margin : {u"2000"_s, u"2000000000"_s}) {
        settings.mQrExpPrevYohaku = margin;
        EXPECT_FALSE(save(folder.path(u"huge.png"_s)));
    }
    settings.mQrExpPrevSaveType = Animation;
    {
        const test::FullDisk disk(1000);
        EXPECT_FALSE(save(folder.path(u"set.gif"_s)));
    }
    // One message for each failure: two sheets and one animation.
    EXPECT_EQ(desktop.messages.size(), 3);
    EXPECT_THAT(folder.names(), IsEmpty());
}

TEST_F(Export, CancellingTheOptionsKeepsTheWindowForAFolderAndClosesItForASheet)
{
    for (const SaveType saveType : {Folder, OneSheet}) {
        settings.mQrExpPrevSaveType = saveType;
        desktop.paths = {saveType == Folder ? folder.path() : folder.path(u"a.png"_s)};
        test::whenShown<ExporterDialog>([](ExporterDialog* dialog) { test::click(dialog, "CancelPB"); });
        EXPECT_FALSE(show([&](MultiSaveWin* window) {
            test::click(window, "SaveQrBB");
            // The click on Save returns only after the options have been cancelled, so the
            // window's state can be checked at once.
            EXPECT_EQ(window->isVisible(), saveType == Folder);
        }));
    }
    EXPECT_THAT(folder.names(), IsEmpty());
}

TEST_F(Export, TheJpegQualityReachesTheFile)
{
    // Replaces the settings as a whole, so the fixture's zoom returns to its default too.
    settings = {.mQrExpPrevSaveType = OneSheet, .mQrExpPrevFType = Jpeg};
    for (const int quality : {10, 100}) {
        desktop.paths = {folder.path(QString::number(quality))};
        test::whenShown<ExporterDialog>([&](ExporterDialog* dialog) {
            EXPECT_THAT(test::layoutFaults(dialog), IsEmpty());
            EXPECT_THAT(test::mnemonicFaults(dialog), IsEmpty());
            test::find<QSlider>(dialog, "QualitySlider")->setValue(quality);
            test::click(dialog, "OkPB");
        });
        ASSERT_TRUE(show([](MultiSaveWin* window) { test::click(window, "SaveQrBB"); }));
    }
    EXPECT_LT(folder.read(u"10.jpg"_s).size(), folder.read(u"100.jpg"_s).size() / 2);
}

TEST_F(Export, TheGridSettlesOnTheSmallestForTheChoice)
{
    symbols = QList<QImage>(5, symbols[0]);
    show([&](MultiSaveWin* window) {
        test::click(window, "SaveTypeRB1");
        // Five symbols at 4 across need 2 down, but with 2 down 3 across are enough, so the grid
        // settles on 32. A choice of 1 needs 5, and a choice of 2 needs 3.
        for (const auto& [chosen, grid] : {std::pair(4, u"32"_s), std::pair(1, u"15"_s), std::pair(2, u"23"_s)}) {
            test::find<QComboBox>(window, "GyouPM")->setCurrentIndex(chosen - 1);
            EXPECT_EQ(test::textOf(window, "GyouPM") + test::textOf(window, "RetsuPM"), grid);
        }
        QWidget* arrows = test::find(window, "YohakuLA");
        // The margin starts at its lowest value, so Down only beeps and Up then raises it to 1.
        test::click(arrows, "Down");
        test::click(arrows, "Up");
        EXPECT_EQ(desktop.beeps, 1);
        // Two cells of 33 and a margin of 1 at both edges make 68 modules, 204 pixels; three cells
        // make 101, 303 pixels.
        EXPECT_TRUE(
            test::waitUntil([&] { return test::textOf(window, "LayoutSizeEF") == u"Size (Whole):204 x 303 pixels"; }));
    });
    EXPECT_EQ(settings.mQrExpPrevYohaku, u"1"_s);
}

TEST_F(Export, ASingleSymbolIsAlwaysASheet)
{
    symbols.resize(1);
    settings.mQrExpPrevSaveType = Animation;
    show([](MultiSaveWin* window) {
        for (const char* control : {"SaveTypeRB0", "GyouPM", "RetsukanEF", "GyoukanLA", "LayoutST3"})
            EXPECT_FALSE(test::find(window, control)->isEnabled()) << control;
        EXPECT_TRUE(test::find(window, "YohakuEF")->isEnabled());
    });
    // The choice is corrected in the settings themselves, not just in the window, while the file
    // type stays.
    EXPECT_EQ(settings.mQrExpPrevSaveType, OneSheet);
    EXPECT_EQ(settings.mQrExpPrevFType, Png);
}

TEST_F(Export, ImpossibleSettingsFallBackToTheDefaults)
{
    // The values go by position, so reordering the fields of ExportSettings would change what is
    // tested here.
    settings = {9, -1, 5, {}, 2};
    settings.mQrExpPrevAnimeTime = 256;
    show([](MultiSaveWin* window) { test::click(window, "BevelButton1"); });
    EXPECT_EQ(settings, ExportSettings());
}

TEST_F(Export, AListWithoutAllItsPicturesLeavesTheSettingsAlone)
{
    settings.mQrExpPrevZoom = 99;
    // No callback is prepared, since an empty list or a null picture must be turned away without a
    // window that needs closing.
    EXPECT_FALSE(MultiSaveWin::StartShow(nullptr, settings, {}, name));
    EXPECT_FALSE(MultiSaveWin::StartShow(nullptr, settings, {symbols[0], QImage()}, name));
    EXPECT_EQ(settings.mQrExpPrevZoom, 99);
}

TEST(ExportPreview, HasAllThePixelsOfADenseScreen)
{
    QImage stripes(100, 50, QImage::Format_RGB32);
    stripes.fill(Qt::white);
    // Stripes one pixel wide do not survive scaling, so equality below proves that there was none.
    for (int x = 0; x < stripes.width(); x += 2)
        QPainter(&stripes).fillRect(x, 0, 1, stripes.height(), Qt::black);

    const QPixmap preview = exporting::GetFitPicture(stripes, {60, 60}, 10, Qt::gray, 2);
    EXPECT_EQ(preview.deviceIndependentSize(), QSizeF(60, 60));
    // 60 units at ratio 2 are 120 pixels, and 10 free at each edge leave 100, just the width of
    // the picture. It is centred at (120 - 100) / 2 = 10 and (120 - 50) / 2 = 35.
    EXPECT_TRUE(preview.toImage().copy(10, 35, 100, 50) == stripes);
}

TEST_F(Export, EveryCaptionOfEveryPageHasAnAltKeyOfItsOwn)
{
    show([](MultiSaveWin* window) { EXPECT_THAT(test::mnemonicFaults(window), IsEmpty()); });
}

TEST_F(Export, NoPageIsClippedAndThePreviewPlays)
{
    settings.mQrExpPrevAnimeTime = 0;
    show([](MultiSaveWin* window) {
        for (const char* button : {"SaveTypeRB0", "SaveTypeRB1", "SaveTypeRB2"}) {
            test::click(window, button);
            EXPECT_THAT(test::layoutFaults(window), IsEmpty()) << button;
        }
        // The loop above ends on the animation page. Seeing the last frame and then the first
        // shows that the preview starts over.
        for (const QString& frame : {u"3/3"_s, u"1/3"_s})
            EXPECT_TRUE(test::waitUntil([&] { return test::textOf(window, "AnimeCountEF") == frame; }));
    });
}
