// Brush files, and the stamps of the brushes read from them.
#include "fuzzsupport.h"
#include "zcadobebrush.h"

#include <QColor>
#include <QDataStream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    ZcAdobeBrush brushes;
    if (brushes.load(input))
        brushes.brushImage(0, Qt::red, Qt::blue, 16, 16);
    // A stored brush value, and one small stamp of it.
    QDataStream stream(input);
    ZcAdobeBrush::ZsBrush stored;
    stream >> stored;
    ZcAdobeBrush::brushImage(stored, Qt::red, Qt::blue, 16, 16, 30);
    return 0;
}
