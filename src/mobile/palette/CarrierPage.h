#pragma once

#include "controls/Panel.h"
#include "mobile/EmojiTables.h"

class PagePanel;

/// One carrier's page of the palette: its grids, and below them what is known of the emoji under the pointer.
class CarrierPage : public Panel {
    Q_OBJECT

public:
    static constexpr int kTextSize = 10;

    /// `owner` is not Mix.
    CarrierPage(const Place& place, Carrier owner);

private:
    struct Form;
    static const Form& formOf(Carrier owner);

    void addGrids(const Form& form);
    void addArrows(const Form& form, PagePanel* subPages);
    void addInformation(const Form& form);

    void showEmoji(const EmojiRow& row, const QImage& preview);
    void clearEmoji();

    Carrier m_owner;
    QLabel* m_preview = nullptr;
    QLabel* m_number = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_key = nullptr;
    QLabel* m_code = nullptr;
};
