#pragma once

#include "mobile/Carrier.h"

#include <QImage>
#include <QString>

#include <optional>

/// A file for a phone, such as a picture or a melody. There is one form for all carriers.
struct ZivoriContentClass {
    QByteArray Body;
    QImage Pic;   ///< For whoever has decoded `Body`; no part of the payload.
    QString Size; ///< The length of `Body`, in decimal.
    QString Type; ///< The MIME type.
    Carrier career = Carrier::DoCoMo;

    /// The payload, with `Body` in it byte for byte.
    QByteArray getCode() const;

    /// Sets `Type`, and takes `Body` and `Size` from the first source that is given: non-empty `bytes`, a `block` of
    /// any size, or a readable `file`. Without one they keep their values.
    void setData(const QString& type, const QByteArray& bytes, const std::optional<QByteArray>& block = std::nullopt,
                 const QString& file = {});
};
