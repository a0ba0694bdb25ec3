// ZcMainWindow: the main settings document "QuilletSettings". Saved whole on
// every change once loading is over, read once while the window is built.
// Every value read is checked: a value of another type, or one outside its
// control's range, counts as absent and takes the row's default.

#include "zcmainwindow.h"

#include "builtinnames.h"
#include "registry.h"
#include "zcactiongroup.h"
#include "zcalarmswidget.h"
#include "zcaddonmanager.h"
#include "zcdatafolder.h"
#include "zcgroupbox.h"
#include "zchourpaneskin.h"
#include "zchourpaneskininstance.h"
#include "zchourpanewidget.h"
#include "zcaddonstreeview.h"
#include "zcmainwindowform.h"
#include "zcskinselectionwidget.h"
#include "zcskinmanager.h"
#include "zcxmlserializer.h"
#include "zihourpaneaddon.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QRect>
#include <QSpinBox>

#include <phonon/AudioOutput>
#include <phonon/VolumeSlider>

namespace {

const char* const kRootName = "QuilletSettings";
const int kDataRole = Qt::UserRole;
// Bounds of what the document may hold.
const int kMaxTimezones = 256;
const int kMaxNtpServers = 64;
const int kMaxGeometrySide = 16384;
const int kNtpPort = 123;
// Zone ids of the time-zone table.
const int kTimeZoneCount = 84;

// The clock skin's twelve colours, in the document's order.
struct ZsSkinColor {
    const char* key;
    const QColor& (ZcHourpaneSkin::*get)() const;
    void (ZcHourpaneSkin::*set)(const QColor&);
};

const ZsSkinColor kSkinColors[] = {
    {"BackgroundSolidColor", &ZcHourpaneSkin::solidColor, &ZcHourpaneSkin::setSolidColor},
    {"BackgroundGradientStartColor", &ZcHourpaneSkin::gradientColor1, &ZcHourpaneSkin::setGradientColor1},
    {"BackgroundGradientEndColor", &ZcHourpaneSkin::gradientColor2, &ZcHourpaneSkin::setGradientColor2},
    {"FrameColor", &ZcHourpaneSkin::frameColor, &ZcHourpaneSkin::setFrameColor},
    {"TimePrimaryColor", &ZcHourpaneSkin::fontColor, &ZcHourpaneSkin::setFontColor},
    {"TimeSecondaryColor", &ZcHourpaneSkin::smallFontColor, &ZcHourpaneSkin::setSmallFontColor},
    {"TimezoneNameColor", &ZcHourpaneSkin::timezoneNameColor, &ZcHourpaneSkin::setTimezoneNameColor},
    {"TimezoneTimeColor", &ZcHourpaneSkin::timezoneTimeColor, &ZcHourpaneSkin::setTimezoneTimeColor},
    {"TimezoneSplitterColor", &ZcHourpaneSkin::timezoneSplitterColor, &ZcHourpaneSkin::setTimezoneSplitterColor},
    {"AddonPrimaryColor", &ZcHourpaneSkin::addonPrimaryColor, &ZcHourpaneSkin::setAddonPrimaryColor},
    {"AddonSecondaryColor", &ZcHourpaneSkin::addonSecondaryColor, &ZcHourpaneSkin::setAddonSecondaryColor},
    {"AddonSpecialColor", &ZcHourpaneSkin::addonAdditionalColor, &ZcHourpaneSkin::setAddonAdditionalColor},
};

// The seven default time servers: the system maker's, then a public pool's
// global and regional entries (Asia, Europe, North America, Oceania, South America).
const char* const kDefaultNtpServers[] = {
    "debian.pool.ntp.org",    "pool.ntp.org",         "asia.pool.ntp.org",         "europe.pool.ntp.org",
    "north-america.pool.ntp.org", "oceania.pool.ntp.org", "south-america.pool.ntp.org",
};

// First run: the installer's language number to the language's display name.
struct ZsInstallerLanguage {
    int id;
    const char* name;
};

const ZsInstallerLanguage kInstallerLanguages[] = {
    {1031, "Deutsch"}, {1033, "English"}, {1034, "Español"},
    {1036, "Français"}, {1040, "Italiano"}, {1049, "Русский"},
};

// Typed, checked reads from the current group.
class ZcSettingsReader
{
public:
    explicit ZcSettingsReader(const ZcXmlSerializer& document) : document(document) {}

