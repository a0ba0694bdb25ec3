// The update check's reply: the newest build the version page names.
#include "fuzzsupport.h"
#include "zcupdatechecker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    ZcUpdateChecker::newestBuild(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    return 0;
}
