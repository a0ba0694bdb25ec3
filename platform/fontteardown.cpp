#include "fontteardown.h"

#include <dlfcn.h>

void lightenFontTeardown()
{
    // Looked up in the process: fontconfig is there only when the platform
    // plug-in brought it.
    using CreateFunction = void* (*)();
    using SetCurrentFunction = int (*)(void*);
    const auto create = reinterpret_cast<CreateFunction>(::dlsym(RTLD_DEFAULT, "FcConfigCreate"));
    const auto setCurrent = reinterpret_cast<SetCurrentFunction>(::dlsym(RTLD_DEFAULT, "FcConfigSetCurrent"));
    if (!create || !setCurrent)
        return;
    if (void* empty = create())
        setCurrent(empty);
}
