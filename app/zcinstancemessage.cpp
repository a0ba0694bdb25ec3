/*
 * Takes one length-prefixed message off a device only once all of it has arrived, peeking at the
 * length so partial data stay in place.
 */
#include "zcinstancemessage.h"

#include <QIODevice>
#include <QtEndian>

ZcInstanceMessage::ZeFrame ZcInstanceMessage::read(QIODevice* device, QString* message)
{
    if (device->bytesAvailable() < LengthBytes)
        return Incomplete;
    uchar length[LengthBytes];
    if (device->peek(reinterpret_cast<char*>(length), LengthBytes) != LengthBytes)
        return Incomplete;
    const quint32 size = qFromBigEndian<quint32>(length);
    if (size > MaxBytes)
        return Refused;
    // For example, a length of 5 needs 9 bytes available.
    if (device->bytesAvailable() < qint64(LengthBytes + size))
        return Incomplete;
    device->read(LengthBytes);
    *message = QString::fromUtf8(device->read(size));
    return Complete;
}
