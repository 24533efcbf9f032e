#pragma once

#include "toolbar/ToolbarMode.h"

#include <QWidget>

#include <memory>

class ToolbarInteraction;
class Window;
class ZtToolBarItem;
class ZtToolbarMover;

/// The margins of a toolbar's layout, in pixels.
struct ZtToolbarOptions {
    /// Left empty at both ends of the row of items.
    int OffsetFromSides = 13;
    /// Added to both sides of every button.
    int ItemsLeftMargin = 0;
    int ItemsRightMargin = 0;
};

/// The bar of buttons across the top of a main window. Items that do not fit are offered behind a chevron.
///
/// Each enabled button in view is a stop of the window's tab order, and so is the chevron after them; the stop is
/// marked by a frame in the palette's highlight colour. Space or Enter clicks a button; Space, Enter or Down opens the
/// chevron's menu.
///
/// Add it to the content of a Window, at a place high enough for every mode, then call Event_Open; toolbar::setUp
/// does that and all the rest.
class ZtToolbar : public QWidget {
    Q_OBJECT

public:
    explicit ZtToolbar(QWidget* parent = nullptr);
    ~ZtToolbar() override;

    // The look. A change shows at the next Update.

    ZtToolbarOptions Options;
    /// The background: its halves at the two ends with its middle column stretched between them, or tiled.
    QImage Skin;
    bool TileSkin = false;
    /// Takes the place of the skin if HasBackColor.
    QColor BackColor = Qt::white;
    bool HasBackColor = false;
    bool HasBorder = true;
    QString TextFont = QStringLiteral("System");
    int TextSize = 11;
    /// An invalid colour stands for the palette's text colour, whatever that is at the time.
    QColor TextColor = Qt::black;
    bool TextBold = false;
    /// Freezes the bar until the next Update.
    bool SkipUpdate = false;

    // The behaviour.

    /// The user may change the mode and open the customise sheet.
    bool Customizable = true;
    /// A drag with Ctrl held moves an item.
    bool DragReorder = true;
    bool CanBeHidden = true;
    /// The window's other controls follow when the bar slides or changes its height.
    bool MoveControls = true;
    /// They all do, and the window is resized; otherwise only those locked to the top, within the window as it is.
    bool SmoothResize = true;
    /// Event_Open adds the button that hides and shows the bar to the window's menu bar.
    bool UseWindowToolbarButton = true;

    /// Takes the bar into use where it now stands, and gives it the height of its mode. The window must have its menus.
    void Event_Open();

    // The items. The bar owns every item that it was ever given, and ignores null items and indexes out of range.

    const QList<ZtToolBarItem*>& Items() const { return m_items; }
    int Count() const { return m_items.size(); }
    ZtToolBarItem* Item(int index) const { return m_items.value(index); }
    /// The first item with that caption, ignoring case; null if there is none.
    ZtToolBarItem* Item(QStringView caption) const { return Item(IndexOf(caption)); }
    int IndexOf(const ZtToolBarItem* item) const { return m_items.indexOf(item); }
    int IndexOf(QStringView caption) const;

    void AddItem(ZtToolBarItem* item) { InsertItem(Count(), item); }
    void InsertItem(int index, ZtToolBarItem* item);
    void RemoveItem(int index);
    void RemoveItem(const ZtToolBarItem* item) { RemoveItem(IndexOf(item)); }
    void DeleteAllItems();
    /// Takes the item at `from` out and puts it in so that its index is `to`, or the nearest there is.
    void SwapItemPositions(int from, int to);
    void MoveItems(int delta);

    /// The palette of the customise sheet: a separator and the two spaces, then the items that were hidden.
    const QList<ZtToolBarItem*>& HiddenItems() const { return m_hiddenItems; }
    /// Moves an item from the bar to the palette. Separators and spaces are only taken off.
    void HideItem(int index);
    void HideItem(const ZtToolBarItem* item) { HideItem(IndexOf(item)); }
    /// Appends the palette's entry to the bar. Separators and spaces stay in the palette too.
    void ShowItem(int index);
    /// Moves an item of any kind from the palette to the end of the bar.
    void ShowItem(ZtToolBarItem* item);

    /// Pops up `rows`, separated by semicolons, below `item`, which is told the choice.
    void OpenMenuFor(ZtToolBarItem* item, const QString& rows);

    // The layout, worked out afresh for every question.

    ToolbarMode Mode() const { return m_mode; }
    void setMode(ToolbarMode mode);
    /// The width that the items may use.
    int BarWidth() const { return width() - 2 * Options.OffsetFromSides; }
    /// The index of the last item that fits; -1 if none does.
    int LastVisibleItem() const;
    /// Where an item starts, measured from the start of the row.
    int ItemX(int index) const;
    /// The index of the visible item at `x`, or -1. The left margin belongs to the first item.
    int ItemAtX(int x) const;
    /// Whether there are items that do not fit, so that the chevron offers them.
    bool hasChevron() const { return LastVisibleItem() < Count() - 1; }
    /// Where the chevron is drawn when there are items that do not fit.
    QRect chevronRect() const;
    /// The pressed sticky button among the items that do not fit, if there is one: the chevron stands in for it.
    const ZtToolBarItem* stuckBehindChevron() const;

    // Drawing.

    QFont captionFont() const;
    QColor captionColor() const;
    void SetAquaSkin();
    void MakeTransparent();
    void Update();
    void DrawTo(QPainter& painter) const;

    // Sliding out of view and back.

    bool IsVisible() const { return !m_savedMode; }
    void setIsVisible(bool visible);
    /// The mode in which the bar was hidden; NotDrawn while it is shown.
    ToolbarMode LastMode() const { return m_savedMode.value_or(ToolbarMode::NotDrawn); }
    void Hide() { setIsVisible(false); }
    void Show() { setIsVisible(true); }
    void Toggle() { setIsVisible(!IsVisible()); }

signals:
    /// An enabled item was clicked and left the click to the owner, or was chosen in the chevron menu.
    void Action(int index, ZtToolBarItem* item);
    void Open();
    void Reordered();
    /// The user has changed the mode.
    void ModeChanged(ToolbarMode mode);
    /// The customise sheet has changed the items.
    void Modified();
    /// The bar's height has changed, or a slide has ended; `delta` is negative if the bar now takes less room.
    void Resized(int delta);
    void MouseEnterItem(int index, ZtToolBarItem* item);
    /// `x` is measured from the item's left edge.
    void MouseMoveItem(int index, ZtToolBarItem* item, int x, int y);
    void MouseExitItem(int index, ZtToolBarItem* item);
    void MouseExit();
    void GotFocus();
    void LostFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    /// Tab goes from button to button, and on to the next control after the last.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddToolbarButton(const Window& window);
    void drawBackground(QPainter& painter) const;
    void drawItems(QPainter& painter) const;
    void drawChevron(QPainter& painter) const;
    void drawKeyboardMark(QPainter& painter) const;
    /// Where the keyboard's mark goes around the stop that the keyboard is on; empty if the bar has no stop.
    QRect keyboardMarkRect() const;

    QList<ZtToolBarItem*> m_items;
    QList<ZtToolBarItem*> m_hiddenItems;
    ToolbarMode m_mode = ToolbarMode::IconsAndText;
    std::optional<ToolbarMode> m_savedMode;
    QImage m_chevron;
    std::unique_ptr<ToolbarInteraction> m_interaction;
    /// Null until the bar is open.
    std::unique_ptr<ZtToolbarMover> m_mover;
};
