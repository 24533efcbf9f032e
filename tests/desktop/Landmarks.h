#pragma once

#include "platform/Literals.h"

#include <QRect>

// What a person sees of the two programs: titles, and places in windows of the size that they open with.
namespace landmarks {

inline const QString kMaker = u"QRGlyphwell"_s;
inline const QString kReader = u"Scanmoor"_s;

inline const QString kMakerWindow = u"QRGlyphwell!.?"_s;
inline const QString kReaderWindow = u"Scanmoor.?"_s;
inline const QString kNewDrawingWindow = u"名称未設定.?"_s;
inline const QString kExportWindow = u"Save QRCode Image"_s;

/// The maker's window on a document without unsaved changes.
inline QString savedDocument(const QString& name)
{
    return u"QRGlyphwell! \\[%1\\]"_s.arg(name);
}

constexpr QPoint kFileMenu(20, 12);
constexpr int kNewDrawingItem = 1;
/// The maker's menu of the symbol, whose first item chooses the colour of its dark modules.
constexpr QPoint kCodeMenu(191, 12);
constexpr int kForeColourItem = 0;

constexpr QPoint kFreeText(200, 400);
constexpr QRect kMakerSymbol(410, 211, 210, 185);

constexpr QPoint kReaderEditMenu(76, 12);
constexpr QPoint kShotButton(144, 46);
/// The reader's buttons of its text page and of its mail page.
constexpr QRect kTextPageButton(236, 24, 46, 54);
constexpr QRect kMailPageButton(382, 24, 46, 54);
/// A reader's window as narrow as it may be, where its last page button, of the carrier's data, goes behind the
/// chevron. Some window managers let a window be narrower than it asks.
constexpr int kNarrowReader = 540;
/// The chevron ends so far from the right edge of its toolbar.
constexpr int kChevronBesideTheEdge = 22;
/// On a reader's mail page, and in the reader's compose window.
constexpr QPoint kReaderMailButton(520, 470);
/// Around the button in the bottom right corner of a reader's result page, and the keyboard's mark on it.
constexpr QRect kReaderPageButton(470, 450, 114, 40);
constexpr QPoint kComposeSender(150, 76);
constexpr QPoint kComposeServer(150, 331);
constexpr QPoint kComposeSend(246, 423);
constexpr QPoint kResultText(420, 350);
/// A reader's notice over the foot of its picture, of two lines.
constexpr QPoint kReadingNotice(110, 295);
/// On a reader's page, in its text: on the text page the result, on the page of the carrier's data the chosen item.
constexpr QPoint kPageText(420, 200);

constexpr QPoint kRectangleButton(45, 55);
constexpr QPoint kPictureTypePopup(487, 464);
constexpr QRect kCanvas(14, 83, 302, 322);

} // namespace landmarks
