/*
 * Builds the shared engine only while the pointer is empty, and looks up one-letter level names in
 * upper case.
 */
#include "engine/QRCodeModule.h"

namespace QRCodeModule {

void InitEngine(std::unique_ptr<QRCodeClass>& shared)
{
    if (shared)
        return;
    shared = std::make_unique<QRCodeClass>();
    shared->setQrcodeDataInclude(true);
}

int GetErrorCorrectNumber(QStringView letter)
{
    return letter.size() == 1 ? levelOfLetter(letter.front().toUpper().unicode()) : kLevelM;
}

} // namespace QRCodeModule
