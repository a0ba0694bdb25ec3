// Skin files: the catalogue's reading of "Info", the whole skin, and one
// frame of it drawn.
#include "fuzzsupport.h"
#include "zcadobebrush.h"
#include "zchourpaneskin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    static bool registered = false;
    if (!registered) {
        registered = true;
        registerBrushMetaTypes();
    }
    const QString path = FuzzSupport::writeFile(
        QStringLiteral("fuzz.skin"),
        FuzzSupport::encrypted(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size))));
    ZcHourpaneSkin skin;
    skin.load(path, true);
    if (skin.load(path, false))
        skin.setHeight(40);
    return 0;
}
