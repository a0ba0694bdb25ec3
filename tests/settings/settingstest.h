#ifndef SETTINGSTEST_H
#define SETTINGSTEST_H

#include "modalanswer.h"
#include "notices.h"
#include "testsupport.h"
#include "zchourpaneskininstance.h"
#include "zchourpanewidget.h"
#include "zccalendarpopup.h"
#include "zcclockmenu.h"
#include "zcmainwindow.h"
#include "zcnotificationwidget.h"
#include "zcsettingsdocument.h"
#include "zcskinmanager.h"
#include "zctimezone.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

// The program's start up to its settings window: the clock started (with the
// skin "Default" when it was not running), then the settings read.
class TestSettings
{
public:
    TestSettings() : document((startClock(), ZcHourpaneWidget::instance()))
    {
        document.loadSettings();
        document.loadScreensaverSettings();
    }

    ZcSettingsDocument document;

private:
    static void startClock()
    {
        ZcHourpaneWidget* clock = ZcHourpaneWidget::instance();
        if (!clock->isRunning()) {
            clock->setSkin(QStringLiteral("Default"));
            clock->startClock();
        }
    }
};

// A settings window over its read settings, with the clock's menu and its
// calendar popup, as the program makes them; it stops the clock it started, so
// the next one can start it again.
class TestWindow : private TestSettings, public ZcMainWindow
{
public:
    TestWindow()
        : ZcMainWindow(&document), menu(this, ZcHourpaneWidget::instance()), popup(this, ZcHourpaneWidget::instance())
    {
    }
    ~TestWindow() override { ZcHourpaneWidget::instance()->stopClock(); }

    // The window's form and a page's form part, the pages built first.
    Ui::ZcMainWindow* form()
    {
        buildPages();
        return actions();
    }
    template <class Page>
    auto* form()
    {
        buildPages();
        return page<Page>()->form();
    }
    QMenu* clockMenu() const { return menu.menu(); }
    ZcCalendarWidget* calendar() { return popup.calendar(); }
    bool isSettingsLoading() const { return document.isLoading(); }

private:
    ZcClockMenu menu;
    ZcCalendarPopup popup;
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

// Notifications with this title: shown, or made for the next one due.
using TestSupport::Notices::popups;

// Counts the modal dialogs that open while it lives, and cancels each.
class CancelledDialogs : public QObject
{
public:
    CancelledDialogs()
    {
        connect(&m_watch, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            ++m_count;
            dialog->findChild<QPushButton*>(QStringLiteral("cancelPushButton"))->click();
        });
        m_watch.start(10);
    }
    void stop() { m_watch.stop(); }
    int count() const { return m_count; }

private:
    QTimer m_watch;
    int m_count = 0;
};

// Drops the earlier notices, shown or waiting, which would hide a new one
// from the count or keep it waiting.
inline void clearNotifications()
{
    QVERIFY(TestSupport::Notices::clear());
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