    QVariant raw(const char* key, QMetaType::Type type) const
    {
        const QVariant value = document.value(QString::fromLatin1(key));
        return int(value.userType()) == int(type) ? value : QVariant();
    }
    QVariant raw(const QString& key, QMetaType::Type type) const { return raw(key.toLatin1().constData(), type); }

    bool boolean(const char* key, bool absent = false) const
    {
        const QVariant value = raw(key, QMetaType::Bool);
        return value.isValid() ? value.toBool() : absent;
    }
    int integer(const char* key, int absent, int minimum, int maximum) const
    {
        const QVariant value = raw(key, QMetaType::Int);
        const int number = value.toInt();
        return value.isValid() && number >= minimum && number <= maximum ? number : absent;
    }
    double real(const char* key, double absent, double minimum, double maximum) const
    {
        const QVariant value = raw(key, QMetaType::Double);
        const double number = value.toDouble();
        return value.isValid() && number >= minimum && number <= maximum ? number : absent;
    }
    QString text(const char* key, const QString& absent = QString()) const
    {
        const QVariant value = raw(key, QMetaType::QString);
        return value.isValid() ? value.toString() : absent;
    }

private:
    const ZcXmlSerializer& document;
};

// The folder of the skin list, only when it lies within the skins root.
QString checkedSkinFolder(const QString& folder)
{
    const QString root = QDir(QStringLiteral("Skins")).absolutePath();
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    if (path == root || path.startsWith(root + QLatin1Char('/')))
        return folder;
    return QStringLiteral("Skins");
}

ZiHourpaneAddon* addonOf(const QComboBox* box)
{
    if (box->currentIndex() == -1)
        return nullptr;
    return static_cast<ZiHourpaneAddon*>(box->currentData(kDataRole).value<void*>());
}

}

