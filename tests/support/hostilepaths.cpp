/*
 * Makes, in one folder, the paths a picture reader must refuse, and maps each kind name to its
 * path. The constructor makes the watched FIFO, the folder, three links and the huge PNG in that
 * order. It stops at the first failure, which leaves isMade() false. writeOneColourPng streams
 * that picture through zlib row by row.
 */
#include "hostilepaths.h"

#include "testsupport.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>
#include <zlib.h>

namespace TestSupport {

namespace {

bool link(const QString& target, const QString& path)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
}

}

HostilePaths::HostilePaths(const QString& folder)
    : m_folder(folder)
{
    const QDir dir(folder);
    m_fifo = std::make_unique<WatchedFifo>(dir.filePath(QStringLiteral("fifo.png")));
    // The links point at the paths path() gives, so "link to fifo" names fifo-link.png, which
    // points at fifo.png.
    m_made = m_fifo->isMade() && dir.mkpath(QStringLiteral("folder.png"))
        && link(path(QStringLiteral("fifo")), path(QStringLiteral("link to fifo")))
        && link(path(QStringLiteral("zero")), path(QStringLiteral("link to zero")))
        && link(path(QStringLiteral("folder")), path(QStringLiteral("link to folder")))
        && writeOneColourPng(path(QStringLiteral("huge picture")), 20000, 20000);
}

HostilePaths::~HostilePaths() = default;

bool HostilePaths::remakeFifo()
{
    m_fifo.reset();
    m_fifo = std::make_unique<WatchedFifo>(path(QStringLiteral("fifo")));
    return m_fifo->isMade();
}

QStringList HostilePaths::kinds()
{
    return {QStringLiteral("fifo"),         QStringLiteral("zero"),         QStringLiteral("folder"),
            QStringLiteral("link to fifo"), QStringLiteral("link to zero"), QStringLiteral("link to folder"),
            QStringLiteral("huge picture")};
}

QString HostilePaths::pictureRefusal(const QString& kind, int side) const
{
    const QString name = QFileInfo(path(kind)).fileName();
    // Only the huge picture is refused by size: pictureRefusal("huge picture", 16384) gives
    // "huge.png" is larger than 16384 pixels on a side.
    return kind == QLatin1String("huge picture")
        ? QStringLiteral("\"%1\" is larger than %2 pixels on a side.").arg(name).arg(side)
        : QStringLiteral("\"%1\" can't be read as a picture.").arg(name);
}

QString HostilePaths::path(const QString& kind) const
{
    const QDir dir(m_folder);
    if (kind == QLatin1String("fifo"))
        return dir.filePath(QStringLiteral("fifo.png"));
    if (kind == QLatin1String("zero"))
        return QStringLiteral("/dev/zero");
    if (kind == QLatin1String("folder"))
        return dir.filePath(QStringLiteral("folder.png"));
    // Eight characters skip "link to ", so "link to zero" becomes zero-link.png in the folder. An
    // unknown kind gives an empty string.
    if (kind.startsWith(QLatin1String("link to ")))
        return dir.filePath(kind.mid(8) + QStringLiteral("-link.png"));
    if (kind == QLatin1String("huge picture"))
        return dir.filePath(QStringLiteral("huge.png"));
    return QString();
}

bool writeOneColourPng(const QString& path, int w, int h)
{
    z_stream zs = {};
    if (deflateInit(&zs, Z_BEST_COMPRESSION) != Z_OK)
        return false;
    // A row: filter byte 0, then w bits of black.
    QByteArray row(1 + (w + 7) / 8, '\0');
    QByteArray data;
    char out[1 << 16];
    int result = Z_OK;
    // For w = 20000 a row is 1 + 2500 = 2501 zero bytes. Each row is fed with Z_NO_FLUSH and the
    // last with Z_FINISH. With h = 0 nothing is fed, result stays Z_OK, and false is returned.
    for (int y = 0; y < h && result != Z_STREAM_ERROR; ++y) {
        const bool last = y == h - 1;
        zs.next_in = reinterpret_cast<Bytef*>(row.data());
        zs.avail_in = uInt(row.size());
        // Deflate is called again while it fills the whole output buffer, and on the last row
        // until it reports Z_STREAM_END.
        do {
            zs.next_out = reinterpret_cast<Bytef*>(out);
            zs.avail_out = sizeof out;
            result = deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
            data.append(out, int(sizeof out - zs.avail_out));
        } while (result == Z_OK && (zs.avail_out == 0 || (last && result != Z_STREAM_END)));
    }
    deflateEnd(&zs);
    if (result != Z_STREAM_END)
        return false;
    QByteArray header;
    QDataStream ihdr(&header, QIODevice::WriteOnly);
    // IHDR holds width and height big-endian, which is QDataStream's default byte order, then bit
    // depth 1, greyscale colour type 0, and compression, filter and interlace methods 0.
    ihdr << quint32(w) << quint32(h) << quint8(1) << quint8(0) << quint8(0) << quint8(0) << quint8(0);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", data)
        + pngChunk("IEND", QByteArray());
    return file.write(bytes) == bytes.size();
}

}
