#pragma once

#include "controls/Panel.h"

class BevelButton;

namespace reader {

/// The three things that the text page can show of a symbol.
struct ResultText {
    QString words;
    QByteArray dataWords;
    QByteArray codeWords;
};

/// The decoded text, a hex dump, or why a picture could not be decoded.
class TextPage : public Panel {
    Q_OBJECT

public:
    explicit TextPage(const Place& place);

    void setResult(ResultText result);

    /// Stays until the next result, whatever the check boxes are set to.
    void setError(const QString& message);

    /// What the field shows, with the user's changes.
    QString text() const;

    bool showsError() const { return !m_error.isEmpty(); }

    /// Whether there is a result, and the field is not empty.
    bool canExport() const;

    /// What the field shows, as the bytes of a Shift_JIS text file. Unless the user has changed it, the decoded text
    /// is the symbol's data byte for byte, whatever encoding it is in, and a dump keeps its line ends.
    QByteArray exportedBytes() const;

signals:
    void exportRequested();

private:
    void HexCB_Action();
    void SetResultText();
    void showText(const QString& text);
    QString hexDump() const;

    ExTextAreaClass* EditField1;
    QCheckBox* HexCB;
    QCheckBox* CodeDataCB;
    QCheckBox* HexAddCB;
    BevelButton* TextExportBB;

    ResultText m_result;
    QString m_error;
    QString m_shown; ///< As it was set.
    bool m_showsWords = false;
};

} // namespace reader
