#pragma once

#include "mobile/Carrier.h"

#include <QString>

/// A bookmark for a phone's browser.
struct ZivoriPageClass {
    QString Title; ///< Only DoCoMo takes it.
    QString URL;
    Carrier career = Carrier::DoCoMo;

    /// The payload for `career`, in Shift_JIS with emoji converted; empty for an unknown carrier.
    QByteArray getCode() const;

    /// The same for one carrier; empty for Mix.
    QByteArray getCode(Carrier type) const;
};
