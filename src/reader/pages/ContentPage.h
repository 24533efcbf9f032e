#pragma once

#include "controls/Panel.h"
#include "mobile/ZivoriContentClass.h"

namespace reader {

class PictureCanvas;

/// A content file: its type, its size, and its picture if it is one.
class ContentPage : public Panel {
    Q_OBJECT

public:
    explicit ContentPage(const Place& place);

    void SetZivoriContent(const ZivoriContentClass& content);

signals:
    void exportRequested();

private:
    ExtEditFieldClass* ContentTypeEF;
    ExtEditFieldClass* ContentSizeEF;
    PictureCanvas* ResultCan;
};

} // namespace reader
