#include "zcscriptprocess.h"

#include <fcntl.h>
#include <unistd.h>

ZcScriptProcess::ZcScriptProcess(QObject* parent)
    : QProcess(parent)
{
}

// In the child, between its fork and its exec: only what is safe there.
void ZcScriptProcess::setupChildProcess()
{
    if (m_outputDescriptor >= 0)
        ::dup2(m_outputDescriptor, STDOUT_FILENO);
    if (m_inheritedDescriptor > STDERR_FILENO)
        ::fcntl(m_inheritedDescriptor, F_SETFD, 0);
}
