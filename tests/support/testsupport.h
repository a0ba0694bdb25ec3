#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QString>

namespace TestSupport {
// The program's folder of the build (QuilletApp, Fonts/, Skins/, x64/ ...).
QString binDir();
// The source tree's root.
QString sourceDir();
// A path under the source tree's tests/ folder.
QString fixture(const QString& relative);
// Registers the compiled-in images (":/Images/...").
void initResources();
}

#endif
