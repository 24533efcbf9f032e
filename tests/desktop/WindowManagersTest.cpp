#include "desktop/OnADesktop.h"
#include "drawing/model/DrawingFormat.h"
#include "engine/QRCodeClass.h"
#include "maker/Fields.h"
#include "platform/Picture.h"

#include <QDataStream>
#include <QRegularExpression>

#include <algorithm>

using namespace landmarks;
using namespace test;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

namespace {

const QString kPalette = u"絵文字"_s;
const QString kCompose = u"メール送信"_s;
const QString kAddressManager = u"アドレス管理"_s;
constexpr QPoint kEmojiButton(488, 50);

struct DesktopSetting {
    test::DesktopKind kind;
    int scale = 1;
};

/// The same steps under window managers that follow the standards, but differ in what they make of the rest.
struct UnderEveryManager : OnADesktop, testing::WithParamInterface<DesktopSetting> {
    UnderEveryManager()
        : OnADesktop(GetParam().kind)
    {
        person.desktop().setVariable(u"QT_SCALE_FACTOR"_s, QString::number(GetParam().scale));
    }

    /// The window whose title is `title` names that one as its owner, or comes to: a window may be shown before its
    /// owner has a native window, and takes its owner when that comes to the front.
    void expectOwned(const QString& title, const QString& ownerId)
    {
        QString owner;
        const auto owned = [&] {
            owner = person.properties(title, {u"WM_TRANSIENT_FOR"_s});
            const QString number = QRegularExpression(u"# (0x[0-9a-f]+)"_s).match(owner).captured(1);
            return QString::number(number.toULongLong(nullptr, 16)) == ownerId;
        };
        EXPECT_TRUE(waitUntil(owned)) << title.toStdString() << " is not owned by " << ownerId.toStdString() << ": "
                                      << owner.toStdString();
    }

    /// Whether the window manager has `upper` above `lower`.
    bool isAbove(const QString& upper, const QString& lower)
    {
        const QStringList stacking = person.stacking();
        return stacking.contains(lower) && stacking.indexOf(upper) > stacking.indexOf(lower);
    }

    /// The window that has the focus.
    QString front() { return QString::fromLatin1(person.desktop().run(u"xdotool"_s, {u"getwindowfocus"_s}).trimmed()); }

    bool isViewable(const QString& id)
    {
        return person.desktop().run(u"xwininfo"_s, {u"-id"_s, id}).contains("IsViewable");
    }

    /// Waits until the frames of those windows lie within `workArea`, no two at the same place: the window manager may
    /// still be framing some.
    void expectApartWithin(const QStringList& ids, const QRect& workArea)
    {
        QList<QRect> frames;
        const bool apart = waitUntil([&] {
            frames.clear();
            for (const QString& id : ids)
                frames << person.framePlace(id);
            return std::ranges::all_of(frames, [&](const QRect& frame) {
                return workArea.contains(frame) && std::ranges::count(frames, frame.topLeft(), &QRect::topLeft) == 1;
            });
        });
        EXPECT_TRUE(apart) << testing::PrintToString(frames) << " within " << testing::PrintToString(workArea);
    }

