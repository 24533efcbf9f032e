#pragma once

#include "controls/Panel.h"

#include <QHash>
#include <QImage>

#include <array>
#include <optional>
#include <span>
#include <variant>

namespace reader {

class PictureCanvas;

/// One control of a result page, after the caption to its left if it has one.
struct PageField {
    enum Kind { Line, Lines, List, Picture };

    const char* captionName; ///< Null for a control without caption.
    QStringView caption;
    char16_t key; ///< The caption's mnemonic, which takes the keyboard to the control.
    Place captionPlace;
    Kind kind;
    const char* name;
    Place place;
};

/// The button in the bottom right corner of a page.
struct PageButton {
    const char* name;
    QStringView caption;
    char16_t key;     ///< The mnemonic, which clicks the button.
    QStringView icon; ///< A bundle picture.
    Place place;
};

/// A result page as a table: its controls from the top, at most one button, and the headings of its list.
struct PageForm {
    std::span<const PageField> fields;
    std::optional<PageButton> button;
    std::array<QStringView, 2> listColumns = {};
};

/// What a page shows.
struct PageContent {
    QHash<QString, QString> texts; ///< By the name of a field of one or more lines.
    QList<QStringList> rows;       ///< The cells of the list.
    QImage picture;
};

/// A page of labelled fields that shows one kind of payload, laid out by its form.
class FieldsPage : public Panel {
    Q_OBJECT

public:
    FieldsPage(const Place& place, const PageForm& form);

    /// Replaces all that the page shows; a field without a text is emptied. Every text names a field of the form.
    void setContent(const PageContent& content);

    /// The text field of that name, as the user may have edited it. The form has a field of that name.
    QString text(const QString& name) const;

signals:
    void buttonClicked();

private:
    using TextField = std::variant<ExtEditFieldClass*, ExTextAreaClass*>;

    void addField(const PageField& field, const PageForm& form);
    QWidget* addControl(const PageField& field, const PageForm& form);

    QHash<QString, TextField> m_texts; ///< By their names.
    ListBox* m_list = nullptr;
    PictureCanvas* m_picture = nullptr;
};

} // namespace reader
