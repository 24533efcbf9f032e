#include "desktop/OnADesktop.h"
#include "drawing/model/DrawingFormat.h"
#include "engine/QRCodeClass.h"
#include "platform/Picture.h"

#include <QRegularExpression>

using namespace landmarks;

namespace {

const QString kCompose = u"メール送信"_s;

struct Placement : OnADesktop {
    explicit Placement(const test::DesktopKind& kind = {})
        : OnADesktop(kind)
    {}

    /// The front window lies wholly on the screen, title bar and frame included, and its middle is that of `owner`.
    /// A window that grows moves back over its owner after it has grown, so its place is read until it is there.
    void expectInFrontOver(const QRect& owner)
    {
        constexpr int kRoundings = 2;
        QRect window;
        const bool over = test::waitUntil([&] {
            window = person.framePlace();
            return (window.center() - owner.center()).manhattanLength() <= kRoundings;
        });
        EXPECT_TRUE(over) << testing::PrintToString(window) << " is not over " << testing::PrintToString(owner);
        EXPECT_TRUE(person.screenPlace().contains(window)) << "off the screen: " << testing::PrintToString(window);
    }
};

/// Under window managers that frame a new window sooner and later.
struct UnderEachManager : Placement, testing::WithParamInterface<QString> {
    UnderEachManager()
        : Placement({GetParam()})
    {}
};

INSTANTIATE_TEST_SUITE_P(Managers, UnderEachManager, testing::Values(u"openbox"_s, u"icewm"_s, u"fluxbox"_s),
                         [](const testing::TestParamInfo<QString>& manager) { return manager.param.toStdString(); });

} // namespace

TEST_F(Placement, TheComposeWindowOfADrawingOpensOverItAndWhollyOnTheScreen)
{
    constexpr QPoint kComposeCancel(50, 353);
    person.start(kMaker, kMakerWindow);
    person.chooseFromMenu(kFileMenu, kNewDrawingItem);
    person.await(kNewDrawingWindow);
    person.moveWindow({500, 200});
    const QRect drawing = person.framePlace();

    person.press(u"ctrl+m"_s);
    person.await(kCompose);
    expectInFrontOver(drawing);
    person.click(kComposeCancel);
    person.await(kNewDrawingWindow);

    // Half of it beyond the screen's corner, where a window over its middle would be cut too.
    person.moveWindow(person.screenPlace().bottomRight() - drawing.center() + drawing.topLeft());
    person.press(u"ctrl+m"_s);
    person.await(kCompose);
    const QRect compose = person.framePlace();
    EXPECT_EQ(compose.bottomRight(), person.screenPlace().bottomRight());
}

TEST_F(Placement, TheReadersMailWindowsOpenOverTheWindowsThatTheyServe)
{
    constexpr QPoint kRecipientPopup(280, 16);
    person.start(kReader, u"mail.png"_s, {mailSymbolFile()});
    person.moveWindow({900, 300});
    const QRect decoding = person.framePlace();
    person.click(kReaderMailButton);
    person.await(kCompose);
    expectInFrontOver(decoding);
    const QRect compose = person.framePlace();

    person.click(kRecipientPopup);
    ASSERT_TRUE(test::waitUntil([&] { return person.popupIsOpen(); }));
    // The last row opens the manager.
    person.press(u"Up Return"_s);
    person.await(u"アドレス管理"_s);
    expectInFrontOver(compose);
    person.press(u"alt+F4"_s);
    person.await(kCompose);

    // Nothing listens there, so the progress window stays to tell why.
    sendToNoServer();
    ASSERT_TRUE(test::waitUntil([&] { return person.windowPlace().width() == 302; }));
    expectInFrontOver(compose);
    // Its status may take more lines than one once the reason has come, and the window grows to hold them.
    std::string hints;
    const bool fixed = test::waitUntil([&] {
        const std::string size = "302 by " + std::to_string(person.windowPlace().height());
        hints = person.frameHints(kCompose).toStdString();
        return testing::Matches(fixedFrame(size, kMinimiseAlone))(hints);
    });
    EXPECT_TRUE(fixed) << hints;
}

