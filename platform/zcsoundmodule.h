#ifndef ZCSOUNDMODULE_H
#define ZCSOUNDMODULE_H

#include <QString>

class ZiSoundBackend;

// The sound back-end, "Plugins/phononsound.so" in the program's folder, loaded
// when first asked for and kept. Until then no audio library is mapped.
class ZcSoundModule
{
public:
    // Null when the module is missing or does not load (one warning); outputs
    // then keep their settings and every play ends in the error state.
    static ZiSoundBackend* instance();

    // Test seam: another module file for the next instance(); empty restores
    // the program's own. A module loaded before stays loaded.
    static void setFile(const QString& file);
};

#endif
