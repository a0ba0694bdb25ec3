// ZcMainWindow: the main settings document "QuilletSettings". Saved whole on
// every change once loading is over, read once while the window is made.
// Each row is held by a holder that needs no page. Every value read is
// checked: a value of another type, or one outside its bounds, counts as
// absent and takes the row's default.

#include "zcmainwindow.h"

#include "builtinnames.h"
#include "registry.h"
#include "zcactiongroup.h"
#include "zcalarmoptions.h"
#include "zcaddonmanager.h"
#include "zcdatafolder.h"
#include "zcgroupbox.h"
#include "zchourpaneskin.h"
#include "zchourpaneskininstance.h"
#include "zchourpanewidget.h"
#include "zcaddonstreeview.h"
#include "zcapplicationpage.h"
#include "zccalendaroptions.h"
#include "zcclocksounds.h"
#include "zcmainwindowform.h"
#include "zcsavemonitor.h"
#include "zcscreensaveroptions.h"
#include "zcskinmanager.h"
#include "zctimesyncschedule.h"
#include "zctimezonestreemodel.h"
#include "zctimezonestreeview.h"
#include "zcxmlserializer.h"
#include "zihourpaneaddon.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QRect>
#include <QStandardItemModel>

#include <functional>

namespace {

// Root name shared by saveSettings and loadSettings, which both build their ZcXmlSerializer with
// it.
const char* const kRootName = "QuilletSettings";
// Item data role where each NTP server item keeps its port; the NtpServers row reads it when
// saving.
const int kDataRole = Qt::UserRole;
// Bounds of what the document may hold.
const int kMaxTimezones = 256;
// Loading stops adding servers once the list holds this many rows; the pairs after that are
// dropped.
const int kMaxNtpServers = 64;
// A stored geometry is used only when width and height lie in 1..16384 and x and y each in
// -16384..16384.
const int kMaxGeometrySide = 16384;
// Port written for a server whose stored port is not a number.
const int kNtpPort = 123;
// Zone ids of the time-zone table.
const int kTimeZoneCount = 84;

// The clock skin's twelve colours, in the document's order.
struct ZsSkinColor {
    // The document key, and member pointers to the skin's getter and setter for that colour; the
    // colour rows call them on the clock skin of skinInstance.
    const char* key;
    const QColor& (ZcHourpaneSkin::*get)() const;
    void (ZcHourpaneSkin::*set)(const QColor&);
};

// The colour rows capture entries of this array by reference, which stays valid because the array
// lives for the whole program.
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

// First run: the installer's language number to the language's display name.
struct ZsInstallerLanguage {
    // The language number the installer stored; matched in applyFirstRun.
    int id;
    const char* name;
};

// A number not in this table leaves the language as it was, e.g. 1041 changes nothing while 1036
// selects "Français".
const ZsInstallerLanguage kInstallerLanguages[] = {
    {1031, "Deutsch"}, {1033, "English"}, {1034, "Español"},
    {1036, "Français"}, {1040, "Italiano"}, {1049, "Русский"},
};

// Typed, checked reads from the current group.
class ZcSettingsReader
{
public:
    // Keeps only a reference, so the reader must not outlive the document; loadSettings creates
    // both in the same scope.
    explicit ZcSettingsReader(const ZcXmlSerializer& document) : document(document) {}

    // The stored value, only when it has the type asked for.
    QVariant raw(const QString& key, QMetaType::Type type) const { return document.typedValue(key, type); }

private:
    const ZcXmlSerializer& document;
};

}

// One stored value: where it lives, its type, how the window gives and takes
// it, and what a document without it (or with a value of another type or out
// of bounds) means. Saving and loading both walk the rows in table order; a
// row marked loadLast is read at the end of its group.
struct ZcMainWindow::ZsSettingsRow {
    // Compared by text; saveSettings and loadSettings notice a group only when it differs from the
    // previous row's, so all rows of a group must sit next to each other in settingsRows.
    const char* group;
    QString key;
    // Asked of typedValue; a stored value of any other type reads as invalid and the row takes
    // absent.
    QMetaType::Type type;
    // The value to write; an invalid one writes nothing.
    std::function<QVariant()> written;
    // Takes the checked value, or `absent`; the reader serves rows that
    // carry more keys after their own.
    std::function<void(const QVariant& value, const ZcSettingsReader& read)> apply;
    // Given to apply when the key is missing, of another type or out of bounds; rows that leave it
    // invalid, such as Geometry and the colours, handle an invalid value themselves.
    QVariant absent = QVariant();
    // Bounds are checked only when minimum is valid, inclusively and as doubles; e.g. a
    // TicTacVolume of 1.5 exceeds the maximum 1.0, so the row takes 0.0.
    QVariant minimum = QVariant();
    QVariant maximum = QVariant();
    // Such rows are applied after every other row of their group, but still within that group.
    bool loadLast = false;
    // Keys written after the row's own.
    std::function<void(ZcXmlSerializer& document)> writeMore = nullptr;
};

