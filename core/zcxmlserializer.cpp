#include "zcxmlserializer.h"

#include "regularfile.h"
#include "sidebyside.h"
#include "wholefile.h"
#include "zcaesprovider.h"
#include "zcdatafolder.h"

#include <QBrush>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QIcon>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QPalette>
#include <QPen>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QThread>
#include <QVarLengthArray>
#include <QXmlStreamReader>
#include <QtCrypto>

#include <zlib.h>

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const QDataStream::Version kStreamVersion = QDataStream::Qt_4_6;

// Upper bound for a document read from a file or inflated from a compressed
// block; skins with embedded pictures stay far below it.
const qint64 kMaxDocumentBytes = 64 * 1024 * 1024;

// Ceilings of the text of each kind of document, by root name: what the
// program writes, with room. Kinds not listed get kMaxDocumentBytes.
struct TextCeiling {
    const char* root;
    qint64 bytes;
};
const TextCeiling kTextCeilings[] = {
    {"QuilletSettings", 4 * 1024 * 1024},
    {"GadgetDatabase", 4 * 1024 * 1024},
    {"GadgetSharedMemory", 64 * 1024},
    {"AlarmData", 1024 * 1024},
    {"TasksData", 1024 * 1024},
    {"RemindersData", 256 * 1024},
    {"VarnethTraySkin", 16 * 1024 * 1024},
};
// The largest file read for a document of that text ceiling: an encrypted
// file is its compressed text, at most a little more than the text.
qint64 maxFileBytes(qint64 textCeiling)
{
    return qMin(kMaxDocumentBytes, textCeiling + textCeiling / 64 + 64);
}

// Deepest nesting of list/map variants accepted when reading a value.
const int kMaxVariantDepth = 32;
// Elements nest root > group > section > value in every document.
const int kMaxElementDepth = 4;
// Pictures inside documents: decoded only when their header stays within this,
// and all pictures decoded from one document together stay within the budget.
const int kMaxPictureSide = 8192;
const qint64 kMaxPicturePixels = 32 * 1024 * 1024;
const qint64 kDocumentPicturePixels = 32 * 1024 * 1024;

// ---- key ------------------------------------------------------------------

// The 16-byte key (also the IV), read once per process from QUILLET_SETTINGS_KEY
// or "[Crypto] SettingsKey" of quillet.ini beside the program. Empty when no
// valid key is configured; that is reported once.
QByteArray readSettingsKey()
{
    QString hex;
    if (qEnvironmentVariableIsSet("QUILLET_SETTINGS_KEY") && !qEnvironmentVariableIsEmpty("QUILLET_SETTINGS_KEY")) {
        hex = qEnvironmentVariable("QUILLET_SETTINGS_KEY");
    } else if (QCoreApplication::instance()) {
        const QString ini = ZcXmlSerializer::settingsKeyFile();
        if (QFile::exists(ini)) {
            QSettings settings(ini, QSettings::IniFormat);
            hex = settings.value(QStringLiteral("Crypto/SettingsKey")).toString();
        }
    }
    hex = hex.trimmed();
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    if (!pattern.match(hex).hasMatch()) {
        qWarning("ZcXmlSerializer: no valid settings key (32 hex digits in QUILLET_SETTINGS_KEY or "
                 "[Crypto] SettingsKey of quillet.ini); encrypted documents are unavailable");
        return QByteArray();
    }
    return QByteArray::fromHex(hex.toLatin1());
}

const QByteArray& settingsKey()
{
    static const QByteArray key = readSettingsKey();
    return key;
}

// The program's own provider of the cipher, added to QCA once. Adding a
// provider makes QCA scan its plug-in folders first unless told not to, and
// a scan loads every crypto plug-in (and the libraries they link).
// Empty when QCA is not set up.
QString cipherProvider()
{
    static QMutex mutex;
    static bool told = false;
    static bool known = false;
    const QString name = QLatin1String(ZcAesProvider::providerName());
    QMutexLocker lock(&mutex);
    if (known)
        return name;
    const char kNoPlugins[] = "QCA_NO_PLUGINS";
    const bool wasSet = qEnvironmentVariableIsSet(kNoPlugins);
    const QByteArray before = qgetenv(kNoPlugins);
    qputenv(kNoPlugins, "1");
    known = QCA::findProvider(name);
    if (!known) {
        ZcAesProvider* provider = new ZcAesProvider;
        known = QCA::insertProvider(provider, 0);
        if (!known)
            delete provider;
    }
    if (wasSet)
        qputenv(kNoPlugins, before);
    else
        qunsetenv(kNoPlugins);
    if (known)
        return name;
    if (!told) {
        told = true;
        qWarning("ZcXmlSerializer: the crypto library is not set up; encrypted documents are unavailable");
    }
    return QString();
}

// One cipher per direction, kept per thread: making one looks its provider
// up by name, which costs more than the cipher work of a small document. A
// worker thread's ciphers end with it; the main thread's are never deleted:
// their provider may already be unloaded when the process ends (QCA is set
// up once per process).
struct KeptCiphers
{
    QCA::Cipher* encoder = nullptr;
    QCA::Cipher* decoder = nullptr;

    ~KeptCiphers()
    {
        const QCoreApplication* application = QCoreApplication::instance();
        if (application && QThread::currentThread() != application->thread()) {
            delete encoder;
            delete decoder;
        }
    }
};

QCA::Cipher* keptCipher(QCA::Direction direction, const QByteArray& key, const QString& provider)
{
    thread_local KeptCiphers ciphers;
    QCA::Cipher*& kept = direction == QCA::Encode ? ciphers.encoder : ciphers.decoder;
    if (!kept) {
        kept = new QCA::Cipher(QStringLiteral("aes128"), QCA::Cipher::CBC, QCA::Cipher::PKCS7, direction,
                               QCA::SymmetricKey(key), QCA::InitializationVector(key), provider);
    } else {
        kept->setup(direction, QCA::SymmetricKey(key), QCA::InitializationVector(key));
    }
    return kept;
}

