/*
 * Keeps the skin choice and the clock's skin in step. choose and chosen both end in apply, which
 * gives the skin to the clock and emits skinChanged and changed. The restore calls set the folder
 * and the skin from stored values and emit skinChanged without changed. choose and both restore
 * calls emit folderShown after they change the choice.
 */
#include "zcclockskin.h"

#include "zchourpaneskin.h"
#include "zchourpaneskininstance.h"
#include "zchourpanewidget.h"
#include "zcskinmanager.h"

#include <QDir>

ZcClockSkin::ZcClockSkin(ZcHourpaneWidget* clock, QObject* parent) : QObject(parent), m_clock(clock)
{
    m_choice.setFolder(QStringLiteral("Skins"));
}

ZcHourpaneSkin* ZcClockSkin::clockSkin() const
{
    return m_clock->skinInstance()->clockSkin();
}

void ZcClockSkin::choose(const QString& folder, const QString& name)
{
    m_choice.setFolder(QStringLiteral("Skins") + QDir::separator() + folder);
    m_choice.choose(name);
    emit folderShown();
    apply(name);
}

void ZcClockSkin::chosen(const QString& name)
{
    apply(name);
}

void ZcClockSkin::apply(const QString& name)
{
    m_clock->setSkin(name);
    emit skinChanged(name);
    emit changed();
}

void ZcClockSkin::colorsEdited()
{
    emit changed();
}

void ZcClockSkin::restoreFolder(const QString& folder)
{
    m_choice.setFolder(ZcSkinChoice::checkedFolder(folder));
    emit folderShown();
}

// A stored name that is not found is shown and given to the clock as "Default", and it is kept in
// m_notRead unless it already was "Default". A found skin whose brush was refused is kept in
// m_withoutBrush. For example, a stored "Glass" that is missing gives notRead "Glass" and the
// clock "Default".
void ZcClockSkin::restoreSkin(const QString& stored)
{
    QString name = stored;
    const ZcHourpaneSkin* found = ZcSkinManager::instance()->skin(name, false);
    if (!found && name != QLatin1String("Default"))
        m_notRead = name;
    if (!found)
        name = QStringLiteral("Default");
    else if (found->brushRefused())
        m_withoutBrush = name;
    m_choice.choose(name);
    emit folderShown();
    m_clock->setSkin(name);
    emit skinChanged(name);
}
