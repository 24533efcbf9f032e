/*
 * Feeds arbitrary bytes to platform::webAddress: input it turns down is fine, but an accepted
 * address must be http or https with a host and survive a second pass unchanged.
 */
#include "Fuzz.h"
#include "platform/Literals.h"
#include "platform/WebAddress.h"

void fuzz(QByteArrayView input)
{
    const std::optional<QUrl> url = platform::webAddress(QString::fromUtf8(input));
    if (!url)
        return;
    if ((url->scheme() != u"http"_s && url->scheme() != u"https"_s) || url->host().isEmpty() || url->isLocalFile())
        qFatal("an address other than a web page's passed");
    if (platform::webAddress(url->toString()) != url)
        qFatal("a web page's address changed when it was handed on");
}
