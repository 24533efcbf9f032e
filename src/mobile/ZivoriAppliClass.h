#pragma once

#include "mobile/Carrier.h"

#include <QStringList>

#include <utility>

/// The data that launch an i-appli. There is one form for all carriers.
struct ZivoriAppliClass {
    QString ADF; ///< The URL of the i-appli's descriptor file.
    QString Cmd;
    QStringList ParamName;
    QStringList ParamValue; ///< One for each name.
    Carrier career = Carrier::DoCoMo;

    /// The payload in Shift_JIS. Wave dashes become "~", and emoji tags stay as they are.
    QByteArray getCode() const;

    /// Replaces the parameters by those rows (name, value) that have a name.
    void setParam(const QList<std::pair<QString, QString>>& rows);
};
