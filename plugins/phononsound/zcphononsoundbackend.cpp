/*
 * Outputs and media are made here on Phonon, and each media is joined to the Phonon output inside
 * a given output.
 */
#include "zcphononsoundbackend.h"

#include "zcphononsoundmedia.h"
#include "zcphononsoundoutput.h"

ZiSoundOutput* ZcPhononSoundBackend::createOutput(ZeSoundCategory category)
{
    return new ZcPhononSoundOutput(category);
}

ZiSoundMedia* ZcPhononSoundBackend::createMedia(ZiSoundOutput* output)
{
    // An output not made here gives a media joined to no output.
    auto* phononOutput = dynamic_cast<ZcPhononSoundOutput*>(output);
    return new ZcPhononSoundMedia(phononOutput ? phononOutput->audioOutput() : nullptr);
}
