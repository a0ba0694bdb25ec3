#ifndef ZISOUNDBACKEND_H
#define ZISOUNDBACKEND_H

#include "zisoundmedia.h"
#include "zisoundoutput.h"

#include <QtPlugin>

// The sound back-end: a plug-in the program loads when it first makes an
// output, so that no audio library is mapped before a sound plays or a
// sound's volume is set. Plain classes and callbacks: none of the back-end's
// own types cross into the program.

enum class ZeSoundCategory {
    NoCategory,
    MusicCategory
};

class ZiSoundBackend
{
public:
    virtual ~ZiSoundBackend() = default;

    // The caller owns what is made.
    virtual ZiSoundOutput* createOutput(ZeSoundCategory category) = 0;
    virtual ZiSoundMedia* createMedia(ZiSoundOutput* output) = 0;
};

#define ZiSoundBackend_iid "org.quillet.ZiSoundBackend/1.1"
Q_DECLARE_INTERFACE(ZiSoundBackend, ZiSoundBackend_iid)

#endif
