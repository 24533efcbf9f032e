#pragma once

#include "controls/Panel.h"

#include <QImage>

#include <array>
#include <optional>
#include <span>

namespace reader {

class PictureCanvas;

/// One control of a result page, after the caption to its left if it has one.
struct PageField {
    enum Kind { Line, Lines, List, Picture };

    const char* captionName; ///< Null for a control without caption.
    QStringView caption;
    Place captionPlace;
    Kind kind;
    const char* name;
    Place place;
};

/// The button in the bottom right corner of a page.
struct PageButton {
    const char* name;
    QStringView caption;
    QStringView icon; ///< A bundle picture.
};

/// A result page as a table: its controls from the top, at most one button, and the headings of its list.
struct PageForm {
    std::span<const PageField> fields;
    std::optional<PageButton> button;
    std::array<QStringView, 2> listColumns = {};
};

/// What a page shows. Each part goes to the controls of its kind, in the order of the form.
struct PageContent {
    QStringList texts;       ///< One for each field of one or more lines.
    QList<QStringList> rows; ///< The cells of the list.
    QImage picture;
};

/// A page of labelled fields that shows one kind of payload, laid out by its form.
class FieldsPage : public Panel {
    Q_OBJECT

public:
    FieldsPage(const Place& place, const PageForm& form);

    /// Replaces all that the page shows; a missing text empties its field.
    void setContent(const PageContent& content);

    /// The text field `index` of the form, as the user may have edited it.
    QString text(int index) const;

signals:
    void buttonClicked();

private:
    void addField(const PageField& field, const PageForm& form);

    QList<QWidget*> m_texts; ///< An `ExtEditFieldClass` or an `ExTextAreaClass` each.
    ListBox* m_list = nullptr;
    PictureCanvas* m_picture = nullptr;
};

} // namespace reader