void ZcMainWindow::saveSettings()
{
    if (settingsLoading)
        return;
    ZcDataFolder::create();
    ZcXmlSerializer document(QString::fromLatin1(kRootName));

    document.setValue(QStringLiteral("Geometry"), geometry());

    document.beginGroup(QStringLiteral("Clock"));
    document.setValue(QStringLiteral("ShowSeconds"), ui->trayShowSecondsCheckBox->isChecked());
    document.setValue(QStringLiteral("Use12HourFormat"), ui->trayUse12CheckBox->isChecked());
    document.setValue(QStringLiteral("ShowDate"), ui->trayShowDateCheckBox->isChecked());
    document.setValue(QStringLiteral("DateFormat"), ui->trayDateFormatComboBox->currentIndex());
    document.setValue(QStringLiteral("ShowDayOfWeek"), ui->trayShowDayOfWeekCheckBox->isChecked());
    document.setValue(QStringLiteral("ShowLeadingZero"), ui->trayShowLeadingZeroCheckBox->isChecked());
    document.setValue(QStringLiteral("ShowUpTime"), ui->trayShowUpTimeCheckBox->isChecked());
    document.setValue(QStringLiteral("BlinkingTimeSeparator"), ui->trayBlinkSeparatorCheckBox->isChecked());
    document.setValue(QStringLiteral("DropShadow"), ui->trayDropShadowCheckBox->isChecked());
    document.setValue(QStringLiteral("ShowReflection"), ui->trayShowReflectionCheckBox->isChecked());
    document.setValue(QStringLiteral("UnderwaterEffect"), ui->trayUnderwaterEffectCheckBox->isChecked());
    document.setValue(QStringLiteral("AnimationEffect"), ui->trayAnimationEffectComboBox->currentIndex());
    if (ZcHourpaneSkin* skin = skinInstance->clockSkin()) {
        for (const ZsSkinColor& color : kSkinColors)
            document.setValue(QString::fromLatin1(color.key), (skin->*color.get)());
    }
    document.setValue(QStringLiteral("PlayTicTac"), ui->playTicTacCheckBox->isChecked());
    document.setValue(QStringLiteral("TicTac"), ui->ticTacComboBox->currentText());
    Phonon::AudioOutput* ticTacOutput = ui->ticTacVolumeSlider->audioOutput();
    document.setValue(QStringLiteral("TicTacVolume"), ticTacOutput ? ticTacOutput->volume() : 1.0);
    document.setValue(QStringLiteral("PlayCuckoo"), ui->playCuckooCheckBox->isChecked());
    document.setValue(QStringLiteral("Cuckoo"), ui->cuckooComboBox->currentText());
    Phonon::AudioOutput* cuckooVolumeOutput = ui->cuckooVolumeSlider->audioOutput();
    document.setValue(QStringLiteral("CuckooVolume"), cuckooVolumeOutput ? cuckooVolumeOutput->volume() : 1.0);
    document.setValue(QStringLiteral("SkinPath"), ui->traySkinsWidget->currentSkinDirectory());
    document.setValue(QStringLiteral("Skin"), ui->traySkinsWidget->currentSkin());

    document.beginGroup(QStringLiteral("Timezones"));
    document.setValue(QStringLiteral("TimezonesSettingsCollapsed"), ui->timezonesSettingsGroupBox->isCollapsed());
    document.setValue(QStringLiteral("ShowSplitter"), ui->trayShowSplitterCheckBox->isChecked());
    const QList<ZsTimezoneEntry>& timezones = skinInstance->timezones();
    document.setValue(QStringLiteral("TimezonesCount"), timezones.size());
    for (int i = 0; i < timezones.size(); ++i) {
        document.setValue(QStringLiteral("TimezoneName%1").arg(i), timezones.at(i).label);
        document.setValue(QStringLiteral("TimezoneValue%1").arg(i), timezones.at(i).zone.id());
    }

    document.beginGroup(QStringLiteral("Alarms"));
    const ZsAlarmsOptions alarms = alarmsOptions();
    document.setValue(QStringLiteral("AlarmSettingsCollapsed"), alarms.settingsCollapsed);
    document.setValue(QStringLiteral("DisableAlarms"), alarms.alarmsDisabled);
    document.setValue(QStringLiteral("ShowSkippedAlarms"), alarms.showSkippedAlarms);
    document.setValue(QStringLiteral("EventRemind"), alarms.eventRemind);
    document.setValue(QStringLiteral("EventRemindMinutes"), alarms.eventRemindMinutes);
    document.setValue(QStringLiteral("BirthdayRemindTwoWeeks"), alarms.birthdayRemindTwoWeeks);
    document.setValue(QStringLiteral("BirthdayRemindTwoDays"), alarms.birthdayRemindTwoDays);

    document.beginGroup(QStringLiteral("Addons"));
    document.setValue(QStringLiteral("AddonsOrder"), ZcAddonManager::instance()->orderString());

    document.beginGroup(QStringLiteral("Application"));
    document.setValue(QStringLiteral("LaunchOnStartup"), ui->launchOnStartupCheckBox->isChecked());
    document.setValue(QStringLiteral("CheckUpdatesDaily"), ui->checkUpdatesDailyCheckBox->isChecked());
    document.setValue(QStringLiteral("Language"), ui->languageComboBox->currentText());
    document.setValue(QStringLiteral("CalendarWidth"), ui->calendarWidthSpinBox->value());
    document.setValue(QStringLiteral("CalendarInvertColors"), ui->calendarInvertFontColorCheckBox->isChecked());
    const QPair<const char*, QComboBox*> addonBoxes[] = {{"TopAddon", ui->topAddonComboBox},
                                                         {"MiddleAddon", ui->middleAddonComboBox},
                                                         {"BottomAddon", ui->bottomAddonComboBox}};
    for (const auto& box : addonBoxes) {
        if (ZiHourpaneAddon* addon = addonOf(box.second))
            document.setValue(QString::fromLatin1(box.first), addon->name());
    }

    document.beginGroup(QStringLiteral("Sync"));
    document.setValue(QStringLiteral("AutoSynchronize"), ui->autoSynchronizeCheckBox->isChecked());
    document.setValue(QStringLiteral("AutoSynchronizeTime"), ui->autoSynchronizeSpinBox->value());
    QStringList servers;
    for (int i = 0; i < ui->ntpServersComboBox->count(); ++i) {
        bool isNumber = false;
        const int port = ui->ntpServersComboBox->itemData(i, kDataRole).toInt(&isNumber);
        servers << ui->ntpServersComboBox->itemText(i) << QString::number(isNumber ? port : kNtpPort);
    }
    document.setValue(QStringLiteral("NtpServers"), servers);
    document.setValue(QStringLiteral("CurrentNtpServer"), ui->ntpServersComboBox->currentIndex());

    document.beginGroup(QStringLiteral("Screensaver"));
    document.setValue(QStringLiteral("EnableScreensaver"), ui->enableScreensaverCheckBox->isChecked());

    document.save(ZcDataFolder::settingsFile(), true);
}

