#pragma once

#include "reader/pages/ResultPage.h"
#include "toolbar/ZtToolbar.h"

namespace reader {

/// A decode window's three commands, and one sticky button for each result page.
class DecodeToolbar : public ZtToolbar {
    Q_OBJECT

public:
    /// Once all of the window's controls are placed.
    void InitToolbar();

    void SetToolbarButtonEnabled(ResultPage page, bool enabled);
    bool GetToolbarButtonEnabled(ResultPage page) const;

    /// A caption that no item has is ignored.
    void SetToolbarButtonEnabled(QStringView caption, bool enabled);

    /// Enables the buttons of these pages and of the text page, and disables the rest.
    void offerPages(const QList<ResultPage>& pages);
    void offerSave(bool enabled);

    /// Presses that page's button, and releases the others.
    void pressPage(ResultPage page);

signals:
    void saveRequested();
    void openRequested();
    void shotRequested();
    void pageChosen(reader::ResultPage page);
};

} // namespace reader
