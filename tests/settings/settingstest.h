#ifndef SETTINGSTEST_H
#define SETTINGSTEST_H

#include "modalanswer.h"
#include "testsupport.h"
#include "zchourpaneskininstance.h"
#include "zchourpanewidget.h"
#include "zcmainwindow.h"
#include "zcskinmanager.h"
#include "zctimezone.h"

#include <QDir>
#include <QMenu>

// A settings window that stops the clock it started, so the next one can
// start it again.
class TestWindow : public ZcMainWindow
{
public:
    ~TestWindow() override { ZcHourpaneWidget::instance()->stopClock(); }
};

namespace SettingsTest {

// The program's set-up for a settings window: its folder, companion and skins.
inline void useProgramFolder()
{
    ZcTimeZone::initializeTimeZones();
    ZcHourpaneWidget::setHookProgram(TestSupport::binDir() + "/x64/Tickrunner");
    QDir::setCurrent(TestSupport::binDir());
    ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));
}

// A menu's entries as shown, "-" for a separator.
inline QStringList entryTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

inline QList<QPair<QString, int>> clockLines()
{
    QList<QPair<QString, int>> lines;
    for (const ZsTimezoneEntry& entry : ZcHourpaneWidget::instance()->skinInstance()->timezones())
        lines << entry.toPair();
    return lines;
}

}

#endif
