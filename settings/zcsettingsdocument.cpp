// The main settings document "QuilletSettings": read once at start, then saved
// whole on every change. Each row is bound to its holder. Every value read is
// checked: a value of another type, or one outside its bounds, counts as
// absent and takes the row's default.

#include "zcsettingsdocument.h"

#include "builtinnames.h"
#include "registry.h"
#include "zcaddonmanager.h"
#include "zcalarmmanager.h"
#include "zcalarmoptions.h"
#include "zcapplicationoptions.h"
#include "zccalendaroptions.h"
#include "zcclockoptions.h"
#include "zcclockskin.h"
#include "zcclocksounds.h"
#include "zcdatafolder.h"
#include "zchourpaneskin.h"
#include "zchourpaneskininstance.h"
#include "zclanguages.h"
#include "zcsavemonitor.h"
#include "zcscreensaveroptions.h"
#include "zctimesyncschedule.h"
#include "regularfile.h"
#include "zcxmlserializer.h"
#include "zihourpaneaddon.h"

#include <QColor>
#include <QFile>
#include <QStandardItemModel>

#include <climits>
#include <functional>
#include <sys/stat.h>

namespace {

// The root element name; every ZcXmlSerializer below is built with it, both for writing and for
// reading.
const char* const kRootName = "QuilletSettings";
// Item data role under which each server item in the sync model keeps its port.
const int kDataRole = Qt::UserRole;
// Bounds of what the document may hold.
const int kMaxTimezones = ZcHourpaneSkinInstance::MaximumTimezones;
// At most this many servers are written to NtpServers; further servers in the model are not saved.
const int kMaxNtpServers = ZcTimeSyncSchedule::MaximumServers;
// Geometry corners must lie within ±16384, and each side may be at most 16384 long.
const int kMaxGeometrySide = 16384;
// The standard NTP port, written for a server whose stored port is not a number.
const int kNtpPort = 123;

// The clock skin's twelve colours, in the document's order.
struct ZsSkinColor {
    const char* key;
    const QColor& (ZcHourpaneSkin::*get)() const;
    void (ZcHourpaneSkin::*set)(const QColor&);
};

// Each entry becomes one Bool-free QColor row in the Clock group, in this order. The rows' lambdas
// keep references into this static array, which stays valid for the whole run.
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
    int id;
    const char* name;
};

const ZsInstallerLanguage kInstallerLanguages[] = {
    {1031, "Deutsch"}, {1033, "English"}, {1034, "Español"},
    {1036, "Français"}, {1040, "Italiano"}, {1049, "Русский"},
};

const char kApplicationGroup[] = "Application";
// The most of another user's document read for his language.
const qint64 kMaxOwnersDocumentBytes = 16 * 1024 * 1024;

// The language the installer chose, by its display name; empty for none known.
QString installerLanguage()
{
    // Reads the "language" value under the application's key for the current user. When it is
    // missing, 1033 is used, which the table maps to English.
    const int language =
        Registry::value(Registry::CurrentUser, BuiltinNames::registryKey(), QStringLiteral("language"), 1033).toInt();
    // A number not in the table gives an empty string, and callers then keep their current
    // language.
    for (const ZsInstallerLanguage& known : kInstallerLanguages) {
        if (known.id == language)
            return QString::fromUtf8(known.name);
    }
    return QString();
}

}

// Typed, checked reads from the current group.
class ZcSettingsDocument::ZcReader
{
public:
    // Keeps only a reference, so it must not outlive the serializer; loadSettings keeps both as
    // locals in the same scope.
    explicit ZcReader(const ZcXmlSerializer& document) : document(document) {}

    // The stored value, only when it has the type asked for.
    QVariant raw(const QString& key, QMetaType::Type type) const { return document.typedValue(key, type); }

private:
    const ZcXmlSerializer& document;
};

