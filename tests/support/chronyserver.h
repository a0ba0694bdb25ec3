/*
 * Runs chronyd as a child process serving NTP for a test. start() picks a loopback port, writes a
 * config keyed by that port into HOME and launches the server, and the destructor stops it. port()
 * holds a value only after start(), and errors() drains the stderr output read so far.
 */
#ifndef CHRONYSERVER_H
#define CHRONYSERVER_H

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QUdpSocket>

#include <unistd.h>

// chronyd as an NTP server on a free loopback port, with its files in HOME;
// -x: it never touches the system clock.
class ChronyServer
{
public:
    static QString program()
    {
        return QStandardPaths::findExecutable(QStringLiteral("chronyd"), {"/usr/sbin", "/sbin"});
    }

    bool start()
    {
        QUdpSocket probe;
        // Binding to port 0 lets the system choose a free port; the socket is then closed so that
        // chronyd can bind the same port.
        probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
        m_port = probe.localPort();
        probe.close();
        const QString home = QDir::homePath();
        QFile conf(home + QStringLiteral("/chrony-%1.conf").arg(m_port));
        if (!conf.open(QIODevice::WriteOnly))
            return false;
        conf.write(QStringLiteral("port %1\nbindaddress 127.0.0.1\nlocal stratum 8\nallow 127.0.0.1\ncmdport 0\n"
                                  "driftfile %2/chrony-%1.drift\npidfile %2/chrony-%1.pid\n")
                       .arg(m_port)
                       .arg(home)
                       .toLatin1());
        conf.close();
        QStringList arguments{"-x", "-d", "-f", conf.fileName()};
        // As root, -u root keeps chronyd from switching to another user.
        if (::getuid() == 0)
            arguments << "-u" << "root";
        m_process.start(program(), arguments);
        return m_process.waitForStarted();
    }

    ~ChronyServer()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    quint16 port() const { return m_port; }
    QByteArray errors() { return m_process.readAllStandardError(); }

private:
    QProcess m_process;
    quint16 m_port = 0;
};

#endif
