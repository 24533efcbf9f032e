#pragma once

namespace QRCodeModule {

/// Makes the emoji tables and the shared engine `gQr` ready. A later call keeps both as they are.
void InitForQrcode();

} // namespace QRCodeModule
