/*
 * Carries out a test's steps by running command line tools on the virtual desktop and reading what
 * they print: xdotool for input and focus, xprop and xwininfo for windows, xclip for the
 * clipboard, import for pictures. Nothing about windows is remembered between calls; each query
 * asks the X server anew, so a step acts on whichever window has the focus at that moment. Steps
 * that need a result poll for it through `require`, which saves a screenshot and throws when the
 * time is up. Call `await` or `bringToFront` before clicking, since `click` counts its point from
 * the focused window.
 */
#include "desktop/Person.h"

#include "platform/Literals.h"
#include "support/Peers.h"
#include "support/Ui.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>

namespace test {
namespace {

/// From the top of a window's client area, upwards.
constexpr int kTitleBarMiddle = 10;

/// Long enough for a slow program to answer a key, short enough to press it again within a test's patience.
bool waitBriefly(const std::function<bool()>& condition)
{
    constexpr int kMilliseconds = 3000;
    return QTest::qWaitFor(condition, kMilliseconds);
}

using Four = std::array<int, 4>;

/// The first four numbers of a property, as xprop prints it.
std::optional<Four> fourNumbers(const QByteArray& property)
{
    // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 24, 5" gives {1, 1, 24, 5}. Further numbers are
    // ignored, and a property that is not set has no such list and gives nullopt.
    const QRegularExpressionMatch numbers =
        QRegularExpression(u"= (\\d+), (\\d+), (\\d+), (\\d+)"_s).match(QString::fromLatin1(property));
    if (!numbers.hasMatch())
        return std::nullopt;
    const auto number = [&](int index) { return numbers.captured(index).toInt(); };
    return Four{number(1), number(2), number(3), number(4)};
}

// The blank at the end lets another xdotool command follow in the same string: (5, 7) gives
// "mousemove 5 7 ".
QString moveTo(QPoint point)
{
    return u"mousemove %1 %2 "_s.arg(point.x()).arg(point.y());
}

} // namespace

QProcess& Person::start(const QString& program, const QString& title, const QStringList& files)
{
    QProcess& process = m_desktop.start(QDir::isAbsolutePath(program) ? program : builtProgram(program), files);
    await(title);
    return process;
}

void Person::quit(QProcess& program)
{
    press(u"ctrl+q"_s);
    awaitEnd(program);
}

void Person::awaitEnd(QProcess& program)
{
    // The exit code means something just after a normal exit, so the status is tested first; a
    // crash and a code other than 0 both throw.
    require(u"the program's end"_s, [&] { return program.state() == QProcess::NotRunning; });
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        throw std::runtime_error("the program ended with an error");
}

void Person::await(const QString& title)
{
    require(u"the window "_s + title, [&] { return inFront(title); });
}

bool Person::inFront(const QString& title)
{
    // Anchoring wraps the whole pattern, so alternatives such as "Open|Save As" must each match
    // the full title. It relies on `xdotool` trimming the line break from the answer.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(title));
    return xdotool(u"getwindowfocus getwindowname"_s).contains(pattern);
}

int Person::windowsNamed(const QString& title)
{
    const QString command = u"search --onlyvisible --name \"^%1$\""_s.arg(title);
    return int(xdotool(command).split(u'\n', Qt::SkipEmptyParts).size());
}

bool Person::popupIsOpen()
{
    // Popups are the only windows of a program that stay children of the root: the window manager takes the others
    // into its frames, which have no class. Tooltips come and go as they please, so they do not count.
    const QStringList windows =
        xdotool(u"search --onlyvisible --maxdepth 1 --class ."_s).split(u'\n', Qt::SkipEmptyParts);
    // A window that states no type counts as a popup. With no windows in the list the answer is
    // false.
    return std::ranges::any_of(windows, [&](const QString& window) {
        return !m_desktop.run(u"xprop"_s, {u"-id"_s, window, u"_NET_WM_WINDOW_TYPE"_s}).contains("TOOLTIP");
    });
}

QString Person::fieldText()
{
    return copyOfField(waitUntil).value_or(QString());
}

// `wait` sets the patience: `waitUntil` where the copy is asked for once, `waitBriefly` where the
// caller tries again. A field with nothing to copy leaves the clipboard's time as it was, and so
// ends in nullopt.
std::optional<QString> Person::copyOfField(bool (*wait)(const std::function<bool()>&))
{
    // The time at which the clipboard was taken last tells when the program has made the copy: a read before then
    // would give whatever the clipboard held before.
    const auto takenAt = [&] {
        return m_desktop.run(u"xclip"_s, {u"-out"_s, u"-selection"_s, u"clipboard"_s, u"-target"_s, u"TIMESTAMP"_s});
    };
    // Read before the keys are pressed. Comparing times rather than texts also notices a copy that
    // equals what the clipboard already held, as happens in `choosePath`.
    const QByteArray before = takenAt();
    press(u"ctrl+a ctrl+c"_s);
    if (!wait([&] { return takenAt() != before; }))
        return std::nullopt;
    return QString::fromUtf8(m_desktop.run(u"xclip"_s, {u"-out"_s, u"-selection"_s, u"clipboard"_s}));
}

void Person::bringToFront(const QString& title)
{
    const QString command = u"search --onlyvisible --name \"^%1$\" windowactivate getwindowname"_s.arg(title);
    // The name printed at the end of the command shows that a window was found; `await` then makes
    // sure that the window manager really gave it the focus.
    require(u"the window "_s + title, [&] { return !xdotool(command).isEmpty(); });
    await(title);
}

void Person::moveWindow(QPoint corner)
{
    // The manager may place the frame at the corner, which leaves the client area a little inside
    // it. With the corner at (0, 0) and the client area at (1, 24) the distance is 25, which is
    // near enough.
    constexpr int kFrameAtMost = 40;
    xdotool(u"getwindowfocus windowmove %1 %2"_s.arg(corner.x()).arg(corner.y()));
    require(u"the window's move"_s,
            [&] { return (windowPlace().topLeft() - corner).manhattanLength() < kFrameAtMost; });
}

void Person::narrowWindow(int width)
{
    const QRect was = windowPlace();
    xdotool(u"getwindowfocus windowsize %1 %2"_s.arg(width).arg(was.height()));
    // The window may stop at its minimum width, so any narrowing will do. A window that cannot get
    // narrower at all makes this throw.
    require(u"a narrower window"_s, [&] { return windowPlace().width() < was.width(); });
}

QRect Person::windowPlace(const QString& id)
{
    const QString window = id.isEmpty() ? xdotool(u"getwindowfocus"_s) : id;
    const QString facts = QString::fromUtf8(m_desktop.run(u"xwininfo"_s, {u"-id"_s, window}));
    const auto fact = [&](const QString& name) {
        // The sign matters for a window that reaches past the left or top edge of the screen. A
        // fact that is not found becomes 0.
        return QRegularExpression(name + u": +(-?\\d+)"_s).match(facts).captured(1).toInt();
    };
    return {fact(u"Absolute upper-left X"_s), fact(u"Absolute upper-left Y"_s), fact(u"Width"_s), fact(u"Height"_s)};
}

QRect Person::framePlace(const QString& id)
{
    // The id is settled once, so that the frame and the place below belong to the same window even
    // if the focus moves in between.
    const QString window = id.isEmpty() ? xdotool(u"getwindowfocus"_s) : id;
    const QByteArray extents = m_desktop.run(u"xprop"_s, {u"-id"_s, window, u"_NET_FRAME_EXTENTS"_s});
    const std::optional<Four> sides = fourNumbers(extents);
    if (!sides)
        throw std::runtime_error("the window has no frame");
    // The property's order is left, right, top, bottom, but margins take left, top, right, bottom.
    // Sides of 1, 1, 24, 5 around a client area of 300 by 200 at (100, 124) give a frame of 302 by
    // 229 at (99, 100).
    const auto [left, right, top, bottom] = *sides;
    return windowPlace(window).marginsAdded({left, top, right, bottom});
}

QRect Person::screenPlace()
{
    const QString facts = QString::fromUtf8(m_desktop.run(u"xwininfo"_s, {u"-root"_s}));
    const auto fact = [&](const QString& name) {
        return QRegularExpression(name + u": +(\\d+)"_s).match(facts).captured(1).toInt();
    };
    return {0, 0, fact(u"Width"_s), fact(u"Height"_s)};
}

void Person::press(const QString& keys)
{
    xdotool(u"key "_s + keys);
}

void Person::type(const QString& text)
{
    // Not sent through `xdotool`, whose splitting of the command would break the text at blanks
    // and drop its quotes.
    m_desktop.run(u"xdotool"_s, {u"type"_s, u"--delay=4"_s, text});
}

bool Person::tabTo(const QRect& area, int times)
{
    const auto look = [&] { return screenshot().copy(area.translated(windowPlace().topLeft())); };
    // Each look is compared with this first picture, not with the one before it. Anything else
    // that changes in the area, such as a blinking caret, would be taken for the mark.
    const QImage unmarked = look();
    for (int time = 0; time < times; ++time) {
        press(u"Tab"_s);
        if (waitBriefly([&] { return look() != unmarked; }))
            return true;
    }
    return false;
}

void Person::pressAndAwaitChange(const QString& keys, const QRect& area)
{
    const auto look = [&] { return screenshot().copy(area.translated(windowPlace().topLeft())); };
    // Taken before the keys, since an effect that came at once would otherwise be in both pictures
    // and never be noticed.
    const QImage before = look();
    press(keys);
    require(u"a change after "_s + keys, [&] { return look() != before; });
}

void Person::click(QPoint point, int times, int button)
{
    // Moving and clicking are one command. For a window at (100, 124), a double click at (10, 20)
    // becomes "mousemove 110 144 click --repeat 2 --delay 30 1".
    xdotool(moveTo(windowPlace().topLeft() + point) + u"click --repeat %1 --delay 30 %2"_s.arg(times).arg(button));
}

void Person::scrollDown(QPoint point)
{
    // Button 5 is the wheel turned down by one notch.
    xdotool(moveTo(windowPlace().topLeft() + point) + u"click 5"_s);
}

void Person::pointAt(QPoint point)
{
    // Coming from a neighbouring pixel makes the pointer move even if it already lay at the point,
    // so that the program gets a motion event.
    xdotool(moveTo(point - QPoint(1, 1)) + moveTo(point));
}

void Person::drag(QPoint from, QPoint to)
{
    constexpr int kSteps = 20;
    xdotool(moveTo(from) + u"mousedown 1"_s);
    // Multiplying before dividing keeps the rounding from adding up. Over 30 pixels the first step
    // goes to 2 and the last exactly to 30, whereas twenty steps of a rounded 2 would end at 40.
    for (int step = 1; step <= kSteps; ++step)
        xdotool(moveTo(from + (to - from) * step / kSteps));
    xdotool(u"mouseup 1"_s);
}

void Person::chooseFromMenu(QPoint title, int item)
{
    click(title);
    require(u"the menu"_s, [&] { return popupIsOpen(); });
    // The first Down marks the item with index 0, so index 2 takes three: "Down Down Down Return".
    press(u"Down "_s.repeated(item + 1) + u"Return"_s);
    require(u"the menu's close"_s, [&] { return !popupIsOpen(); });
}

void Person::choosePath(const QString& path)
{
    const QString dialog = u"Open|Save As|Find Directory"_s;
    await(dialog);
    // Pasted whole: typed key by key, the path races the dialog, which selects what its first letters name, and then
    // may write the names of that selection over the field.
    require(u"the path "_s + path, [&] {
        // Put there anew for each try, because `copyOfField` replaces the clipboard with whatever
        // the field held.
        putOnClipboard(path);
        press(u"ctrl+a ctrl+v"_s);
        return copyOfField(waitBriefly) == path;
    });
    // A click on the title bar closes the completer's list and does nothing else. The list may open late, after the
    // field has shown the path, so it is closed for as long as it comes back.
    const QRect place = windowPlace();
    // For a client area of 300 by 200 at (100, 124) this is (249, 114), ten pixels above the
    // client area.
    const QString titleBar = moveTo({place.center().x(), place.top() - kTitleBarMiddle});
    require(u"the closed completions"_s, [&] {
        xdotool(titleBar + u"click 1"_s);
        return waitBriefly([&] { return !popupIsOpen(); });
    });
    press(u"Return"_s);
    require(u"the dialog's close"_s, [&] {
        // Return is repeated after a few seconds in which the dialog stayed in front. Pressed
        // again at once, it could reach the window behind a dialog that was just closing.
        if (!waitBriefly([&] { return !inFront(dialog); })) {
            const QString evidence = saveScreenshot(u"unanswered"_s);
            std::fprintf(stderr, "The dialog did not answer Return (the screen is in %s); pressing it again\n",
                         qPrintable(evidence));
            press(u"Return"_s);
        }
        return !inFront(dialog);
    });
}

// The text is handed to the shell as an argument and not as part of the script, so quotes and
// dollar signs in it stay as they are, and printf adds no line break. Sending the output to
// /dev/null keeps the lingering xclip from holding the output pipe open.
void Person::putOnClipboard(const QString& text)
{
    // The tool stays behind to serve the clipboard until another program takes it.
    m_desktop.run(u"sh"_s,
                  {u"-c"_s, u"printf %s \"$1\" | xclip -in -selection clipboard >/dev/null 2>&1"_s, u"sh"_s, text});
}

void Person::awaitText(QPoint field, const QString& text)
{
    // A copy that did not come equals no text, not even an empty one, so the wait goes on with
    // another click.
    require(u"the text "_s + text, [&] { return copiedText(field) == text; });
}

std::optional<QString> Person::copiedText(QPoint field)
{
    click(field);
    // Briefly, since its callers ask again: the click may have come before the window was ready for it.
    return copyOfField(waitBriefly);
}

void Person::awaitSymbol(const QRect& area, const QByteArray& bytes)
{
    // Each try takes a new picture and asks for the window's place again, so a window that is
    // still moving or painting does no harm.
    require(u"the symbol "_s + QString::fromLatin1(bytes),
            [&] { return scannedBytes(screenshot().copy(area.translated(windowPlace().topLeft()))) == bytes; });
}

QString Person::windowId(const QString& title)
{
    const QString search = u"search --onlyvisible --name \"^%1$\""_s.arg(title);
    QString id;
    // Several windows may match, one id to a line; the first is given. xdotool prints ids in
    // decimal, the form that `ownerOf` and `stacking` also return.
    require(u"the window "_s + title, [&] { return !(id = xdotool(search)).isEmpty(); });
    return id.section(u'\n', 0, 0);
}

QString Person::properties(const QString& title, const QStringList& names)
{
    return QString::fromUtf8(m_desktop.run(u"xprop"_s, QStringList{u"-id"_s, windowId(title)} + names));
}

QString Person::ownerOf(const QString& title)
{
    const QString owner = properties(title, {u"WM_TRANSIENT_FOR"_s});
    // xprop prints the owner in hexadecimal: "# 0x1400007" becomes "20971527", which can be
    // compared with `windowId`. Without the property there is no match and the answer is empty.
    const QRegularExpressionMatch number = QRegularExpression(u"# (0x[0-9a-f]+)"_s).match(owner);
    return number.hasMatch() ? QString::number(number.captured(1).toULongLong(nullptr, 16)) : QString();
}

QString Person::frameHints(const QString& title)
{
    return properties(title, {u"WM_NORMAL_HINTS"_s, u"_MOTIF_WM_HINTS"_s});
}

QStringList Person::stacking()
{
    // A window manager may believe a window above another that the screen shows below it, so the order is the X
    // server's: that of the root's children, the frames, each of which holds a program window.
    const QString list = QString::fromLatin1(m_desktop.run(u"xprop"_s, {u"-root"_s, u"_NET_CLIENT_LIST"_s}));
    // Held in a variable because `xcb_connect` gets a pointer into it.
    const QByteArray display = m_desktop.display().toLatin1();
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const auto tree = [&](xcb_window_t window) {
        // xcb leaves the reply for the caller to free. It is null if the query fails, for instance
        // because the window has closed meanwhile, so each use tests it first.
        return std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)>(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    };
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto rootTree = tree(root);
    // The server lists the root's children from the lowest to the highest. The span points into
    // `rootTree`, which must therefore live as long as it.
    const std::span<const xcb_window_t> frames =
        rootTree ? std::span(xcb_query_tree_children(rootTree.get()), xcb_query_tree_children_length(rootTree.get()))
                 : std::span<const xcb_window_t>();
    std::vector<std::pair<std::ptrdiff_t, QString>> placed;
    for (const QRegularExpressionMatch& id : QRegularExpression(u"0x[0-9a-f]+"_s).globalMatch(list)) {
        auto window = xcb_window_t(id.captured().toULong(nullptr, 16));
        // Climbs from the program's window through its parents to the one directly below the root,
        // its frame. If a query fails on the way, the climb stops at a window that is not among
        // the frames, and the program's window is left out.
        for (auto up = tree(window); up && up->parent != root; up = tree(window))
            window = up->parent;
        if (const auto frame = std::ranges::find(frames, window); frame != frames.end())
            placed.emplace_back(frame - frames.begin(), QString::number(id.captured().toULongLong(nullptr, 16)));
    }
    xcb_disconnect(connection);
    // Pairs sort by the position of the frame first, which turns the manager's order into the
    // order on the screen.
    std::ranges::sort(placed);
    QStringList ids;
    for (const auto& [order, id] : placed)
        ids << id;
    return ids;
}

QRect Person::workArea()
{
    // With several desktops the property holds four numbers for each, and the first desktop's are
    // taken. A manager that does not set it leaves the whole screen.
    const std::optional<Four> area = fourNumbers(m_desktop.run(u"xprop"_s, {u"-root"_s, u"_NET_WORKAREA"_s}));
    if (!area)
        return screenPlace();
    const auto [left, top, width, height] = *area;
    return {left, top, width, height};
}

QString Person::xdotool(const QString& command)
{
    // Quoted parts of the command stay one argument, as the title patterns need. Trimming lets a
    // single id be passed on as it is.
    return QString::fromUtf8(m_desktop.run(u"xdotool"_s, QProcess::splitCommand(command))).trimmed();
}

QImage Person::screenshot()
{
    // PPM keeps the pixels exactly, so two pictures of an unchanged area are equal, as `tabTo` and
    // `pressAndAwaitChange` need.
    return QImage::fromData(m_desktop.run(u"import"_s, u"-silent -window root -depth 8 ppm:-"_s.split(u' ')));
}

QString Person::saveScreenshot(const QString& moment)
{
    // The process id keeps test programs that share a folder apart. Within one process, a later
    // picture of the same moment replaces the earlier one.
    QString path = QDir().absoluteFilePath(u"screen-%1-%2.png"_s.arg(QCoreApplication::applicationPid()).arg(moment));
    screenshot().save(path);
    return path;
}

void Person::require(const QString& what, const std::function<bool()>& condition)
{
    if (waitUntil(condition))
        return;
    // The picture is taken before throwing, while the windows are still on the screen.
    const QString evidence = saveScreenshot(u"failed"_s);
    const QString troubles = m_desktop.troubles();
    // An exception leaves every helper on the way out, including those that return a value, where
    // a fatal assertion could not be used. The three texts go in with one `arg`, so a "%1" inside
    // a title is not filled in again.
    throw std::runtime_error(u"waited in vain for %1; the screen is in %2%3"_s
                                 .arg(what, evidence, troubles.isEmpty() ? QString() : u"; "_s + troubles)
                                 .toStdString());
}

} // namespace test
