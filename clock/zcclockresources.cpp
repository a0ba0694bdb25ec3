/*
 * Runs the clock's start checks one after another and returns the first problem found, with the
 * path or name to report; a result whose problem is None passed them all.
 */
#include "zcclockresources.h"

#include "zchourpaneskin.h"
#include "zcsharedmemory.h"
#include "zcskinmanager.h"
#include "zcxmlserializer.h"
#include "zsclockhookheader.h"

#include <QDir>
#include <QFileInfo>

ZcClockResources::ZsResult ZcClockResources::check(const QString& skinName)
{
    ZsResult result;
    if (!ZcXmlSerializer::hasSettingsKey()) {
        result.problem = ZeProblem::SettingsKeyMissing;
        result.path = ZcXmlSerializer::settingsKeyFile();
        return result;
    }
    const QString font = ZcHourpaneSkin::unreadableSharedFont();
    if (!font.isEmpty()) {
        result.problem = ZeProblem::FontMissing;
        result.path = QFileInfo(font).absoluteFilePath();
        return result;
    }
    ZcSkinManager* skins = ZcSkinManager::instance();
    // An empty skin name skips both skin checks but still goes on to the shared-block claim.
    if (skinName.isEmpty()) {
        // No skin file to look for.
    } else if (skins->rootFolder().isEmpty() || !QFileInfo(skins->rootFolder()).isDir()) {
        result.problem = ZeProblem::SkinsFolderMissing;
        // With no root folder set, the path reported is a "Skins" folder in the current directory.
        result.path = skins->rootFolder().isEmpty() ? QDir::current().absoluteFilePath(QStringLiteral("Skins"))
                                                    : skins->rootFolder();
        return result;
    } else if (!skins->skin(skinName, false)) {
        result.problem = ZeProblem::SkinMissing;
        result.path = skins->rootFolder();
        result.name = skinName;
        return result;
    }
    // A block name another user took gives the session a new tag, which the
    // companion reads when it creates the block.
    if (!ZcSharedMemory::claimName(ClockHook::kBlockName)) {
        // Only the block's name is reported; path stays empty.
        result.problem = ZeProblem::SharedBlockTaken;
        result.name = QString::fromWCharArray(ClockHook::kBlockName);
        return result;
    }
    return result;
}
