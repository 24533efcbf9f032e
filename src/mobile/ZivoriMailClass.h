#pragma once

#include "mobile/Carrier.h"

#include <QString>

/// A mail that a phone opens ready to be sent.
struct ZivoriMailClass {
    QString Address;
    QString Subject;
    QString body;
    Carrier career = Carrier::DoCoMo;

    /// The payload for `career`, in Shift_JIS with emoji converted; empty for an unknown carrier.
    QByteArray getCode() const;

    /// The same for one carrier; empty for Mix.
    QByteArray getCode(Carrier type) const;
};
