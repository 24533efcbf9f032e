/*
 * Turns a PageForm into live controls and then moves content in and out of them by name. The
 * constructor walks the form once, and addControl files each text control in a hash and remembers
 * the list and the picture canvas by pointer. Later calls to setContent and text work from these
 * alone, so the form is not needed after construction.
 */
#include "reader/pages/FieldsPage.h"

#include "controls/BevelButton.h"
#include "controls/EditFields.h"
#include "controls/Keyboard.h"
#include "controls/ListBox.h"
#include "reader/pages/PictureCanvas.h"

#include <algorithm>

namespace reader {

FieldsPage::FieldsPage(const Place& place, const PageForm& form)
    : Panel(place)
{
    for (const PageField& field : form.fields)
        addField(field, form);
    // A form without a button leaves the page without one, and buttonClicked is then not emitted.
    if (const auto& button = form.button) {
        auto* control =
            addBevelButton(button->name, button->place, controls::withMnemonic(button->caption.toString(), button->key),
                           button->icon.toString());
        connect(control, &BevelButton::clicked, this, &FieldsPage::buttonClicked);
    }
}

void FieldsPage::addField(const PageField& field, const PageForm& form)
{
    // The control is made before its caption because addCaption takes it as the target of the
    // mnemonic.
    QWidget* control = addControl(field, form);
    if (field.captionName)
        addCaption(field.captionName, field.captionPlace, field.caption.toString(), control, field.key);
}

// Returns the new control for its caption. The page keeps one pointer for a list and one for a
// picture, so a form may have at most one of each: a second would take the place of the first,
// which setContent would then no longer fill.
QWidget* FieldsPage::addControl(const PageField& field, const PageForm& form)
{
    switch (field.kind) {
    case PageField::Line: {
        auto* line = addEditField(field.name, field.place);
        m_texts.insert(QString::fromLatin1(field.name), line);
        return line;
    }
    case PageField::Lines: {
        auto* lines = addTextArea(field.name, field.place);
        m_texts.insert(QString::fromLatin1(field.name), lines);
        return lines;
    }
    case PageField::List:
        return m_list = addListBox(field.name, field.place,
                                   {form.listColumns[0].toString(), form.listColumns[1].toString()});
    case PageField::Picture:
        return m_picture = add<PictureCanvas>(field.name, field.place);
    }
    Q_UNREACHABLE();
}

void FieldsPage::setContent(const PageContent& content)
{
    // Catches a misspelt name in debug builds. In release builds such a text is ignored, since the
    // loop below runs over the page's own fields.
    Q_ASSERT(std::ranges::all_of(content.texts.keys(), [this](const QString& name) { return m_texts.contains(name); }));
    for (auto field = m_texts.cbegin(); field != m_texts.cend(); ++field) {
        // A field missing from the content gets an empty string here, which is how old text is
        // cleared.
        const QString text = content.texts.value(field.key());
        // The variant holds one of two unrelated control types, and the generic lambda calls
        // setText on whichever it is.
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
    // In release builds an unknown name gives an empty string rather than dereferencing the end
    // iterator.
    return field == m_texts.cend() ? QString() : std::visit([](auto* control) { return control->text(); }, *field);
}

} // namespace reader