// Runs the whole input through AES-128-CBC/PKCS#7 in one pass. False on a
// missing cipher, a missing key or a cipher error (bad padding, wrong key).
bool runCipher(const QByteArray& in, QByteArray& out, QCA::Direction direction)
{
    const QByteArray& key = settingsKey();
    if (key.isEmpty())
        return false;
    const QString provider = cipherProvider();
    if (provider.isEmpty())
        return false;
    QCA::Cipher* cipher = keptCipher(direction, key, provider);
    const QCA::SecureArray result = cipher->process(in);
    if (!cipher->ok())
        return false;
    out = result.toByteArray();
    return true;
}

// zlib streams kept per thread: setting up a level-9 deflater allocates about
// 270 KB, and allocating it afresh for every document costs more than the
// compression itself.
struct ZlibStreams {
    z_stream deflater = {};
    z_stream inflater = {};
    bool deflaterReady = false;
    bool inflaterReady = false;

    ~ZlibStreams()
    {
        if (deflaterReady)
            deflateEnd(&deflater);
        if (inflaterReady)
            inflateEnd(&inflater);
    }
};

ZlibStreams& zlibStreams()
{
    thread_local ZlibStreams streams;
    return streams;
}

// The same bytes as qCompress(data, 9): the 4-byte big-endian length, then the
// zlib stream.
QByteArray compress(const QByteArray& data)
{
    ZlibStreams& streams = zlibStreams();
    z_stream& zs = streams.deflater;
    if (!streams.deflaterReady) {
        if (deflateInit(&zs, 9) != Z_OK)
            return QByteArray();
        streams.deflaterReady = true;
    } else if (deflateReset(&zs) != Z_OK) {
        return QByteArray();
    }
    const uLong bound = deflateBound(&zs, uLong(data.size()));
    QByteArray out(int(4 + bound), Qt::Uninitialized);
    const quint32 length = quint32(data.size());
    out[0] = char(length >> 24);
    out[1] = char(length >> 16);
    out[2] = char(length >> 8);
    out[3] = char(length);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data() + 4);
    zs.avail_out = uInt(bound);
    if (deflate(&zs, Z_FINISH) != Z_STREAM_END)
        return QByteArray();
    out.truncate(int(4 + zs.total_out));
    return out;
}

// qUncompress with a ceiling: the 4-byte big-endian length, then a zlib stream.
// Empty on damaged data or when the text would exceed the ceiling.
QByteArray boundedUncompress(const QByteArray& data, qint64 ceiling)
{
    if (data.size() <= 4)
        return QByteArray();
    const uchar* head = reinterpret_cast<const uchar*>(data.constData());
    const quint32 claimed = (quint32(head[0]) << 24) | (quint32(head[1]) << 16) | (quint32(head[2]) << 8) | head[3];
    if (claimed == 0 || claimed > ceiling)
        return QByteArray();

    ZlibStreams& streams = zlibStreams();
    z_stream& zs = streams.inflater;
    if (!streams.inflaterReady) {
        if (inflateInit(&zs) != Z_OK)
            return QByteArray();
        streams.inflaterReady = true;
    } else if (inflateReset(&zs) != Z_OK) {
        return QByteArray();
    }
    QByteArray out(int(claimed), Qt::Uninitialized);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData() + 4));
    zs.avail_in = uInt(data.size() - 4);
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (zs.total_out == uLong(out.size())) {
            // The length field was too small; grow, but never past the ceiling.
            const qint64 grown = qMin<qint64>(qint64(out.size()) * 2, ceiling);
            if (grown <= out.size())
                break;
            out.resize(int(grown));
        }
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + zs.total_out);
        zs.avail_out = uInt(out.size() - int(zs.total_out));
        rc = inflate(&zs, Z_NO_FLUSH);
    }
    if (rc != Z_STREAM_END)
        return QByteArray();
    out.truncate(int(zs.total_out));
    return out;
}

// The text of an encrypted document: deciphered, then inflated up to the
// ceiling. Null when it does not decipher; empty when it does not inflate.
QByteArray openDocument(const QByteArray& data, qint64 ceiling)
{
    QByteArray compressed;
    if (!runCipher(data, compressed, QCA::Decode))
        return QByteArray();
    const QByteArray text = boundedUncompress(compressed, ceiling);
    return text.isNull() ? QByteArray("") : text;
}

// Documents opened ahead: their texts by their encrypted bytes and ceiling.
struct OpenedAhead
{
    QMutex mutex;
    QHash<QByteArray, QPair<qint64, QByteArray>> texts;
};

OpenedAhead& openedAhead()
{
    static OpenedAhead opened;
    return opened;
}

bool openedAheadText(const QByteArray& data, qint64 ceiling, QByteArray* text)
{
    OpenedAhead& opened = openedAhead();
    QMutexLocker lock(&opened.mutex);
    const auto it = opened.texts.constFind(data);
    if (it == opened.texts.constEnd() || it->first != ceiling)
        return false;
    *text = it->second;
    return true;
}

// ---- checked reading of stored values ------------------------------------------
// A stored value is walked the way the toolkit reads it, before the toolkit
// reads it: only the types the program writes are accepted; element counts
// must fit the bytes left (the toolkit reserves memory for a count before any
// element); pictures must be PNG files whose header stays within the bounds,
// and their pixels are counted against the document's budget; colours whose
// colour model lies outside the toolkit's range are noted so that they read as invalid.

// User types by their stored names: the toolkit's own polygon of reals (a
// user type at this stream version) and the two the program registers.
const char kPolygonFName[] = "QPolygonF";
const char kBrushStampName[] = "ZcAdobeBrush::ZsBrush";
const char kStampLocationName[] = "ZcAdobeDrawingFrame::ZsLocation";

const int kStoredColourBytes = 11;   // colour model, then five 16-bit words
const int kStoredTransformBytes = 72;  // nine doubles
const int kPaletteBrushes = QPalette::NColorGroups * (QPalette::ToolTipText + 1);

