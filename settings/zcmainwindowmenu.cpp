// ZcMainWindow: the clock's menu, the quick reminders and the menus built at
// run time (animation effects, languages, skins).

#include "zcmainwindow.h"

#include "zccalendaroptions.h"
#include "zclazyiconengine.h"

#include "builtinnames.h"
#include "zcactiongroup.h"
#include "zcalarmswidget.h"
#include "zcalarmmanager.h"
#include "zchourpanewidget.h"
#include "zcmainwindowform.h"
#include "zcskinselectionwidget.h"
#include "zcskinmanager.h"
#include "zcsmartpopupmenu.h"
#include "zctimesource.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTranslator>

namespace {

const int kLanguageFileRole = Qt::UserRole;
const int kLocaleRole = Qt::UserRole + 1;

// The quick reminders, in menu order.
struct ZsQuickReminder {
    int minutes;
    const char* caption;
    const char* title;
    const char* message;
};

const ZsQuickReminder kQuickReminders[] = {
    {1, QT_TRANSLATE_NOOP("ZcMainWindow", "1 minute"), QT_TRANSLATE_NOOP("ZcMainWindow", "1 minute elapsed"),
     QT_TRANSLATE_NOOP("ZcMainWindow", "You have asked to remind after 1 minute. It's time.")},
    {5, QT_TRANSLATE_NOOP("ZcMainWindow", "5 minutes"), QT_TRANSLATE_NOOP("ZcMainWindow", "5 minutes elapsed"),
     QT_TRANSLATE_NOOP("ZcMainWindow", "You have asked to remind after 5 minutes. It's time.")},
    {10, QT_TRANSLATE_NOOP("ZcMainWindow", "10 minutes"), QT_TRANSLATE_NOOP("ZcMainWindow", "10 minutes elapsed"),
     QT_TRANSLATE_NOOP("ZcMainWindow", "You have asked to remind after 10 minutes. It's time.")},
    {15, QT_TRANSLATE_NOOP("ZcMainWindow", "15 minutes"), QT_TRANSLATE_NOOP("ZcMainWindow", "15 minutes elapsed"),
     QT_TRANSLATE_NOOP("ZcMainWindow", "You have asked to remind after 15 minutes. It's time.")},
    {30, QT_TRANSLATE_NOOP("ZcMainWindow", "30 minutes"), QT_TRANSLATE_NOOP("ZcMainWindow", "30 minutes elapsed"),
     QT_TRANSLATE_NOOP("ZcMainWindow", "You have asked to remind after 30 minutes. It's time.")},
    {60, QT_TRANSLATE_NOOP("ZcMainWindow", "1 hour"), QT_TRANSLATE_NOOP("ZcMainWindow", "1 hour elapsed"),
     QT_TRANSLATE_NOOP("ZcMainWindow", "You have asked to remind after 1 hour. It's time.")},
};

}

