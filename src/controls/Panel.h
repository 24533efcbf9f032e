#pragma once

#include "controls/AnchorLayout.h"

#include <QWidget>

class BevelButton;
class ExTextAreaClass;
class ExtEditFieldClass;
class GroupBox;
class ListBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

/// A part of a window that holds controls at anchored places. A form is a run of `add…` calls, one for each control.
///
/// The name becomes the control's `objectName`. A control added later lies above, and is reached by Tab after, one
/// added earlier. Controls come with their starting values set, so handlers connected afterwards do not see those.
class Panel : public QWidget {
    Q_OBJECT

public:
    /// `place` is the panel's own; its controls' places are in the same coordinates.
    explicit Panel(const Place& place, QWidget* parent = nullptr);

    const Place& place() const { return m_place; }

    /// Any widget, made from `arguments`.
    template <typename Control, typename... Arguments>
    Control* add(QAnyStringView name, const Place& place, Arguments&&... arguments)
    {
        auto* control = new Control(std::forward<Arguments>(arguments)...);
        control->setObjectName(name.toString());
        setPlace(control, place);
        return control;
    }

    /// A panel that knows its own place, made from `arguments`.
    template <typename Inner, typename... Arguments>
    Inner* addPanel(QAnyStringView name, Arguments&&... arguments)
    {
        auto* panel = new Inner(std::forward<Arguments>(arguments)...);
        panel->setObjectName(name.toString());
        setPlace(panel, panel->place());
        return panel;
    }

    GroupBox* addGroup(QAnyStringView name, const Place& place, const QString& caption = {});
    void addSeparator(QAnyStringView name, const Place& place);

    /// One line of plain text, centred vertically.
    QLabel* addLabel(QAnyStringView name, const Place& place, const QString& text = {},
                     Qt::Alignment alignment = Qt::AlignLeft);
    /// A label that names `field`: Alt and its mnemonic `key` take the keyboard there (see `controls::withMnemonic`).
    QLabel* addCaption(QAnyStringView name, const Place& place, const QString& text, QWidget* field, char16_t key,
                       Qt::Alignment alignment = Qt::AlignLeft);
    /// Plain text that wraps, from the top.
    QLabel* addParagraph(QAnyStringView name, const Place& place, const QString& text = {});
    /// Plain text that wraps at any letter, for a long list without blanks.
    QLabel* addRunOnText(QAnyStringView name, const Place& place);
    /// A bundle picture, scaled down to its place if it is larger.
    QLabel* addPicture(QAnyStringView name, const Place& place, const QString& picture);

    QPushButton* addPushButton(QAnyStringView name, const Place& place, const QString& caption);
    /// `icon` names a bundle picture.
    BevelButton* addBevelButton(QAnyStringView name, const Place& place, const QString& caption,
                                const QString& icon = {});
    QCheckBox* addCheckBox(QAnyStringView name, const Place& place, const QString& caption, bool checked = false);
    /// The radio buttons of one panel exclude each other.
    QRadioButton* addRadioButton(QAnyStringView name, const Place& place, const QString& caption, bool checked = false);

    QComboBox* addPopup(QAnyStringView name, const Place& place, const QStringList& rows = {}, int row = 0);
    QSlider* addSlider(QAnyStringView name, const Place& place, int minimum, int maximum, int value, int pageStep = 20);
    ExtEditFieldClass* addEditField(QAnyStringView name, const Place& place, const QString& text = {});
    ExTextAreaClass* addTextArea(QAnyStringView name, const Place& place, const QString& text = {});
    /// One column for each heading; if they are all empty there is no heading row.
    ListBox* addListBox(QAnyStringView name, const Place& place, const QStringList& headings);

    /// Takes a widget in, or moves one. A widget that places itself is simply made a child of the panel instead.
    void setPlace(QWidget* control, const Place& place);
    /// The place that a control of this panel was last given.
    const Place& placeOf(const QWidget* control) const { return m_layout->placeOf(control); }

private:
    Place m_place;
    AnchorLayout* m_layout;
};

/// A panel with a frame, and perhaps a caption above it.
class GroupBox : public Panel {
    Q_OBJECT

public:
    explicit GroupBox(const Place& place, const QString& caption = {});

    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

namespace controls {

/// The name of a control array's member: "CareerBB" and 0 give "CareerBB0".
QString memberName(QAnyStringView array, int index);

/// Shows a row that came from a file or a setting; one that the popup does not have is ignored.
void selectRow(QComboBox* popup, int row);

} // namespace controls
