// The to-do clipboard record.
#include "fuzzsupport.h"
#include "zctodo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    QString text;
    int priority = 0;
    // Both outputs are discarded. fromRawData wraps the input without copying, so only the
    // clipboard parsing runs.
    ZcTodo::readClipboardData(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)), &text,
                              &priority);
    return 0;
}
