// Bitmap font files.
#include "fuzzsupport.h"
#include "zcglfont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    ZcGlFont font;
    // The input is wrapped without a copy; only the reading matters, not its result.
    font.loadFontData(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    return 0;
}
