#ifndef ZCAPPLICATIONOPTIONS_H
#define ZCAPPLICATIONOPTIONS_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;
class ZcUpdateChecker;

// Launch at logon and the daily update check, whatever shows them. Launch at
// logon writes the Run value of the registry stand-in and an XDG autostart
// entry, and removes both when it is switched off. The update check runs
// once, a minute after it is switched on (or after a start with it on).
class ZcApplicationOptions : public QObject
{
    Q_OBJECT

public:
    explicit ZcApplicationOptions(QObject* parent = nullptr);
    ~ZcApplicationOptions() override;

    // "CurrentVersion/Run" under HKEY_CURRENT_USER\Software\Microsoft\Windows.
    static QString runKey();
    // The Run value's data for a program file: its folder, the product name and ".lnk", with backslashes.
    static QString shortcutPath(const QString& programFile);
    // The autostart entry's file and its text for a program file (empty when
    // the path cannot be written into one).
    static QString autostartFile();
    static QString autostartEntry(const QString& programFile);

    void setUpdateServer(const QString& host, quint16 port) { m_updateHost = host; m_updatePort = port; }

    bool launchesOnStartup() const { return m_launchOnStartup; }
    bool checksUpdatesDaily() const { return m_checkUpdates; }

signals:
    void launchOnStartupChanged(bool on);
    void checkUpdatesDailyChanged(bool on);
    void changed();

public slots:
    // Each acts and tells only when the option changes.
    void setLaunchOnStartup(bool on);
    void setCheckUpdatesDaily(bool on);
    void onUpdateTimerTimeout();
    void onNewVersionAviable(int newestBuild);

private:
    QTimer* updateTimer;
    bool m_launchOnStartup = false;
    bool m_checkUpdates = false;
    QString m_updateHost;
    quint16 m_updatePort;
    QString m_siteName;
    QList<QPointer<ZcUpdateChecker>> m_checkers;
};

#endif
