#ifndef ZCDATAFOLDER_H
#define ZCDATAFOLDER_H

#include <QString>

// The data folder: the home folder, ".", the product name. Data files are a
// stored base name (with its leading backslash), the build number and ".data";
// on this platform the pieces are joined with "/".
class ZcDataFolder
{
public:
    static const int buildNumber = 2180;

    static QString path();
    // "\global-b" -> <home>/.Quillet/global-b2180.data
    static QString filePath(const QString& storedBaseName);
    static bool create();

    static QString databaseFile();    // "\database-b"
    static QString settingsFile();    // "\global-b"
    static QString screensaverFile(); // "\screensaver-b"
    static QString gadgetsFile();     // "\gadgets-b"
};

#endif