// True when the bytes left could hold count elements of at least that size.
bool fits(QDataStream& s, quint32 count, qint64 minElementBytes)
{
    return s.status() == QDataStream::Ok && qint64(count) * minElementBytes <= s.device()->bytesAvailable();
}

bool colourModelInRange(int model)
{
    return model >= QColor::Invalid && model <= QColor::ExtendedRgb;
}

// A PNG file: walks its chunks to its end without decoding anything; false
// when it is no PNG, is cut short or its header exceeds the bounds. *pixels
// gets its pixel count.
bool walkPng(QDataStream& s, int maxSide, qint64 maxPixels, qint64* pixels)
{
    *pixels = 0;
    char signature[8];
    if (s.readRawData(signature, 8) != 8 || memcmp(signature, "\x89PNG\r\n\x1a\n", 8) != 0)
        return false;
    for (bool first = true;; first = false) {
        quint32 length = 0;
        char type[4];
        s >> length;
        if (s.status() != QDataStream::Ok || s.readRawData(type, 4) != 4 || length > 0x7fffffffu - 4
            || qint64(length) + 4 > s.device()->bytesAvailable())
            return false;
        int rest = int(length) + 4;  // data and check sum
        if (first) {
            if (memcmp(type, "IHDR", 4) != 0 || length != 13)
                return false;
            quint32 width = 0, height = 0;
            s >> width >> height;
            if (width == 0 || height == 0 || width > quint32(maxSide) || height > quint32(maxSide)
                || qint64(width) * height > maxPixels)
                return false;
            *pixels = qint64(width) * height;
            rest -= 8;
        }
        if (s.skipRawData(rest) != rest)
            return false;
        if (memcmp(type, "IEND", 4) == 0)
            return true;
    }
}

// The picture after a picture variant's header: a null marker, or a PNG file
// (the only form the toolkit writes at this stream version).
bool walkPicture(QDataStream& s, int maxSide, qint64 maxPixels, qint64* pixels)
{
    *pixels = 0;
    qint32 marker = 0;
    s >> marker;
    if (s.status() != QDataStream::Ok || marker == 0)
        return true;  // reads as no picture
    return walkPng(s, maxSide, maxPixels, pixels);
}

class StoredValueCheck
{
public:
    // Checks the variant that starts at the stream's position; each picture
    // in it stays within maxSide pixels a side and maxPixels in all.
    explicit StoredValueCheck(QDataStream& s, int maxSide = kMaxPictureSide, qint64 maxPixels = kMaxPicturePixels)
        : stream(s), origin(s.device()->pos()), maxPictureSide(maxSide), maxPicturePixels(maxPixels)
    {
    }

    // Walks the variant; false when it is refused.
    bool run()
    {
        if (!variant(0))
            return false;
        end = stream.device()->pos();
        return true;
    }

    qint64 startPosition() const { return origin; }
    qint64 endPosition() const { return end; }
    // The value itself when the toolkit has already read all of it.
    const QVariant& wholeValue() const { return whole; }
    qint64 picturePixels() const { return pixels; }
    // Where colours with a colour model out of range start.
    const QVector<qint64>& damagedColours() const { return colours; }

private:
    bool ok() const { return stream.status() == QDataStream::Ok; }

    bool skip(qint64 n) { return n >= 0 && n <= INT_MAX && stream.skipRawData(int(n)) == n; }

    bool count(quint32* n, qint64 minElementBytes)
    {
        stream >> *n;
        return fits(stream, *n, minElementBytes);
    }

    // Lets the toolkit read the variant that starts at start: only for types
    // whose reading allocates no more than the bytes hold, or whose counts
    // were checked.
    bool readByToolkit(qint64 start)
    {
        stream.device()->seek(start);
        QVariant value;
        stream >> value;
        if (start == origin)
            whole = value;
        return ok();
    }

    bool colour()
    {
        const qint64 at = stream.device()->pos();
        qint8 model = 0;
        stream >> model;
        if (!ok() || !skip(kStoredColourBytes - 1))
            return false;
        if (!colourModelInRange(model))
            colours.append(at);
        return true;
    }

    bool picture()
    {
        qint64 n = 0;
        if (!walkPicture(stream, maxPictureSide, maxPicturePixels, &n) || !ok())
            return false;
        pixels += n;
        return pixels <= kDocumentPicturePixels;
    }

    bool brush()
    {
        quint8 style = 0;
        stream >> style;
        if (!ok() || (style > Qt::ConicalGradientPattern && style != Qt::TexturePattern) || !colour())
            return false;
        if (style == Qt::TexturePattern) {
            if (!picture())
                return false;
        } else if (style >= Qt::LinearGradientPattern) {
            qint32 type = 0, spread = 0, coordinateMode = 0, interpolationMode = 0;
            quint32 stops = 0;
            stream >> type >> spread >> coordinateMode >> interpolationMode;
            if (!ok() || type < QGradient::LinearGradient || type > QGradient::ConicalGradient
                || spread < QGradient::PadSpread || spread > QGradient::RepeatSpread
                || coordinateMode < QGradient::LogicalMode || coordinateMode > QGradient::ObjectMode
                || interpolationMode < QGradient::ColorInterpolation
                || interpolationMode > QGradient::ComponentInterpolation)
                return false;
            if (!count(&stops, 8 + kStoredColourBytes))
                return false;
            for (quint32 i = 0; i < stops; ++i) {
                if (!skip(8) || !colour())
                    return false;
            }
            // Points: linear start and final stop; radial centre, focal point
            // and radius; conical centre and angle.
            const int geometry = type == QGradient::LinearGradient ? 32 : type == QGradient::RadialGradient ? 40 : 24;
            if (!skip(geometry))
                return false;
        }
        return skip(kStoredTransformBytes);
    }

