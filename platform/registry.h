#ifndef REGISTRY_H
#define REGISTRY_H

#include <QString>
#include <QVariant>

// Registry values: a value is addressed by hive, key path and name.
//
// Linux stand-in: one INI file, $XDG_CONFIG_HOME/Quillet/registry.ini
// (~/.config when XDG_CONFIG_HOME is unset; the environment variable
// QUILLET_REGISTRY_FILE names another file, for tests). Each key is a group
// "[<hive>\<key path>]", e.g. "[HKEY_CURRENT_USER\Software\Maker\Product]";
// '/' and '\' both separate key names and empty names are dropped. Key paths
// and value names match without regard to letter case and keep the case they
// were created with. Entries are "<name>=<type>:<data>":
//   sz:<text>       text, stored exactly (backslashes included); only '%',
//                   line breaks and NUL are written as %25, %0A, %0D, %00
//   int:<decimal>   an integer (signed 64-bit)
//   hex:<hex>       bytes
// In names '%', '=', '[', ']' and line breaks are percent-encoded likewise.
// Integers read back as int (qlonglong when they do not fit), text as
// QString, bytes as QByteArray; any other value is stored as its text.
// Nothing is made or written when the file's folder, or one on the way to
// it, is another user's (folderchain.h): every write then fails.
// Writers take a lock file beside the INI file and replace it atomically; a
// write changes the line of its own value (or adds one, with its key's group)
// and keeps every other byte, lines it does not read included.
// The file is read only when it is a regular file of at most kMaxFileBytes
// (the program's values take a few KiB): a FIFO, a device, a folder, a
// larger file or one that cannot be opened reads as empty, is never opened
// for writing nor replaced, and every write fails until it is gone. A write
// that would make the file larger than kMaxFileBytes fails and keeps it.
namespace Registry {

enum ZeHive { CurrentUser, LocalMachine };

const qint64 kMaxFileBytes = 4 * 1024 * 1024;

enum ZeFileState {
    FileRead,       // there and read
    FileMissing,    // nothing there yet: the first write makes it
    FileUnreadable  // there, but not read (see above)
};

// The INI file in use.
QString filePath();
// What the INI file is now.
ZeFileState fileState();

// The value, or defaultValue when the key or value does not exist.
QVariant value(ZeHive hive, const QString& keyPath, const QString& name,
               const QVariant& defaultValue = QVariant());
// Creates the key as needed and writes the value; false when it cannot be written.
bool setValue(ZeHive hive, const QString& keyPath, const QString& name, const QVariant& value);
bool contains(ZeHive hive, const QString& keyPath, const QString& name);
// Deletes one value; true when it is gone (also when it never existed).
bool removeValue(ZeHive hive, const QString& keyPath, const QString& name);

// Splits a full path such as "HKEY_CURRENT_USER\Software\Maker\Product"
// (also "HKCU\..." and "HKEY_LOCAL_MACHINE\..." / "HKLM\...") into hive and
// key path; false for another hive.
bool parseKey(const QString& fullPath, ZeHive* hive, QString* keyPath);

}

#endif
