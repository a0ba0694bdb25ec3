/*
 * Keeps a task's parameters as a map sorted by name and turns them into bytes and back through a
 * QDataStream fixed at Qt_4_6; subclasses supply the action itself. fromByteArray empties the map
 * first and fills a separate map, assigning it only when every entry has been read, so damaged
 * bytes leave no parameters. groupName and groupIcon map a group number to a translated label and
 * a resource icon.
 */
#include "zatask.h"

#include "zcxmlserializer.h"

#include <QBuffer>
#include <QDataStream>

ZaTask::ZaTask(QObject* parent)
    : QObject(parent)
{
}

ZaTask::~ZaTask() = default;

QByteArray ZaTask::toByteArray() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    // The stream version is fixed so that the bytes written here and read in fromByteArray agree,
    // whatever the toolkit's default.
    stream.setVersion(QDataStream::Qt_4_6);
    stream << quint32(m_parameters.size());
    // Descending name order, as the stored form has always been written.
    for (auto it = m_parameters.constEnd(); it != m_parameters.constBegin();) {
        --it;
        stream << it.key() << it.value();
    }
    return bytes;
}

bool ZaTask::fromByteArray(const QByteArray& bytes)
{
    m_parameters.clear();
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_6);
    quint32 count = 0;
    stream >> count;
    // An entry takes at least a name length, a variant type and its null flag.
    if (stream.status() != QDataStream::Ok || count > quint32(bytes.size() / 9))
        return false;
    QMap<QString, QVariant> read;
    // The pictures of one record share one budget.
    qint64 picturePixelsLeft = ZcXmlSerializer::recordPicturePixels();
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        QVariant value;
        stream >> name;
        if (stream.status() != QDataStream::Ok || !ZcXmlSerializer::readValue(stream, value, &picturePixelsLeft))
            return false;
        // A repeated name keeps the value read last.
        read.insert(name, value);
    }
    m_parameters = read;
    return true;
}

void ZaTask::setParameter(const QString& name, const QVariant& value)
{
    m_parameters.insert(name, value);
}

void ZaTask::clearParameters()
{
    m_parameters.clear();
}

QVariant ZaTask::parameter(const QString& name) const
{
    return m_parameters.value(name);
}

QMap<QString, QVariant> ZaTask::parameters() const
{
    return m_parameters;
}

void ZaTask::setParameters(const QMap<QString, QVariant>& parameters)
{
    m_parameters = parameters;
}

bool ZaTask::isFinished() const
{
    return m_finished;
}

void ZaTask::setFinished()
{
    m_finished = true;
}

QString ZaTask::groupName(int group)
{
    switch (group) {
    case SystemGroup:
        return tr("System");
    case MessageGroup:
        return tr("Message");
    case SoundGroup:
        return tr("Sound");
    case ExecuteGroup:
        return tr("Execute");
    default:
        // An unknown group gives an empty name, and an empty icon below.
        return QString();
    }
}

QIcon ZaTask::groupIcon(int group)
{
    switch (group) {
    case SystemGroup:
        return QIcon(QStringLiteral(":/Images/tasks/SystemGroup.png"));
    case MessageGroup:
        return QIcon(QStringLiteral(":/Images/tasks/MessageGroup.png"));
    case SoundGroup:
        return QIcon(QStringLiteral(":/Images/tasks/SoundGroup.png"));
    case ExecuteGroup:
        return QIcon(QStringLiteral(":/Images/tasks/ExecuteGroup.png"));
    default:
        return QIcon();
    }
}