// Builds a new table on every call, once per save and once per load; the lambdas capture this, so
// the rows are usable only while the window lives.
QVector<ZcMainWindow::ZsSettingsRow> ZcMainWindow::settingsRows()
{
    const char* const clock = "Clock";
    const char* const application = "Application";
    QVector<ZsSettingsRow> rows;
    // No bounds are given because apply checks the rectangle itself; an absent value is an invalid
    // variant whose rectangle has zero width and is ignored.
    rows << ZsSettingsRow{"Default", QStringLiteral("Geometry"), QMetaType::QRect,
                          [this] { return QVariant(geometry()); },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              const QRect stored = value.toRect();
                              // A rectangle failing any test is dropped and the window keeps its
                              // geometry; e.g. width 0, or x of -20000, is refused.
                              if (stored.width() > 0 && stored.height() > 0 && stored.width() <= kMaxGeometrySide
                                  && stored.height() <= kMaxGeometrySide && qAbs(stored.x()) <= kMaxGeometrySide
                                  && qAbs(stored.y()) <= kMaxGeometrySide)
                                  setGeometry(stored);
                          }};

    // The display options and the two choices live in the clock's skin instance.
    const auto optionRow = [this](const char* group, const char* key) {
        // Each row keeps the looked-up option, reads through its getter on skinInstance and writes
        // through setDisplayOption; a missing key stores false.
        const ZsDisplayOption* option = displayOption(key);
        return ZsSettingsRow{group, QString::fromLatin1(key), QMetaType::Bool,
                             [this, option] { return QVariant((skinInstance->*option->get)()); },
                             [this, option](const QVariant& value, const ZcSettingsReader&) {
                                 setDisplayOption(*option, value.toBool());
                             },
                             false};
    };
    rows << optionRow(clock, "ShowSeconds") << optionRow(clock, "Use12HourFormat") << optionRow(clock, "ShowDate")
         << ZsSettingsRow{clock, QStringLiteral("DateFormat"), QMetaType::Int,
                          [this] { return QVariant(dateFormats.key(skinInstance->dateFormat(), 0)); },
                          [this](const QVariant& value, const ZcSettingsReader&) { setDateFormatIndex(value.toInt()); },
                          0}
         << optionRow(clock, "ShowDayOfWeek") << optionRow(clock, "ShowLeadingZero") << optionRow(clock, "ShowUpTime")
         << optionRow(clock, "BlinkingTimeSeparator") << optionRow(clock, "DropShadow")
         << optionRow(clock, "ShowReflection") << optionRow(clock, "UnderwaterEffect")
         << ZsSettingsRow{clock, QStringLiteral("AnimationEffect"), QMetaType::Int,
                          [this] { return QVariant(animationEffects.key(skinInstance->animationEffect(), 0)); },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              // The stored index goes back as it is; writing used the same
                              // key-of-value lookup as DateFormat, with 0 when no entry matches.
                              setAnimationEffectIndex(value.toInt());
                          },
                          0};
    // Only a skin of the clock's own kind has them; read once the stored skin is in place.
    for (const ZsSkinColor& color : kSkinColors) {
        // Each colour row has no bounds and an invalid absent, so apply sees an invalid value
        // whenever the key is missing or not a colour.
        ZsSettingsRow row{clock, QString::fromLatin1(color.key), QMetaType::QColor,
                          [this, &color] {
                              ZcHourpaneSkin* skin = skinInstance->clockSkin();
                              // Without a clock skin the value is invalid and saveSettings writes
                              // no key for this colour.
                              return skin ? QVariant((skin->*color.get)()) : QVariant();
                          },
                          [this, &color](const QVariant& value, const ZcSettingsReader&) {
                              if (ZcHourpaneSkin* skin = skinInstance->clockSkin())
                                  (skin->*color.set)(value.isValid() ? value.value<QColor>() : (skin->*color.get)());
                          }};
        // loadSettings queues these rows and applies them when the "Clock" group ends, after the
        // Skin row further down that group.
        row.loadLast = true;
        rows << row;
    }
    // The sounds: on or off, the file by its name (one not found takes the
    // first of the list), the volume.
    const auto soundFile = [](const QStringList& files, int index) {
        // value() gives an empty string when the index is outside the list.
        return QVariant(files.value(index));
    };
    const auto soundIndex = [](const QStringList& files, const QVariant& value) {
        // indexOf gives -1 for a name not in the list, which qMax turns into 0; e.g. a stored file
        // that is no longer listed selects the first file.
        return qMax(0, files.indexOf(value.toString()));
    };
    rows << ZsSettingsRow{clock, QStringLiteral("PlayTicTac"), QMetaType::Bool,
                          [this] { return QVariant(sounds->isTicTacOn()); },
                          [this](const QVariant& value, const ZcSettingsReader&) { setTicTacOn(value.toBool()); },
                          false}
         << ZsSettingsRow{clock, QStringLiteral("TicTac"), QMetaType::QString,
                          [this, soundFile] { return soundFile(sounds->ticTacFiles(), sounds->ticTacIndex()); },
                          [this, soundIndex](const QVariant& value, const ZcSettingsReader&) {
                              setTicTacIndex(soundIndex(sounds->ticTacFiles(), value));
                          },
                          QString()}
         << ZsSettingsRow{clock, QStringLiteral("TicTacVolume"), QMetaType::Double,
                          [this] { return QVariant(sounds->ticTacVolume()); },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              // Volumes are bounded to 0.0..1.0 and take 0.0 when absent;
                              // showSounds then refreshes the sound controls.
                              sounds->setTicTacVolume(value.toDouble());
                              showSounds();
                          },
                          0.0, 0.0, 1.0}
         << ZsSettingsRow{clock, QStringLiteral("PlayCuckoo"), QMetaType::Bool,
                          [this] { return QVariant(sounds->isCuckooOn()); },
                          [this](const QVariant& value, const ZcSettingsReader&) { setCuckooOn(value.toBool()); },
                          false}
         << ZsSettingsRow{clock, QStringLiteral("Cuckoo"), QMetaType::QString,
                          [this, soundFile] { return soundFile(sounds->cuckooFiles(), sounds->cuckooIndex()); },
                          [this, soundIndex](const QVariant& value, const ZcSettingsReader&) {
                              setCuckooIndex(soundIndex(sounds->cuckooFiles(), value));
                          },
                          QString()}
         << ZsSettingsRow{clock, QStringLiteral("CuckooVolume"), QMetaType::Double,
                          [this] { return QVariant(sounds->cuckooVolume()); },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              sounds->setCuckooVolume(value.toDouble());
                              showSounds();
                          },
                          0.0, 0.0, 1.0}
         << ZsSettingsRow{clock, QStringLiteral("SkinPath"), QMetaType::QString,
                          [this] { return QVariant(traySkinChoice.skinFolder()); },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              // The stored folder passes through ZcSkinChoice::checkedFolder
                              // before it is shown; an absent value gives "Skins".
                              showSkinFolder(ZcSkinChoice::checkedFolder(value.toString()));
                          },
                          QStringLiteral("Skins")}
         << ZsSettingsRow{clock, QStringLiteral("Skin"), QMetaType::QString,
                          [this] { return QVariant(traySkinChoice.skin()); },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              QString name = value.toString();
                              const ZcHourpaneSkin* chosen = ZcSkinManager::instance()->skin(name, false);
                              // A name that is not found is remembered in skinUnreadable unless it
                              // is "Default" itself.
                              if (!chosen && name != QLatin1String("Default"))
                                  skinUnreadable = name;
                              // A skin that is not found is replaced by "Default"; one that is
                              // found but reports brushRefused is still used, with its name kept
                              // in skinWithoutBrush.
                              if (!chosen)
                                  name = QStringLiteral("Default");
                              else if (chosen->brushRefused())
                                  skinWithoutBrush = name;
                              chooseSkin(name);
                              // The matching skin action, if there is one, is checked so the menu
                              // agrees with the clock.
                              if (QAction* action = skinActions.value(name))
                                  action->setChecked(true);
                              clockWidget->setSkin(name);
                          },
                          QStringLiteral("Default")};

    const char* const timezones = "Timezones";
    rows << ZsSettingsRow{timezones, QStringLiteral("TimezonesSettingsCollapsed"), QMetaType::Bool,
                          [this] {
                              // Without pages the flag lives in timezonesCollapsed and is written
                              // from there.
                              return QVariant(ui->hasPages() ? ui->timezonesSettingsGroupBox->isCollapsed()
                                                             : timezonesCollapsed);
                          },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              timezonesCollapsed = value.toBool();
                              if (ui->hasPages())
                                  ui->timezonesSettingsGroupBox->setCollapsed(timezonesCollapsed);
                          },
                          false}
         << optionRow(timezones, "ShowSplitter");
    // The count, then a name and a zone id for each line.
    ZsSettingsRow lines{timezones, QStringLiteral("TimezonesCount"), QMetaType::Int,
                        [this] { return QVariant(skinInstance->timezones().size()); },
                        [this](const QVariant& value, const ZcSettingsReader& read) {
                            // Every existing line is removed first, so a load replaces the list
                            // rather than adding to it.
                            while (skinInstance->timezoneCount() > 0)
                                skinInstance->removeTimezone(skinInstance->timezoneLabel(0));
                            // The count is already within 0..256; an absent count of 0 leaves the
                            // list empty.
                            const int count = value.toInt();
                            for (int i = 0; i < count; ++i) {
                                const QString label =
                                    read.raw(QStringLiteral("TimezoneName%1").arg(i), QMetaType::QString).toString();
                                const int zoneId =
                                    read.raw(QStringLiteral("TimezoneValue%1").arg(i), QMetaType::Int).toInt();
                                // Zone ids outside 0..83 become 0, e.g. a stored 90 adds the line
                                // with zone 0.
                                skinInstance->addTimezone(label, zoneId >= 0 && zoneId < kTimeZoneCount ? zoneId : 0);
                            }
                            // When the tree model exists it is refreshed and its view expanded;
                            // otherwise the lines live only in the skin instance.
                            if (timezonesTreeModel) {
                                timezonesTreeModel->refresh();
                                ui->trayTimezonesTreeView->expandAll();
                            }
                        },
                        0, 0, kMaxTimezones};
    // Writes TimezoneName0, TimezoneValue0, TimezoneName1 and so on after TimezonesCount, in the
    // same group, matching the keys the apply lambda reads.
    lines.writeMore = [this](ZcXmlSerializer& document) {
        const QList<ZsTimezoneEntry>& entries = skinInstance->timezones();
        for (int i = 0; i < entries.size(); ++i) {
            document.setValue(QStringLiteral("TimezoneName%1").arg(i), entries.at(i).label);
            document.setValue(QStringLiteral("TimezoneValue%1").arg(i), entries.at(i).zone.id());
        }
    };
    rows << lines;

    // The alarm options, through their getters and restoring setters.
    struct {
        const char* key;
        bool (ZcAlarmOptions::*get)() const;
        void (ZcAlarmOptions::*set)(bool);
    } const alarmFlags[] = {
        {"AlarmSettingsCollapsed", &ZcAlarmOptions::isAlarmSettingsCollapsed, &ZcAlarmOptions::setAlarmSettingsCollapsed},
        {"DisableAlarms", &ZcAlarmOptions::isAlarmsDisabled, &ZcAlarmOptions::setAlarmsDisabled},
        {"ShowSkippedAlarms", &ZcAlarmOptions::isShowSkippedAlarms, &ZcAlarmOptions::setShowSkippedAlarms},
        {"EventRemind", &ZcAlarmOptions::isEventRemind, &ZcAlarmOptions::setEventRemind},
        {nullptr, nullptr, nullptr},
        {"BirthdayRemindTwoWeeks", &ZcAlarmOptions::isBirthdayRemindTwoWeeks, &ZcAlarmOptions::setBirthdayRemindTwoWeeks},
        {"BirthdayRemindTwoDays", &ZcAlarmOptions::isBirthdayRemindTwoDays, &ZcAlarmOptions::setBirthdayRemindTwoDays},
    };
    // A null entry marks where the EventRemindMinutes row goes, so it is written between
    // EventRemind and BirthdayRemindTwoWeeks.
    for (const auto& flag : alarmFlags) {
        if (!flag.key) {
            // Minutes are bounded to 0..100000 and take 0 when absent.
            rows << ZsSettingsRow{"Alarms", QStringLiteral("EventRemindMinutes"), QMetaType::Int,
                                  [this] { return QVariant(alarmOptions->eventRemindMinutes()); },
                                  [this](const QVariant& value, const ZcSettingsReader&) {
                                      alarmOptions->setEventRemindMinutes(value.toInt());
                                  },
                                  0, 0, 100000};
            continue;
        }
        // The member pointers are copied into locals and captured by value because alarmFlags is
        // local and is gone once settingsRows returns.
        const auto get = flag.get;
        const auto set = flag.set;
        rows << ZsSettingsRow{"Alarms", QString::fromLatin1(flag.key), QMetaType::Bool,
                              [this, get] { return QVariant((alarmOptions->*get)()); },
                              [this, set](const QVariant& value, const ZcSettingsReader&) {
                                  (alarmOptions->*set)(value.toBool());
                              },
                              false};
    }

    rows << ZsSettingsRow{"Addons", QStringLiteral("AddonsOrder"), QMetaType::QString,
                          [] { return QVariant(ZcAddonManager::instance()->orderString()); },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              // The stored order reaches the add-on manager as text; the add-ons
                              // tree is expanded again if it exists.
                              ZcAddonManager::instance()->restoreOrder(value.toString());
                              if (trayAddonsTreeView)
                                  trayAddonsTreeView->expandAll();
                          },
                          QString()};

    rows << ZsSettingsRow{application, QStringLiteral("LaunchOnStartup"), QMetaType::Bool,
                          [this] { return QVariant(applicationPage->launchesOnStartup()); },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              applicationPage->setLaunchOnStartup(value.toBool());
                          },
                          false}
         << ZsSettingsRow{application, QStringLiteral("CheckUpdatesDaily"), QMetaType::Bool,
                          [this] { return QVariant(applicationPage->checksUpdatesDaily()); },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              applicationPage->setCheckUpdatesDaily(value.toBool());
                          },
                          false}
         << ZsSettingsRow{application, QStringLiteral("Language"), QMetaType::QString,
                          [this] { return QVariant(languages.value(languageIndex).name); },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              // The stored language name is turned into an index by
                              // languageIndexOf before it is set.
                              setLanguageIndex(languageIndexOf(value.toString()));
                          },
                          QString()}
         << ZsSettingsRow{application, QStringLiteral("CalendarWidth"), QMetaType::Int,
                          [this] { return QVariant(calendarOptions->width()); },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              // The width is bounded to the calendar's minimum..maximum and takes
                              // the minimum when absent.
                              calendarOptions->setWidth(value.toInt());
                          },
                          int(ZcCalendarOptions::MinimumWidth), int(ZcCalendarOptions::MinimumWidth),
                          int(ZcCalendarOptions::MaximumWidth)}
         << ZsSettingsRow{application, QStringLiteral("CalendarInvertColors"), QMetaType::Bool,
                          [this] { return QVariant(calendarOptions->colorsInverted()); },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              calendarOptions->setColorsInverted(value.toBool());
                          },
                          false};
    // The calendar's three add-ons by name; a slot without one writes nothing.
    const struct {
        const char* key;
        ZcCalendarOptions::ZeSlot slot;
    } addonSlots[] = {
        {"TopAddon", ZcCalendarOptions::TopSlot},
        {"MiddleAddon", ZcCalendarOptions::MiddleSlot},
        {"BottomAddon", ZcCalendarOptions::BottomSlot},
    };
    for (const auto& addonSlot : addonSlots) {
        // Copied so the lambdas capture the slot by value, as addonSlots is local.
        const ZcCalendarOptions::ZeSlot slot = addonSlot.slot;
        rows << ZsSettingsRow{application, QString::fromLatin1(addonSlot.key), QMetaType::QString,
                              [this, slot] {
                                  ZiHourpaneAddon* addon = calendarOptions->slotAddon(slot);
                                  // An empty slot gives an invalid value, so no key is written and
                                  // the next load takes the slot's default add-on name.
                                  return addon ? QVariant(addon->name()) : QVariant();
                              },
                              [this, slot](const QVariant& value, const ZcSettingsReader&) {
                                  calendarOptions->setSlotByName(slot, value.toString());
                              },
                              ZcCalendarOptions::defaultAddonName(slot)};
    }
    // The calendar popup takes its three add-ons here.

    const char* const sync = "Sync";
    rows << ZsSettingsRow{sync, QStringLiteral("AutoSynchronize"), QMetaType::Bool,
                          [this] { return QVariant(timeSync->isAutomatic()); },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              timeSync->setAutomatic(value.toBool());
                          },
                          false}
         << ZsSettingsRow{sync, QStringLiteral("AutoSynchronizeTime"), QMetaType::Int,
                          [this] { return QVariant(timeSync->minutes()); },
                          [this](const QVariant& value, const ZcSettingsReader&) { timeSync->setMinutes(value.toInt()); },
                          0, 1, 1440}
         << ZsSettingsRow{sync, QStringLiteral("NtpServers"), QMetaType::QStringList,
                          [this] {
                              // Host and port of each server; a port that is no number is the standard one.
                              QStringList servers;
                              const QStandardItemModel* list = timeSync->servers();
                              for (int i = 0; i < list->rowCount(); ++i) {
                                  bool isNumber = false;
                                  const int port = list->item(i)->data(kDataRole).toInt(&isNumber);
                                  // Host and port alternate in one flat list, e.g. two servers
                                  // give four strings.
                                  servers << list->item(i)->text() << QString::number(isNumber ? port : kNtpPort);
                              }
                              return QVariant(servers);
                          },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              const QStringList servers = value.toStringList();
                              // An empty stored list keeps the current servers; loadSettings adds
                              // the defaults later if the list is still empty.
                              if (servers.isEmpty())
                                  return;
                              timeSync->clearServers();
                              // Reads host and port pairs; an odd last string has no port and is
                              // dropped, e.g. ["a", "123", "b"] adds only "a".
                              for (int i = 0; i + 1 < servers.size() && timeSync->servers()->rowCount() < kMaxNtpServers;
                                   i += 2) {
                                  // A host that is empty or only spaces is skipped together with
                                  // its port.
                                  if (!servers.at(i).trimmed().isEmpty())
                                      timeSync->addServer(servers.at(i), servers.at(i + 1));
                              }
                          },
                          QStringList()}
         << ZsSettingsRow{sync, QStringLiteral("CurrentNtpServer"), QMetaType::Int,
                          [this] { return QVariant(timeSync->currentServer()); },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              timeSync->setCurrentServer(value.toInt());
                          },
                          0};

    rows << ZsSettingsRow{"Screensaver", QStringLiteral("EnableScreensaver"), QMetaType::Bool,
                          [this] { return QVariant(screensaverOptions->isEnabled()); },
                          [this](const QVariant& value, const ZcSettingsReader&) {
                              // Goes through restoreEnabled, not the setEnabled the page's check
                              // box calls.
                              screensaverOptions->restoreEnabled(value.toBool());
                          },
                          false};
    return rows;
}

