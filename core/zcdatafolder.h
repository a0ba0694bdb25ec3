#ifndef ZCDATAFOLDER_H
#define ZCDATAFOLDER_H

#include <QString>
#include <QStringList>

// The data folder: the home folder, ".", the product name. Data files are a
// stored base name (with its leading backslash), the build number and ".data";
// on this platform the pieces are joined with "/". The folder and every file
// in it are the user's alone: 0700 and 0600. A data folder that is, or links
// to, another user's folder is not used at all.
class ZcDataFolder
{
public:
    static const int buildNumber = 2180;

    static QString path();
    // "\global-b" -> <home>/.Quillet/global-b2180.data
    static QString filePath(const QString& storedBaseName);
    // Creates the folder 0700; an existing one and the files in it are made
    // private (0700 for folders, 0600 for regular files), never through a
    // link: links, FIFOs, devices and sockets are left as they are.
    // False, with nothing changed, when the folder is another user's.
    static bool create();
    // Whether another user may change or swap the data folder: it (where its
    // links lead) is not the user's, or a folder on the way to it, up to a
    // folder of the system's (root's, or an owner a user namespace does not
    // map), is another user's or the system's open to others (folderchain.h);
    // every folder holding a link on the way is judged the same. *where is the
    // folder at fault, *owner its owner's name (empty when it is the system's
    // and open to others). Judged without making anything.
    static bool ofAnotherUser(QString* where = nullptr, QString* owner = nullptr);
    // The same for any absolute path, such as the settings folder's file.
    static bool ofAnotherUser(const QString& path, QString* where, QString* owner);
    // Whether the file (its link followed) is the user's, or missing: a file
    // in the data folder that is not is never opened.
    static bool isOwnFile(const QString& fileName);
    // The name of the owner of the entry itself (a link is not followed); the
    // number when the name is unknown, empty when nothing is there.
    static QString ownerName(const QString& fileName);
    // True when the path lies inside the data folder.
    static bool contains(const QString& fileName);
    // Makes one regular file the user's alone (0600); a link is not followed.
    static bool makePrivate(const QString& fileName);

    // Renames a damaged file, with the side files named by their suffixes, to
    // "<fileName>.damaged-<yyyyMMdd-HHmmss>" (a free name: "-2", "-3" ... is
    // added; nothing is overwritten). The new path, or an empty string when
    // the file could not be moved.
    static QString keepAside(const QString& fileName, const QStringList& sideSuffixes = QStringList());

    static QString databaseFile();    // "\database-b"
    static QString settingsFile();    // "\global-b"
    static QString screensaverFile(); // "\screensaver-b"
    static QString gadgetsFile();     // "\gadgets-b"
};

#endif