    /// A document window at (400, 100) whose palette opens with it, at (550, 150) over the document.
    QProcess& openDocumentWithPalette()
    {
        putFile(settingsPath(u"QRGlyphwell/MainWinInfo001.prf"_s), ints({1, 400, 100, 635, 530}) + hex("00 01"));
        putFile(settingsPath(u"QRGlyphwell/EmojiWinInfo001.prf"_s), ints({1, 550, 150, 300, 415, 0}));
        return person.start(kMaker, kMakerWindow);
    }
};

void PrintTo(const DesktopSetting& desktop, std::ostream* stream)
{
    *stream << desktop.kind.manager.toStdString() << " at " << desktop.scale;
}

std::string nameOf(const testing::TestParamInfo<DesktopSetting>& desktop)
{
    const QSize screen = desktop.param.kind.screen;
    return (desktop.param.kind.manager
            + u"%1x%2at%3"_s.arg(screen.width()).arg(screen.height()).arg(desktop.param.scale))
        .toStdString();
}

const auto kManagers =
    testing::Values(DesktopSetting{{u"openbox"_s, {1600, 1000}}}, DesktopSetting{{u"icewm"_s, {1024, 768}}},
                    DesktopSetting{{u"icewm"_s, {3200, 2000}}, 2});
INSTANTIATE_TEST_SUITE_P(Desktops, UnderEveryManager, kManagers, nameOf);

/// What windows make of their size and place, also under a manager that takes the size hints as they are written.
struct WithinTheWorkArea : UnderEveryManager {};

INSTANTIATE_TEST_SUITE_P(Desktops, WithinTheWorkArea,
                         testing::Values(DesktopSetting{{u"openbox"_s, {1600, 1000}}},
                                         DesktopSetting{{u"icewm"_s, {1024, 768}}},
                                         DesktopSetting{{u"icewm"_s, {3200, 2000}}, 2},
                                         DesktopSetting{{u"fluxbox"_s, {3200, 2000}}, 2}),
                         nameOf);

} // namespace

TEST_P(UnderEveryManager, ThePaletteFloatsOverItsDocumentButUnderModalDialogs)
{
    openDocumentWithPalette();
    const QString document = person.windowId(kMakerWindow);
    const QString palette = person.windowId(kPalette);
    EXPECT_THAT(person.properties(kPalette, {u"_NET_WM_WINDOW_TYPE"_s}).toStdString(),
                HasSubstr("_NET_WM_WINDOW_TYPE_UTILITY"));
    expectOwned(kPalette, document);
    EXPECT_TRUE(test::waitUntil([&] { return isAbove(palette, document); }));

    person.press(u"ctrl+e"_s);
    person.await(kExportWindow);
    EXPECT_TRUE(test::waitUntil([&] { return isAbove(person.windowId(kExportWindow), palette); }));
    person.press(u"Return"_s);
    person.choosePath(folder.path(u"symbol"_s));
    person.await(u"TIFF .*"_s);
    EXPECT_TRUE(test::waitUntil([&] { return isAbove(person.windowId(u"TIFF .*"_s), palette); }));
    EXPECT_THAT(person.properties(kPalette, {u"_NET_WM_STATE"_s}).toStdString(), Not(HasSubstr("ABOVE")));
}

TEST_P(UnderEveryManager, AMinimisedPaletteComesBackAtTheFirstPressOfEmoji)
{
    openDocumentWithPalette();
    const QString palette = person.windowId(kPalette);
    const QString document = person.windowId(kMakerWindow);
    // The palette may be shown before its document has come to the front, and then shows itself afresh above it: a
    // window manager drops a minimise that comes while the palette is out of its hands.
    expectOwned(kPalette, document);
    ASSERT_TRUE(test::waitUntil([&] { return isViewable(palette); }));
    person.desktop().run(u"xdotool"_s, {u"windowminimize"_s, palette});
    ASSERT_TRUE(test::waitUntil([&] { return !isViewable(palette); }));
    if (!isViewable(document)) {
        // This manager minimises an owned window together with its owner, and gives it back with it.
        person.desktop().run(u"xdotool"_s, {u"windowactivate"_s, document});
        EXPECT_TRUE(test::waitUntil([&] { return isViewable(palette); }));
        return;
    }

    person.bringToFront(kMakerWindow);
    person.click(kEmojiButton * GetParam().scale);
    EXPECT_TRUE(test::waitUntil([&] { return isViewable(palette); }));
}