void ZcMainWindow::createTrayMenu()
{
    moreSettingsMenu = new QMenu(tr("More settings"));
    moreSettingsMenu->addAction(ui->actionAddons);
    moreSettingsMenu->addAction(ui->actionSynchronization);
    moreSettingsMenu->addAction(ui->actionScreensaver);

    addMenu = new QMenu(tr("Add"));
    addMenu->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/AddIcon_16.png")));
    addTimezoneAction = addMenu->addAction(ZcLazyIconEngine::icon(QStringLiteral(":/Images/TimezoneIcon_16.png")), tr("Add timezone..."));
    addTimezoneAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+Z")));
    addMenu->addSeparator();
    addMenu->addAction(alarmsWidget->addAlarmAction());
    addMenu->setDefaultAction(alarmsWidget->addAlarmAction());
    addMenu->addAction(alarmsWidget->addEventAction());
    addMenu->addAction(alarmsWidget->addReminderAction());
    addMenu->addAction(alarmsWidget->addBirthdayAction());
    addMenu->addSeparator();
    // The notes page adds its two entries when it is built, at the latest
    // as the menu opens.
    connect(addMenu, &QMenu::aboutToShow, this, &ZcMainWindow::buildOrganizerPages);

    remindMeMenu = new QMenu(tr("Remind me in"));
    remindMeMenu->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/ReminderIcon_16.png")));
    for (int i = 0; i < 6; ++i) {
        QAction* action = remindMeMenu->addAction(tr(kQuickReminders[i].caption));
        connect(action, &QAction::triggered, this, [this, i] { remindMe(i); });
        remindMeActions.append(action);
    }

    quickOptionsMenu = new QMenu(tr("Quick options"));
    quickOptionsMenu->addActions({ui->actionShowSeconds, ui->actionUse12HourFormat, ui->actionShowDate,
                                  ui->actionShowDayOfWeek, ui->actionShowLeadingZero, ui->actionShowSystemUpTime});
    quickOptionsMenu->addSeparator();
    quickOptionsMenu->addActions({ui->actionBlinkingTimeSeparator, ui->actionDropShadow, ui->actionShowReflection,
                                  ui->actionUnderwaterEffect});
    quickOptionsMenu->addSeparator();
    quickOptionsMenu->addActions({ui->actionPlayTicTac, ui->actionPlayCuckooEveryHour});

    trayMenu = new ZcSmartPopupMenu(nullptr);
    trayMenu->addAction(ui->actionClock);
    trayMenu->addAction(ui->actionApplication);
    trayMenu->addMenu(moreSettingsMenu);
    trayMenu->addSeparator();
    trayMenu->addAction(ui->actionTimezones);
    trayMenu->addAction(ui->actionAlarms);
    trayMenu->addAction(ui->actionNotes);
    trayMenu->addAction(ui->actionTodoManager);
    trayMenu->addSeparator();
    trayMenu->addMenu(quickOptionsMenu);
    trayMenu->addMenu(ui->menuAnimationEffect);
    trayMenu->addMenu(ui->menuSkins);
    trayMenu->addMenu(ui->menuLanguage);
    trayMenu->addSeparator();
    trayMenu->addMenu(addMenu);
    trayMenu->addMenu(remindMeMenu);
    trayMenu->addSeparator();
    trayMenu->addAction(ui->actionAbout);
    trayMenu->addSeparator();
    trayMenu->addAction(ui->actionExit);
    trayMenu->setTitle(BuiltinNames::productName());
    trayMenu->setDefaultAction(ui->actionClock);

    clockWidget->setContextMenu(trayMenu);
}

void ZcMainWindow::retranslateTrayMenu()
{
    moreSettingsMenu->setTitle(tr("More settings"));
    addMenu->setTitle(tr("Add"));
    addTimezoneAction->setText(tr("Add timezone..."));
    remindMeMenu->setTitle(tr("Remind me in"));
    for (int i = 0; i < remindMeActions.size(); ++i)
        remindMeActions.at(i)->setText(tr(kQuickReminders[i].caption));
    quickOptionsMenu->setTitle(tr("Options"));
}

void ZcMainWindow::remindMe(int entry)
{
    const ZsQuickReminder& reminder = kQuickReminders[entry];
    ZcAlarmManager::instance()->remindMe(ZcTimeSource::now(), reminder.minutes, tr(reminder.title),
                                         tr(reminder.message));
}

void ZcMainWindow::buildAnimationEffectsMenu()
{
    for (auto it = animationEffects.constBegin(); it != animationEffects.constEnd(); ++it) {
        QAction* action = ui->menuAnimationEffect->addAction(ui->trayAnimationEffectComboBox->itemText(it.key()));
        action->setCheckable(true);
        action->setData(it.key());
        action->setChecked(it.key() == ui->trayAnimationEffectComboBox->currentIndex());
        animationEffectsActionGroup->addAction(action);
    }
}

