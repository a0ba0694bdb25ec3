#ifndef BUILTINNAMES_H
#define BUILTINNAMES_H

#include <QByteArray>
#include <QString>

// The characters of `scrambled` at positions 0, 2, 4, ... as Latin-1 bytes.
QByteArray unscrambleName(const QString& scrambled);

// The built-in names, kept only in scrambled form and decoded at each use.
namespace BuiltinNames {
QString productName();
QString makerName();
QString helpAddress();
QString bugReportAddress();
// "Software\<maker>\<product>": the program's key under HKEY_CURRENT_USER.
QString registryKey();
}

#endif