// One stored value: where it lives, its type, how its holder gives and takes
// it, and what a document without it (or with a value of another type or out
// of bounds) means. Saving and loading both walk the rows in table order; a
// row marked loadLast is read at the end of its group.
struct ZcSettingsDocument::ZsRow {
    // The group name switched to with beginGroup. Rows of the "Default" group are written and read
    // at the top level, with no beginGroup call.
    const char* group;
    QString key;
    QMetaType::Type type;
    // The value to write; an invalid one writes nothing.
    std::function<QVariant()> written;
    // Takes the checked value, or `absent`; the reader serves rows that
    // carry more keys after their own.
    std::function<void(const QVariant& value, const ZcReader& read)> apply;
    // Handed to apply when the key is missing, has another type or is out of range. When it is
    // invalid, apply receives an invalid QVariant; the colour rows read that as "keep the current
    // colour".
    QVariant absent = QVariant();
    // Bounds are checked only when minimum is valid, and both are compared as doubles. A row that
    // sets minimum must also set maximum, since an invalid maximum converts to 0.0.
    QVariant minimum = QVariant();
    QVariant maximum = QVariant();
    // Deferred until every other row of the same group has been applied.
    bool loadLast = false;
    // Keys written after the row's own.
    std::function<void(ZcXmlSerializer& document)> writeMore = nullptr;
};

// The holders are children of the document. The clock skin is made last, after the screensaver
// options get their starting skin.
ZcSettingsDocument::ZcSettingsDocument(ZcHourpaneWidget* clock, QObject* parent)
    : QObject(parent),
      m_clock(clock),
      m_alarmOptions(new ZcAlarmOptions(this)),
      m_clockOptions(new ZcClockOptions(clock, this)),
      m_sounds(new ZcClockSounds(this)),
      m_languages(new ZcLanguages(clock, this)),
      m_calendarOptions(new ZcCalendarOptions(this)),
      m_timeSync(new ZcTimeSyncSchedule(this)),
      m_applicationOptions(new ZcApplicationOptions(this)),
      m_screensaverOptions(new ZcScreensaverOptions(this)),
      m_clockSkin(nullptr)
{
    // The same folder and skin names as the defaults of the Clock rows SkinPath and Skin below.
    m_screensaverOptions->restoreSkin(QStringLiteral("Skins"), QStringLiteral("Default"));
    m_clockSkin = new ZcClockSkin(clock, this);

    // A holder that tells of a change has the document saved.
    connect(m_alarmOptions, &ZcAlarmOptions::saveSettings, this, &ZcSettingsDocument::saveSettings);
    connect(m_clockOptions, &ZcClockOptions::changed, this, &ZcSettingsDocument::saveSettings);
    connect(m_sounds, &ZcClockSounds::changed, this, &ZcSettingsDocument::saveSettings);
    connect(m_languages, &ZcLanguages::changed, this, &ZcSettingsDocument::saveSettings);
    connect(m_calendarOptions, &ZcCalendarOptions::widthChanged, this, &ZcSettingsDocument::saveSettings);
    connect(m_calendarOptions, &ZcCalendarOptions::colorsInvertedChanged, this, &ZcSettingsDocument::saveSettings);
    connect(m_calendarOptions, &ZcCalendarOptions::slotChanged, this, &ZcSettingsDocument::saveSettings);
    connect(m_timeSync, &ZcTimeSyncSchedule::currentServerChanged, this, &ZcSettingsDocument::saveSettings);
    connect(m_timeSync, &ZcTimeSyncSchedule::automaticChanged, this, &ZcSettingsDocument::saveSettings);
    connect(m_timeSync, &ZcTimeSyncSchedule::minutesChanged, this, &ZcSettingsDocument::saveSettings);
    // Any edit, insert or removal in the server list saves the document. The clearServers and
    // addServer calls made during load hit the m_loading guard.
    QStandardItemModel* servers = m_timeSync->servers();
    connect(servers, &QStandardItemModel::dataChanged, this, &ZcSettingsDocument::saveSettings);
    connect(servers, &QStandardItemModel::rowsInserted, this, &ZcSettingsDocument::saveSettings);
    connect(servers, &QStandardItemModel::rowsRemoved, this, &ZcSettingsDocument::saveSettings);
    connect(m_applicationOptions, &ZcApplicationOptions::changed, this, &ZcSettingsDocument::saveSettings);
    // Switching the screensaver on or off saves the main document and then the screensaver's own
    // document. Other screensaver changes (next connect) save only the screensaver's document, and
    // only once it is loaded.
    connect(m_screensaverOptions, &ZcScreensaverOptions::enabledChanged, this, [this] {
        saveSettings();
        screensaverOptionChanged();
    });
    connect(m_screensaverOptions, &ZcScreensaverOptions::changed, this,
            &ZcSettingsDocument::screensaverOptionChanged);
    connect(m_clockSkin, &ZcClockSkin::changed, this, &ZcSettingsDocument::saveSettings);
    // The calendar's add-on slots are made anew with a new skin's fonts.
    connect(m_clockSkin, &ZcClockSkin::skinChanged, m_calendarOptions, [this] {
        if (!m_loading)
            m_calendarOptions->refreshSlots();
    });
}

