#pragma once

#include "controls/Panel.h"
#include "maker/document/SymbolMaking.h"

class Commands;

namespace maker {

class FitCanClass;

/// The window's result frame: the symbols of the last making, and the ways in which they are coloured and taken out.
class ResultView : public GroupBox {
    Q_OBJECT

public:
    ResultView();

    /// A failure takes the place of the symbols, as its reason in red.
    void setResult(const Result<SymbolSet>& result);

    /// Says that a making is due. The symbols stay until it comes.
    void showWaiting();

    bool hasSymbols() const { return !resultpic.isEmpty(); }

    /// All symbols in one picture; null if there are none.
    const QImage& resultPicture() const;

    /// The colours for the next making.
    const ModuleColours& colours() const { return mQrOnOffColor; }

    void ExportQRcode();

    /// The Code menu, and the copying and exporting of the symbols.
    void addCommands(Commands& commands);

signals:
    void coloursChanged();
    /// The symbols are about to be exported or copied: the moment for a making that is due.
    void symbolsNeeded();

private:
    void showText(const QString& text, const QColor& colour = {});
    void copy();
    void SetOnOfColor(int index);

    QList<QImage> resultpic;
    ModuleColours mQrOnOffColor{Qt::black, Qt::white};
    FitCanClass* QrCan;
    ExTextAreaClass* ResultDataEF;
    QLabel* ResultST;
};

} // namespace maker