TEST_P(UnderEveryManager, TheMailWindowsHaveOwnersAndTheKeysOfDialogs)
{
    constexpr QPoint kRecipientPopup(280, 16);
    const int scale = GetParam().scale;
    person.start(kReader, u"mail.png"_s, {mailSymbolFile()});
    person.moveWindow({0, 0});
    const QString decoding = person.windowId(u"mail.png"_s);
    person.click(kReaderMailButton * scale);
    person.await(kCompose);
    expectOwned(kCompose, decoding);

    // The last row of the popup opens the manager; Escape cancels it, and Return presses its OK.
    for (const QString& key : {u"Escape"_s, u"Return"_s}) {
        person.click(kRecipientPopup * scale);
        ASSERT_TRUE(test::waitUntil([&] { return person.popupIsOpen(); }));
        person.press(u"Up Return"_s);
        person.await(kAddressManager);
        expectOwned(kAddressManager, person.windowId(kCompose));
        person.press(key);
        person.await(kCompose);
    }
    person.press(u"ctrl+w"_s);
    person.await(u"mail.png"_s);
}

TEST_P(WithinTheWorkArea, TheComposeWindowsOpenAtTheirOwnSize)
{
    constexpr QPoint kMailButton(520, 470);
    constexpr QSize kReaderCompose(300, 440);
    constexpr QSize kMakerCompose(300, 370);
    const int scale = GetParam().scale;
    const QImage mail = QRCodeClass(true).GetQRCodeFrame("MATMSG:TO:friend@example.com;SUB:Hello;BODY:Soon.;;");
    ASSERT_TRUE(platform::enlarged(mail, 4).save(folder.path(u"mail.png"_s)));
    const auto expectFits = [&](QSize designed) {
        person.await(kCompose);
        // The window manager may still be framing it.
        QRect frame;
        EXPECT_TRUE(waitUntil([&] { return person.workArea().contains(frame = person.framePlace()); }))
            << testing::PrintToString(frame) << " is not within " << testing::PrintToString(person.workArea());
        EXPECT_EQ(person.windowPlace().size(), designed * scale);
    };

    QProcess& reader = person.start(kReader, u"mail.png"_s, {folder.path(u"mail.png"_s)});
    person.moveWindow({0, 0});
    person.click(kMailButton * scale);
    expectFits(kReaderCompose);
    person.press(u"ctrl+w"_s);
    person.await(u"mail.png"_s);
    person.quit(reader);

    person.start(kMaker, kMakerWindow);
    person.chooseFromMenu(kFileMenu * scale, kNewDrawingItem);
    person.await(kNewDrawingWindow);
    person.press(u"ctrl+m"_s);
    expectFits(kMakerCompose);
}

TEST_P(WithinTheWorkArea, ALargeDrawingOpensWithItsWholeFrame)
{
    const drawing::Drawing large{.size = {2000, 2000}};
    const QString first = folder.write(u"large.nsd"_s, drawing::serializeDrawing(large));
    const QString second = folder.write(u"handed.nsd"_s, drawing::serializeDrawing(large));
    const QRect workArea = person.workArea();
    // It grows once the drawing is read, until it meets the work area's edge, and may still be moving onto the screen.
    const auto expectWhole = [&](const QString& title) {
        person.bringToFront(title);
        ASSERT_TRUE(test::waitUntil([&] { return person.framePlace().height() > workArea.height() * 9 / 10; }));
        QRect frame;
        EXPECT_TRUE(waitUntil([&] { return workArea.contains(frame = person.framePlace()); }))
            << title.toStdString() << ": " << testing::PrintToString(frame) << " is not within "
            << testing::PrintToString(workArea);
    };

    person.start(kMaker, u"large.nsd|"_s + kMakerWindow, {first});
    expectWhole(u"large.nsd"_s);
    // As a file manager hands a file to the program that runs.
    person.desktop().start(test::builtProgram(kMaker), {second});
    expectWhole(u"handed.nsd"_s);
}

