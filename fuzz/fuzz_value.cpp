// Single stored values, one after another, as records hold them.
#include "fuzzsupport.h"
#include "zcxmlserializer.h"

#include <QDataStream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QDataStream stream(input);
    qint64 pixels = ZcXmlSerializer::recordPicturePixels();
    QVariant value;
    while (!stream.atEnd() && ZcXmlSerializer::readValue(stream, value, &pixels)) {
    }
    return 0;
}
