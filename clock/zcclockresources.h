#ifndef ZCCLOCKRESOURCES_H
#define ZCCLOCKRESOURCES_H

#include <QString>

// The files and names the taskbar clock cannot start without, checked before
// it starts so that a missing one is named instead of showing nothing.
class ZcClockResources
{
public:
    enum class ZeProblem {
        None,
        SettingsKeyMissing,  // path: the settings file looked in
        FontMissing,         // path: the font file
        SkinsFolderMissing,  // path: the folder looked for
        SkinMissing,         // path: the skins folder; name: the skin
        SharedBlockTaken,    // name: the shared block
        SharedBlockNoRoom    // path: the shared-memory folder; name: the shared block
    };

    struct ZsResult
    {
        ZeProblem problem = ZeProblem::None;
        QString path;
        QString name;
        bool ok() const { return problem == ZeProblem::None; }
    };

    // Checks, in this order: the settings key, the clock fonts, the skins
    // folder and the skin skinName (unless it is empty), the shared clock block. Fonts and the skin
    // catalogue are loaded on the way; relative paths are made absolute. The
    // block's want of room is learnt from the companion that creates it.
    static ZsResult check(const QString& skinName);
};

#endif
