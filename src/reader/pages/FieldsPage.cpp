#include "reader/pages/FieldsPage.h"

#include "controls/BevelButton.h"
#include "controls/EditFields.h"
#include "controls/ListBox.h"
#include "reader/pages/PictureCanvas.h"

#include <algorithm>

namespace reader {
namespace {

constexpr Place kButtonPlace{460, 435, 120, 30, Follow::Corner};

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
        m_texts.insert(QString::fromLatin1(field.name), addEditField(field.name, field.place));
        break;
    case PageField::Lines:
        m_texts.insert(QString::fromLatin1(field.name), addTextArea(field.name, field.place));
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
    Q_ASSERT(std::ranges::all_of(content.texts.keys(), [this](const QString& name) { return m_texts.contains(name); }));
    for (auto field = m_texts.cbegin(); field != m_texts.cend(); ++field) {
        const QString text = content.texts.value(field.key());
        std::visit([&text](auto* control) { control->setText(text); }, field.value());
    }
    if (m_list) {
        m_list->clear();
        for (const QStringList& cells : content.rows)
            m_list->addRow(cells);
    }
    if (m_picture)
        m_picture->setBackdrop(content.picture);
}

QString FieldsPage::text(const QString& name) const
{
    Q_ASSERT(m_texts.contains(name));
    const auto field = m_texts.constFind(name);
    return field == m_texts.cend() ? QString() : std::visit([](auto* control) { return control->text(); }, *field);
}

} // namespace reader