void ZcMainWindow::loadSettings()
{
    settingsLoading = true;
    ZcXmlSerializer document(QString::fromLatin1(kRootName));
    if (!document.loadKeepingDamaged(ZcDataFolder::settingsFile(), &settingsKeptAside)) {
        applyFirstRun();
        settingsLoading = false;
        return;
    }
    const ZcSettingsReader read(document);

    const QRect geometry = read.raw("Geometry", QMetaType::QRect).toRect();
    if (geometry.width() > 0 && geometry.height() > 0 && geometry.width() <= kMaxGeometrySide
        && geometry.height() <= kMaxGeometrySide && qAbs(geometry.x()) <= kMaxGeometrySide
        && qAbs(geometry.y()) <= kMaxGeometrySide)
        setGeometry(geometry);

    document.beginGroup(QStringLiteral("Clock"));
    ui->trayShowSecondsCheckBox->setChecked(read.boolean("ShowSeconds"));
    ui->trayUse12CheckBox->setChecked(read.boolean("Use12HourFormat"));
    ui->trayShowDateCheckBox->setChecked(read.boolean("ShowDate"));
    ui->trayDateFormatComboBox->setCurrentIndex(read.integer("DateFormat", 0, 0, ui->trayDateFormatComboBox->count() - 1));
    ui->trayShowDayOfWeekCheckBox->setChecked(read.boolean("ShowDayOfWeek"));
    ui->trayShowLeadingZeroCheckBox->setChecked(read.boolean("ShowLeadingZero"));
    ui->trayShowUpTimeCheckBox->setChecked(read.boolean("ShowUpTime"));
    ui->trayBlinkSeparatorCheckBox->setChecked(read.boolean("BlinkingTimeSeparator"));
    ui->trayDropShadowCheckBox->setChecked(read.boolean("DropShadow"));
    ui->trayShowReflectionCheckBox->setChecked(read.boolean("ShowReflection"));
    ui->trayUnderwaterEffectCheckBox->setChecked(read.boolean("UnderwaterEffect"));
    ui->trayAnimationEffectComboBox->setCurrentIndex(
        read.integer("AnimationEffect", 0, 0, ui->trayAnimationEffectComboBox->count() - 1));
    ui->playTicTacCheckBox->setChecked(read.boolean("PlayTicTac"));
    if (ui->ticTacComboBox->count() > 0)
        ui->ticTacComboBox->setCurrentIndex(ticTacIndexByName.value(read.text("TicTac"), 0));
    ticTacVolumeOutput->setVolume(read.real("TicTacVolume", 0.0, 0.0, 1.0));
    ui->playCuckooCheckBox->setChecked(read.boolean("PlayCuckoo"));
    if (ui->cuckooComboBox->count() > 0)
        ui->cuckooComboBox->setCurrentIndex(cuckooIndexByName.value(read.text("Cuckoo"), 0));
    cuckooOutput->setVolume(read.real("CuckooVolume", 0.0, 0.0, 1.0));

    ui->traySkinsWidget->setDirectory(checkedSkinFolder(read.text("SkinPath", QStringLiteral("Skins"))), false);
    QString skinName = read.text("Skin", QStringLiteral("Default"));
    const ZcHourpaneSkin* chosenSkin = ZcSkinManager::instance()->skin(skinName, false);
    if (!chosenSkin && skinName != QLatin1String("Default"))
        skinUnreadable = skinName;
    if (!chosenSkin)
        skinName = QStringLiteral("Default");
    else if (chosenSkin->brushRefused())
        skinWithoutBrush = skinName;
    ui->traySkinsWidget->setCurrentSkin(skinName);
    if (QAction* action = skinActions.value(skinName))
        action->setChecked(true);
    clockWidget->setSkin(skinName);

    if (ZcHourpaneSkin* skin = skinInstance->clockSkin()) {
        for (const ZsSkinColor& color : kSkinColors) {
            const QVariant stored = read.raw(color.key, QMetaType::QColor);
            (skin->*color.set)(stored.isValid() ? stored.value<QColor>() : (skin->*color.get)());
        }
    }

    document.beginGroup(QStringLiteral("Timezones"));
    ui->timezonesSettingsGroupBox->setCollapsed(read.boolean("TimezonesSettingsCollapsed"));
    ui->trayShowSplitterCheckBox->setChecked(read.boolean("ShowSplitter"));
    while (skinInstance->timezoneCount() > 0)
        skinInstance->removeTimezone(skinInstance->timezoneLabel(0));
    const int timezoneCount = read.integer("TimezonesCount", 0, 0, kMaxTimezones);
    for (int i = 0; i < timezoneCount; ++i) {
        const QString label = read.raw(QStringLiteral("TimezoneName%1").arg(i), QMetaType::QString).toString();
        const QVariant zone = read.raw(QStringLiteral("TimezoneValue%1").arg(i), QMetaType::Int);
        const int zoneId = zone.toInt();
        skinInstance->addTimezone(label, zoneId >= 0 && zoneId < kTimeZoneCount ? zoneId : 0);
    }
    // The time-zone list's rows are laid out again here (expandAll).

    document.beginGroup(QStringLiteral("Alarms"));
    ZsAlarmsOptions alarms;
    alarms.settingsCollapsed = read.boolean("AlarmSettingsCollapsed");
    alarms.alarmsDisabled = read.boolean("DisableAlarms");
    alarms.showSkippedAlarms = read.boolean("ShowSkippedAlarms");
    alarms.eventRemind = read.boolean("EventRemind");
    alarms.eventRemindMinutes = read.integer("EventRemindMinutes", 0, 0, 100000);
    alarms.birthdayRemindTwoWeeks = read.boolean("BirthdayRemindTwoWeeks");
    alarms.birthdayRemindTwoDays = read.boolean("BirthdayRemindTwoDays");
    setAlarmsOptions(alarms);

    document.beginGroup(QStringLiteral("Addons"));
    ZcAddonManager::instance()->restoreOrder(read.text("AddonsOrder"));
    trayAddonsTreeView->expandAll();

    document.beginGroup(QStringLiteral("Application"));
    ui->launchOnStartupCheckBox->setChecked(read.boolean("LaunchOnStartup"));
    ui->checkUpdatesDailyCheckBox->setChecked(read.boolean("CheckUpdatesDaily"));
    ui->languageComboBox->setCurrentIndex(languageIndexByName.value(read.text("Language"), 0));
    ui->calendarWidthSpinBox->setValue(read.integer("CalendarWidth", 250, 250, 500));
    ui->calendarInvertFontColorCheckBox->setChecked(read.boolean("CalendarInvertColors"));
    const struct {
        const char* key;
        const char* absent;
        QComboBox* box;
        QCheckBox* show;
    } addonSlots[] = {
        {"TopAddon", "Round Dial", ui->topAddonComboBox, ui->showTopAddonCheckBox},
        {"MiddleAddon", "Night Disc", ui->middleAddonComboBox, ui->showMiddleAddonCheckBox},
        {"BottomAddon", "Star Wheel", ui->bottomAddonComboBox, ui->showBottomAddonCheckBox},
    };
    for (const auto& slot : addonSlots) {
        const int index = calendarAddonIndexByName.value(read.text(slot.key, QString::fromLatin1(slot.absent)), -1);
        slot.box->setCurrentIndex(index);
        slot.box->setEnabled(index != -1);
        slot.show->setChecked(index != -1);
    }
    // The calendar popup takes its three add-ons here.

    document.beginGroup(QStringLiteral("Sync"));
    ui->autoSynchronizeCheckBox->setChecked(read.boolean("AutoSynchronize"));
    ui->autoSynchronizeSpinBox->setValue(read.integer("AutoSynchronizeTime", 0, 1, 1440));
    const QStringList servers = read.raw("NtpServers", QMetaType::QStringList).toStringList();
    if (!servers.isEmpty()) {
        ui->ntpServersComboBox->clear();
        for (int i = 0; i + 1 < servers.size() && ui->ntpServersComboBox->count() < kMaxNtpServers; i += 2) {
            if (!servers.at(i).trimmed().isEmpty())
                ui->ntpServersComboBox->addItem(servers.at(i), servers.at(i + 1));
        }
    }
    ui->ntpServersComboBox->setCurrentIndex(
        read.integer("CurrentNtpServer", 0, 0, qMax(0, ui->ntpServersComboBox->count() - 1)));

    document.beginGroup(QStringLiteral("Screensaver"));
    ui->enableScreensaverCheckBox->setChecked(read.boolean("EnableScreensaver"));

    if (ui->ntpServersComboBox->count() == 0)
        addDefaultNtpServers();
    settingsLoading = false;
}

