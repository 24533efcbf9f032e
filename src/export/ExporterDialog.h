#pragma once

#include "controls/Window.h"
#include "platform/PictureCodec.h"

#include <optional>

/// The last step before pictures are written: offers the choices that their type has.
class ExporterDialog : public Dialog {
    Q_OBJECT

public:
    /// Shows the dialog modally; nothing if the user cancels.
    static std::optional<PictureOptions> ask(QWidget* parent, PictureType type);

private:
    ExporterDialog(QWidget* parent, PictureType type);
    void addQuality();
    void addCompression();

    PictureOptions m_options;
};
