#pragma once

#include <QStringList>

/// The rows of the document window's popups. Files store a choice as its row, and a summary quotes the row's text.
namespace maker::choices {

QStringList carriers();

/// Each starts with the letter of its error correction level.
QStringList levels();
/// "Automatic", then masks 0 to 7.
QStringList masks();
/// "Automatic", then versions 1 to 40.
QStringList undividedVersions();
/// Versions 1 to 40.
QStringList versions();
/// "Automatic", then 2 to 16 symbols.
QStringList symbolCounts();

QStringList contentTypes();
QStringList scales();
QStringList colourModes();
QStringList qualities();

/// What a row of `scales` or `qualities` stands for.
constexpr int percentOf(int row)
{
    return (row + 1) * 10;
}

/// Row 0 allows, row 1 forbids.
QStringList savePermissions();
QStringList transferPermissions();

} // namespace maker::choices
