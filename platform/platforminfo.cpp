#include "platforminfo.h"

namespace PlatformInfo {

bool isWow64Process()
{
    return true;
}

bool isVistaOrLater()
{
    return true;
}

}
