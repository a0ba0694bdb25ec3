#ifndef ZCTIMESYNCSCHEDULE_H
#define ZCTIMESYNCSCHEDULE_H

#include <QObject>
#include <QString>
#include <QVariant>

class QStandardItemModel;
class QTimer;
class ZcTimeSyncRequest;

// The time sync's stored options, whatever shows them: the NTP servers (a
// list model of host names, each with its port as stored under Qt::UserRole),
// the chosen server, and whether and how often the clock is synchronised.
// While on, the clock is synchronised every so many minutes: the local
// time-setting service is asked to set it from the chosen server.
class ZcTimeSyncSchedule : public QObject
{
    Q_OBJECT

public:
    enum ZeMinutes { MinimumMinutes = 1, MaximumMinutes = 1440 };
    // The most servers the list holds (and its settings store).
    enum ZeServers { MaximumServers = 64 };

    explicit ZcTimeSyncSchedule(QObject* parent = nullptr);

    QStandardItemModel* servers() const { return m_servers; }
    bool isServersFull() const;
    // Appends a server below MaximumServers; false when the list is full.
    bool addServer(const QString& host, const QVariant& port);
    void clearServers();
    // The seven default servers, the first chosen.
    void setDefaultServers();

    // The chosen server's row; -1 for none. A row out of the list chooses the first.
    int currentServer() const { return m_current; }
    void setCurrentServer(int row);
    QString currentHost() const;
    QVariant currentPort() const;

    // The time-setting service's TCP port on 127.0.0.1.
    void setServicePort(quint16 port) { m_servicePort = port; }
    // Asks the service to set the clock from the chosen server; a request
    // still running is dropped. Never waits for the answer.
    void synchronize();
    // Why the last request failed, for the user; empty while it runs and when it succeeded.
    QString problem() const;

    bool isAutomatic() const { return m_automatic; }
    void setAutomatic(bool on);
    int minutes() const { return m_minutes; }
    // Kept within 1 to 1440.
    void setMinutes(int minutes);

signals:
    void currentServerChanged(int row);
    void automaticChanged(bool on);
    void minutesChanged(int minutes);
    void synchronizeDue();
    void synchronizeFinished(bool synchronized);

private:
    void schedule();

    QStandardItemModel* m_servers;
    QTimer* m_timer;
    ZcTimeSyncRequest* m_request = nullptr;
    quint16 m_servicePort;
    int m_current = -1;
    bool m_automatic = false;
    int m_minutes = 30;
};

#endif