// Writes the whole document from the row table and reports the outcome; it does nothing while
// loadSettings runs, because the apply lambdas change these same values and handlers reached from
// them call saveSettings.
void ZcMainWindow::saveSettings()
{
    if (settingsLoading)
        return;
    // The data folder is created before writing so the settings file has a folder to go into.
    ZcDataFolder::create();
    ZcXmlSerializer document(QString::fromLatin1(kRootName));
    // Starts at "Default", so the first rows, of group "Default", are written without a beginGroup
    // call.
    QLatin1String group("Default");
    for (const ZsSettingsRow& row : settingsRows()) {
        if (group != QLatin1String(row.group)) {
            group = QLatin1String(row.group);
            document.beginGroup(group);
        }
        const QVariant value = row.written();
        // A row whose written gives an invalid value leaves no key, e.g. an empty calendar slot or
        // a missing clock skin.
        if (value.isValid())
            document.setValue(row.key, value);
        // Extra keys go right after the row's own, inside its group.
        if (row.writeMore)
            row.writeMore(document);
    }
    QString reason;
    const bool saved = document.save(ZcDataFolder::settingsFile(), true, &reason);
    // The result, the reason and the file's path go to the save monitor whether or not saving
    // worked.
    ZcSaveMonitor::instance()->record(ZcSaveMonitor::SettingsStore, saved, ZcDataFolder::settingsFile(), reason);
}