    bool pen()
    {
        // Style, cap and join in one word; cosmetic flag, width, brush, miter
        // limit, dash pattern, dash offset.
        quint16 styles = 0;
        stream >> styles;
        const int style = styles & Qt::MPenStyle;
        const int cap = styles & Qt::MPenCapStyle;
        const int join = styles & Qt::MPenJoinStyle;
        if (!ok() || (styles & ~(Qt::MPenStyle | Qt::MPenCapStyle | Qt::MPenJoinStyle)) || style > Qt::CustomDashLine
            || (cap != Qt::FlatCap && cap != Qt::SquareCap && cap != Qt::RoundCap)
            || (join != Qt::MiterJoin && join != Qt::BevelJoin && join != Qt::RoundJoin && join != Qt::SvgMiterJoin))
            return false;
        quint32 n = 0;
        if (!skip(1 + 8) || !brush() || !skip(8) || !count(&n, 8) || !skip(qint64(n) * 8))
            return false;
        return skip(8);
    }

    bool icon()
    {
        QString key;
        stream >> key;
        if (!ok())
            return false;
        if (key.isEmpty())
            return true;  // a null icon
        if (key != QLatin1String("QPixmapIconEngine"))
            return false;
        // Entries: picture, file name, size, mode, state.
        qint32 entries = 0;
        stream >> entries;
        if (!ok() || entries < 0 || !fits(stream, quint32(entries), 4 + 4 + 8 + 4 + 4))
            return false;
        for (qint32 i = 0; i < entries; ++i) {
            const qint64 before = pixels;
            if (!picture())
                return false;
            QString fileName;
            qint32 width = 0, height = 0;
            quint32 mode = 0, state = 0;
            stream >> fileName >> width >> height >> mode >> state;
            // Without a picture the toolkit would load the named file.
            if (!ok() || (pixels == before && !fileName.isEmpty()) || mode > QIcon::Selected || state > QIcon::Off
                || width < -1 || height < -1 || width > maxPictureSide || height > maxPictureSide)
                return false;
        }
        return true;
    }

    bool variant(int depth)
    {
        if (depth > kMaxVariantDepth)
            return false;
        const qint64 start = stream.device()->pos();
        quint32 type = 0;
        qint8 isNull = 0;
        stream >> type >> isNull;
        if (!ok())
            return false;
        quint32 n = 0;
        switch (type) {
        case ZcXmlSerializer::StoredInvalid:
        case ZcXmlSerializer::StoredBool:
        case ZcXmlSerializer::StoredInt:
        case ZcXmlSerializer::StoredUInt:
        case ZcXmlSerializer::StoredLongLong:
        case ZcXmlSerializer::StoredULongLong:
        case ZcXmlSerializer::StoredDouble:
        case ZcXmlSerializer::StoredChar:
        case ZcXmlSerializer::StoredString:
        case ZcXmlSerializer::StoredByteArray:
        case ZcXmlSerializer::StoredDate:
        case ZcXmlSerializer::StoredTime:
        case ZcXmlSerializer::StoredDateTime:
        case ZcXmlSerializer::StoredRect:
        case ZcXmlSerializer::StoredRectF:
        case ZcXmlSerializer::StoredSize:
        case ZcXmlSerializer::StoredSizeF:
        case ZcXmlSerializer::StoredPoint:
        case ZcXmlSerializer::StoredPointF:
            return readByToolkit(start);
        case ZcXmlSerializer::StoredStringList:
        case ZcXmlSerializer::StoredByteArrayList:
            return count(&n, 4) && readByToolkit(start);
        case ZcXmlSerializer::StoredPolygon:
            return count(&n, 8) && readByToolkit(start);
        case ZcXmlSerializer::StoredList:
            if (!count(&n, 5))
                return false;
            for (quint32 i = 0; i < n; ++i) {
                if (!variant(depth + 1))
                    return false;
            }
            return true;
        case ZcXmlSerializer::StoredMap:
        case ZcXmlSerializer::StoredHash:
            if (!count(&n, 4 + 5))
                return false;
            for (quint32 i = 0; i < n; ++i) {
                QString key;
                stream >> key;
                if (!ok() || !variant(depth + 1))
                    return false;
            }
            return true;
        case ZcXmlSerializer::StoredColor:
            return colour();
        case ZcXmlSerializer::StoredBrush:
            return brush();
        case ZcXmlSerializer::StoredPen:
            return pen();
        case ZcXmlSerializer::StoredPalette:
            for (int i = 0; i < kPaletteBrushes; ++i) {
                if (!brush())
                    return false;
            }
            return true;
        case ZcXmlSerializer::StoredPixmap:
        case ZcXmlSerializer::StoredImage:
        case ZcXmlSerializer::StoredBitmap:
            return picture();
        case ZcXmlSerializer::StoredIcon:
            return icon();
        case ZcXmlSerializer::StoredUserType: {
            QByteArray name;
            stream >> name;
            if (!ok())
                return false;
            const QByteArray typeName(name.constData());  // as the toolkit looks it up
            if (typeName == kPolygonFName)
                return count(&n, 16) && readByToolkit(start);
            if (typeName == kBrushStampName)
                return readByToolkit(start);  // its reader checks its sides against its bytes
            if (typeName == kStampLocationName)
                return skip(8 + 4 + 4) && colour() && colour();  // position, size, angle, two colours
            return false;
        }
        default:
            return false;
        }
    }

    QDataStream& stream;
    const qint64 origin;
    const int maxPictureSide;
    const qint64 maxPicturePixels;
    QVariant whole;
    qint64 end = 0;
    qint64 pixels = 0;
    QVector<qint64> colours;
};

// One stored colour; a colour model outside the toolkit's range reads as an invalid colour.
QColor readColour(QDataStream& s)
{
    const qint64 at = s.device()->pos();
    qint8 model = 0;
    s >> model;
    s.device()->seek(at);
    QColor colour;
    s >> colour;
    return colourModelInRange(model) ? colour : QColor();
}

// ---- gradient record ----------------------------------------------------------

