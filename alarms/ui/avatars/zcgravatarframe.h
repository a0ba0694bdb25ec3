#ifndef ZCGRAVATARFRAME_H
#define ZCGRAVATARFRAME_H

#include "zaavatartile.h"
#include "zcgravatarreciever.h"

#include <QPointer>


// The looked-up avatar tile: every new complete address starts a lookup in a
// worker; only the result of the latest lookup is shown, and the lookups
// decode their pictures one at a time.
class ZcGravatarFrame : public ZaAvatarTile
{
    Q_OBJECT

public:
    explicit ZcGravatarFrame(QWidget* parent = nullptr);
    ~ZcGravatarFrame() override;

    void setEmail(const QString& text);
    void startLookup();
    void reset() override;

    QString email() const { return m_email; }
    ZcGravatarReciever* currentReciever() const { return m_current; }
    // The avatar service asked; read from the program's settings at first.
    void setService(const QString& host, quint16 port);

public slots:
    void recieverFinished();

protected:
    QString caption() const override;

private:
    QString m_email;
    QPointer<ZcGravatarReciever> m_current;
    QString m_host;
    quint16 m_port;
    // Shared with every lookup of the tile, which outlive it.
    QSharedPointer<QMutex> m_decodeLock;
};

#endif
