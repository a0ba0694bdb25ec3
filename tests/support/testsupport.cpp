#include "testsupport.h"

#include <QDir>
#include <QtGlobal>

static void initImages() { Q_INIT_RESOURCE(images); }

namespace TestSupport {

QString binDir() { return qEnvironmentVariable("QUILLET_BIN_DIR"); }

QString sourceDir() { return qEnvironmentVariable("QUILLET_SOURCE_DIR"); }

QString fixture(const QString& relative) { return QDir(sourceDir()).filePath("tests/" + relative); }

void initResources() { initImages(); }

}
