// The gadgets file, read at start.
#include "fuzzsupport.h"
#include "zcdatafolder.h"
#include "zcgadgetmanager.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    ZcDataFolder::create();
    QFile file(ZcDataFolder::gadgetsFile());
    if (file.open(QIODevice::WriteOnly))
        file.write(FuzzSupport::encrypted(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size))));
    file.close();
    ZcGadgetManager gadgets;
    gadgets.loadGadgets();
    // A damaged file is kept aside: remove what was kept.
    if (!gadgets.keptAsidePath().isEmpty())
        QFile::remove(gadgets.keptAsidePath());
    return 0;
}
