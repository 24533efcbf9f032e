/*
 * Gives the edit pages a common two-column layout, with captions from x 22 to 84 and fields from x
 * 85, and text fields whose every change is reported as `edited`.
 */
#include "maker/window/EditPanel.h"

#include "controls/EditFields.h"

namespace maker {

void EditPanel::addCaption(int index, int top, const QString& text, QWidget* field, char16_t key)
{
    Panel::addCaption(controls::memberName("LabelST", index), {22, top, 62, 22}, text, field, key);
}

ExtEditFieldClass* EditPanel::addLine(QAnyStringView name, const Place& place)
{
    ExtEditFieldClass* field = addEditField(name, place);
    connect(field, &QLineEdit::textChanged, this, &EditPanel::edited);
    return field;
}

ExTextAreaClass* EditPanel::addLines(QAnyStringView name, const Place& place)
{
    ExTextAreaClass* field = addTextArea(name, place);
    connect(field, &QPlainTextEdit::textChanged, this, &EditPanel::edited);
    return field;
}

Place EditPanel::fieldPlace(int top, int height, Following alsoFollows)
{
    // `alsoFollows` is added to the width and cannot replace it.
    return {85, top, 290, height, Follow::Width | alsoFollows};
}

} // namespace maker