void writeGradient(QDataStream& s, const QGradient& gradient)
{
    s << qint32(gradient.type()) << qint32(gradient.spread()) << qint32(gradient.coordinateMode())
      << qint32(gradient.interpolationMode());
    const QGradientStops stops = gradient.stops();
    s << quint32(stops.size());
    for (const QGradientStop& stop : stops)
        s << double(stop.first) << stop.second;
    switch (gradient.type()) {
    case QGradient::LinearGradient: {
        const QLinearGradient& g = static_cast<const QLinearGradient&>(gradient);
        s << g.start() << g.finalStop();
        break;
    }
    case QGradient::RadialGradient: {
        const QRadialGradient& g = static_cast<const QRadialGradient&>(gradient);
        s << g.center() << g.focalPoint() << double(g.radius());
        break;
    }
    case QGradient::ConicalGradient: {
        const QConicalGradient& g = static_cast<const QConicalGradient&>(gradient);
        s << g.center() << double(g.angle());
        break;
    }
    default:
        break;
    }
}

// Reads a gradient record; false when it is damaged or of an unknown type.
bool readGradient(QDataStream& s, QGradient& result)
{
    qint32 type, spread, coordinateMode, interpolationMode;
    quint32 count = 0;
    s >> type >> spread >> coordinateMode >> interpolationMode >> count;
    if (!fits(s, count, 8 + kStoredColourBytes))
        return false;
    QGradientStops stops;
    stops.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        double position;
        s >> position;
        stops.append(QGradientStop(position, readColour(s)));
    }

    QGradient gradient;
    switch (type) {
    case QGradient::LinearGradient: {
        QPointF start, finalStop;
        s >> start >> finalStop;
        gradient = QLinearGradient(start, finalStop);
        break;
    }
    case QGradient::RadialGradient: {
        QPointF center, focalPoint;
        double radius;
        s >> center >> focalPoint >> radius;
        gradient = QRadialGradient(center, radius, focalPoint);
        break;
    }
    case QGradient::ConicalGradient: {
        QPointF center;
        double angle;
        s >> center >> angle;
        gradient = QConicalGradient(center, angle);
        break;
    }
    case QGradient::NoGradient:
        break;  // kept as a gradient without a type, carrying its stops
    default:
        return false;
    }
    if (s.status() != QDataStream::Ok)
        return false;
    // Modes outside the toolkit's ranges fall back to its defaults.
    gradient.setSpread(spread >= QGradient::PadSpread && spread <= QGradient::RepeatSpread
                           ? QGradient::Spread(spread) : QGradient::PadSpread);
    gradient.setCoordinateMode(coordinateMode >= QGradient::LogicalMode && coordinateMode <= QGradient::ObjectMode
                                   ? QGradient::CoordinateMode(coordinateMode) : QGradient::LogicalMode);
    gradient.setInterpolationMode(interpolationMode == QGradient::ComponentInterpolation
                                      ? QGradient::ComponentInterpolation : QGradient::ColorInterpolation);
    gradient.setStops(stops);
    result = gradient;
    return true;
}

// The plain shape the program writes: "<!DOCTYPE Name>", one root element,
// elements without attributes, text of base64, spaces, tabs and line feeds.
// Scanning it costs a fraction of a parser's set-up. True when the text was
// decided: *within says whether it is of that shape with no element deeper
// than maxDepth (the root at depth 1); when it is and `out` is given, *out
// gets the tree the parser builds of it (white space alone makes no text).
// False for any other text, well-formed or not: a parser decides it.
bool plainDocument(const QByteArray& text, int maxDepth, bool* within, QDomDocument* out)
{
    const char* p = text.constData();
    const char* const end = p + text.size();
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto skipSpace = [&] {
        while (p < end && isSpace(*p))
            ++p;
    };
    // A name of letters, digits, '_', '-' and '.', not starting with "xml"; its length, 0 when none.
    const auto readName = [&]() -> int {
        const char* const start = p;
        if (p == end || !(isLetter(*p) || *p == '_'))
            return 0;
        while (p < end && (isLetter(*p) || isDigit(*p) || *p == '_' || *p == '-' || *p == '.'))
            ++p;
        if (p - start >= 3 && qstrnicmp(start, "xml", 3) == 0)
            return 0;
        return int(p - start);
    };
    const auto take = [&](const char* literal) {
        const int length = int(qstrlen(literal));
        if (end - p < length || std::memcmp(p, literal, size_t(length)) != 0)
            return false;
        p += length;
        return true;
    };
    const auto tooDeep = [within] {
        *within = false;
        return true;
    };

    if (!take("<!DOCTYPE") || p == end || !isSpace(*p))
        return false;
    skipSpace();
    const char* const typeName = p;
    const int typeLength = readName();
    if (typeLength == 0)
        return false;
    skipSpace();
    if (!take(">"))
        return false;
    skipSpace();

    QDomDocument built;
    if (out)
        built = QDomDocument(QString::fromLatin1(typeName, typeLength));
    struct ZsOpen
    {
        const char* name;
        int length;
        QDomNode node;
    };
    QVarLengthArray<ZsOpen, 8> open;
    do {
        if (p == end || *p != '<')
            return false;
        ++p;
        if (p < end && *p == '/') {
            ++p;
            const char* const name = p;
            const int length = readName();
            if (length == 0 || open.isEmpty() || open.last().length != length
                || std::memcmp(open.last().name, name, size_t(length)) != 0)
                return false;
            skipSpace();
            if (!take(">"))
                return false;
            open.removeLast();
        } else {
            const char* const name = p;
            const int length = readName();
            if (length == 0)
                return false;
            skipSpace();
            const bool empty = take("/>");
            if (!empty && !take(">"))
                return false;
            if (open.size() + 1 > maxDepth)
                return tooDeep();
            QDomNode node;
            if (out) {
                const QDomElement element = built.createElement(QString::fromLatin1(name, length));
                node = open.isEmpty() ? built.appendChild(element) : open.last().node.appendChild(element);
            }
            if (!empty)
                open.append(ZsOpen{name, length, node});
        }
        // Text up to the next tag.
        const char* const textStart = p;
        bool spaceOnly = true;
        while (p < end && *p != '<') {
            if (!isSpace(*p)) {
                if (open.isEmpty() || !(isLetter(*p) || isDigit(*p) || *p == '+' || *p == '/' || *p == '='))
                    return false;
                spaceOnly = false;
            }
            ++p;
        }
        if (out && !spaceOnly)
            open.last().node.appendChild(built.createTextNode(QString::fromLatin1(textStart, int(p - textStart))));
    } while (!open.isEmpty());
    if (p != end)
        return false;  // a second root, or anything else after the first
    *within = true;
    if (out)
        *out = built;
    return true;
}

