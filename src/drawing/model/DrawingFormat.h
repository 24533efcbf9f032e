#pragma once

#include "drawing/model/Drawing.h"
#include "platform/FileType.h"

// The drawing file, as docs/formats/drawing.md describes it.
namespace drawing {

const FileType& drawingFileType();

bool isDrawingFile(const QString& path);

QByteArray serializeDrawing(const Drawing& drawing);

/// The whole drawing, or why it cannot be read. Never a part of one.
Result<Drawing> parseDrawing(QByteArrayView bytes);

} // namespace drawing
