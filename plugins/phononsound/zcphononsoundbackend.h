#ifndef ZCPHONONSOUNDBACKEND_H
#define ZCPHONONSOUNDBACKEND_H

#include "zisoundbackend.h"

#include <QObject>

// The sound back-end plug-in: Phonon (the GStreamer back-end on this platform).
class ZcPhononSoundBackend : public QObject, public ZiSoundBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZiSoundBackend_iid)
    Q_INTERFACES(ZiSoundBackend)

public:
    ZiSoundOutput* createOutput(ZeSoundCategory category) override;
    ZiSoundMedia* createMedia(ZiSoundOutput* output) override;
};

#endif
