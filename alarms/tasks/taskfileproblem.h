#ifndef TASKFILEPROBLEM_H
#define TASKFILEPROBLEM_H

#include "zcpathjobs.h"

#include <QString>

// Why a task could not use the file it names, in the user's words: the
// second line of the notice that tells the task's failure.
namespace TaskFileProblem {

enum ZeProblem {
    NotRegular,   // a FIFO, a device, a socket
    IsLink,       // a symbolic link where none is followed
    AnotherUsers, // another user's file in a folder others can write
    TimedOut,     // the file system did not answer within the bound
    Crowded,      // too many looks wait on its file system
    NotAnswering, // an earlier look on its file system has not answered
    LinkLoop,     // its road met more than 40 links (a loop)
    NotOpened     // the open failed with an errno value
};

// `folder` names the file system of NotAnswering.
QString text(ZeProblem problem, int error = 0, const QString& folder = QString());

// The problem of a path job that did not answer (TimedOut, Crowded,
// NotAnswering).
ZeProblem ofJob(ZcPathJobs::ZeStatus status);

}

#endif
