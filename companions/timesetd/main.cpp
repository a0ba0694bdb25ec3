// timesetd [--port N] [--dry-run] [--max-step SECONDS] [--allow-user NAME]...
// [--allow-group NAME]...: the local time-setting service on 127.0.0.1 (port
// 30778; 0 picks a free one). Prints "listening PORT" once it listens.
// --dry-run answers when it would set the clock and sets nothing.

#include "zctimesetserver.h"
#include "zctimesyncrequest.h"
#include "zctrustedcallers.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    // The application must exist before the parser processes it. app.exec() at the end runs the
    // event loop that serves every connection.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("timesetd"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The local time-setting service of the Sync page. It serves root, the user it runs as and the users "
        "and groups allowed here; everyone else is refused."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("The TCP port on 127.0.0.1."),
                                        QStringLiteral("N"),
                                        QString::number(ZcTimeSyncRequest::DefaultServicePort));
    const QCommandLineOption dryRunOption(QStringLiteral("dry-run"),
                                          QStringLiteral("Answer when the clock would be set; set nothing."));
    const QCommandLineOption maxStepOption(QStringLiteral("max-step"),
                                           QStringLiteral("Refuse to move the clock by more (0: no bound)."),
                                           QStringLiteral("SECONDS"), QStringLiteral("0"));
    const QCommandLineOption userOption(QStringLiteral("allow-user"),
                                        QStringLiteral("Also serve this user (repeatable)."), QStringLiteral("NAME"));
    const QCommandLineOption groupOption(QStringLiteral("allow-group"),
                                         QStringLiteral("Also serve the members of this group (repeatable)."),
                                         QStringLiteral("NAME"));
    parser.addOptions({portOption, dryRunOption, maxStepOption, userOption, groupOption});
    // process() handles --help itself and ends the program on an unknown option.
    parser.process(app);

    QTextStream err(stderr);
    bool ok = false;
    // toUInt refuses signs and non-digits. "0" passes, letting listen pick a free port. 70000
    // parses but is refused here, since quint16 would wrap it.
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        err << "timesetd: --port takes 0 to 65535\n";
        return 2;
    }
    // "0" means no bound. "1.5" or "-3" end with exit code 2.
    const qint64 maxStep = parser.value(maxStepOption).toLongLong(&ok);
    if (!ok || maxStep < 0) {
        err << "timesetd: --max-step takes a whole number of seconds, 0 or more\n";
        return 2;
    }
    // Each --allow-user and --allow-group name is resolved before listening, and one unknown name
    // stops the start with code 2.
    ZcTrustedCallers callers;
    for (const QString& name : parser.values(userOption)) {
        if (!callers.allowUser(name)) {
            err << "timesetd: no user " << name << "\n";
            return 2;
        }
    }
    for (const QString& name : parser.values(groupOption)) {
        if (!callers.allowGroup(name)) {
            err << "timesetd: no group " << name << "\n";
            return 2;
        }
    }
    ZcTimeSetServer server(callers, parser.isSet(dryRunOption), maxStep);
    // Tests shorten the minute between lines about refused callers.
    const int refusalMsecs = qEnvironmentVariableIntValue("QUILLET_TIMESETD_REFUSAL_LOG_MSECS", &ok);
    if (ok && refusalMsecs > 0)
        server.setRefusalLogIntervalMsecs(refusalMsecs);
    // Exit code 1 marks a failed listen, set apart from code 2 for bad arguments.
    if (!server.listen(quint16(port))) {
        err << "timesetd: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    // This prints the port actually bound, so --port 0 reports the one chosen. The flush makes the
    // line readable before exec() blocks.
    QTextStream(stdout) << "listening " << server.port() << "\n" << Qt::flush;
    return app.exec();
}
