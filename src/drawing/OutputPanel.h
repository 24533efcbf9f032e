#pragma once

#include "controls/Panel.h"

namespace drawing {

class DrawingDocument;
struct DrawPrefClass;
struct OutputSettings;

/// The size of the drawing, the zoom and format of its pictures, and the buttons that save, mail and export it.
/// Each setting lives in its control, in the document and in the preferences, and the panel keeps the three alike.
class OutputPanel : public GroupBox {
    Q_OBJECT

public:
    /// Starts the document with the settings that were used last.
    OutputPanel(DrawingDocument& document, DrawPrefClass& preferences);

    /// Lets the size sliders reach `room`, or the drawing's size where that is more.
    void setRoom(QSize room);

signals:
    void saveWanted();
    void sendWanted();
    void exportWanted();

private:
    void addSizeControls();
    void addFormatControls();
    void addButtons();
    void connectSliders();
    void connectPopup(QComboBox* popup, int OutputSettings::*setting, int DrawPrefClass::*preference);
    void showPreferences();
    void showDocument();
    void fitSliders();
    void DrawSizeStr();

    DrawingDocument& m_document;
    DrawPrefClass& m_preferences;
    QSize m_room{300, 320};

    QSlider* Slider1 = nullptr;
    QSlider* Slider2 = nullptr;
    QSlider* Slider3 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText12 = nullptr;
    QComboBox* FileTypePM = nullptr;
    QComboBox* IrokazuPM = nullptr;
    QComboBox* QualityPM = nullptr;
};

} // namespace drawing
