#ifndef TASKBYTES_H
#define TASKBYTES_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// "alarmprobe taskbytes TYPE KEY=VALUE ...": the stored parameter bytes of a
// task of that type whose parameters are the given strings, in hex.

// The hex text; empty with *error set for an unknown type or a malformed pair.
QByteArray taskBytesHex(const QString& type, const QStringList& assignments, QString* error);

// Runs the command on the arguments after "taskbytes": prints the hex text
// and returns 0, or prints the error to stderr and returns 2.
int taskBytesCommand(const QStringList& arguments);

#endif