TEST_P(WithinTheWorkArea, PicturesHandedToTheRunningReaderOpenApartAndTheLastInFrontWithTheFocus)
{
    const QString picture = mailSymbolFile();
    const QStringList names{u"1.png"_s, u"2.png"_s, u"3.png"_s, u"4.png"_s};
    QStringList handed;
    for (const QString& name : names)
        ASSERT_TRUE(QFile::copy(picture, handed.emplace_back(folder.path(name))));
    person.start(kReader, u"mail.png"_s, {picture});
    // In use, so that a window that is not brought to the front on behalf of the start stays behind it.
    const QRect workArea = person.workArea();
    person.click({300, 200});

    // As a file manager hands files to the program that runs.
    person.desktop().start(test::builtProgram(kReader), handed);
    person.await(names.last());
    QStringList ids;
    for (const QString& name : QStringList{u"mail.png"_s} + names)
        ids << person.windowId(name);
    // A window manager may raise the window that it gives the focus to a moment later.
    QStringList stacking;
    EXPECT_TRUE(waitUntil([&] {
        return (stacking = person.stacking()).last() == ids.last() && person.inFront(names.last());
    })) << stacking.join(u' ').toStdString()
        << " is not topped by " << ids.last().toStdString();

    expectApartWithin(ids, workArea);
}

TEST_P(WithinTheWorkArea, NewDocumentWindowsCascadeApartWithinTheWorkArea)
{
    // Once to learn the work area and the window's frame, which the next start's first window is placed by.
    QProcess& learning = person.start(kMaker, kMakerWindow);
    const QRect workArea = person.workArea();
    const int scale = GetParam().scale;
    const int belowTop = person.framePlace().bottom() - person.windowPlace().top();
    person.quit(learning);
    // Its frame ends 50 pixels above the work area's bottom: two steps of the cascade fit below, the third does not.
    const QPoint corner(workArea.left() / scale + 100, (workArea.bottom() - belowTop) / scale - 50);
    putFile(settingsPath(u"QRGlyphwell/MainWinInfo001.prf"_s),
            ints({1, corner.x(), corner.y(), 635, 530}) + hex("00 00"));
    person.start(kMaker, kMakerWindow);
    QStringList ids{person.windowId(kMakerWindow)};
    const auto front = [&] {
        return QString::fromLatin1(person.desktop().run(u"xdotool"_s, {u"getwindowfocus"_s}).trimmed());
    };
    const auto openNew = [&] {
        person.press(u"ctrl+n"_s);
        QString opened;
        const bool shown = waitUntil([&] { return !ids.contains(opened = front()) && person.inFront(kMakerWindow); });
        ids << opened;
        return shown;
    };

    for (int window = 0; window < 3; ++window)
        ASSERT_TRUE(openNew());
    // From the first window, whose next place two windows have taken already.
    person.desktop().run(u"xdotool"_s, {u"windowactivate"_s, ids.first()});
    ASSERT_TRUE(waitUntil([&] { return front() == ids.first(); }));
    ASSERT_TRUE(openNew());
    expectApartWithin(ids, workArea);
}

TEST_P(UnderEveryManager, TheSplashIsAPlainBoxAndAFailureBoxCannotBeResized)
{
    const QString damaged = folder.write(QString(240, u'a') + u".nsd"_s, "damaged");
    person.desktop().start(test::builtProgram(kMaker), {damaged});
    QString splash;
    ASSERT_TRUE(test::waitUntil([&] {
        for (const QString& id : person.stacking()) {
            if (person.desktop().run(u"xprop"_s, {u"-id"_s, id, u"_NET_WM_WINDOW_TYPE"_s}).contains("SPLASH"))
                splash = id;
        }
        return !splash.isEmpty();
    }));
    const QByteArray frame = person.desktop().run(u"xprop"_s, {u"-id"_s, splash, u"_NET_FRAME_EXTENTS"_s});
    EXPECT_THAT(frame.toStdString(), AnyOf(HasSubstr("= 0, 0, 0, 0"), HasSubstr("not found")));

    // Both have the program's name for their title.
    ASSERT_TRUE(test::waitUntil([&] { return !person.stacking().contains(splash); }));
    person.await(kMaker);
    const QSize box = person.windowPlace().size();
    expectFixedFrame(kMaker, u"%1 by %2"_s.arg(box.width()).arg(box.height()).toStdString(), kCloseAlone);
    EXPECT_TRUE(person.workArea().contains(person.framePlace()));
    // The drawing that could not be read has no window, not even behind its box.
    EXPECT_EQ(person.windowsNamed(kNewDrawingWindow), 0);
}

