/*
 * Shows one of three things in a single text area: an error, a hex dump or the decoded text.
 * Results, errors and check box changes all end in SetResultText, which picks the view from
 * m_error and the boxes, records what it put in the field, and updates the export button. That
 * record lets exportedBytes tell an untouched view from an edited one and choose between the
 * original bytes and a conversion.
 */
#include "reader/pages/TextPage.h"

#include "controls/BevelButton.h"
#include "controls/EditFields.h"
#include "controls/Keyboard.h"
#include "controls/Look.h"
#include "platform/Encoding.h"
#include "platform/Literals.h"
#include "platform/Text.h"
#include "platform/UtilityPlugin.h"

#include <QCheckBox>

using controls::withMnemonic;

namespace reader {
namespace {

constexpr QColor kErrorColour(200, 0, 0);

// Switches both ways: without an error the bold and italic are taken off again and an invalid
// QColor is passed in place of the red.
void setErrorStyle(QWidget* field, bool error)
{
    QFont font = field->font();
    font.setBold(error);
    font.setItalic(error);
    field->setFont(font);
    controls::setTextColor(field, error ? kErrorColour : QColor());
}

} // namespace

TextPage::TextPage(const Place& place)
    : Panel(place)
{
    EditField1 = addTextArea("EditField1", {245, 80, 350, 300, Follow::Size});
    Panel* options = addGroup("GroupBox2", {245, 395, 350, 32, Follow::Width | Follow::Bottom});
    // The two options have no room for a mnemonic in the narrowest window.
    HexCB = options->addCheckBox("HexCB", {255, 401, 84, 20}, withMnemonic(u"16進表示"_s, u'H'));
    CodeDataCB = options->addCheckBox("CodeDataCB", {341, 401, 90, 20}, u"コードデータ"_s);
    HexAddCB = options->addCheckBox("HexAddCB", {494, 401, 94, 20, Follow::Right}, u"16進アドレス"_s);
    TextExportBB = addBevelButton("TextExportBB", {464, 436, 120, 30, Follow::Corner},
                                  withMnemonic(u"Text Export"_s, u'T'), u"SystemTextDocument"_s);
    // The two options refine the dump only, so they stay disabled until HexCB is checked; the
    // export button waits for text.
    for (QWidget* control : std::initializer_list<QWidget*>{CodeDataCB, HexAddCB, TextExportBB})
        control->setEnabled(false);

    connect(EditField1, &ExTextAreaClass::textChanged, this, [this] { TextExportBB->setEnabled(canExport()); });
    connect(HexCB, &QCheckBox::toggled, this, &TextPage::HexCB_Action);
    connect(CodeDataCB, &QCheckBox::toggled, this, &TextPage::SetResultText);
    connect(HexAddCB, &QCheckBox::toggled, this, &TextPage::SetResultText);
    connect(TextExportBB, &BevelButton::clicked, this, &TextPage::exportRequested);
}

void TextPage::setResult(ResultText result)
{
    m_result = std::move(result);
    // The error must go before the refresh, as SetResultText would otherwise keep showing it
    // instead of the new result.
    m_error.clear();
    SetResultText();
}

void TextPage::setError(const QString& message)
{
    // The previous result stays in m_result; the error merely takes precedence over it.
    m_error = message;
    SetResultText();
}

QString TextPage::text() const
{
    return EditField1->text();
}

bool TextPage::canExport() const
{
    return !showsError() && !EditField1->document()->isEmpty();
}

QByteArray TextPage::exportedBytes() const
{
    const QString edited = text();
    // The text area may hand back other line ends than it was given, so both sides are compared
    // with "\n". If "A\r\nB" was set and "A\nB" is read, the text counts as unchanged and its
    // original line ends survive.
    if (edited != platform::withLineEnds(m_shown, u"\n"_s))
        return platform::toShiftJisWithTildes(edited);
    // Decoded text goes out as the raw data words, avoiding a round trip through a character set
    // that could alter bytes. A dump has to be converted from the string.
    return m_showsWords ? m_result.dataWords : platform::toShiftJisWithTildes(m_shown);
}

void TextPage::HexCB_Action()
{
    CodeDataCB->setEnabled(HexCB->isChecked());
    HexAddCB->setEnabled(HexCB->isChecked());
    SetResultText();
}

void TextPage::SetResultText()
{
    // An error outranks the dump, even while HexCB is checked.
    const bool failed = !m_error.isEmpty();
    const bool dumped = HexCB->isChecked() && !failed;
    controls::setTextFont(EditField1, dumped ? u"Courier" : u"System");
    setErrorStyle(EditField1, failed);
    // Tells exportedBytes whether the field stands for the data words themselves.
    m_showsWords = !failed && !dumped;
    if (failed)
        showText(m_error);
    else if (dumped)
        showText(hexDump());
    else
        showText(m_result.words.isEmpty() ? QString::fromLatin1(m_result.dataWords) : m_result.words);
    // canExport depends on the error as well as on the text, so the button is set here too and not
    // just on textChanged.
    TextExportBB->setEnabled(canExport());
}

void TextPage::showText(const QString& text)
{
    // Recorded before the field changes, as the reference for later edits.
    m_shown = text;
    EditField1->setText(text);
}

QString TextPage::hexDump() const
{
    const QByteArray& bytes = CodeDataCB->isChecked() ? m_result.codeWords : m_result.dataWords;
    // The last check box changes only the format of the addresses: with "%05X" an address of 26
    // reads 0001A.
    return platform::niv_HexDump(bytes, 2, 4, {}, {}, " ", "-", HexAddCB->isChecked() ? "%05X" : "%#05d", ".");
}

} // namespace reader
