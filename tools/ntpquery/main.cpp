// ntpquery HOST [PORT]: one SNTP query through the program's client. Prints
// each state, then "offset SECONDS", "delay SECONDS" and "stratum N"; on a
// failure the client's error text, with exit status 1.

#include "zcntpclient.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    bool ok = true;
    const int port = arguments.size() > 1 ? arguments.at(1).toInt(&ok) : 123;
    if (arguments.isEmpty() || arguments.size() > 2 || !ok || port < 1 || port > 65535) {
        err << "usage: ntpquery HOST [PORT]\n";
        return 2;
    }
    ZcNtpClient client;
    QObject::connect(&client, &ZcNtpClient::stateChanged, [&out](int state) {
        out << "state " << state << "\n";
        out.flush();
    });
    QString error;
    QObject::connect(&client, &ZcNtpClient::error, [&error](const QString& message) { error = message; });
    ZsNtpResult result;
    if (!client.query(arguments.at(0), result, quint16(port))) {
        err << error << "\n";
        return 1;
    }
    out << "offset " << QString::number(result.offset, 'f', 6) << "\n";
    out << "delay " << QString::number(result.delay, 'f', 6) << "\n";
    out << "stratum " << result.stratum << "\n";
    return 0;
}
