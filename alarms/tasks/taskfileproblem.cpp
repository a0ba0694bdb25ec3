/*
 * Turns a file problem into the translated sentence shown to the user, and maps a path job's
 * status onto one of those problems; all texts share the TaskFileProblem translation context.
 */
#include "taskfileproblem.h"

#include <QCoreApplication>
#include <QDir>

#include <cstring>

namespace TaskFileProblem {

QString text(ZeProblem problem, int error, const QString& folder)
{
    switch (problem) {
    case NotRegular:
        return QCoreApplication::translate("TaskFileProblem", "It is not a regular file.");
    case IsLink:
        return QCoreApplication::translate("TaskFileProblem", "It is a symbolic link, which is not followed.");
    case AnotherUsers:
        return QCoreApplication::translate("TaskFileProblem",
                                           "It belongs to another user, in a folder that others can write to.");
    case TimedOut:
        // The bound is shown in whole seconds, by integer division of the jobs' default timeout in
        // milliseconds.
        return QCoreApplication::translate("TaskFileProblem", "Its file did not answer within %1 seconds.")
            .arg(ZcPathJobs::kDefaultTimeoutMs / 1000);
    case Crowded:
        return QCoreApplication::translate("TaskFileProblem", "Too many looks at files wait on its file system.");
    case NotAnswering:
        return QCoreApplication::translate("TaskFileProblem", "The file system of %1 has not answered an earlier look yet.")
            .arg(QDir::toNativeSeparators(folder));
    case LinkLoop:
        return QCoreApplication::translate("TaskFileProblem", "Its path is a loop of symbolic links.");
    case NotOpened:
        break;
    }
    // NotOpened, and any value outside the enum, ends here with the system's message for `error`,
    // decoded from the local 8-bit encoding.
    return QCoreApplication::translate("TaskFileProblem", "It could not be opened: %1")
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

ZeProblem ofJob(ZcPathJobs::ZeStatus status)
{
    switch (status) {
    case ZcPathJobs::Crowded:
        return Crowded;
    case ZcPathJobs::NotAnswering:
        return NotAnswering;
    case ZcPathJobs::Busy:
    case ZcPathJobs::TimedOut:
    case ZcPathJobs::Answered:
        break;
    }
    // Busy, TimedOut and Answered all become TimedOut, so only Crowded and NotAnswering keep a
    // text of their own.
    return TimedOut;
}

}
