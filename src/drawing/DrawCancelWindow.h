#pragma once

#include "controls/Window.h"

namespace drawing {

/// Asks whether a drawing is to be saved before it goes.
class DrawCancelWindow : public Dialog {
    Q_OBJECT

public:
    enum class Answer { Save, Cancel, DoNotSave };

    explicit DrawCancelWindow(QWidget* parent = nullptr);

    /// Waits for the answer. Escape and the close box cancel.
    Answer StartShow();

private:
    QPushButton* addAnswer(QAnyStringView name, const Place& place, const QString& caption, Answer answer);

    Answer mKind = Answer::Cancel;
};

} // namespace drawing
