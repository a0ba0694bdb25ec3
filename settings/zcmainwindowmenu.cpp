// ZcMainWindow: the clock's menu, the quick reminders and the menus built at
// run time (animation effects, languages, skins).

#include "zcmainwindow.h"

#include "zccalendaroptions.h"
#include "zclazyiconengine.h"

#include "builtinnames.h"
#include "zcactiongroup.h"
#include "zcalarmswidget.h"
#include "zcalarmmanager.h"
#include "zchourpaneskininstance.h"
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
#include <QSignalBlocker>
#include <QTranslator>

namespace {

// The quick reminders, in menu order.
struct ZsQuickReminder {
    // Delay in minutes from the moment the entry is chosen.
    int minutes;
    // The three texts are kept untranslated, marked with QT_TRANSLATE_NOOP so the translation
    // tools find them, and passed through tr when shown or used, so a language switch reaches the
    // next use.
    const char* caption;
    const char* title;
    const char* message;
};

// Six rows; the loop bound in createTrayMenu and the index remindMe receives both depend on this
// count and order.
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

// Builds the clock's context menu once from the form's actions plus menus made here without a
// parent. The same QAction objects also sit in the window's menu bar, so checked states and texts
// stay in step in both places.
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
    // The bool of triggered is dropped; the slot runs with its default argument.
    connect(addTimezoneAction, &QAction::triggered, this, [this] { on_actionTimezoneAdd_triggered(); });
    // The alarms page opens its dialog; it is built when first asked.
    const struct {
        ZcAlarmsWidget::ZeAlarmTab tab;
        void (ZcAlarmsWidget::*slot)(bool);
    } alarmKinds[] = {
        {ZcAlarmsWidget::AlarmsTab, &ZcAlarmsWidget::on_actionAlarmAdd_triggered},
        {ZcAlarmsWidget::EventsTab, &ZcAlarmsWidget::on_actionEventAdd_triggered},
        {ZcAlarmsWidget::RemindersTab, &ZcAlarmsWidget::on_actionReminderAdd_triggered},
        {ZcAlarmsWidget::BirthdaysTab, &ZcAlarmsWidget::on_actionBirthdayAdd_triggered},
    };
    // Each alarm kind gets an Add entry that first makes sure the pages exist, because
    // alarmsWidget belongs to the alarms page, then calls that page's add slot. The member pointer
    // is copied, so the lambda does not refer to the local array after this function returns.
    for (const auto& kind : alarmKinds) {
        QAction* action = ZcAlarmsWidget::makeAddAction(kind.tab, this);
        const auto slot = kind.slot;
        connect(action, &QAction::triggered, this, [this, slot] {
            buildPages();
            (alarmsWidget->*slot)(false);
        });
        addMenu->addAction(action);
        alarmAddActions.append(action);
    }
    // The first kind, alarms, is the Add menu's default entry.
    addMenu->setDefaultAction(alarmAddActions.first());
    addMenu->addSeparator();
    // The notes page adds its two entries when it is built, at the latest
    // as the menu opens.
    connect(addMenu, &QMenu::aboutToShow, this, &ZcMainWindow::buildOrganizerPages);

    remindMeMenu = new QMenu(tr("Remind me in"));
    remindMeMenu->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/ReminderIcon_16.png")));
    // The captured index i selects the same row of kQuickReminders in remindMe and in
    // retranslateTrayMenu.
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

    // The Animation effect, Skins and Language entries are the same QMenu objects as in the
    // window's menu bar, so both show the same checked entry.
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
    // The title and default action are set last; Clock settings is the default action.
    trayMenu->setTitle(BuiltinNames::productName());
    trayMenu->setDefaultAction(ui->actionClock);

    clockWidget->setContextMenu(trayMenu);
}

// Refreshes the texts made with tr in createTrayMenu after a language change; reminder captions
// are matched by position, the alarm Add entries by tab value.
void ZcMainWindow::retranslateTrayMenu()
{
    moreSettingsMenu->setTitle(tr("More settings"));
    addMenu->setTitle(tr("Add"));
    addTimezoneAction->setText(tr("Add timezone..."));
    remindMeMenu->setTitle(tr("Remind me in"));
    for (int i = 0; i < remindMeActions.size(); ++i)
        remindMeActions.at(i)->setText(tr(kQuickReminders[i].caption));
    quickOptionsMenu->setTitle(tr("Options"));
    for (int tab = ZcAlarmsWidget::AlarmsTab; tab < alarmAddActions.size(); ++tab)
        ZcAlarmsWidget::retranslateAddAction(alarmAddActions.at(tab), ZcAlarmsWidget::ZeAlarmTab(tab));
}

// entry is a row index 0 to 5 as captured in createTrayMenu; the reminder starts from the current
// time of ZcTimeSource and its texts are translated at this moment.
void ZcMainWindow::remindMe(int entry)
{
    const ZsQuickReminder& reminder = kQuickReminders[entry];
    ZcAlarmManager::instance()->remindMe(ZcTimeSource::now(), reminder.minutes, tr(reminder.title),
                                         tr(reminder.message));
}

// One checkable entry per key of animationEffects, labelled with the name at that key (empty when
// the name list is shorter). The data is the key, which setAnimationEffectIndex takes back as the
// list index. The entry checked is the key whose value is the instance's current effect, or key 0
// when no key maps to it.
void ZcMainWindow::buildAnimationEffectsMenu()
{
    const QStringList names = Ui::ZcMainWindow::animationEffectNames();
    const int current = animationEffects.key(skinInstance->animationEffect(), 0);
    for (auto it = animationEffects.constBegin(); it != animationEffects.constEnd(); ++it) {
        QAction* action = ui->menuAnimationEffect->addAction(names.value(it.key()));
        action->setCheckable(true);
        action->setData(it.key());
        action->setChecked(it.key() == current);
        animationEffectsActionGroup->addAction(action);
    }
}

