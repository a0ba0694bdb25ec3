/*
 * The sound back-end plug-in is loaded once per module file, and the result, failure included, is
 * kept in one static state. setFile clears that state so the next instance() loads again.
 */
#include "zcsoundmodule.h"

#include "programfolder.h"
#include "zisoundbackend.h"

#include <QPluginLoader>

namespace {

struct ZsModuleState
{
    QString file;
    bool tried = false;
    ZiSoundBackend* backend = nullptr;
};

ZsModuleState& moduleState()
{
    static ZsModuleState state;
    return state;
}

}

ZiSoundBackend* ZcSoundModule::instance()
{
    ZsModuleState& state = moduleState();
    // After one try, even a failed one, nothing is loaded again until setFile.
    if (state.tried)
        return state.backend;
    state.tried = true;
    const QString file =
        state.file.isEmpty() ? ProgramFolder::filePath(QStringLiteral("Plugins/phononsound.so")) : state.file;
    // The loader going out of scope does not unload the library, so the instance stays valid.
    QPluginLoader loader(file);
    // A library of another interface is refused before any of its code runs.
    if (loader.metaData().value(QStringLiteral("IID")).toString() == QLatin1String(ZiSoundBackend_iid))
        state.backend = qobject_cast<ZiSoundBackend*>(loader.instance());
    if (!state.backend)
        qWarning("No sound back-end, sounds stay silent: %s", qPrintable(loader.errorString()));
    return state.backend;
}

void ZcSoundModule::setFile(const QString& file)
{
    ZsModuleState& state = moduleState();
    state.file = file;
    state.tried = false;
    // The earlier back-end is dropped without being deleted.
    state.backend = nullptr;
}
