#ifndef ZCSINGLEAPPLICATION_H
#define ZCSINGLEAPPLICATION_H

#include <QApplication>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QWidget;

// The single-instance guard: one running instance per data folder, whatever
// the display, session, runtime folder, namespace, program path or spelling
// of HOME. Linux stand-in for the single-instance application class: an
// exclusive lock (flock) on "single-<hash>.lock" in the data folder, opened
// through the folder held open, decides who runs, and is held for the whole
// run (the kernel lets it go when its holder dies). The holder notes its
// display in the locked file, and listens beside it on a local socket,
// reachable only by this user, for activation messages. Where no data folder
// of the user's can be made (HOME unset or "/"), the lock lies in the runtime
// folder; without that either, nothing guards. A data folder of another user
// holds no guard (the start is refused).
class ZcSingleApplication : public QApplication
{
    Q_OBJECT

public:
    // The program's identity (one for every copy of the program).
    // guiEnabled is accepted for compatibility; the application always has a GUI.
    ZcSingleApplication(int& argc, char** argv, bool guiEnabled = true);
    // Identity from the given id: another id has a guard of its own.
    ZcSingleApplication(const QString& id, int& argc, char** argv);
    // The program's identity; nothing is looked at or made until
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
    // message (by default none is sent). Noted in the locked file.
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
    // Opens the folder the lock lies in and the locked file in it; false
    // when there is none.
    bool openLockFile();
    // The holder's display and whether it wants a message, in the locked file.
    void writeNote();
    void readNote();
    void readMessage(QLocalSocket* socket);

    QString m_id;
    // The folder of the lock, held open, and its path through that descriptor.
    int m_folderFd = -1;
    QString m_folder;
    QString m_baseName;
    int m_lockFd = -1;
    bool m_holder = false;
    QLocalServer* m_server = nullptr;
    bool m_running = false;
    bool m_wanted = false;
    bool m_runningWantsMessage = false;
    QString m_runningDisplay;
    QPointer<QWidget> m_activationWindow;
};

#endif