// Builds the tree of the named groups only, streaming through the text: the
// other groups are checked for their nesting and skipped.
bool parseGroups(const QByteArray& text, const QStringList& groups, QDomDocument& out)
{
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement())
        return false;
    out = QDomDocument(xml.name().toString());
    QDomElement root = out.createElement(xml.name().toString());
    out.appendChild(root);
    QDomElement current = root;
    int depth = 1;
    int skipping = 0;  // depth of the skipped group, or 0
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxElementDepth)
                return false;
            if (skipping)
                break;
            if (depth == 2 && !groups.contains(xml.name().toString())) {
                skipping = depth;
                break;
            }
            current = current.appendChild(out.createElement(xml.name().toString())).toElement();
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                current.setAttribute(attribute.name().toString(), attribute.value().toString());
            break;
        case QXmlStreamReader::EndElement:
            if (skipping == depth)
                skipping = 0;
            else if (!skipping && depth > 1)
                current = current.parentNode().toElement();
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (!skipping && depth > 2 && !xml.isWhitespace())
                current.appendChild(out.createTextNode(xml.text().toString()));
            break;
        case QXmlStreamReader::Comment:
            // Kept, as the whole tree keeps them: a value holds its text alone.
            if (!skipping && depth > 1)
                current.appendChild(out.createComment(xml.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (!skipping && depth > 1)
                current.appendChild(out.createProcessingInstruction(xml.processingInstructionTarget().toString(),
                                                                    xml.processingInstructionData().toString()));
            break;
        default:
            break;
        }
    }
    return !xml.hasError();
}

QByteArray elementBytes(const QDomElement& element)
{
    return QByteArray::fromBase64(element.firstChild().nodeValue().toLatin1());
}

}  // namespace

ZcXmlSerializer::ZcXmlSerializer(const QString& rootName, QObject* parent)
    : QObject(parent), document(rootName), picturePixelsLeft(kDocumentPicturePixels),
      textCeiling(maxTextBytes(rootName))
{
    rootElement = document.createElement(rootName);
    document.appendChild(rootElement);
    groupElement = document.createElement(QStringLiteral("Default"));
    rootElement.appendChild(groupElement);
}

ZcXmlSerializer::~ZcXmlSerializer() = default;

void ZcXmlSerializer::beginGroup(const QString& name)
{
    sectionElement = QDomElement();
    groupElement = rootElement.firstChildElement(name);
    if (groupElement.isNull()) {
        groupElement = document.createElement(name);
        rootElement.appendChild(groupElement);
    }
}

void ZcXmlSerializer::setGroupKey(const QString& value)
{
    groupElement.setAttribute(QStringLiteral("key"), value);
}

void ZcXmlSerializer::beginSection(const QString& name)
{
    sectionElement = groupElement.firstChildElement(name);
    if (sectionElement.isNull()) {
        sectionElement = document.createElement(name);
        groupElement.appendChild(sectionElement);
    }
}

void ZcXmlSerializer::setValue(const QString& name, const QVariant& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    // The stream's format keeps no offset from UTC: such a moment would read
    // back as its wall time in UTC. In UTC it stays the same moment.
    const Qt::TimeSpec spec = value.userType() == QMetaType::QDateTime ? value.toDateTime().timeSpec() : Qt::LocalTime;
    if (spec == Qt::OffsetFromUTC || spec == Qt::TimeZone)
        stream << QVariant(value.toDateTime().toUTC());
    else
        stream << value;
    QDomElement element = document.createElement(name);
    element.appendChild(document.createTextNode(QString::fromLatin1(bytes.toBase64())));
    currentElement().appendChild(element);
}

void ZcXmlSerializer::setValue(const QString& name, const QGradient& gradient)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    writeGradient(stream, gradient);
    QDomElement element = document.createElement(name);
    element.appendChild(document.createTextNode(QString::fromLatin1(bytes.toBase64())));
    currentElement().appendChild(element);
}

qint64 ZcXmlSerializer::recordPicturePixels()
{
    return kDocumentPicturePixels;
}

qint64 ZcXmlSerializer::maxTextBytes(const QString& rootName)
{
    for (const TextCeiling& ceiling : kTextCeilings) {
        if (rootName == QLatin1String(ceiling.root))
            return ceiling.bytes;
    }
    return kMaxDocumentBytes;
}

bool ZcXmlSerializer::valueWithinBounds(const QByteArray& stored, int maxPictureSide, qint64 maxPicturePixels)
{
    if (stored.isEmpty())
        return true;
    QDataStream stream(stored);
    stream.setVersion(kStreamVersion);
    return StoredValueCheck(stream, maxPictureSide, maxPicturePixels).run();
}

bool ZcXmlSerializer::pngWithinBounds(const QByteArray& png, int maxSide, qint64 maxPixels, qint64* pixels)
{
    QDataStream stream(png);
    qint64 n = 0;
    const bool ok = walkPng(stream, maxSide, maxPixels, &n) && stream.atEnd();
    if (pixels)
        *pixels = ok ? n : 0;
    return ok;
}

bool ZcXmlSerializer::nestingWithinBounds(const QByteArray& text, int maxDepth)
{
    bool within = false;
    if (plainDocument(text, maxDepth, &within, nullptr))
        return within;
    return parsedNestingWithinBounds(text, maxDepth);
}

