#pragma once

#include "controls/Panel.h"

#include <QStackedWidget>

/// Shows one of several panels, which all have the page panel's place.
class PagePanel : public QStackedWidget {
    Q_OBJECT

public:
    explicit PagePanel(const Place& place)
        : m_place(place)
    {
        resize(place.rect().size());
    }

    const Place& place() const { return m_place; }

    /// Appends a page: a plain panel, or one of a class of its own that takes its place and then `arguments`.
    template <typename Page = ::Panel, typename... Arguments>
    Page* addPage(Arguments&&... arguments)
    {
        auto* page = new Page(m_place, std::forward<Arguments>(arguments)...);
        addWidget(page);
        return page;
    }

private:
    Place m_place;
};
