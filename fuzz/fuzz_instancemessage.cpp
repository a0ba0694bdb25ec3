// Messages to the running instance as its guard reads them from a caller,
// one after another.
#include "fuzzsupport.h"
#include "zcinstancemessage.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    QBuffer received;
    received.setData(reinterpret_cast<const char*>(data), int(size));
    received.open(QIODevice::ReadOnly);
    QString message;
    while (ZcInstanceMessage::read(&received, &message) == ZcInstanceMessage::Complete) {
    }
    return 0;
}