bool ZcXmlSerializer::parsedNestingWithinBounds(const QByteArray& text, int maxDepth)
{
    QXmlStreamReader xml(text);
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > maxDepth)
            return false;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return !xml.hasError();
}

bool ZcXmlSerializer::readValue(QDataStream& stream, QVariant& value, qint64* picturePixelsLeft)
{
    value = QVariant();
    if (!stream.device() || stream.device()->isSequential() || stream.status() != QDataStream::Ok)
        return false;
    const QDataStream::Version version = QDataStream::Version(stream.version());
    stream.setVersion(kStreamVersion);
    StoredValueCheck check(stream);
    bool good = check.run() && (!picturePixelsLeft || check.picturePixels() <= *picturePixelsLeft);
    if (good) {
        value = check.wholeValue();
        if (!value.isValid()) {
            // Read again from the value's own bytes, with damaged colours made invalid.
            stream.device()->seek(check.startPosition());
            QByteArray bytes = stream.device()->read(check.endPosition() - check.startPosition());
            static const QByteArray invalidColour = QByteArray::fromHex("00ffff0000000000000000");
            for (qint64 at : check.damagedColours())
                bytes.replace(int(at - check.startPosition()), kStoredColourBytes, invalidColour);
            QDataStream again(bytes);
            again.setVersion(kStreamVersion);
            again >> value;
            good = again.status() == QDataStream::Ok && again.device()->pos() == bytes.size();
        }
    }
    stream.setVersion(version);
    if (!good) {
        value = QVariant();
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    stream.device()->seek(check.endPosition());
    if (picturePixelsLeft)
        *picturePixelsLeft -= check.picturePixels();
    return true;
}

QVariant ZcXmlSerializer::typedValue(const QString& name, QMetaType::Type type) const
{
    const QVariant stored = value(name);
    return int(stored.userType()) == int(type) ? stored : QVariant();
}

QVariant ZcXmlSerializer::value(const QString& name, const QVariant& defaultValue) const
{
    const QDomElement element = currentElement().firstChildElement(name);
    if (element.isNull())
        return defaultValue;
    const QByteArray bytes = elementBytes(element);
    if (bytes.isEmpty())
        return defaultValue;
    QDataStream stream(bytes);
    QVariant result;
    if (!readValue(stream, result, &picturePixelsLeft)) {
        ++refused;
        return defaultValue;
    }
    return result.isValid() ? result : defaultValue;
}

QGradient ZcXmlSerializer::value(const QString& name, const QGradient& defaultValue) const
{
    const QDomElement element = currentElement().firstChildElement(name);
    if (element.isNull())
        return defaultValue;
    QDataStream stream(elementBytes(element));
    stream.setVersion(kStreamVersion);
    QGradient result;
    if (!readGradient(stream, result)) {
        ++refused;
        return defaultValue;
    }
    return result;
}

QByteArray ZcXmlSerializer::storedBytes(const QString& name) const
{
    const QDomElement element = currentElement().firstChildElement(name);
    return element.isNull() ? QByteArray() : elementBytes(element);
}

QList<QPair<QString, QByteArray>> ZcXmlSerializer::storedValues(int limit) const
{
    QList<QPair<QString, QByteArray>> values;
    for (QDomElement element = currentElement().firstChildElement(); !element.isNull() && values.size() < limit;
         element = element.nextSiblingElement()) {
        // Sections are not values.
        if (element.firstChildElement().isNull())
            values.append(qMakePair(element.tagName(), elementBytes(element)));
    }
    return values;
}

void ZcXmlSerializer::setStoredBytes(const QString& name, const QByteArray& bytes)
{
    QDomElement element = document.createElement(name);
    element.appendChild(document.createTextNode(QString::fromLatin1(bytes.toBase64())));
    currentElement().appendChild(element);
}

bool ZcXmlSerializer::encode(QByteArray& out, bool encrypted) const
{
    return encodeText(document.toByteArray(1), out, encrypted);
}

bool ZcXmlSerializer::encodeText(const QByteArray& plain, QByteArray& out, bool encrypted)
{
    if (!encrypted) {
        out = plain;
        return true;
    }
    const QByteArray compressed = compress(plain);
    QByteArray cipherText;
    if (compressed.isEmpty() || !runCipher(compressed, cipherText, QCA::Encode))
        return false;
    out = cipherText;
    return true;
}

bool ZcXmlSerializer::decode(const QByteArray& data, bool encrypted)
{
    return decode(data, encrypted, QStringList());
}

bool ZcXmlSerializer::decode(const QByteArray& data, bool encrypted, const QStringList& onlyGroups)
{
    sectionElement = QDomElement();
    QByteArray text;
    if (encrypted) {
        if (!openedAheadText(data, textCeiling, &text)) {
            text = openDocument(data, textCeiling);
            if (text.isNull())
                return false;
        }
    } else {
        const int end = data.indexOf('\0');
        text = end < 0 ? data : data.left(end);
    }
    if (text.isEmpty() || text.size() > textCeiling)
        return false;

    QDomDocument parsed;
    bool within = false;
    if (!onlyGroups.isEmpty()) {
        if (!parseGroups(text, onlyGroups, parsed))
            return false;
    } else if (plainDocument(text, kMaxElementDepth, &within, &parsed)) {
        if (!within)
            return false;
    } else if (!parsedNestingWithinBounds(text, kMaxElementDepth) || !parsed.setContent(text, false)) {
        // The tree builder recurses once per level: the nesting is checked first.
        return false;
    }
    document = parsed;
    picturePixelsLeft = kDocumentPicturePixels;
    refused = 0;
    rootElement = document.documentElement();
    groupElement = rootElement.firstChildElement(QStringLiteral("Default"));
    return true;
}

bool ZcXmlSerializer::save(const QString& fileName, bool encrypted, QString* reason) const
{
    // What load would refuse is not written: the old file stays as it was.
    const auto tooLarge = [this, reason] {
        if (reason)
            *reason = QCoreApplication::translate("ZcXmlSerializer", "the document would be larger than the %1 MiB that can be read back")
                          .arg(double(textCeiling) / (1024 * 1024), 0, 'g', 3);
        return false;
    };
    const QByteArray plain = document.toByteArray(1);
    if (plain.size() > textCeiling)
        return tooLarge();
    QByteArray bytes;
    if (!encodeText(plain, bytes, encrypted)) {
        if (reason)
            *reason = QCoreApplication::translate("ZcXmlSerializer", "the document could not be encrypted");
        return false;
    }
    if (bytes.size() > maxFileBytes(textCeiling))
        return tooLarge();
    // Documents in the data folder are the user's alone.
    return WholeFile::write(fileName, bytes,
                            ZcDataFolder::contains(fileName) ? WholeFile::PrivateMode : WholeFile::KeepMode, reason);
}

bool ZcXmlSerializer::load(const QString& fileName, bool encrypted)
{
    return load(fileName, encrypted, QStringList());
}

bool ZcXmlSerializer::load(const QString& fileName, bool encrypted, const QStringList& onlyGroups)
{
    // A document another user put in the data folder is not read.
    if (ZcDataFolder::contains(fileName) && !ZcDataFolder::isOwnFile(fileName)) {
        qWarning("The document %s belongs to another user", qPrintable(fileName));
        return false;
    }
    // A FIFO or a device is no document: it is not waited on.
    const std::unique_ptr<QFile> file = RegularFile::openFile(fileName);
    if (!file)
        return false;
    const qint64 maxFileBytes = ::maxFileBytes(textCeiling);
    if (file->size() > maxFileBytes)
        return false;
    QByteArray bytes;
    bytes.reserve(int(file->size()));
    char chunk[16384];
    for (;;) {
        const qint64 n = file->read(chunk, sizeof(chunk));
        if (n < 0 || bytes.size() + n > maxFileBytes)
            return false;
        if (n == 0)
            break;
        bytes.append(chunk, int(n));
    }
    file->close();
    return decode(bytes, encrypted, onlyGroups);
}

bool ZcXmlSerializer::loadKeepingDamaged(const QString& fileName, QString* keptAsidePath)
{
    if (keptAsidePath)
        keptAsidePath->clear();
    if (load(fileName, true))
        return true;
    if (!hasSettingsKey() || !RegularFile::isReadable(fileName))
        return false;
    const QString kept = ZcDataFolder::keepAside(fileName);
    if (kept.isEmpty()) {
        qWarning("Cannot keep the damaged document %s aside", qPrintable(fileName));
        return false;
    }
    qWarning("The document %s could not be read; it was kept as %s", qPrintable(fileName), qPrintable(kept));
    if (keptAsidePath)
        *keptAsidePath = kept;
    return false;
}

bool ZcXmlSerializer::checkStoredValues(
    const QStringList& groups, const std::function<bool(const QString& name, const QByteArray& stored)>& check) const
{
    // A value holds one text node; anything else (comments, more text, child
    // elements) is not what the writer makes.
    auto checkValue = [&check](const QDomElement& value) {
        const QDomNodeList children = value.childNodes();
        if (children.count() > 1 || (children.count() == 1 && !children.at(0).isText()))
            return false;
        return check(value.tagName(), elementBytes(value));
    };
    for (QDomElement group = rootElement.firstChildElement(); !group.isNull(); group = group.nextSiblingElement()) {
        if (!groups.contains(group.tagName()))
            continue;
        for (QDomNode node = group.firstChild(); !node.isNull(); node = node.nextSibling()) {
            if (!node.isElement())
                return false;
            const QDomElement element = node.toElement();
            const bool isSection = !element.firstChildElement().isNull();
            if (!isSection) {
                if (!checkValue(element))
                    return false;
                continue;
            }
            for (QDomNode inner = element.firstChild(); !inner.isNull(); inner = inner.nextSibling()) {
                if (!inner.isElement() || !checkValue(inner.toElement()))
                    return false;
            }
        }
    }
    return true;
}

QDomElement ZcXmlSerializer::currentElement() const
{
    return sectionElement.isNull() ? groupElement : sectionElement;
}

void ZcXmlSerializer::openAhead(const QMap<QString, QList<QByteArray>>& documentsByRoot)
{
    // Each document once, with the ceiling of its root.
    QVector<QPair<QByteArray, qint64>> unique;
    QSet<QPair<QByteArray, qint64>> seen;
    for (auto it = documentsByRoot.constBegin(); it != documentsByRoot.constEnd(); ++it) {
        const qint64 ceiling = maxTextBytes(it.key());
        for (const QByteArray& document : it.value()) {
            const QPair<QByteArray, qint64> entry(document, ceiling);
            if (!document.isEmpty() && !seen.contains(entry)) {
                seen.insert(entry);
                unique << entry;
            }
        }
    }
    seen.clear();
    if (unique.isEmpty() || settingsKey().isEmpty() || cipherProvider().isEmpty())
        return;
    // A few threads, each with its own cipher and inflater.
    const int count = unique.size();
    std::vector<QByteArray> texts(count);
    runSideBySide(count, qMin(QThread::idealThreadCount(), 4),
                  [&](int i) { texts[i] = openDocument(unique.at(i).first, unique.at(i).second); });
    OpenedAhead& opened = openedAhead();
    QMutexLocker lock(&opened.mutex);
    for (int i = 0; i < count; ++i) {
        if (!texts[i].isNull())
            opened.texts.insert(unique.at(i).first, qMakePair(unique.at(i).second, texts[i]));
    }
}

void ZcXmlSerializer::forgetOpenedAhead()
{
    OpenedAhead& opened = openedAhead();
    QMutexLocker lock(&opened.mutex);
    opened.texts = QHash<QByteArray, QPair<qint64, QByteArray>>();
}

bool ZcXmlSerializer::hasSettingsKey()
{
    return !settingsKey().isEmpty();
}

bool ZcXmlSerializer::setUpCipher()
{
    return !cipherProvider().isEmpty();
}

QString ZcXmlSerializer::settingsKeyFile()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quillet.ini"));
}
