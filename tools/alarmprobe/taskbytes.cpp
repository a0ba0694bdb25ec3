/*
 * Builds a task of a numeric type, sets its parameters from KEY=VALUE strings and returns its
 * stored bytes in hex. taskBytesCommand wraps this and prints either the hex or, when the result
 * is empty, the error to stderr with exit code 2.
 */
#include "taskbytes.h"

#include "alarmtasks.h"
#include "zatask.h"

#include <QTextStream>

#include <memory>

QByteArray taskBytesHex(const QString& type, const QStringList& assignments, QString* error)
{
    bool ok = false;
    const int typeId = type.toInt(&ok);
    // A non-numeric type skips createTask entirely; in both cases a null task is reported as an
    // unknown type.
    std::unique_ptr<ZaTask> task(ok ? createTask(typeId) : nullptr);
    if (!task) {
        *error = QStringLiteral("unknown task type: %1").arg(type);
        return QByteArray();
    }
    for (const QString& assignment : assignments) {
        const int equals = assignment.indexOf(QLatin1Char('='));
        // Pairs are applied in order, so when a key is repeated its later value is set last.
        if (equals <= 0) {
            *error = QStringLiteral("expected KEY=VALUE: %1").arg(assignment);
            return QByteArray();
        }
        task->setParameter(assignment.left(equals), assignment.mid(equals + 1));
    }
    return task->toByteArray().toHex();
}

int taskBytesCommand(const QStringList& arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (arguments.isEmpty()) {
        err << "usage: alarmprobe taskbytes TYPE KEY=VALUE ...\n";
        return 2;
    }
    QString error;
    const QByteArray hex = taskBytesHex(arguments.first(), arguments.mid(1), &error);
    if (hex.isEmpty()) {
        err << error << "\n";
        return 2;
    }
    out << hex << "\n";
    return 0;
}