// Reads the document once and hands each row its checked value in table order; settingsLoading
// stays true throughout so callbacks do not save a half-restored state.
void ZcMainWindow::loadSettings()
{
    settingsLoading = true;
    ZcXmlSerializer document(QString::fromLatin1(kRootName));
    // When the document cannot be loaded, first-run values are applied instead and
    // settingsDocumentLoaded is left as it was.
    if (!document.loadKeepingDamaged(ZcDataFolder::settingsFile(), &settingsKeptAside)) {
        applyFirstRun();
        settingsLoading = false;
        return;
    }
    // loadScreensaverSettings hands this flag to the screensaver options.
    settingsDocumentLoaded = true;
    const ZcSettingsReader read(document);
    // Each row gets the stored value if it has the right type and lies within bounds, otherwise
    // its absent value.
    const auto apply = [&read](const ZsSettingsRow& row) {
        QVariant value = read.raw(row.key, row.type);
        if (value.isValid() && row.minimum.isValid()
            && (value.toDouble() < row.minimum.toDouble() || value.toDouble() > row.maximum.toDouble()))
            value = QVariant();
        row.apply(value.isValid() ? value : row.absent, read);
    };
    // The table is kept in a local that lasts to the end, so the pointers queued in last stay
    // valid.
    const QVector<ZsSettingsRow> rows = settingsRows();
    QVector<const ZsSettingsRow*> last;
    QLatin1String group("Default");
    for (const ZsSettingsRow& row : rows) {
        if (group != QLatin1String(row.group)) {
            // Queued rows are applied before beginGroup moves on, so they still read their own
            // group; e.g. the colour rows read the Clock keys after Skin but before Timezones
            // begins.
            for (const ZsSettingsRow* late : qAsConst(last))
                apply(*late);
            last.clear();
            group = QLatin1String(row.group);
            document.beginGroup(group);
        }
        if (row.loadLast)
            last << &row;
        else
            apply(row);
    }
    // Rows queued in the final group are applied here.
    for (const ZsSettingsRow* late : qAsConst(last))
        apply(*late);

    // An empty server list, from a missing or empty NtpServers value, gets the default servers.
    if (timeSync->servers()->rowCount() == 0)
        timeSync->setDefaultServers();
    settingsLoading = false;
}

