#include "reader/pages/FieldsPage.h"

#include "controls/BevelButton.h"
#include "controls/EditFields.h"
#include "controls/ListBox.h"
#include "reader/pages/PictureCanvas.h"

namespace reader {
namespace {

constexpr Place kButtonPlace{460, 435, 120, 30, Follow::Corner};

void setText(QWidget* field, const QString& text)
{
    if (auto* line = qobject_cast<ExtEditFieldClass*>(field))
        line->setText(text);
    else
        static_cast<ExTextAreaClass*>(field)->setText(text);
}

} // namespace

FieldsPage::FieldsPage(const Place& place, const PageForm& form)
    : Panel(place)
{
    for (const PageField& field : form.fields)
        addField(field, form);
    if (const auto& button = form.button) {
        auto* control = addBevelButton(button->name, kButtonPlace, button->caption.toString(), button->icon.toString());
        connect(control, &BevelButton::clicked, this, &FieldsPage::buttonClicked);
    }
}

void FieldsPage::addField(const PageField& field, const PageForm& form)
{
    if (field.captionName)
        addLabel(field.captionName, field.captionPlace, field.caption.toString());
    switch (field.kind) {
    case PageField::Line:
        m_texts << addEditField(field.name, field.place);
        break;
    case PageField::Lines:
        m_texts << addTextArea(field.name, field.place);
        break;
    case PageField::List:
        m_list = addListBox(field.name, field.place, {form.listColumns[0].toString(), form.listColumns[1].toString()});
        break;
    case PageField::Picture:
        m_picture = add<PictureCanvas>(field.name, field.place);
        break;
    }
}

void FieldsPage::setContent(const PageContent& content)
{
    for (qsizetype i = 0; i < m_texts.size(); ++i)
        setText(m_texts[i], content.texts.value(i));
    if (m_list) {
        m_list->clear();
        for (const QStringList& cells : content.rows)
            m_list->addRow(cells);
    }
    if (m_picture)
        m_picture->setBackdrop(content.picture);
}

QString FieldsPage::text(int index) const
{
    QWidget* field = m_texts.value(index);
    if (auto* line = qobject_cast<const ExtEditFieldClass*>(field))
        return line->text();
    return field ? static_cast<const ExTextAreaClass*>(field)->text() : QString();
}

} // namespace reader
