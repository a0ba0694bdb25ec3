// The avatar service's reply: the header lines, then the announced body's
// picture, as the avatar lookup reads them.
#include "fuzzsupport.h"
#include "zcavatarreply.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    QBuffer reply;
    reply.setData(reinterpret_cast<const char*>(data), int(size));
    reply.open(QIODevice::ReadOnly);
    qint64 bodyBytes = 0;
    if (!ZcAvatarReply::readHeader(&reply, &bodyBytes) || bodyBytes <= 0)
        return 0;
    // The lookup waits for the rest of the body; here the input is all there is.
    ZcAvatarReply::picture(reply.read(bodyBytes));
    return 0;
}
