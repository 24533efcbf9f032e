#pragma once

#include "mobile/VodafoneClass.h"
#include "mobile/ZivoriContentClass.h"

class QWidget;

// Each export asks where to write, offering `baseName` with the right extension, and reports a failure in a message.
namespace reader {

/// A Shift_JIS text file of those bytes.
void exportText(QWidget* parent, const QByteArray& text, const QString& baseName);

void exportContent(QWidget* parent, const ZivoriContentClass& content, const QString& baseName);

/// Numbered files, byte for byte. Several items go into a folder, whose name they take; the first failure stops them.
void exportItems(QWidget* parent, const QList<VodafoneItem>& items, const QString& baseName);

} // namespace reader
