#ifndef ZCGRAVATARRECIEVER_H
#define ZCGRAVATARRECIEVER_H

#include <QImage>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QThread>

// One avatar lookup in a worker thread: a plain HTTP request for
// "/avatar/<md5 of the address>" and the picture of the reply, read as
// ZcAvatarReply reads it: only a picture it takes replaces the placeholder.
class ZcGravatarReciever : public QThread
{
    Q_OBJECT

public:
    // The whole lookup's time, from the connect.
    static const int WaitMsecs = 30000;

    // `email` is already lower-case and trimmed. Lookups given the same
    // `decodeLock` decode one at a time.
    ZcGravatarReciever(const QString& email, const QString& host, quint16 port,
                       const QSharedPointer<QMutex>& decodeLock = QSharedPointer<QMutex>(),
                       QObject* parent = nullptr);
    ~ZcGravatarReciever() override;

    void cancel();
    bool isCancelled() const;
    QImage picture() const;
    // Before start(): the lookup's time instead of WaitMsecs.
    void setWaitMsecs(int msecs) { m_waitMsecs = msecs; }

    // The request bytes for an address.
    static QByteArray request(const QString& email, const QString& host);
    // The avatar service from "[Avatars] Host" and "Port" of quillet.ini
    // beside the program; the public service on port 80 by default.
    static QString serviceHost();
    static quint16 servicePort();

protected:
    void run() override;
    // The body's picture, as ZcAvatarReply reads it; run() calls it holding
    // the decode lock.
    virtual QImage decode(const QByteArray& body) const;

private:
    QString m_email;
    QString m_host;
    quint16 m_port;
    int m_waitMsecs = WaitMsecs;
    mutable QMutex m_mutex;
    QImage m_picture;
    bool m_cancelled = false;
    QSharedPointer<QMutex> m_decodeLock;
};

#endif
