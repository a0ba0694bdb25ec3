// The registry file: the values the program reads, then a value written into
// the file and read back as it was written.
#include "fuzzsupport.h"
#include "registry.h"
#include "screensaverregistration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {
const char kProgramKey[] = "Software\\Quillet";

// The file's folder: in memory where there is such a file system, since each
// write of the file waits for its disk.
QString folder()
{
    static QTemporaryDir memory(QStringLiteral("/dev/shm/quillet-fuzz-XXXXXX"));
    return memory.isValid() ? memory.path() : QDir::homePath();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    const QString path = folder() + QStringLiteral("/registry.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    qputenv("QUILLET_REGISTRY_FILE", QFile::encodeName(path));
    const QString programKey = QLatin1String(kProgramKey);
    Registry::value(Registry::CurrentUser, programKey, QStringLiteral("language"), 1033);
    ScreensaverRegistration::currentValue();
    Registry::value(Registry::LocalMachine, programKey, QStringLiteral("bytes"));
    // Whatever else the file holds, a written value reads back as written.
    const QVariant written(QStringLiteral("a%b\nc"));
    if (Registry::setValue(Registry::CurrentUser, programKey, QStringLiteral("Fuzz"), written)
        && Registry::value(Registry::CurrentUser, programKey, QStringLiteral("fuzz")) != written)
        std::abort(); // the program's own value was lost in the file
    Registry::removeValue(Registry::CurrentUser, programKey, QStringLiteral("Fuzz"));
    QFile::remove(path);
    return 0;
}
