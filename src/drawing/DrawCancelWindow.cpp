/*
 * Builds the question about unsaved changes and reports which button closed it. The answer travels
 * in mKind and not in the dialog's result.
 */
#include "drawing/DrawCancelWindow.h"

#include "controls/Look.h"
#include "platform/Literals.h"

#include <QLabel>
#include <QPushButton>

namespace drawing {

DrawCancelWindow::DrawCancelWindow(QWidget* parent)
    : Dialog({430, 140}, parent)
{
    setWindowTitle(u"保存しますか？"_s);
    Panel* form = content();
    form->setFont(controls::formFont(12));

    form->addPicture("Canvas1", {58, 52, 32, 32}, u"SystemCaution"_s);
    controls::bold(
        form->addParagraph("StaticText1", {97, 10, 330, 32}, u"閉じる前に、この書類の変更内容を保存しますか？"_s));
    form->addParagraph("StaticText2", {110, 44, 291, 32}, u"保存しないと、変更内容は失われます。"_s);
    addAnswer("PushButton1", {324, 101, 90, 24}, u"保存"_s, Answer::Save)->setDefault(true);
    addAnswer("PushButton2", {215, 101, 90, 24}, u"キャンセル"_s, Answer::Cancel);
    addAnswer("PushButton3", {20, 101, 100, 24}, u"保存しない"_s, Answer::DoNotSave);
}

DrawCancelWindow::Answer DrawCancelWindow::StartShow()
{
    // Escape and the close box leave mKind as it was. It is not reset here, so an object serves
    // for one question.
    exec();
    return mKind;
}

QPushButton* DrawCancelWindow::addAnswer(QAnyStringView name, const Place& place, const QString& caption, Answer answer)
{
    QPushButton* button = content()->addPushButton(name, place, caption);
    connect(button, &QPushButton::clicked, this, [this, answer] {
        // Set before the dialog ends, since StartShow reads it once exec returns. The cancel
        // button accepts as well.
        mKind = answer;
        accept();
    });
    return button;
}

} // namespace drawing
