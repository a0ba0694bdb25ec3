#include "zcavatarreply.h"

#include <QBuffer>
#include <QImageReader>
#include <QList>

namespace {
// "\r\n": the blank line that ends the header.
const int kBlankLineBytes = 2;
}

bool ZcAvatarReply::readHeader(QIODevice* device, qint64* bodyBytes)
{
    qint64 remaining = 0;
    bool statusOk = false;
    bool statusSeen = false;
    while (device->canReadLine()) {
        const QByteArray line = device->readLine();
        if (line.size() == kBlankLineBytes)
            break;
        if (!statusSeen) {
            statusSeen = true;
            const QList<QByteArray> words = line.simplified().split(' ');
            statusOk = words.size() >= 2 && words.at(0).startsWith("HTTP/") && words.at(1) == "200";
            continue;
        }
        const QList<QByteArray> parts = line.split(':');
        if (parts.size() == 2 && parts.at(0).trimmed().toLower() == "content-length") {
            bool ok = false;
            remaining = parts.at(1).trimmed().toLongLong(&ok);
            if (!ok)
                remaining = 0;
        }
    }
    *bodyBytes = remaining;
    return statusOk && remaining <= MaxBodyBytes;
}

QImage ZcAvatarReply::picture(const QByteArray& body)
{
    if (body.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxPictureSide || size.height() > MaxPictureSide)
        return QImage();
    return reader.read();
}
