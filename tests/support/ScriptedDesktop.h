#pragma once

#include "controls/Dialogs.h"

namespace test {

/// Answers the dialogs from a script, and notes what the user would have seen and heard. A dialog for which no answer
/// is left is cancelled.
class ScriptedDesktop : public Desktop {
public:
    QStringList paths; ///< Answers to the open, save and folder dialogs.
    QList<QColor> colors;
    QStringList buttons; ///< Answers to questions, by caption.

    QStringList proposals; ///< What the save dialogs offered.
    QStringList messages;
    QStringList questions;
    QList<QUrl> urls;
    int beeps = 0;

private:
    std::optional<QString> chooseFileToOpen(QWidget*, const QString&) override;
    std::optional<QString> chooseFileToSave(QWidget*, const QString&, const QString& proposal) override;
    std::optional<QString> chooseFolder(QWidget*) override;
    std::optional<QColor> chooseColor(QWidget*, const QColor&, const QString&) override;
    void showMessage(QWidget*, const QString& text) override;
    int ask(QWidget*, const QString& text, const QStringList& offered) override;
    void beep() override;
    bool openUrl(const QUrl& url) override;
};

} // namespace test
