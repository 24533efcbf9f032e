#include "maker/shell/AboutWindow.h"

#include "controls/Look.h"
#include "platform/Literals.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace maker {
namespace {

using namespace std::chrono_literals;

constexpr QSize kSize(420, 330);
constexpr int kSplashHeight = 275;
constexpr auto kSplashTime = 2s;
constexpr QColor kVersionColour(0x80, 0, 0);

void addIdentity(Panel* form)
{
    form->addPicture("Canvas1", {14, 14, 128, 128}, u"IconPic"_s);
    controls::bold(form->addLabel("StaticText1", {160, 19, 160, 20}, u"QRGlyphwell"_s), 15);
    form->addLabel("StaticText2", {160, 40, 240, 20}, u"(QR code maker)"_s);
    controls::setTextColor(
        controls::bold(form->addLabel("VerST", {325, 20, 90, 20}, QGuiApplication::applicationVersion())),
        kVersionColour);
    form->addParagraph("StaticText12", {160, 64, 240, 36}, u"「QRコード」は株式会社デンソーウェーブの登録商標です"_s);
}

void addCredits(Panel* form)
{
    controls::bold(form->addLabel("StaticText3", {25, 154, 100, 20}, u"Credits:"_s));
    form->addLabel("StaticText4", {38, 172, 367, 20}, u"Symbols as defined by ISO/IEC 18004"_s);
    form->addLabel("StaticText5", {38, 191, 367, 20}, u"QRGlyphwell is one of the Nivaro Utilities"_s);
    controls::bold(form->addLabel("StaticText10", {25, 215, 200, 20}, u"Special Thanks:"_s));
    form->addParagraph("StaticText11", {38, 235, 367, 40},
                       u"To the makers of Qt, libcurl, giflib and the Noto fonts,\n"
                       "and to everyone who has told us what to improve."_s);
}

void addSupport(Panel* form)
{
    controls::bold(form->addLabel("StaticText6", {25, 285, 70, 20}, u"サポート:"_s));
    form->addPicture("Canvas2", {100, 285, 37, 37}, u"Adrs"_s);
    form->addLabel("StaticText7", {142, 303, 40, 20}, u"Mail"_s);
    form->addPicture("Canvas3", {185, 285, 37, 37}, u"bkm"_s);
    form->addLabel("StaticText8", {227, 303, 50, 20}, u"HP"_s);
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : Dialog(kSize, parent)
{
    // A plain box. Qt gives back the title bar to a window that keeps the dialog's close box, so the flags are
    // replaced.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // The splash closes before the first document window opens.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The backdrop is light, whatever the desktop's colours are.
    controls::setTextColor(content(), Qt::black);
    content()->addPicture("Backdrop", content()->place(), u"AboutBack4"_s);
    addIdentity(content());
    addCredits(content());
    addSupport(content());
}

void AboutWindow::ShowStart(bool startup)
{
    if (startup) {
        // Window managers keep a splash on top of the program's windows, and give it no frame and no task bar entry.
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        setFixedHeight(kSplashHeight);
        QTimer::singleShot(kSplashTime, Qt::PreciseTimer, this, &QWidget::close);
    }
    move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
    setModal(true);
    show();
}

void AboutWindow::mousePressEvent(QMouseEvent*)
{
    close();
}

} // namespace maker
