#ifndef ZCTERMINATIONSIGNALS_H
#define ZCTERMINATIONSIGNALS_H

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGINT turned into a signal of the event loop (the session's
// end asking the program to close). One object per process.
class ZcTerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit ZcTerminationSignals(QObject* parent = nullptr);
    ~ZcTerminationSignals() override;

    // Catches the two signals from now on, before any object exists (the
    // first thing a program does); a signal caught early is announced once an
    // object's event loop runs. False when the handlers could not be installed.
    static bool catchSignals();

    // False when the handlers could not be installed.
    bool isValid() const { return m_notifier != nullptr; }
    // A signal arrived, whether or not it was announced yet.
    static bool isRequested();

signals:
    void terminationRequested();

private:
    void onActivated();

    QSocketNotifier* m_notifier = nullptr;
};

#endif