// The other holders are QObject children and are deleted later by the base destructor.
ZcSettingsDocument::~ZcSettingsDocument()
{
    // The sounds stop before the rest goes.
    delete m_sounds;
    // Deleting a child takes it out of its parent's child list, so the base destructor does not
    // delete it again. The null keeps later reads from using a freed pointer.
    m_sounds = nullptr;
}

// Builds the table anew on each call. Row order is the order in which keys are written and read.
// The lambdas capture this, so a table must not outlive the document.
QVector<ZcSettingsDocument::ZsRow> ZcSettingsDocument::rows()
{
    const char* const clock = "Clock";
    const char* const application = kApplicationGroup;
    QVector<ZsRow> rows;
    // An invalid geometry writes nothing. When the key is absent, apply gets an invalid QVariant
    // whose toRect is QRect(): left 0, right -1. Right is then below left, so m_geometry keeps its
    // value.
    rows << ZsRow{"Default", QStringLiteral("Geometry"), QMetaType::QRect,
                  [this] { return m_geometry.isValid() ? QVariant(m_geometry) : QVariant(); },
                  [this](const QVariant& value, const ZcReader&) {
                      // The corners are checked one by one: far ones have sides no int holds.
                      const QRect stored = value.toRect();
                      const auto within = [](int at, int low, int high) { return at >= low && at <= high; };
                      // Right within [left, left+16383] means a width from 1 to 16384. For
                      // example, left 100 accepts right 16483 (width 16384) but rejects right
                      // 16484.
                      if (within(stored.left(), -kMaxGeometrySide, kMaxGeometrySide)
                          && within(stored.top(), -kMaxGeometrySide, kMaxGeometrySide)
                          && within(stored.right(), stored.left(), stored.left() + kMaxGeometrySide - 1)
                          && within(stored.bottom(), stored.top(), stored.top() + kMaxGeometrySide - 1))
                          m_geometry = stored;
                  }};

    // A Bool row for one clock option, with false when the key is absent.
    const auto optionRow = [this](const char* group, ZcClockOptions::ZeOption option) {
        return ZsRow{group, QString::fromLatin1(ZcClockOptions::key(option)), QMetaType::Bool,
                     [this, option] { return QVariant(m_clockOptions->option(option)); },
                     [this, option](const QVariant& value, const ZcReader&) {
                         m_clockOptions->setOption(option, value.toBool());
                     },
                     false};
    };
    // Clock group, in document order: the option flags, then the date format and the animation
    // effect, with 0 when absent.
    rows << optionRow(clock, ZcClockOptions::ShowSeconds) << optionRow(clock, ZcClockOptions::Use12HourFormat)
         << optionRow(clock, ZcClockOptions::ShowDate)
         << ZsRow{clock, QStringLiteral("DateFormat"), QMetaType::Int,
                  [this] { return QVariant(m_clockOptions->dateFormatIndex()); },
                  [this](const QVariant& value, const ZcReader&) { m_clockOptions->setDateFormatIndex(value.toInt()); },
                  0}
         << optionRow(clock, ZcClockOptions::ShowDayOfWeek) << optionRow(clock, ZcClockOptions::ShowLeadingZero)
         << optionRow(clock, ZcClockOptions::ShowUpTime) << optionRow(clock, ZcClockOptions::BlinkingTimeSeparator)
         << optionRow(clock, ZcClockOptions::DropShadow) << optionRow(clock, ZcClockOptions::ShowReflection)
         << optionRow(clock, ZcClockOptions::UnderwaterEffect)
         << ZsRow{clock, QStringLiteral("AnimationEffect"), QMetaType::Int,
                  [this] { return QVariant(m_clockOptions->animationEffectIndex()); },
                  [this](const QVariant& value, const ZcReader&) {
                      m_clockOptions->setAnimationEffectIndex(value.toInt());
                  },
                  0};
    // Only a skin of the clock's own kind has them; read once the stored skin is in place.
    for (const ZsSkinColor& color : kSkinColors) {
        // Marked loadLast below, so the colours are applied only after the SkinPath and Skin rows
        // later in this group have put the stored skin in place.
        ZsRow row{clock, QString::fromLatin1(color.key), QMetaType::QColor,
                  [this, &color] {
                      ZcHourpaneSkin* skin = m_clockSkin->clockSkin();
                      // When the current skin is not of the clock's kind, the value is invalid and
                      // the key is not written.
                      return skin ? QVariant((skin->*color.get)()) : QVariant();
                  },
                  [this, &color](const QVariant& value, const ZcReader&) {
                      if (ZcHourpaneSkin* skin = m_clockSkin->clockSkin())
                          (skin->*color.set)(value.isValid() ? value.value<QColor>() : (skin->*color.get)());
                  }};
        row.loadLast = true;
        rows << row;
    }
    // The sounds: on or off, the file by its name (one not found takes the
    // first of the list), the volume.
    const auto soundFile = [](const QStringList& files, int index) {
        // An index outside the list gives an empty string rather than failing.
        return QVariant(files.value(index));
    };
    const auto soundIndex = [](const QStringList& files, const QVariant& value) {
        // indexOf gives -1 for a name not in the list, and qMax turns that into 0, the first file.
        return qMax(0, files.indexOf(value.toString()));
    };
    rows << ZsRow{clock, QStringLiteral("PlayTicTac"), QMetaType::Bool,
                  [this] { return QVariant(m_sounds->isTicTacOn()); },
                  [this](const QVariant& value, const ZcReader&) { m_sounds->setTicTacOn(value.toBool()); },
                  false}
         << ZsRow{clock, QStringLiteral("TicTac"), QMetaType::QString,
                  [this, soundFile] { return soundFile(m_sounds->ticTacFiles(), m_sounds->ticTacIndex()); },
                  [this, soundIndex](const QVariant& value, const ZcReader&) {
                      const int index = soundIndex(m_sounds->ticTacFiles(), value);
                      // Nothing is set when there are no files or when the index is already
                      // current.
                      if (!m_sounds->ticTacFiles().isEmpty() && index != m_sounds->ticTacIndex())
                          m_sounds->setTicTacIndex(index);
                  },
                  QString()}
         << ZsRow{clock, QStringLiteral("TicTacVolume"), QMetaType::Double,
                  [this] { return QVariant(m_sounds->ticTacVolume()); },
                  [this](const QVariant& value, const ZcReader&) { m_sounds->setTicTacVolume(value.toDouble()); },
                  0.0, 0.0, 1.0}
         << ZsRow{clock, QStringLiteral("PlayCuckoo"), QMetaType::Bool,
                  [this] { return QVariant(m_sounds->isCuckooOn()); },
                  [this](const QVariant& value, const ZcReader&) { m_sounds->setCuckooOn(value.toBool()); },
                  false}
         << ZsRow{clock, QStringLiteral("Cuckoo"), QMetaType::QString,
                  [this, soundFile] { return soundFile(m_sounds->cuckooFiles(), m_sounds->cuckooIndex()); },
                  [this, soundIndex](const QVariant& value, const ZcReader&) {
                      const int index = soundIndex(m_sounds->cuckooFiles(), value);
                      if (!m_sounds->cuckooFiles().isEmpty() && index != m_sounds->cuckooIndex())
                          m_sounds->setCuckooIndex(index);
                  },
                  QString()}
         << ZsRow{clock, QStringLiteral("CuckooVolume"), QMetaType::Double,
                  [this] { return QVariant(m_sounds->cuckooVolume()); },
                  [this](const QVariant& value, const ZcReader&) { m_sounds->setCuckooVolume(value.toDouble()); },
                  0.0, 0.0, 1.0}
         << ZsRow{clock, QStringLiteral("SkinPath"), QMetaType::QString,
                  [this] { return QVariant(m_clockSkin->skinFolder()); },
                  [this](const QVariant& value, const ZcReader&) { m_clockSkin->restoreFolder(value.toString()); },
                  QStringLiteral("Skins")}
         << ZsRow{clock, QStringLiteral("Skin"), QMetaType::QString,
                  [this] { return QVariant(m_clockSkin->skin()); },
                  [this](const QVariant& value, const ZcReader&) { m_clockSkin->restoreSkin(value.toString()); },
                  QStringLiteral("Default")};

    const char* const timezones = "Timezones";
    rows << ZsRow{timezones, QStringLiteral("TimezonesSettingsCollapsed"), QMetaType::Bool,
                  [this] { return QVariant(m_clockOptions->isTimezonesCollapsed()); },
                  [this](const QVariant& value, const ZcReader&) {
                      m_clockOptions->setTimezonesCollapsed(value.toBool());
                  },
                  false}
         << optionRow(timezones, ZcClockOptions::ShowSplitter);
    // The count, then a name and a zone id for each line. A count past the
    // bound keeps the first lines, up to the first one missing; lines stored
    // past the bound are left out, and told.
    ZsRow lines{timezones, QStringLiteral("TimezonesCount"), QMetaType::Int,
                [this] { return QVariant(qMin(m_clockOptions->timezones().size(), kMaxTimezones)); },
                [this](const QVariant& value, const ZcReader& read) {
                    const int count = value.toInt();
                    const auto name = [&read](int i) {
                        return read.raw(QStringLiteral("TimezoneName%1").arg(i), QMetaType::QString);
                    };
                    QList<QPair<QString, int>> stored;
                    for (int i = 0; i < qMin(count, kMaxTimezones); ++i) {
                        // With a count within the bound, a missing name or zone becomes an empty
                        // label and zone 0 rather than ending the list.
                        if (count > kMaxTimezones && !name(i).isValid())
                            break;
                        stored << qMakePair(name(i).toString(),
                                            read.raw(QStringLiteral("TimezoneValue%1").arg(i), QMetaType::Int).toInt());
                    }
                    // loadSettings then saves once, so the document drops the lines past the
                    // bound.
                    m_timezonesLeftOut = count > kMaxTimezones && name(kMaxTimezones).isValid();
                    m_clockOptions->restoreTimezones(stored);
                },
                0, 0, INT_MAX};
    // Writes as many name and zone pairs as the count row wrote, each indexed from 0.
    lines.writeMore = [this](ZcXmlSerializer& document) {
        const QList<ZsTimezoneEntry>& entries = m_clockOptions->timezones();
        for (int i = 0; i < qMin(entries.size(), kMaxTimezones); ++i) {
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
        // Used when the key is absent; false unless an entry gives another value.
        bool absent = false;
    } const alarmFlags[] = {
        {"AlarmSettingsCollapsed", &ZcAlarmOptions::isAlarmSettingsCollapsed, &ZcAlarmOptions::setAlarmSettingsCollapsed},
        {"DisableAlarms", &ZcAlarmOptions::isAlarmsDisabled, &ZcAlarmOptions::setAlarmsDisabled},
        {"ShowSkippedAlarms", &ZcAlarmOptions::isShowSkippedAlarms, &ZcAlarmOptions::setShowSkippedAlarms,
         ZcAlarmManager::showSkippedByDefault},
        {"EventRemind", &ZcAlarmOptions::isEventRemind, &ZcAlarmOptions::setEventRemind},
        {nullptr, nullptr, nullptr},
        {"BirthdayRemindTwoWeeks", &ZcAlarmOptions::isBirthdayRemindTwoWeeks, &ZcAlarmOptions::setBirthdayRemindTwoWeeks},
        {"BirthdayRemindTwoDays", &ZcAlarmOptions::isBirthdayRemindTwoDays, &ZcAlarmOptions::setBirthdayRemindTwoDays},
    };
    for (const auto& flag : alarmFlags) {
        if (!flag.key) {
            rows << ZsRow{"Alarms", QStringLiteral("EventRemindMinutes"), QMetaType::Int,
                          [this] { return QVariant(m_alarmOptions->eventRemindMinutes()); },
                          [this](const QVariant& value, const ZcReader&) {
                              m_alarmOptions->setEventRemindMinutes(value.toInt());
                          },
                          0, 0, 100000};
            continue;
        }
        // The member pointers are copied out because alarmFlags is a local array that ends with
        // rows(), while the lambdas live on.
        const auto get = flag.get;
        const auto set = flag.set;
        rows << ZsRow{"Alarms", QString::fromLatin1(flag.key), QMetaType::Bool,
                      [this, get] { return QVariant((m_alarmOptions->*get)()); },
                      [this, set](const QVariant& value, const ZcReader&) { (m_alarmOptions->*set)(value.toBool()); },
                      flag.absent};
    }

    rows << ZsRow{"Addons", QStringLiteral("AddonsOrder"), QMetaType::QString,
                  [] { return QVariant(ZcAddonManager::instance()->orderString()); },
                  [](const QVariant& value, const ZcReader&) {
                      // The add-on order goes through the manager's single instance rather than a
                      // holder owned by this document.
                      ZcAddonManager::instance()->restoreOrder(value.toString());
                  },
                  QString()};

    rows << ZsRow{application, QStringLiteral("LaunchOnStartup"), QMetaType::Bool,
                  [this] { return QVariant(m_applicationOptions->launchesOnStartup()); },
                  [this](const QVariant& value, const ZcReader&) {
                      m_applicationOptions->setLaunchOnStartup(value.toBool());
                  },
                  false}
         << ZsRow{application, QStringLiteral("CheckUpdatesDaily"), QMetaType::Bool,
                  [this] { return QVariant(m_applicationOptions->checksUpdatesDaily()); },
                  [this](const QVariant& value, const ZcReader&) {
                      m_applicationOptions->setCheckUpdatesDaily(value.toBool());
                  },
                  false}
         << ZsRow{application, QStringLiteral("Language"), QMetaType::QString,
                  [this] { return QVariant(m_languages->currentName()); },
                  [this](const QVariant& value, const ZcReader&) {
                      m_languages->setCurrentIndex(m_languages->indexOf(value.toString()));
                  },
                  QString()}
         << ZsRow{application, QStringLiteral("CalendarWidth"), QMetaType::Int,
                  [this] { return QVariant(m_calendarOptions->width()); },
                  [this](const QVariant& value, const ZcReader&) { m_calendarOptions->setWidth(value.toInt()); },
                  int(ZcCalendarOptions::MinimumWidth), int(ZcCalendarOptions::MinimumWidth),
                  int(ZcCalendarOptions::MaximumWidth)}
         << ZsRow{application, QStringLiteral("CalendarInvertColors"), QMetaType::Bool,
                  [this] { return QVariant(m_calendarOptions->colorsInverted()); },
                  [this](const QVariant& value, const ZcReader&) {
                      m_calendarOptions->setColorsInverted(value.toBool());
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
        // The slot is copied by value for the same reason as the alarm pointers: the local array
        // ends with rows().
        const ZcCalendarOptions::ZeSlot slot = addonSlot.slot;
        rows << ZsRow{application, QString::fromLatin1(addonSlot.key), QMetaType::QString,
                      [this, slot] {
                          ZiHourpaneAddon* addon = m_calendarOptions->slotAddon(slot);
                          // An empty slot writes no key, so on the next load that slot gets its
                          // default add-on.
                          return addon ? QVariant(addon->name()) : QVariant();
                      },
                      [this, slot](const QVariant& value, const ZcReader&) {
                          m_calendarOptions->setSlotByName(slot, value.toString());
                      },
                      ZcCalendarOptions::defaultAddonName(slot)};
    }

    const char* const sync = "Sync";
    rows << ZsRow{sync, QStringLiteral("AutoSynchronize"), QMetaType::Bool,
                  [this] { return QVariant(m_timeSync->isAutomatic()); },
                  [this](const QVariant& value, const ZcReader&) { m_timeSync->setAutomatic(value.toBool()); },
                  false}
         << ZsRow{sync, QStringLiteral("AutoSynchronizeTime"), QMetaType::Int,
                  [this] { return QVariant(m_timeSync->minutes()); },
                  [this](const QVariant& value, const ZcReader&) { m_timeSync->setMinutes(value.toInt()); },
                  0, 1, 1440}
         << ZsRow{sync, QStringLiteral("NtpServers"), QMetaType::QStringList,
                  [this] {
                      // Host and port of each server; a port that is no number is the standard one.
                      QStringList servers;
                      const QStandardItemModel* list = m_timeSync->servers();
                      // Written as one flat list of host, port, host, port. For example, one
                      // server whose port data is not a number gives [host, "123"].
                      for (int i = 0; i < qMin(list->rowCount(), kMaxNtpServers); ++i) {
                          bool isNumber = false;
                          const int port = list->item(i)->data(kDataRole).toInt(&isNumber);
                          servers << list->item(i)->text() << QString::number(isNumber ? port : kNtpPort);
                      }
                      return QVariant(servers);
                  },
                  [this](const QVariant& value, const ZcReader&) {
                      const QStringList servers = value.toStringList();
                      // An empty or missing list leaves the current servers alone. loadSettings
                      // adds the defaults afterwards if there are none.
                      if (servers.isEmpty())
                          return;
                      m_timeSync->clearServers();
                      // Reads pairs, so a trailing odd element is ignored and entries with blank
                      // hosts are skipped. The first server addServer refuses stops the list and
                      // marks servers as left out.
                      for (int i = 0; i + 1 < servers.size(); i += 2) {
                          if (servers.at(i).trimmed().isEmpty())
                              continue;
                          if (!m_timeSync->addServer(servers.at(i), servers.at(i + 1))) {
                              m_serversLeftOut = true;
                              break;
                          }
                      }
                  },
                  QStringList()}
         << ZsRow{sync, QStringLiteral("CurrentNtpServer"), QMetaType::Int,
                  [this] { return QVariant(m_timeSync->currentServer()); },
                  [this](const QVariant& value, const ZcReader&) { m_timeSync->setCurrentServer(value.toInt()); },
                  0};

    rows << ZsRow{"Screensaver", QStringLiteral("EnableScreensaver"), QMetaType::Bool,
                  [this] { return QVariant(m_screensaverOptions->isEnabled()); },
                  [this](const QVariant& value, const ZcReader&) {
                      // Goes through restoreEnabled rather than a plain setter.
                      m_screensaverOptions->restoreEnabled(value.toBool());
                  },
                  false};
    return rows;
}

void ZcSettingsDocument::saveSettings()
{
    // Skipped during load, so each holder's change signal does not write a half-read document.
    if (m_loading)
        return;
    // Makes sure the data folder exists before writing into it.
    ZcDataFolder::create();
    ZcXmlSerializer document(QString::fromLatin1(kRootName));
    QLatin1String group("Default");
    // Opens a group only when the row's group differs from the previous row's, so each group must
    // appear in one contiguous run of the table.
    for (const ZsRow& row : rows()) {
        if (group != QLatin1String(row.group)) {
            group = QLatin1String(row.group);
            document.beginGroup(group);
        }
        const QVariant value = row.written();
        if (value.isValid())
            document.setValue(row.key, value);
        if (row.writeMore)
            row.writeMore(document);
    }
    QString reason;
    const bool saved = document.save(ZcDataFolder::settingsFile(), true, &reason);
    // Records every attempt, successful or not, together with the reason the serializer gave.
    ZcSaveMonitor::instance()->record(ZcSaveMonitor::SettingsStore, saved, ZcDataFolder::settingsFile(), reason);
}

void ZcSettingsDocument::loadSettings()
{
    // Set first, so that every change signal fired while rows are applied is ignored by
    // saveSettings.
    m_loading = true;
    ZcXmlSerializer document(QString::fromLatin1(kRootName));
    // When the file cannot be loaded, only the first-run defaults are applied and m_read stays
    // false. The screensaver's load later receives that value.
    if (!document.loadKeepingDamaged(ZcDataFolder::settingsFile(), &m_keptAside)) {
        applyFirstRun();
        m_loading = false;
        return;
    }
    m_read = true;
    const ZcReader read(document);
    const auto apply = [&read](const ZsRow& row) {
        // Out-of-range values fall back to the row's absent value. For example, a CalendarWidth
        // above MaximumWidth restores MinimumWidth.
        QVariant value = read.raw(row.key, row.type);
        // Not a number is in no range.
        if (value.isValid() && row.minimum.isValid()
            && !(value.toDouble() >= row.minimum.toDouble() && value.toDouble() <= row.maximum.toDouble()))
            value = QVariant();
        row.apply(value.isValid() ? value : row.absent, read);
    };
    // Kept alive for the whole loop, because last holds pointers into it.
    const QVector<ZsRow> all = rows();
    QVector<const ZsRow*> last;
    QLatin1String group("Default");
    for (const ZsRow& row : all) {
        if (group != QLatin1String(row.group)) {
            // At each group change, the deferred rows of the group just finished are applied
            // before beginGroup moves on, so they still read their own group.
            for (const ZsRow* late : qAsConst(last))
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
    // The last group's deferred rows have no later group change to trigger them.
    for (const ZsRow* late : qAsConst(last))
        apply(*late);

    // A document without usable servers still ends with the default list.
    if (m_timeSync->servers()->rowCount() == 0)
        m_timeSync->setDefaultServers();
    // Cleared before the save below, which would otherwise return at once.
    m_loading = false;
    // What was left out is told once: the document keeps what the holders took.
    if (m_timezonesLeftOut || m_serversLeftOut)
        saveSettings();
}

void ZcSettingsDocument::applyFirstRun()
{
    // On first run the installer's choice sets the language; an unknown choice keeps the current
    // one.
    const QString language = installerLanguage();
    if (!language.isEmpty())
        m_languages->setCurrentIndex(m_languages->indexOf(language));
    m_timeSync->setDefaultServers();
}

// With withDocument false, or when the file cannot be loaded, returns the installer's language.
// When the file loads but has no string Language, returns an empty string.
QString ZcSettingsDocument::storedLanguage(bool withDocument)
{
    if (withDocument) {
        const QString group = QString::fromLatin1(kApplicationGroup);
        ZcXmlSerializer document(QString::fromLatin1(kRootName));
        if (document.load(ZcDataFolder::settingsFile(), true, {group})) {
            document.beginGroup(group);
            return document.typedValue(QStringLiteral("Language"), QMetaType::QString).toString();
        }
    }
    return installerLanguage();
}

// Reads the Language value of the settings file only if every check passes, and otherwise falls
// back to the installer's language.
QString ZcSettingsDocument::ownersLanguage()
{
    // His alone: a folder others may write to may hold anyone's document.
    const QByteArray folder = QFile::encodeName(ZcDataFolder::path());
    const QString file = ZcDataFolder::settingsFile();
    struct stat folderStatus;
    struct stat fileStatus;
    QByteArray bytes;
    // The folder must be a directory writable by neither group nor others. The file must be a
    // regular file as seen by lstat, so a symbolic link fails. The file must have the same owner
    // as the folder and hold at most 16 MiB.
    if (::stat(folder.constData(), &folderStatus) == 0 && S_ISDIR(folderStatus.st_mode)
        && (folderStatus.st_mode & 022) == 0 && ::lstat(QFile::encodeName(file).constData(), &fileStatus) == 0
        && S_ISREG(fileStatus.st_mode) && fileStatus.st_uid == folderStatus.st_uid
        && RegularFile::readAll(file, kMaxOwnersDocumentBytes, &bytes)) {
        const QString group = QString::fromLatin1(kApplicationGroup);
        ZcXmlSerializer document(QString::fromLatin1(kRootName));
        if (document.decode(bytes, true, {group})) {
            document.beginGroup(group);
            return document.typedValue(QStringLiteral("Language"), QMetaType::QString).toString();
        }
    }
    return installerLanguage();
}

void ZcSettingsDocument::loadScreensaverSettings()
{
    // m_read tells the screensaver options whether the main document was actually read in
    // loadSettings.
    m_screensaverOptions->load(m_read);
}

void ZcSettingsDocument::saveScreensaverSettings()
{
    // The screensaver document is saved with the current language's name.
    m_screensaverOptions->save(m_languages->currentName());
}

void ZcSettingsDocument::screensaverOptionChanged()
{
    // Until the screensaver options have loaded, their changes write nothing.
    if (m_screensaverOptions->isLoaded())
        saveScreensaverSettings();
}
