/*
 * Asks for the quality or compression of one picture type and hands the choice back as
 * PictureOptions. The static ask builds the dialog, which looks up what the type supports and adds
 * at most one control for it. That control writes straight into m_options when it changes, so
 * accepting has nothing left to collect.
 */
#include "export/ExporterDialog.h"

#include "helpers/LumoLocalizeModule.h"
#include "platform/Literals.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

std::optional<PictureOptions> ExporterDialog::ask(QWidget* parent, PictureType type)
{
    ExporterDialog dialog(parent, type);
    // After Cancel or closing, nullopt drops whatever the controls had already written into
    // m_options.
    return dialog.exec() == Accepted ? std::optional(dialog.m_options) : std::nullopt;
}

ExporterDialog::ExporterDialog(QWidget* parent, PictureType type)
    : Dialog({300, 120}, parent)
{
    const PictureTypeInfo& info = platform::pictureTypeInfo(type);
    setWindowTitle(u"%1 オプション"_s.arg(info.name));

    Panel& form = *content();
    form.addLabel("FormatST", {20, 14, 260, 20}, u"%1 形式（24 ビットカラー）で保存します。"_s.arg(info.name));
    // A type with both traits would get the quality slider alone; one with neither still gets the
    // label and the two buttons.
    if (info.hasQuality)
        addQuality();
    else if (info.hasCompression)
        addCompression();
    QPushButton* cancel = form.addPushButton("CancelPB", {110, 82, 80, 24}, LumoLocalizeModule::kCap_Cancel());
    QPushButton* ok = form.addPushButton("OkPB", {200, 82, 80, 24}, u"OK"_s);
    ok->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void ExporterDialog::addQuality()
{
    Panel& form = *content();
    // Nudged to the right of its given place, to leave its caption room for the mnemonic.
    QSlider* slider = form.addSlider("QualitySlider", {66, 46, 179, 16}, 0, 100, m_options.quality, 10);
    form.addCaption("QualityCaptionST", {20, 44, 44, 20}, u"画質:"_s, slider, u'Q');
    QLabel* number = form.addLabel("QualityST", {250, 44, 30, 20}, QString::number(m_options.quality), Qt::AlignRight);
    // The slider was created from m_options.quality before this connection, so slider, number and
    // option agree from the start.
    connect(slider, &QSlider::valueChanged, this, [this, number](int quality) {
        m_options.quality = quality;
        number->setNum(quality);
    });
}

void ExporterDialog::addCompression()
{
    QCheckBox* box = content()->addCheckBox("CompressCB", {20, 44, 260, 20}, u"圧縮する（画質は変わりません）"_s,
                                            m_options.compressed);
    connect(box, &QCheckBox::toggled, this, [this](bool on) { m_options.compressed = on; });
}
