#ifndef ZCSINGLEAPPLICATION_H
#define ZCSINGLEAPPLICATION_H

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QLockFile;
class QSocketNotifier;
class QWidget;

// The single-instance guard: one running instance per program file, user and
// data folder, whatever the display or session. Linux stand-in for the
// single-instance application class: a QLockFile in runtimeFolder() decides
// who runs (the lock of a dead process is taken over). The running instance
// also holds a name of the abstract namespace, made of a secret kept in the
// user's private data folder so that no other user can know it, trusted only
// when its holder is this user: a later start sees it even when the runtime
// folder was removed under it (a cleaner of /tmp), when it was started on
// another display or session, and when no lock can be made. A name another
// user holds is passed over without waiting. The running instance listens on
// a local socket, reachable only by this user, for activation messages. When
// the runtime folder is refused, the lock and socket are in the data folder,
// named for the machine as well; in none when that is another user's (the
// start is then refused).
class ZcSingleApplication : public QApplication
{
    Q_OBJECT

public:
    // Identity from the program's path and the user.
    // guiEnabled is accepted for compatibility; the application always has a GUI.
    ZcSingleApplication(int& argc, char** argv, bool guiEnabled = true);
    // Identity from the given id and the user.
    ZcSingleApplication(const QString& id, int& argc, char** argv);
    // Identity from the program's path; nothing is looked at or made until
    // startGuard() is called.
    enum ZeGuardLater { GuardLater };
    ZcSingleApplication(ZeGuardLater, int& argc, char** argv);
    ~ZcSingleApplication() override;

    // Takes the guard (once), for an instance made with GuardLater.
    void startGuard();
    // True when another instance holds the guard (this one should end).
    bool isRunning() const;
    // In a later start: the display the running instance said it is on
    // (empty when it said none).
    QString runningDisplay() const;
    QString id() const;

    // The window raised by activateWindow(); with activateOnMessage, every
    // message received activates it.
    void setActivationWindow(QWidget* window, bool activateOnMessage = true);
    QWidget* activationWindow() const;

    // In the running instance: whether a later start is to send it a
    // message (by default none is sent). Noted beside the lock.
    void setMessageWanted(bool wanted);
    // In a later start: whether the running instance asked for a message.
    bool isMessageWanted() const;

    // Sends a message to the running instance; true when it was received
    // within timeout milliseconds. False in the running instance itself.
    bool sendMessage(const QString& message, int timeout = 5000);

public slots:
    // Un-minimises, raises and activates the activation window.
    void activateWindow();

signals:
    void messageReceived(const QString& message);

private slots:
    void onNewConnection();

private:
    void startGuard(const QString& identity);
    // Whether an instance of this user holds one of the guard's names
    // outside the runtime folder; otherwise takes the first free one.
    bool heldElsewhere(const QList<QByteArray>& names);
    // Whether an instance of this user holds one of the names (its display
    // is then kept); the names no one holds are added to *free.
    bool findHolder(const QList<QByteArray>& names, QList<QByteArray>* free);
    void onNameContacted();
    void readMessage(QLocalSocket* socket);
    // The note that the running instance wants a message.
    QString wantedPath() const;

    QString m_id;
    QString m_lockPath;
    QString m_socketPath;
    QLockFile* m_lock = nullptr;
    QLocalServer* m_server = nullptr;
    // The guard's name held outside the runtime folder (-1: none held).
    int m_nameFd = -1;
    QSocketNotifier* m_nameNotifier = nullptr;
    bool m_running = false;
    QString m_runningDisplay;
    QPointer<QWidget> m_activationWindow;
};

#endif
