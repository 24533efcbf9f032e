#pragma once

#include "controls/Window.h"
#include "maker/settings/ReusePresetClass.h"

#include <optional>

namespace maker {

/// Asks for a preset's name and for the parts that it restores.
class PresetWindow : public Dialog {
    Q_OBJECT

public:
    /// Runs the dialog for preset `number`, 1 to 9. Nothing if the user cancels.
    static std::optional<ReusePresetClass> DoPreset(QWidget* parent, int number);

private:
    PresetWindow(QWidget* parent, const QString& name);

    QCheckBox* addPart(QAnyStringView name, const Place& place, const QString& caption, bool& flag);
    void updateOkButton();

    ReusePresetClass rpc;
    BevelButton* OkBB = nullptr;
};

} // namespace maker
