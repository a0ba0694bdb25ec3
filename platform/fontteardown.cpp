#include "fontteardown.h"

#include <dlfcn.h>

void lightenFontTeardown()
{
    // Only where the platform plug-in brought fontconfig (into its own scope):
    // never loaded for this.
    void* library = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    using CreateFunction = void* (*)();
    using SetCurrentFunction = int (*)(void*);
    const auto create = reinterpret_cast<CreateFunction>(::dlsym(library, "FcConfigCreate"));
    const auto setCurrent = reinterpret_cast<SetCurrentFunction>(::dlsym(library, "FcConfigSetCurrent"));
    if (create && setCurrent) {
        if (void* empty = create())
            setCurrent(empty);
    }
    ::dlclose(library);
}
