// timesetd [--port N] [--dry-run]: the local time-setting service on
// 127.0.0.1 (port 30778; 0 picks a free one). Prints "listening PORT" once it
// listens. --dry-run answers after a successful query and sets nothing.

#include "zctimesetserver.h"
#include "zctimesyncrequest.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("timesetd"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The local time-setting service of the Sync page."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("The TCP port on 127.0.0.1."),
                                        QStringLiteral("N"),
                                        QString::number(ZcTimeSyncRequest::DefaultServicePort));
    const QCommandLineOption dryRunOption(QStringLiteral("dry-run"),
                                          QStringLiteral("Answer after a successful query; set nothing."));
    parser.addOptions({portOption, dryRunOption});
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        QTextStream(stderr) << "timesetd: --port takes 0 to 65535\n";
        return 2;
    }
    ZcTimeSetServer server(parser.isSet(dryRunOption));
    if (!server.listen(quint16(port))) {
        QTextStream(stderr) << "timesetd: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    QTextStream(stdout) << "listening " << server.port() << "\n" << Qt::flush;
    return app.exec();
}