void ZcMainWindow::buildLanguageList()
{
    // English first, then the others by file name.
    const struct {
        const char* file;
        const char* name;
        QLocale::Language language;
    } known[] = {
        {"", "English", QLocale::English},
        {"quillet_de", "Deutsch", QLocale::German},
        {"quillet_es", "Español", QLocale::Spanish},
        {"quillet_fr", "Français", QLocale::French},
        {"quillet_it", "Italiano", QLocale::Italian},
        {"quillet_ru", "Русский", QLocale::Russian},
    };
    // A language is listed when its file reads; it is held in memory only
    // while it is the one chosen.
    for (const auto& entry : known) {
        const QString file = QString::fromLatin1(entry.file);
        // Each file is probed by loading it into a temporary translator that is discarded at once;
        // a file that does not load drops the language. The entry with no file skips the probe, so
        // it is always listed, and always first.
        if (!file.isEmpty() && !QTranslator().load(file, QStringLiteral("Languages")))
            continue;
        const ZsLanguage language{QString::fromUtf8(entry.name), file, QLocale(entry.language, QLocale::AnyCountry)};
        QAction* action = ui->menuLanguage->addAction(language.name);
        action->setCheckable(true);
        // The data is the language's position, taken before append, so it equals the index
        // setLanguageIndex expects.
        action->setData(languages.size());
        languageActionGroup->addAction(action);
        languages.append(language);
    }
    // The language at start, as the list's first entry chosen.
    applyLanguage(0);
}

// Checks the menu entry for languageIndex and mirrors the list into the page's combo box when the
// page exists. Signals are blocked so setCurrentIndex does not reenter setLanguageIndex; the box
// is refilled only when its count differs, and gets -1 when there is no language.
void ZcMainWindow::showLanguages()
{
    languageActionGroup->setCheckedByData(languageIndex, true);
    QComboBox* box = ui->languageComboBox;
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    if (box->count() != languages.size()) {
        box->clear();
        for (const ZsLanguage& language : qAsConst(languages))
            box->addItem(language.name);
    }
    box->setCurrentIndex(languages.isEmpty() ? -1 : languageIndex);
}

// Unknown names give 0, the first listed language.
int ZcMainWindow::languageIndexOf(const QString& name) const
{
    for (int i = 0; i < languages.size(); ++i) {
        if (languages.at(i).name == name)
            return i;
    }
    return 0;
}

// Each skin goes either straight into Skins or into a submenu named after its folder below the
// catalogue's root. Example: root /a/Skins and a skin in /a/Skins/Digital give folder Digital and
// a submenu named menuDigital, created once and reused for later skins there. A skin outside the
// root keeps its full folder as data and stays at the top level.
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
            // Drops the separators left after cutting the root, so /Digital becomes Digital.
            while (folder.startsWith(QLatin1Char('/')))
                folder.remove(0, 1);
            if (!folder.isEmpty()) {
                const QString menuName = QStringLiteral("menu") + folder;
                // Only direct children are searched, so the lookup matches the submenus made here.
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
        // An entry is checked when its name is the clock's current skin; skinActions is keyed by
        // name, so a later skin of the same name replaces the earlier one in the map.
        action->setChecked(info.name == currentName);
        skinsActionGroup->addAction(action);
        skinActions.insert(info.name, action);
    }
}

// The data of an effect entry is its list index.
void ZcMainWindow::onAnimationEffectsActionGroupTriggered(QAction* action)
{
    if (action)
        setAnimationEffectIndex(action->data().toInt());
}

void ZcMainWindow::onLanguageActionGroupTriggered(QAction* action)
{
    if (!action)
        return;
    setLanguageIndex(action->data().toInt());
}

void ZcMainWindow::onSkinsActionGroupTriggered(QAction* action)
{
    if (!action)
        return;
    // The entry's text is the skin name and its data the folder relative to the root, made into a
    // path under Skins before the skin is chosen and set on the clock.
    const QString name = action->text();
    const QString folder = action->data().toString();
    showSkinFolder(QStringLiteral("Skins") + QDir::separator() + folder);
    chooseSkin(name);
    clockWidget->setSkin(name);
    // The calendar's add-on slots are made anew with the new skin's fonts.
    calendarOptions->refreshSlots();
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::on_languageComboBox_currentIndexChanged(int index)
{
    // -1 arrives while the list is emptied and is ignored.
    if (index != -1)
        setLanguageIndex(index);
}

void ZcMainWindow::setLanguageIndex(int index)
{
    // An index out of range or equal to the current one does nothing, so choosing the current
    // language again neither reloads nor saves.
    if (index < 0 || index >= languages.size() || index == languageIndex)
        return;
    languageIndex = index;
    applyLanguage(index);
    if (!settingsLoading)
        saveSettings();
}

// Makes the language at index current: shows it as chosen, sets the default locale, swaps the
// installed translator for the one read from its file, and resizes the clock. Installing or
// removing a translator makes Qt post a language change event.
void ZcMainWindow::applyLanguage(int index)
{
    // With no language listed nothing changes.
    if (languages.isEmpty())
        return;
    languageIndex = index;
    showLanguages();
    QLocale::setDefault(languages.at(index).locale);
    // The old translator is removed and deleted before the next one is read; when none was
    // installed, the alarm manager is asked to retranslate here instead.
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    } else {
        ZcAlarmManager::instance()->retranslateUi();
    }
    const QString file = languages.at(index).file;
    // A language with no file, or a file that fails to load, leaves no translator, so texts fall
    // back to the source language.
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
}