void ZcMainWindow::buildLanguageList()
{
    languageNames.insert(QString(), QStringLiteral("English"));
    languageNames.insert(QStringLiteral("quillet_de"), QStringLiteral("Deutsch"));
    languageNames.insert(QStringLiteral("quillet_es"), QStringLiteral("Español"));
    languageNames.insert(QStringLiteral("quillet_fr"), QStringLiteral("Français"));
    languageNames.insert(QStringLiteral("quillet_it"), QStringLiteral("Italiano"));
    languageNames.insert(QStringLiteral("quillet_ru"), QStringLiteral("Русский"));
    languageLocales.insert(QStringLiteral("quillet_de"), QLocale(QLocale::German, QLocale::AnyCountry));
    languageLocales.insert(QStringLiteral("quillet_es"), QLocale(QLocale::Spanish, QLocale::AnyCountry));
    languageLocales.insert(QStringLiteral("quillet_fr"), QLocale(QLocale::French, QLocale::AnyCountry));
    languageLocales.insert(QStringLiteral("quillet_it"), QLocale(QLocale::Italian, QLocale::AnyCountry));
    languageLocales.insert(QStringLiteral("quillet_ru"), QLocale(QLocale::Russian, QLocale::AnyCountry));

    // A language is listed when its file reads; it is held in memory only
    // while it is the one chosen.
    for (auto it = languageNames.constBegin(); it != languageNames.constEnd(); ++it) {
        if (!it.key().isEmpty() && !QTranslator().load(it.key(), QStringLiteral("Languages")))
            continue;
        QAction* action = ui->menuLanguage->addAction(it.value());
        action->setCheckable(true);
        action->setData(ui->languageComboBox->count());
        languageActionGroup->addAction(action);
        if (it.key().isEmpty()) {
            ui->languageComboBox->addItem(it.value());
            continue;
        }
        ui->languageComboBox->addItem(it.value(), it.key());
        const int index = ui->languageComboBox->count() - 1;
        ui->languageComboBox->setItemData(index, languageLocales.value(it.key()), kLocaleRole);
        languageIndexByName.insert(it.value(), index);
    }
}

void ZcMainWindow::buildSkinsMenu()
{
    ZcSkinManager* catalogue = ZcSkinManager::instance();
    const QString root = catalogue->rootFolder();
    const QString currentName = clockWidget->skinName();
    for (const ZsSkinInfo& info : catalogue->skins()) {
        QString folder = QFileInfo(info.path).absolutePath();
        QMenu* menu = ui->menuSkins;
        if (!root.isEmpty() && folder.startsWith(root)) {
            folder = folder.mid(root.size());
            while (folder.startsWith(QLatin1Char('/')))
                folder.remove(0, 1);
            if (!folder.isEmpty()) {
                const QString menuName = QStringLiteral("menu") + folder;
                menu = ui->menuSkins->findChild<QMenu*>(menuName, Qt::FindDirectChildrenOnly);
                if (!menu) {
                    menu = new QMenu(folder, ui->menuSkins);
                    menu->setObjectName(menuName);
                    ui->menuSkins->addMenu(menu);
                }
            }
        }
        QAction* action = menu->addAction(info.name);
        action->setCheckable(true);
        action->setData(folder);
        action->setChecked(info.name == currentName);
        skinsActionGroup->addAction(action);
        skinActions.insert(info.name, action);
    }
}

void ZcMainWindow::onAnimationEffectsActionGroupTriggered(QAction* action)
{
    if (action)
        setAnimationEffectIndex(action->data().toInt());
}

void ZcMainWindow::onLanguageActionGroupTriggered(QAction* action)
{
    if (!action)
        return;
    const int index = action->data().toInt();
    if (index != ui->languageComboBox->currentIndex())
        ui->languageComboBox->setCurrentIndex(index);
}

void ZcMainWindow::onSkinsActionGroupTriggered(QAction* action)
{
    if (!action)
        return;
    const QString name = action->text();
    const QString folder = action->data().toString();
    ui->traySkinsWidget->setDirectory(QStringLiteral("Skins") + QDir::separator() + folder, false);
    ui->traySkinsWidget->setCurrentSkin(name);
    clockWidget->setSkin(name);
    // The calendar's add-on slots are made anew with the new skin's fonts.
    calendarOptions->refreshSlots();
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::on_languageComboBox_currentIndexChanged(int index)
{
    if (index == -1)
        return;
    languageActionGroup->setCheckedByData(index, true);
    if (index == 0)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::AnyCountry));
    else
        QLocale::setDefault(ui->languageComboBox->itemData(index, kLocaleRole).toLocale());
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    } else {
        ZcAlarmManager::instance()->retranslateUi();
    }
    const QString file = ui->languageComboBox->itemData(index, kLanguageFileRole).toString();
    if (!file.isEmpty()) {
        auto* next = new QTranslator(this);
        if (next->load(file, QStringLiteral("Languages"))) {
            QCoreApplication::installTranslator(next);
            translator = next;
        } else {
            delete next;
        }
    }
    // The day and month names of the new language may need another width.
    clockWidget->updateSkinWidth();
    if (!settingsLoading)
        saveSettings();
}
