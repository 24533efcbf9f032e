#pragma once

#include "maker/document/DocumentState.h"
#include "maker/settings/ReusePresetClass.h"

// The format of documents, recent copies and presets; see docs/formats/qr-document.md.
namespace maker {

/// The versions that are read. The last is the one that is written.
enum QrDocumentVersion : qint32 { kJoinedFieldsVersion = 1, kPresetlessVersion = 2, kCurrentVersion = 33 };

/// What joins the fields of a version-1 document.
inline constexpr QStringView kFieldSeparator = u"<separator>";

/// What a document says of itself, as it is stored: the numbers may be out of range.
struct DocumentHead {
    qint32 version = 0;
    ReusePresetClass preset;
    qint32 editType = 0;
    qint32 carrier = 0;
    QString summary; ///< The document's first string.
};

struct QrDocument {
    DocumentHead head;
    DocumentState state;
};

/// The whole document, or why it cannot be read. A document holds one page only, and its preset may restore even less
/// than that: the rest of the state is that of `base`.
Result<QrDocument> parseQrDocument(QByteArrayView bytes, const DocumentState& base = {});

/// The same for a file.
Result<QrDocument> readQrDocument(const QString& path, const DocumentState& base = {});

QByteArray serializeQrDocument(DocumentState state, ReusePresetClass preset = {});

} // namespace maker
