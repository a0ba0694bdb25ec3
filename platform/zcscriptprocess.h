#ifndef ZCSCRIPTPROCESS_H
#define ZCSCRIPTPROCESS_H

#include <QProcess>

// A process whose standard output can go to a file the caller has opened
// already (ScriptRunner::openOutputFile), so that the start itself opens
// nothing that could wait, and that can be handed a file it reads through
// its descriptor (the script).
class ZcScriptProcess : public QProcess
{
    Q_OBJECT

public:
    explicit ZcScriptProcess(QObject* parent = nullptr);

    // The descriptor the next start sends the standard output to; it must
    // stay open until start() has returned. -1: the process's own channel.
    void setOutputDescriptor(int fd) { m_outputDescriptor = fd; }
    // A descriptor the next start leaves open in the child (as the same
    // number); it must stay open until start() has returned. -1: none.
    void setInheritedDescriptor(int fd) { m_inheritedDescriptor = fd; }

protected:
    void setupChildProcess() override;

private:
    int m_outputDescriptor = -1;
    int m_inheritedDescriptor = -1;
};

#endif