namespace {

/// The palette's stacking, also under a manager whose other habits the other tests do not follow.
struct ThePalette : UnderEveryManager {};

INSTANTIATE_TEST_SUITE_P(Desktops, ThePalette,
                         testing::Values(DesktopSetting{{u"openbox"_s, {1600, 1000}}},
                                         DesktopSetting{{u"icewm"_s, {1600, 1000}}},
                                         DesktopSetting{{u"fluxbox"_s, {1600, 1000}}}),
                         nameOf);

} // namespace

TEST_P(ThePalette, StaysInSightAboveEachDocumentThatComesToTheFront)
{
    openDocumentWithPalette();
    const QString palette = person.windowId(kPalette);
    const QString first = person.windowId(kMakerWindow);
    EXPECT_TRUE(test::waitUntil([&] { return isAbove(palette, first); }));

    person.press(u"ctrl+n"_s);
    QString second;
    ASSERT_TRUE(test::waitUntil([&] { return (second = front()) != first && person.inFront(kMakerWindow); }));
    expectOwned(kPalette, second);
    EXPECT_TRUE(test::waitUntil([&] { return isAbove(palette, second) && isViewable(palette); }))
        << person.saveScreenshot(u"palette-under-the-new-document"_s).toStdString();

    person.desktop().run(u"xdotool"_s, {u"windowactivate"_s, first});
    ASSERT_TRUE(test::waitUntil([&] { return front() == first; }));
    expectOwned(kPalette, first);
    EXPECT_TRUE(test::waitUntil([&] { return isAbove(palette, first) && isViewable(palette); }))
        << person.saveScreenshot(u"palette-under-the-first-document"_s).toStdString();
}

namespace {

/// Where the user puts the palette, under managers that each place a window that is shown again in a way of their own.
struct ThePalettesPlace : UnderEveryManager {
    /// Where the frame of that window lies; nothing while the window manager has not framed it.
    std::optional<QRect> frameOf(const QString& id)
    {
        try {
            return person.framePlace(id);
        } catch (const std::runtime_error&) {
            return std::nullopt;
        }
    }

    /// Drags the palette by its title bar so that its frame goes over to the other half of the work area, and gives the
    /// place where the window manager has left its frame.
    QRect dragPalette(const QString& palette)
    {
        const QRect area = person.workArea();
        std::optional<QRect> frame;
        EXPECT_TRUE(waitUntil([&] { return isViewable(palette) && (frame = frameOf(palette)); }));
        const QRect client = person.windowPlace(palette);
        // Away from the edges of the screen and of the document, which some managers let a frame stick to.
        constexpr int kMargin = 60;
        const int left =
            frame->center().x() > area.center().x() ? area.left() + kMargin : area.right() - frame->width() - kMargin;
        const QPoint corner(left, area.top() + (area.height() - frame->height()) / 2);
        const QPoint titleBar(client.center().x(), (frame->top() + client.top()) / 2);
        const QPoint before = frame->topLeft();
        person.drag(titleBar, titleBar + corner - before);
        // Some managers lose the first steps of a drag, and a manager may still be moving the frame.
        const auto movedFar = [&](const std::optional<QRect>& now) {
            return now && (now->topLeft() - before).manhattanLength() > (corner - before).manhattanLength() / 2;
        };
        EXPECT_TRUE(waitUntil([&] {
            const std::optional<QRect> now = frameOf(palette);
            return movedFar(now) && std::exchange(frame, now) == now;
        })) << testing::PrintToString(frame)
            << " is not steady on the way to " << testing::PrintToString(corner);
        return frame.value_or(QRect());
    }