TEST_P(UnderEachManager, TheSendWindowThatGrowsBeforeItIsFramedOpensOverTheComposeWindow)
{
    constexpr int kRoundings = 2;
    person.start(kReader, u"mail.png"_s, {mailSymbolFile()});
    person.moveWindow({700, 300});
    const QRect decoding = person.framePlace();
    person.click(kReaderMailButton);
    person.await(kCompose);
    expectInFrontOver(decoding);
    const QString compose = person.windowId(kCompose);
    const QRect composePlace = person.framePlace(compose);

    // Nothing listens there, so the reason comes at once, in two lines, and the window grows before it is framed.
    sendToNoServer();
    QString sending;
    ASSERT_TRUE(test::waitUntil([&] {
        const QString found = QString::fromUtf8(person.desktop().run(
            u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^%1$"_s.arg(kCompose)}));
        for (const QString& id : found.split(u'\n', Qt::SkipEmptyParts)) {
            if (id != compose)
                sending = id;
        }
        return !sending.isEmpty();
    }));
    // Its first place once framed at the size that it asks for, not the place that it may reach later. Some window
    // managers move a window before they give it the size that it asked for.
    const auto askedSize = [&] {
        const QString hints =
            QString::fromLatin1(person.desktop().run(u"xprop"_s, {u"-id"_s, sending, u"WM_NORMAL_HINTS"_s}));
        const QRegularExpressionMatch size = QRegularExpression(u"minimum size: (\\d+) by (\\d+)"_s).match(hints);
        return QSize(size.captured(1).toInt(), size.captured(2).toInt());
    };
    // The reason may come after the window is framed, and the window grows by a line for it.
    constexpr int kOneLineHigh = 64;
    std::optional<QRect> settled;
    QRect client;
    QSize asked;
    ASSERT_TRUE(test::waitUntil([&] {
        QRect place;
        try {
            place = person.framePlace(sending);
        } catch (const std::runtime_error&) {
            return false;
        }
        client = person.windowPlace(sending);
        asked = askedSize();
        const bool same = settled == place && client.size() == asked && client.height() > kOneLineHigh;
        settled = place;
        return same;
    })) << testing::PrintToString(client)
        << " has not grown to the size that it asks for, " << testing::PrintToString(asked) << "; the screen is in "
        << person.saveScreenshot(u"unsettled"_s).toStdString();
    EXPECT_LE((settled->center() - composePlace.center()).manhattanLength(), kRoundings)
        << testing::PrintToString(*settled) << " is not over " << testing::PrintToString(composePlace);
}

TEST_F(Placement, ADrawingLargerThanTheWindowOpensWholeOnTheScreen)
{
    // Red and blue corners, which a window that crops or scrolls the drawing cannot both show.
    constexpr int kSide = 420;
    constexpr int kCorner = 30;
    drawing::Drawing large{.size = {kSide, kSide}};
    for (const auto& [left, colour] : {std::pair{0, Qt::red}, std::pair{kSide - kCorner, Qt::blue}}) {
        drawing::Katachi corner{.syurui = drawing::kindName(drawing::ShapeKind::Rectangle)};
        corner.ichi = {left, left, kCorner, kCorner};
        corner.nuri_iro = colour;
        large.obj << corner;
    }
    const QString file = folder.write(u"large.nsd"_s, drawing::serializeDrawing(large));

    person.start(kMaker, u"large.nsd|"_s + kMakerWindow, {file});
    person.bringToFront(u"large.nsd"_s);
    // The window grows once the drawing is read, which may be after it has come to the front.
    const auto shows = [&](QColor colour) {
        const QImage screen = person.screenshot().copy(person.windowPlace());
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                if (screen.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(test::waitUntil([&] { return shows(Qt::red) && shows(Qt::blue); }));
    EXPECT_TRUE(person.screenPlace().contains(person.framePlace()));
}
