#ifndef ZCAPPLICATIONPAGE_H
#define ZCAPPLICATIONPAGE_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;
class ZcUpdateChecker;

namespace Ui {
class ZcMainWindow;
}

// Launch at logon and the update check of the Application page, held here
// whatever shows them. Launch at logon writes the Run value of the registry
// stand-in and an XDG autostart entry, and removes both when it is switched
// off. The update check runs once, a minute after it is switched on (or after
// a start with it on).
class ZcApplicationPage : public QObject
{
    Q_OBJECT

public:
    explicit ZcApplicationPage(QObject* parent);
    // The menu entries, and the page's two check boxes once the form has
    // them (bind again then), show the options and change them.
    void bind(Ui::ZcMainWindow* form);
    ~ZcApplicationPage() override;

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
    void saveRequested();

public slots:
    // Each acts and asks to be saved only when the option changes.
    void setLaunchOnStartup(bool on);
    void setCheckUpdatesDaily(bool on);
    void onUpdateTimerTimeout();
    void onNewVersionAviable(int newestBuild);

private:
    void showOptions();

    Ui::ZcMainWindow* ui = nullptr;
    QTimer* updateTimer;
    bool m_launchOnStartup = false;
    bool m_checkUpdates = false;
    bool m_boxesBound = false;
    QString m_updateHost;
    quint16 m_updatePort;
    QString m_siteName;
    QList<QPointer<ZcUpdateChecker>> m_checkers;
};

#endif
