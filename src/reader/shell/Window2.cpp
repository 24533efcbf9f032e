/*
 * Shows the program's name, version and notices in a window that blocks the application's other
 * windows. It has no frame and so no title bar to close it, which is why mousePressEvent does
 * that. Closing also deletes the object, so it must be created with new, and no pointer to it may
 * be used afterwards.
 */
#include "reader/shell/Window2.h"

#include "controls/Look.h"
#include "platform/Literals.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace reader {
namespace {

constexpr QColor kVersionColour(160, 31, 31);

} // namespace

Window2::Window2(QWidget* parent)
    : Dialog({381, 220}, parent)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);

    // The version must be set in QApplication before this window is built, as it is read only
    // here.
    const QString version = u"ver "_s + QApplication::applicationVersion();
    const QString purpose = u"Scanmoorは、QRコード画像を解読するソフトウエアです。"_s;
    const QString maker = u"https://www.example.com/\nscanmoor@example.com\n© Nivaro Utilities\nAll rights reserved."_s;
    const QString trademark = u"「QRコード」は株式会社デンソーウェーブの登録商標です。"_s;

    Panel* form = content();
    controls::setTextColor(form, Qt::black);
    form->addPicture("Canvas1", {10, 10, 128, 128}, u"Scanmooricon"_s);
    controls::bold(form->addLabel("StaticText1", {144, 10, 201, 29}, u"Scanmoor"_s), 22);
    controls::setTextColor(form->addLabel("StaticText2", {272, 32, 100, 20}, version), kVersionColour);
    controls::bold(form->addParagraph("StaticText4", {159, 60, 215, 60}, purpose), 12);
    controls::bold(form->addLabel("StaticText3", {137, 128, 220, 66}, maker, Qt::AlignHCenter), 10);
    form->addLabel("StaticText5", {12, 197, 357, 20}, trademark);
}

void Window2::mousePressEvent(QMouseEvent*)
{
    close();
}

void Window2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::white);
    // A one pixel outline reaches one pixel beyond the size given to drawRect. For a window of 381
    // by 220 the rectangle is 380 by 219, which keeps the right and bottom edges inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace reader
