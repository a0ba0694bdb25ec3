/*
 * Renders grey-scale brushes as tinted, scaled and rotated stamp images, and reads the sampled
 * brushes of brush files of versions 1, 2 and 6 into the brush list. load() picks a reader from
 * the leading big-endian version. Each reader walks its records and hands the bounds to
 * readSampledBrush, which reads raw or PackBits-packed samples and appends one entry for each
 * sampled record it reaches. The stream helpers never read more than the bytes left, and they mark
 * the stream ReadPastEnd, so the readers' status checks stop on a truncated file. The stream
 * operators let brushes travel inside QVariant values once registerBrushMetaTypes has run.
 */
#include "zcadobebrush.h"

#include "regularfile.h"
#include "zsbrushlocation.h"

#include <QColor>
#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QPainter>

#include <cstring>
#include <memory>

namespace {

// Zero sides pass here, so an empty 0 x 0 brush is accepted, while isRenderable later demands both
// sides above zero.
bool validSides(qint64 width, qint64 height)
{
    return width >= 0 && height >= 0 && width <= ZcAdobeBrush::maxSide && height <= ZcAdobeBrush::maxSide;
}

qint64 bytesLeft(QDataStream& in)
{
    // A stream without a device counts as having nothing left to read.
    return in.device() ? in.device()->bytesAvailable() : 0;
}

// Skips count bytes; past the end the stream reports it.
void skip(QDataStream& in, qint64 count)
{
    if (count <= 0)
        return;
    // When fewer bytes remain than asked, the rest is consumed and ReadPastEnd is set, so later
    // reads and the readers' status checks see the truncation; e.g. skipping 264 with 100 left
    // leaves the stream at its end.
    if (count > bytesLeft(in)) {
        in.skipRawData(int(bytesLeft(in)));
        in.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    in.skipRawData(int(count));
}

// Reads up to count bytes, never more than the stream holds.
QByteArray readBytes(QDataStream& in, qint64 count)
{
    const qint64 available = bytesLeft(in);
    // The buffer takes the smaller of count and available, e.g. asking 400 with 150 left gives 150
    // bytes, so a huge count from a damaged header allocates no more than the data holds.
    QByteArray bytes(int(qMin(count, available)), Qt::Uninitialized);
    if (!bytes.isEmpty())
        in.readRawData(bytes.data(), bytes.size());
    // The short buffer is still returned; callers detect the shortfall by comparing its size.
    if (count > available)
        in.setStatus(QDataStream::ReadPastEnd);
    return bytes;
}

} // namespace

ZcAdobeBrush::ZcAdobeBrush(QObject* parent)
    : QObject(parent)
{
}

ZcAdobeBrush::~ZcAdobeBrush() = default;

bool ZcAdobeBrush::isRenderable(const ZsBrush& brush)
{
    // Needs positive sides and exactly width x height bytes, e.g. 10 x 20 with 200 bytes.
    return brush.width > 0 && brush.height > 0
        && qint64(brush.width) * brush.height == brush.data.size();
}

QImage ZcAdobeBrush::brushImage(const ZsBrush& brush, const QColor& startColor, const QColor& endColor,
                                int width, int height, int angle)
{
    if (!isRenderable(brush) || width <= 0 || height <= 0)
        return QImage();

    QImage sample(brush.width, brush.height, QImage::Format_ARGB32);
    const uchar* samples = reinterpret_cast<const uchar*>(brush.data.constData());

    if (endColor.isValid()) {
        // Row r (from 0) carries start + (end - start) * (r + 1) / height, so
        // the last row is exactly the end colour.
        const int r0 = startColor.red(), g0 = startColor.green(), b0 = startColor.blue();
        const int a0 = startColor.alpha();
        const int dr = endColor.red() - r0, dg = endColor.green() - g0, db = endColor.blue() - b0;
        const int da = endColor.alpha() - a0;
        // The division is done in qreal so each row's share is not truncated early; e.g. red from
        // 0 to 255 over 4 rows gives 63, 127, 191 and 255.
        const qreal rows = brush.height;
        for (int y = 0; y < brush.height; ++y) {
            const qreal step = y + 1;
            const int red = int(r0 + dr * step / rows);
            const int green = int(g0 + dg * step / rows);
            const int blue = int(b0 + db * step / rows);
            // Alpha stays fractional until it scales each sample: sample 128 at alpha 255 gives
            // int(128 * 255 / 255.0) = 128.
            const qreal alpha = a0 + da * step / rows;
            QRgb* line = reinterpret_cast<QRgb*>(sample.scanLine(y));
            for (int x = 0; x < brush.width; ++x)
                line[x] = qRgba(red, green, blue, int(*samples++ * alpha / 255.0));
        }
    } else {
        // Without a valid end colour every row takes the start colour, and integer math scales the
        // alpha: sample 128 at alpha 200 gives 100.
        const int red = startColor.red(), green = startColor.green(), blue = startColor.blue();
        const int alpha = startColor.alpha();
        for (int y = 0; y < brush.height; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(sample.scanLine(y));
            for (int x = 0; x < brush.width; ++x)
                line[x] = qRgba(red, green, blue, alpha * *samples++ / 255);
        }
    }

    // The result keeps the full requested size and starts transparent, so the aspect-kept brush
    // leaves clear margins; e.g. a 100 x 50 brush in 40 x 40 becomes 40 x 20, centred.
    QImage result(width, height, QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    const QImage scaled = sample.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QPainter painter(&result);
    // Moving the origin to the centre first makes the rotation turn about the middle; corners
    // turned outside the result are clipped.
    painter.translate(width / 2, height / 2);
    if (angle != 0)
        painter.rotate(angle);
    painter.drawImage(QPoint(-scaled.width() / 2, -scaled.height() / 2), scaled);
    painter.end();
    return result;
}

QString ZcAdobeBrush::stampKey(const ZsBrushLocation& location)
{
    // E.g. opaque red with no end colour, size 32 and angle 45 gives "ffff0000/-/32/45".
    return QStringLiteral("%1/%2/%3/%4")
        .arg(location.startColor.isValid() ? QString::number(location.startColor.rgba(), 16) : QStringLiteral("-"))
        .arg(location.endColor.isValid() ? QString::number(location.endColor.rgba(), 16) : QStringLiteral("-"))
        .arg(location.size)
        .arg(location.angle);
}

QImage ZcAdobeBrush::brushImage(int index, const QColor& startColor, const QColor& endColor,
                                int width, int height) const
{
    if (index < 0 || index >= m_brushes.size())
        return QImage();
    return brushImage(m_brushes.at(index), startColor, endColor, width, height, 0);
}

bool ZcAdobeBrush::loadFile(const QString& path)
{
    // A null file returns false before load() runs, so the brushes of an earlier load are kept.
    const std::unique_ptr<QFile> file = RegularFile::openFile(path);
    if (!file)
        return false;
    return load(file->readAll());
}

bool ZcAdobeBrush::load(const QByteArray& contents)
{
    // Cleared first, so every later return, failed or not, has dropped the earlier brushes.
    m_brushes.clear();
    if (contents.isEmpty())
        return false;

    QDataStream in(contents);
    in.setByteOrder(QDataStream::BigEndian);
    quint16 version = 0;
    in >> version;
    switch (version) {
    case 1:
    case 2:
        // Versions 1 and 2 report success even when records stop early; the brushes read so far
        // stay.
        loadVersion1Or2(in, version);
        return true;
    case 6:
        return loadVersion6(in);
    // An unknown version still returns true with an empty list; only empty input, or a version 6
    // file without its tag, gives false.
    default:
        return true;
    }
}

void ZcAdobeBrush::loadVersion1Or2(QDataStream& in, int version)
{
    quint16 count = 0;
    in >> count;
    for (int i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        quint16 type = 0;
        quint32 length = 0;
        in >> type >> length;
        if (type == 1) {
            // Type 1 records are skipped: 14 bytes in version 1, their stated length in version 2.
            skip(in, version == 1 ? 14 : qint64(length));
        } else if (type == 2) {
            quint32 miscellaneous = 0;
            quint16 spacing = 0;
            in >> miscellaneous >> spacing;
            if (version == 1) {
                quint8 antiAliasing = 0;
                in >> antiAliasing;
            } else {
                quint32 nameLength = 0;
                in >> nameLength;
                // 2 * nameLength + 1 bytes are skipped, e.g. nameLength 5 skips 11.
                skip(in, 2 * qint64(nameLength) + 1);
            }
            skip(in, 4 * 2);
            quint32 top = 0, left = 0, bottom = 0, right = 0;
            in >> top >> left >> bottom >> right;
            // False means the bounds were unusable and the next record cannot be found, so reading
            // stops.
            if (!readSampledBrush(in, top, left, bottom, right))
                return;
        }
    }
}

bool ZcAdobeBrush::loadVersion6(QDataStream& in)
{
    quint16 subVersion = 0;
    in >> subVersion;
    char tag[8];
    // The section must open with the eight-byte tag "8BIMsamp"; anything else fails with no
    // brushes.
    if (in.readRawData(tag, 8) != 8 || std::memcmp(tag, "8BIMsamp", 8) != 0)
        return false;
    quint32 sectionLength = 0;
    in >> sectionLength;
    // Compared below with the device position, which counts from the first byte of contents, so
    // this is an absolute offset.
    const qint64 sectionEnd = 12 + qint64(sectionLength);

    // A damaged file ends the section early instead of looping at its end.
    while (in.device()->pos() < sectionEnd - 1 && in.status() == QDataStream::Ok && !in.atEnd()) {
        quint32 brushLength = 0;
        in >> brushLength;
        // Rounds each brush up to a multiple of four: length 10 gives 2, and 12 gives 0.
        const int padding = int((4 - brushLength % 4) % 4);
        skip(in, 36 + 1);

        quint32 top = 0, left = 0, bottom = 0, right = 0;
        // Any other sub-version reads no bounds, so all four stay 0 and a 0 x 0 brush is appended,
        // which is never rendered.
        if (subVersion == 1) {
            skip(in, 4 * 2 + 2);
            in >> top >> left >> bottom >> right;
        } else if (subVersion == 2) {
            skip(in, 264);
            in >> top >> left >> bottom >> right;
        }
        // The brushes already read are kept, and the function still returns true.
        if (!readSampledBrush(in, top, left, bottom, right))
            break;

        if (subVersion == 1)
            skip(in, padding);
        else if (subVersion == 2)
            skip(in, 8 + padding);
    }
    return true;
}

// Reads depth, compression flag and samples and appends the brush; a brush
// whose samples do not fill width x height is appended empty. False when the
// bounds are unusable: the rest of the file cannot be found then.
bool ZcAdobeBrush::readSampledBrush(QDataStream& in, quint32 top, quint32 left, quint32 bottom, quint32 right)
{
    // Taken in qint64, so right below left gives a negative side that validSides rejects instead
    // of a wrapped unsigned value; e.g. left 50 and right 10 give -40.
    const qint64 width = qint64(right) - qint64(left);
    const qint64 height = qint64(bottom) - qint64(top);
    quint16 depth = 0;
    quint8 compression = 0;
    in >> depth >> compression;
    // Depth and compression are read before the check. Bad bounds still append an empty brush, so
    // the list has one entry for each sampled record reached.
    if (!validSides(width, height)) {
        m_brushes.append(ZsBrush());
        return false;
    }

    // validSides caps each side at maxSide, so size is at most 25,000,000 and fits in int.
    const int size = int(width * height);
    ZsBrush brush;
    brush.width = int(width);
    brush.height = int(height);
    if (compression == 0) {
        brush.data = readBytes(in, size);
    } else {
        // One 16-bit byte count per row comes first; their sum is the length of the packed block,
        // e.g. rows of 4, 6 and 5 give 15.
        qint64 packedSize = 0;
        for (qint64 row = 0; row < height; ++row) {
            quint16 rowBytes = 0;
            in >> rowBytes;
            packedSize += rowBytes;
        }
        brush.data = unpackBits(readBytes(in, packedSize), size);
    }
    // Samples that came up short or long, from truncation or from packing that did not yield
    // exactly width x height, leave an empty entry in the brush's place.
    if (brush.data.size() != size)
        brush = ZsBrush();
    m_brushes.append(brush);
    return true;
}

// PackBits: a header n of 0..127 copies the next n + 1 bytes, -1..-127 repeats
// the next byte 1 - n times, -128 is skipped. Stops when fewer than two bytes
// remain, or once more than expectedSize bytes came out.
QByteArray ZcAdobeBrush::unpackBits(const QByteArray& packed, int expectedSize)
{
    QByteArray out;
    out.reserve(expectedSize);
    const char* bytes = packed.constData();
    const int size = packed.size();
    int i = 0;
    // Output may pass expectedSize by part of one run; readSampledBrush then empties the brush
    // because the sizes differ.
    while (size - i >= 2 && out.size() <= expectedSize) {
        const int header = qint8(bytes[i++]);
        if (header >= 0) {
            // A literal run is cut to the bytes left, so a truncated block copies what it has.
            const int count = qMin(header + 1, size - i);
            out.append(bytes + i, count);
            i += count;
        } else if (header != -128) {
            // E.g. header -3 repeats the next byte 4 times; header -128 consumes only itself.
            out.append(QByteArray(1 - header, bytes[i++]));
        }
    }
    return out;
}

QDataStream& operator<<(QDataStream& out, const ZcAdobeBrush::ZsBrush& brush)
{
    // QByteArray writes its own length prefix, so operator>> reads back exactly this layout.
    out << brush.width << brush.height << brush.data;
    return out;
}

QDataStream& operator>>(QDataStream& in, ZcAdobeBrush::ZsBrush& brush)
{
    in >> brush.width >> brush.height >> brush.data;
    // All three fields must read cleanly, and the sides and byte count must agree; e.g. a 10 x 10
    // brush with 99 bytes becomes the default empty brush.
    const bool consistent = in.status() == QDataStream::Ok && validSides(brush.width, brush.height)
        && qint64(brush.width) * brush.height == brush.data.size();
    if (!consistent)
        brush = ZcAdobeBrush::ZsBrush();
    return in;
}

void registerBrushMetaTypes()
{
    // Registering the stream operators lets QVariant values of these types be written to and read
    // from a QDataStream.
    qRegisterMetaTypeStreamOperators<ZcAdobeBrush::ZsBrush>("ZcAdobeBrush::ZsBrush");
    qRegisterMetaTypeStreamOperators<ZsBrushLocation>("ZcAdobeDrawingFrame::ZsLocation");
}
