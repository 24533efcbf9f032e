#pragma once

#include <QByteArray>
#include <QString>

// The project's spelling of constants: u"text"_s is a QString and "bytes"_ba a QByteArray.
using namespace Qt::StringLiterals;