    /// Whether a window that was put at `put` is there still. At a scale of 2 the program counts in pairs of the
    /// screen's pixels, so it may come back a pixel off.
    bool isAt(const QRect& frame, const QRect& put) const
    {
        const QPoint off = frame.topLeft() - put.topLeft();
        return frame.size() == put.size() && std::abs(off.x()) < GetParam().scale
               && std::abs(off.y()) < GetParam().scale;
    }

    /// Waits until the palette is shown above `owner`, with its frame at `put`.
    void expectStill(const QString& palette, const QString& owner, const QRect& put, const QString& moment)
    {
        expectOwned(kPalette, owner);
        std::optional<QRect> frame;
        EXPECT_TRUE(waitUntil([&] { return isViewable(palette) && (frame = frameOf(palette)) && isAt(*frame, put); }))
            << testing::PrintToString(frame) << " is not where the palette was put, " << testing::PrintToString(put)
            << "; the screen is in " << person.saveScreenshot(moment).toStdString();
    }
};

std::vector<DesktopSetting> everyManagerAtEverySize()
{
    std::vector<DesktopSetting> settings;
    for (const QString& manager : {u"openbox"_s, u"icewm"_s, u"fluxbox"_s}) {
        settings.push_back({{manager, {1024, 768}}});
        settings.push_back({{manager, {1600, 1000}}});
        settings.push_back({{manager, {3200, 2000}}, 2});
    }
    return settings;
}

INSTANTIATE_TEST_SUITE_P(Desktops, ThePalettesPlace, testing::ValuesIn(everyManagerAtEverySize()), nameOf);

} // namespace

TEST_P(ThePalettesPlace, StaysWhereTheUserPutItAsOtherWindowsComeToTheFrontAndIsStoredAtQuit)
{
    const int scale = GetParam().scale;
    const QString drawing = folder.write(u"picture.nsd"_s, drawing::serializeDrawing({}));
    // Opened for the first time, the palette has the place that the window manager gives it.
    QProcess& maker = person.start(kMaker, kMakerWindow);
    const QString first = person.windowId(kMakerWindow);
    person.press(u"alt+t"_s);
    ASSERT_TRUE(waitUntil([&] { return person.popupIsOpen(); }));
    person.press(u"e"_s);
    const QString palette = person.windowId(kPalette);
    const QRect put = dragPalette(palette);
    const QPoint inFrame = person.windowPlace(palette).topLeft() - put.topLeft();

    person.press(u"ctrl+n"_s);
    QString second;
    ASSERT_TRUE(waitUntil([&] { return (second = front()) != first && person.inFront(kMakerWindow); }));
    expectStill(palette, second, put, u"palette-after-a-new-document"_s);

    person.press(u"ctrl+o"_s);
    person.choosePath(drawing);
    person.await(u"picture.nsd"_s);
    expectStill(palette, person.windowId(u"picture.nsd"_s), put, u"palette-after-a-drawing"_s);

    person.quit(maker);
    QFile file(settingsPath(u"QRGlyphwell/EmojiWinInfo001.prf"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDataStream fields(&file);
    qint32 format = 0;
    qint32 left = 0;
    qint32 top = 0;
    fields >> format >> left >> top;
    EXPECT_EQ(format, 1);
    // The file names the place of the window within the frame.
    const QRect stored(QPoint(left, top) * scale - inFrame, put.size());
    EXPECT_TRUE(isAt(stored, put)) << left << ", " << top << " is not where the palette was put, "
                                   << testing::PrintToString(put);
}
