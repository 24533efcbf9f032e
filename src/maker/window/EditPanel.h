#pragma once

#include "controls/Panel.h"

namespace maker {

/// The page of one edit type. Each kind has a `content` and a `setContent` for its own value.
class EditPanel : public Panel {
    Q_OBJECT

public:
    using Panel::Panel;

    /// Whether the page takes a pasted picture of that MIME type.
    virtual bool takesPicture(const QString& /*mimeType*/) const { return false; }

    /// Only for a type that the page takes, and data that are not empty.
    virtual void PictureDataPasteToContent(const QString& /*mimeType*/, const QByteArray& /*data*/) {}

signals:
    /// The content has changed, by the user's hand or by `setContent`.
    void edited();

protected:
    /// The label `LabelST`(`index`) in the left column, which names `field` and takes the keyboard there with `key`.
    void addCaption(int index, int top, const QString& text, QWidget* field, char16_t key);

    using Panel::addCaption;

    /// A field that reports its changes.
    ExtEditFieldClass* addLine(QAnyStringView name, const Place& place);
    ExTextAreaClass* addLines(QAnyStringView name, const Place& place);

    /// A place in the right column, which widens with the window.
    static Place fieldPlace(int top, int height, Following alsoFollows = {});
};

} // namespace maker
