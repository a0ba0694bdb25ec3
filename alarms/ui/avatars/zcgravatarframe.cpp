/*
 * Turns typed addresses into avatar lookups. setEmail accepts only a new, well-formed address, and
 * startLookup starts a ZcGravatarReciever thread against the configured host. When a worker
 * finishes, only the one still held in m_current may set the tile's icon. Replacing the lookup,
 * reset() and destruction call cancel() on the held worker, so older workers give up.
 */
#include "zcgravatarframe.h"

#include "zcgravatarreciever.h"

#include <QRegularExpression>

ZcGravatarFrame::ZcGravatarFrame(QWidget* parent)
    : ZaAvatarTile(QStringLiteral(":/Images/DefaultGravatar_80.jpg"), parent)
    , m_host(ZcGravatarReciever::serviceHost())
    , m_port(ZcGravatarReciever::servicePort())
    , m_decodeLock(QSharedPointer<QMutex>::create())
{
}

ZcGravatarFrame::~ZcGravatarFrame()
{
    // The worker deletes itself once it has finished.
    if (m_current)
        m_current->cancel();
}

void ZcGravatarFrame::setService(const QString& host, quint16 port)
{
    m_host = host;
    m_port = port;
}

QString ZcGravatarFrame::caption() const
{
    return tr("enter e-mail");
}

void ZcGravatarFrame::setEmail(const QString& text)
{
    if (text.isEmpty() || text.toLower() == m_email.toLower())
        return;
    // The whole text, a trailing line feed included, must match.
    static const QRegularExpression address(QRegularExpression::anchoredPattern(
        QStringLiteral("[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,6}")));
    if (!address.match(text).hasMatch())
        return;
    m_email = text.toLower().trimmed();
    startLookup();
}

void ZcGravatarFrame::startLookup()
{
    // A running worker is only told to stop and is not waited for; its later finished signal is
    // dropped by recieverFinished, because m_current no longer points to it.
    if (m_current && !m_current->isFinished())
        m_current->cancel();
    ZcGravatarReciever* reciever = new ZcGravatarReciever(m_email, m_host, m_port, m_decodeLock);
    m_current = reciever;
    connect(reciever, &QThread::finished, this, &ZcGravatarFrame::recieverFinished);
    // Every worker, replaced or not, frees itself through deleteLater. m_current is a QPointer, so
    // it becomes null once its worker is deleted.
    connect(reciever, &QThread::finished, reciever, &QObject::deleteLater);
    reciever->start(QThread::InheritPriority);
}

void ZcGravatarFrame::recieverFinished()
{
    ZcGravatarReciever* reciever = qobject_cast<ZcGravatarReciever*>(sender());
    // A lookup that was replaced by a later one changes nothing.
    if (!reciever || reciever != m_current)
        return;
    m_current = nullptr;
    const QImage picture = reciever->picture();
    if (picture.isNull())
        return;
    setIcon(QIcon(QPixmap::fromImage(picture)));
}

void ZcGravatarFrame::reset()
{
    // Clearing m_current here makes recieverFinished ignore the cancelled worker, so a late result
    // cannot overwrite the reset tile.
    if (m_current) {
        m_current->cancel();
        m_current = nullptr;
    }
    ZaAvatarTile::reset();
    m_email.clear();
}