void ZcMainWindow::applyFirstRun()
{
    const int language =
        Registry::value(Registry::CurrentUser, BuiltinNames::registryKey(), QStringLiteral("language"), 1033).toInt();
    for (const ZsInstallerLanguage& known : kInstallerLanguages) {
        if (known.id == language) {
            ui->languageComboBox->setCurrentIndex(languageIndexByName.value(QString::fromUtf8(known.name), 0));
            break;
        }
    }
    addDefaultNtpServers();
}

void ZcMainWindow::addDefaultNtpServers()
{
    ui->ntpServersComboBox->clear();
    for (const char* host : kDefaultNtpServers)
        ui->ntpServersComboBox->addItem(QString::fromLatin1(host), kNtpPort);
    ui->ntpServersComboBox->setCurrentIndex(0);
}

ZcMainWindow::ZsAlarmsOptions ZcMainWindow::alarmsOptions() const
{
    ZsAlarmsOptions options;
    options.settingsCollapsed = alarmsWidget->isAlarmSettingsCollapsed();
    options.alarmsDisabled = alarmsWidget->isAlarmsDisabled();
    options.showSkippedAlarms = alarmsWidget->isShowSkippedAlarms();
    options.eventRemind = alarmsWidget->isEventRemind();
    options.eventRemindMinutes = alarmsWidget->eventRemindMinutes();
    options.birthdayRemindTwoWeeks = alarmsWidget->isBirthdayRemindTwoWeeks();
    options.birthdayRemindTwoDays = alarmsWidget->isBirthdayRemindTwoDays();
    return options;
}

void ZcMainWindow::setAlarmsOptions(const ZsAlarmsOptions& options)
{
    alarmsWidget->setAlarmSettingsCollapsed(options.settingsCollapsed);
    alarmsWidget->setAlarmsDisabled(options.alarmsDisabled);
    alarmsWidget->setShowSkippedAlarms(options.showSkippedAlarms);
    alarmsWidget->setEventRemind(options.eventRemind);
    alarmsWidget->setEventRemindMinutes(options.eventRemindMinutes);
    alarmsWidget->setBirthdayRemindTwoWeeks(options.birthdayRemindTwoWeeks);
    alarmsWidget->setBirthdayRemindTwoDays(options.birthdayRemindTwoDays);
}
