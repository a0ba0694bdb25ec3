// The clock block as the companion reads it: header, frame rectangle, pixels.
#include "fuzzsupport.h"
#include "zsclockhookheader.h"

#include <QImage>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    // An aligned copy, as the mapped block is.
    std::vector<quint64> block((size + 7) / 8 + 1);
    memcpy(block.data(), data, size);
    QImage image;
    QRect rect;
    int alpha = 0;
    ClockHook::clockWindow(block.data(), size);
    ClockHook::readRect(block.data(), size, &image, &rect, &alpha);
    if (size >= 8) {
        WindowMessages::LParam lParam;
        memcpy(&lParam, data, sizeof(lParam) <= 8 ? sizeof(lParam) : 8);
        ClockHook::unpackPoint(lParam);
    }
    return 0;
}
