#include "taskfileproblem.h"

#include <QCoreApplication>

#include <cstring>

namespace TaskFileProblem {

QString text(ZeProblem problem, int error)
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
        return QCoreApplication::translate("TaskFileProblem", "Its file did not answer within %1 seconds.")
            .arg(ZcPathJobs::kDefaultTimeoutMs / 1000);
    case Busy:
        return QCoreApplication::translate("TaskFileProblem", "An earlier look at its file has not answered yet.");
    case Crowded:
        return QCoreApplication::translate("TaskFileProblem", "Too many looks at files that do not answer are waiting.");
    case NotOpened:
        break;
    }
    return QCoreApplication::translate("TaskFileProblem", "It could not be opened: %1")
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

ZeProblem ofJob(ZcPathJobs::ZeStatus status)
{
    switch (status) {
    case ZcPathJobs::Busy:
        return Busy;
    case ZcPathJobs::Crowded:
        return Crowded;
    case ZcPathJobs::TimedOut:
    case ZcPathJobs::Answered:
        break;
    }
    return TimedOut;
}

}
