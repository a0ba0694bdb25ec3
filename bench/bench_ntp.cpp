// One SNTP round trip through the program's client against chronyd on
// loopback (its files in a scratch folder; -x: it never touches the clock).
// Usage: bench_ntp [queries]   (default 200). Aim: under 5 ms a query.

#include "zcntpclient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric argument gives 0 from atoi, which qMax raises to 1 query; without an argument
    // 200 queries are timed.
    const int queries = argc > 1 ? qMax(1, atoi(argv[1])) : 200;
    // With folders given, findExecutable searches only /usr/sbin and /sbin, not PATH, so a missing
    // chronyd ends the bench with exit code 1.
    const QString chronyd = QStandardPaths::findExecutable(QStringLiteral("chronyd"), {"/usr/sbin", "/sbin"});
    if (chronyd.isEmpty()) {
        std::fprintf(stderr, "bench_ntp: chronyd is not installed\n");
        return 1;
    }
    QTemporaryDir scratch;
    // Binding to port 0 on loopback lets the system pick a free UDP port; the probe is closed so
    // that chronyd can bind the same port.
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    const quint16 port = probe.localPort();
    probe.close();
    QFile conf(scratch.filePath(QStringLiteral("chrony.conf")));
    conf.open(QIODevice::WriteOnly);
    // chronyd answers on that port on loopback only and serves its own time at stratum 8 without
    // upstream servers; cmdport 0 turns off its command port, and the drift and pid files go to
    // the scratch folder.
    conf.write(QStringLiteral("port %1\nbindaddress 127.0.0.1\nlocal stratum 8\nallow 127.0.0.1\ncmdport 0\n"
                              "driftfile %2/drift\npidfile %2/pid\n")
                   .arg(port)
                   .arg(scratch.path())
                   .toLatin1());
    conf.close();
    QProcess server;
    // -d keeps chronyd in the foreground so that terminate() below reaches it, and -f points it at
    // the scratch configuration.
    QStringList arguments{"-x", "-d", "-f", conf.fileName()};
    // Run as root, chronyd is told to stay root rather than switch to another user.
    if (::getuid() == 0)
        arguments << "-u" << "root";
    server.start(chronyd, arguments);
    server.waitForStarted();

    ZcNtpClient client;
    client.setTimeout(500);
    ZsNtpResult result;
    bool ready = false;
    // chronyd may not answer yet just after it starts, so up to 20 untimed queries wait for its
    // first answer.
    for (int attempt = 0; attempt < 20 && !ready; ++attempt)
        ready = client.query(QStringLiteral("127.0.0.1"), result, port);
    if (!ready) {
        std::fprintf(stderr, "bench_ntp: chronyd does not answer\n");
        return 1;
    }
    QList<double> times;
    for (int i = 0; i < queries; ++i) {
        QElapsedTimer timer;
        timer.start();
        // A failed query is left out of the times, so the report counts only answered queries.
        if (!client.query(QStringLiteral("127.0.0.1"), result, port))
            continue;
        times << timer.nsecsElapsed() / 1e6;
    }
    server.terminate();
    server.waitForFinished(5000);
    // Sorted, so with 200 answers the median is at index 100, the 90th percentile at index 180,
    // and the best time is first.
    std::sort(times.begin(), times.end());
    if (times.isEmpty())
        return 1;
    std::printf("SNTP query against chronyd on loopback: %d answered of %d\n", int(times.size()), queries);
    std::printf("  median %.3f ms, 90th percentile %.3f ms, best %.3f ms (aim: under 5 ms)\n",
                times.at(times.size() / 2), times.at(times.size() * 9 / 10), times.first());
    return 0;
}
