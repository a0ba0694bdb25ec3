#ifndef ZCSETTINGSDOCUMENT_H
#define ZCSETTINGSDOCUMENT_H

#include <QObject>
#include <QRect>
#include <QString>
#include <QVector>

class ZcAlarmOptions;
class ZcApplicationOptions;
class ZcCalendarOptions;
class ZcClockOptions;
class ZcClockSkin;
class ZcClockSounds;
class ZcHourpaneWidget;
class ZcLanguages;
class ZcScreensaverOptions;
class ZcTimeSyncSchedule;

// The main settings document "QuilletSettings" and the holders of its values:
// the clock's display options and skin, its sounds, the alarm, calendar,
// time-sync and screen-saver options, the languages and the application's
// options. Built and read at start before any window; the clock, the alarm
// engine and the windows take what they need from it. Saved whole whenever a
// holder tells of a change, once reading is over. The screen saver's own
// document is read after this one and saved when its options change.
class ZcSettingsDocument : public QObject
{
    Q_OBJECT

public:
    explicit ZcSettingsDocument(ZcHourpaneWidget* clock, QObject* parent = nullptr);
    ~ZcSettingsDocument() override;

    ZcClockOptions* clockOptions() const { return m_clockOptions; }
    ZcClockSkin* clockSkin() const { return m_clockSkin; }
    ZcClockSounds* sounds() const { return m_sounds; }
    ZcAlarmOptions* alarmOptions() const { return m_alarmOptions; }
    ZcCalendarOptions* calendarOptions() const { return m_calendarOptions; }
    ZcTimeSyncSchedule* timeSync() const { return m_timeSync; }
    ZcScreensaverOptions* screensaverOptions() const { return m_screensaverOptions; }
    ZcLanguages* languages() const { return m_languages; }
    ZcApplicationOptions* applicationOptions() const { return m_applicationOptions; }

    // True until the main document has been read (or found missing).
    bool isLoading() const { return m_loading; }
    // Where reading kept an unreadable document aside; empty when it did not.
    QString keptAsidePath() const { return m_keptAside; }
    // Reading found more time-zone lines or NTP servers than the lists hold:
    // the first ones were kept, and the document was written again with them.
    bool timezonesLeftOut() const { return m_timezonesLeftOut; }
    bool serversLeftOut() const { return m_serversLeftOut; }
    // The settings window's place; invalid when none was stored or given.
    QRect windowGeometry() const { return m_geometry; }
    // Kept for the next save.
    void setWindowGeometry(const QRect& geometry) { m_geometry = geometry; }

    // The language the stored settings choose (on a first run, the
    // installer's), read without changing or making anything: a damaged
    // document is left where it is. Empty for English or none. The document
    // is read only withDocument (the data folder is the user's).
    static QString storedLanguage(bool withDocument);
    // The language stored in a data folder of another user (a start by root
    // with his HOME), to tell him why it ends: read only when the folder is
    // his alone and the document is his regular file; the installer's
    // otherwise. Nothing else of it is read.
    static QString ownersLanguage();

public slots:
    // Reads the main document once, at start: its values go to their holders.
    void loadSettings();
    // Reads the screen saver's document, after the main one.
    void loadScreensaverSettings();
    // Writes the whole main document; nothing while it is being read.
    void saveSettings();
    // Writes the screen saver's document with the chosen language.
    void saveScreensaverSettings();

private:
    struct ZsRow;
    class ZcReader;

    // The stored rows in document order, bound to the holders.
    QVector<ZsRow> rows();
    // The first-run branch of reading: language from the registry, default servers.
    void applyFirstRun();
    void screensaverOptionChanged();

    ZcHourpaneWidget* m_clock;
    ZcAlarmOptions* m_alarmOptions;
    ZcClockOptions* m_clockOptions;
    ZcClockSounds* m_sounds;
    ZcLanguages* m_languages;
    ZcCalendarOptions* m_calendarOptions;
    ZcTimeSyncSchedule* m_timeSync;
    ZcApplicationOptions* m_applicationOptions;
    ZcScreensaverOptions* m_screensaverOptions;
    ZcClockSkin* m_clockSkin;
    bool m_loading = true;
    // The main document was read (not a first run or a damaged file).
    bool m_read = false;
    QString m_keptAside;
    bool m_timezonesLeftOut = false;
    bool m_serversLeftOut = false;
    QRect m_geometry;
};

#endif
