#pragma once

#include <QString>

#include <optional>

namespace drawing {

/// What the drawing editor remembers between runs; docs/formats/drawing-settings.md describes its file.
struct DrawPrefClass {
    QString mPrevToAddress;
    QString mPrevSubject = QStringLiteral("QRコード添付");
    QString mPrevBody = QStringLiteral("QRコードを添付しました！");
    int mPrevWidth = 240;
    int mPrevHeight = 294;
    double mPrevZoom = 100; ///< In percent.
    int mPrevType = 0;
    int mPrevMode = 0;
    int mPrevQuality = 2;

    /// A file that is missing or damaged changes nothing.
    void Read(const QString& file);

    /// A file that cannot be written stays as it was; the first such failure of a run is told.
    void Write(const QString& file) const;

    bool operator==(const DrawPrefClass&) const = default;
};

/// The settings of a file of any version, or none if it ends too soon.
std::optional<DrawPrefClass> parseDrawPref(QByteArrayView bytes);
QByteArray serializeDrawPref(const DrawPrefClass& settings);

} // namespace drawing