void ZcMainWindow::applyFirstRun()
{
    // Installer language number from the current user's registry key, with 1033 as the default
    // passed to Registry::value.
    const int language =
        Registry::value(Registry::CurrentUser, BuiltinNames::registryKey(), QStringLiteral("language"), 1033).toInt();
    for (const ZsInstallerLanguage& known : kInstallerLanguages) {
        if (known.id == language) {
            setLanguageIndex(languageIndexOf(QString::fromUtf8(known.name)));
            break;
        }
    }
    // A first run always starts with the default time servers.
    timeSync->setDefaultServers();
}

// Copies the seven alarm settings into one struct; setAlarmsOptions writes them back in the same
// order.
ZcMainWindow::ZsAlarmsOptions ZcMainWindow::alarmsOptions() const
{
    ZsAlarmsOptions options;
    options.settingsCollapsed = alarmOptions->isAlarmSettingsCollapsed();
    options.alarmsDisabled = alarmOptions->isAlarmsDisabled();
    options.showSkippedAlarms = alarmOptions->isShowSkippedAlarms();
    options.eventRemind = alarmOptions->isEventRemind();
    options.eventRemindMinutes = alarmOptions->eventRemindMinutes();
    options.birthdayRemindTwoWeeks = alarmOptions->isBirthdayRemindTwoWeeks();
    options.birthdayRemindTwoDays = alarmOptions->isBirthdayRemindTwoDays();
    return options;
}

// Writes each field back through the alarm options' own setters, one setter per field.
void ZcMainWindow::setAlarmsOptions(const ZsAlarmsOptions& options)
{
    alarmOptions->setAlarmSettingsCollapsed(options.settingsCollapsed);
    alarmOptions->setAlarmsDisabled(options.alarmsDisabled);
    alarmOptions->setShowSkippedAlarms(options.showSkippedAlarms);
    alarmOptions->setEventRemind(options.eventRemind);
    alarmOptions->setEventRemindMinutes(options.eventRemindMinutes);
    alarmOptions->setBirthdayRemindTwoWeeks(options.birthdayRemindTwoWeeks);
    alarmOptions->setBirthdayRemindTwoDays(options.birthdayRemindTwoDays);
}
