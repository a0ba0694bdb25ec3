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
    Busy,         // an earlier look at the same file still waits
    Crowded,      // too many looks at files still wait
    NotOpened     // the open failed with an errno value
};

QString text(ZeProblem problem, int error = 0);

// The problem of a path job that did not answer (TimedOut, Busy, Crowded).
ZeProblem ofJob(ZcPathJobs::ZeStatus status);

}

#endif
