#include "engine/QRCodeModule.h"

namespace QRCodeModule {

std::unique_ptr<QRCodeClass> gQr;

void InitEngine()
{
    if (gQr)
        return;
    gQr = std::make_unique<QRCodeClass>();
    gQr->setQrcodeDataInclude(true);
}

int GetErrorCorrectNumber(QStringView letter)
{
    return letter.size() == 1 ? levelOfLetter(letter.front().toUpper().unicode()) : kLevelM;
}

} // namespace QRCodeModule
