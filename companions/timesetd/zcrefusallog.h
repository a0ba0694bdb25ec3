#ifndef ZCREFUSALLOG_H
#define ZCREFUSALLOG_H

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <sys/types.h>

// The service's lines about callers it refuses before reading a byte, kept
// to about one a minute per user however often they call: the first refusal
// of a quiet user is told at once, the ones after it are counted and told
// together once the interval since the last line has passed. Callers whose
// user the kernel could not name are counted as one user of their own.
class ZcRefusalLog : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultIntervalMsecs = 60000;
    // Users told apart; refusals of any more are counted together.
    static constexpr int MaxUsers = 256;

    explicit ZcRefusalLog(int intervalMsecs = DefaultIntervalMsecs, QObject* parent = nullptr);

    void setIntervalMsecs(int msecs);
    void refusedUser(uid_t uid);
    void refusedUnknown();

signals:
    void line(const QString& text);

private:
    enum ZeCaller : qint64 { UnknownCaller = -1, OtherUsers = -2 };

    struct ZsCount
    {
        qint64 lastLineMsecs = 0;
        quint64 held = 0;
    };

    void refused(qint64 caller);
    void tell(qint64 caller, quint64 count);
    void flush();
    void schedule();

    int m_intervalMsecs;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QHash<qint64, ZsCount> m_callers;
};

#endif
