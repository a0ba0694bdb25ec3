#include "zcxmlserializer.h"

#include <QBrush>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMutex>
#include <QPalette>
#include <QPen>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QtCrypto>

#include <zlib.h>

namespace {

const QDataStream::Version kStreamVersion = QDataStream::Qt_4_6;
const char kCipherFeature[] = "aes128-cbc-pkcs7";

// Upper bound for a document read from a file or inflated from a compressed
// block; skins with embedded pictures stay far below it.
const qint64 kMaxDocumentBytes = 64 * 1024 * 1024;
// Deepest nesting of list/map variants accepted when reading a value.
const int kMaxVariantDepth = 32;
// Pictures inside documents: decoded only when their header stays within this.
const int kMaxPictureSide = 8192;
const qint64 kMaxPicturePixels = 32 * 1024 * 1024;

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

// The provider that offers the cipher; empty when none does. Finding it costs
// QCA a scan of every provider's features, so a positive answer is kept
// (providers are not unloaded while the program runs).
QString cipherProvider()
{
    static QMutex mutex;
    static QString provider;
    QMutexLocker lock(&mutex);
    if (provider.isEmpty() && QCA::isSupported(kCipherFeature)) {
        const QCA::Cipher probe(QStringLiteral("aes128"), QCA::Cipher::CBC, QCA::Cipher::PKCS7);
        if (probe.provider())
            provider = probe.provider()->name();
    }
    return provider;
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
    QCA::Cipher cipher(QStringLiteral("aes128"), QCA::Cipher::CBC, QCA::Cipher::PKCS7, direction,
                       QCA::SymmetricKey(key), QCA::InitializationVector(key), provider);
    const QCA::SecureArray result = cipher.process(in);
    if (!cipher.ok())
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
// Empty on damaged data or when the text would exceed kMaxDocumentBytes.
QByteArray boundedUncompress(const QByteArray& data)
{
    if (data.size() <= 4)
        return QByteArray();
    const uchar* head = reinterpret_cast<const uchar*>(data.constData());
    const quint32 claimed = (quint32(head[0]) << 24) | (quint32(head[1]) << 16) | (quint32(head[2]) << 8) | head[3];
    if (claimed == 0 || claimed > kMaxDocumentBytes)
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
            const qint64 grown = qMin<qint64>(qint64(out.size()) * 2, kMaxDocumentBytes);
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

// ---- bounded reading of stored variants -------------------------------------
// Qt's readers of lists, polygons and gradient stops reserve memory for the
// element count they read before any element; a forged count would allocate
// gigabytes. These checks walk the value first and refuse counts that the bytes
// left could not hold.

bool fits(QDataStream& s, quint32 count, qint64 minElementBytes)
{
    return s.status() == QDataStream::Ok && qint64(count) * minElementBytes <= s.device()->bytesAvailable();
}

// The Qt 5 type id of a variant header written at stream version 12.
int typeFromQt4(quint32 id)
{
    if (id == 127)
        return QMetaType::User;
    if (id >= 128 && id != QMetaType::User)
        return int(id - 97);
    if (id == 75)
        return QMetaType::QSizePolicy;
    if (id > 75 && id <= 86)
        return int(id - 1);
    return int(id);
}

// Consumes one brush; false when its gradient stop count is forged.
bool checkBrush(QDataStream& s)
{
    const qint64 start = s.device()->pos();
    quint8 style = 0;
    QColor color;
    s >> style >> color;
    if (style == Qt::LinearGradientPattern || style == Qt::RadialGradientPattern || style == Qt::ConicalGradientPattern) {
        qint32 type, spread, coordinateMode, interpolationMode;
        quint32 stops = 0;
        s >> type >> spread >> coordinateMode >> interpolationMode >> stops;
        if (!fits(s, stops, 8 + 11))
            return false;
    }
    if (s.status() != QDataStream::Ok)
        return false;
    s.device()->seek(start);
    QBrush brush;
    s >> brush;
    return s.status() == QDataStream::Ok;
}

bool checkVariant(QDataStream& s, int depth);

// Consumes the body of a variant of the given type, bounding its counts.
bool checkBody(QDataStream& s, int type, int depth)
{
    quint32 count = 0;
    switch (type) {
    case QMetaType::QVariantList:
        s >> count;
        if (!fits(s, count, 5))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            if (!checkVariant(s, depth + 1))
                return false;
        }
        return true;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        s >> count;
        if (!fits(s, count, 4 + 5))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            QString key;
            s >> key;
            if (s.status() != QDataStream::Ok || !checkVariant(s, depth + 1))
                return false;
        }
        return true;
    case QMetaType::QBrush:
        return checkBrush(s);
    case QMetaType::QPalette:
        for (int i = 0; i < QPalette::NColorGroups * (QPalette::ToolTipText + 1); ++i) {
            if (!checkBrush(s))
                return false;
        }
        return true;
    case QMetaType::QPen: {
        quint16 style;
        bool cosmetic;
        double width, miterLimit;
        s >> style >> cosmetic >> width;
        if (s.status() != QDataStream::Ok || !checkBrush(s))
            return false;
        s >> miterLimit >> count;
        if (!fits(s, count, 8))
            return false;
        break;
    }
    case QMetaType::QStringList:
    case QMetaType::QByteArrayList:
        s >> count;
        if (!fits(s, count, 4))
            return false;
        break;
    case QMetaType::QPolygon:
        s >> count;
        if (!fits(s, count, 8))
            return false;
        break;
    case QMetaType::QPolygonF:
        s >> count;
        if (!fits(s, count, 16))
            return false;
        break;
    case QMetaType::QPixmap:
    case QMetaType::QImage:
    case QMetaType::QBitmap:
        if (!ZcXmlSerializer::pictureWithinBounds(s, kMaxPictureSide, kMaxPicturePixels))
            return false;
        break;
    default:
        break;
    }
    return s.status() == QDataStream::Ok;
}

bool needsCheck(int type)
{
    switch (type) {
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QStringList:
    case QMetaType::QByteArrayList:
    case QMetaType::QBrush:
    case QMetaType::QPalette:
    case QMetaType::QPen:
    case QMetaType::QPolygon:
    case QMetaType::QPolygonF:
    case QMetaType::QPixmap:
    case QMetaType::QImage:
    case QMetaType::QBitmap:
        return true;
    default:
        return false;
    }
}

// Reads a variant header; the Qt 5 type id, or -1 when it names no known type.
int readVariantType(QDataStream& s)
{
    quint32 rawType = 0;
    qint8 isNull = 0;
    s >> rawType >> isNull;
    int type = typeFromQt4(rawType);
    if (type == QMetaType::User) {
        QByteArray name;
        s >> name;
        type = QMetaType::type(name.constData());
        if (type == QMetaType::UnknownType)
            return -1;
    }
    return s.status() == QDataStream::Ok ? type : -1;
}

// Consumes one variant; false when a count inside it is forged.
bool checkVariant(QDataStream& s, int depth)
{
    if (depth > kMaxVariantDepth)
        return false;
    const qint64 start = s.device()->pos();
    const int type = readVariantType(s);
    if (type < 0)
        return false;
    if (needsCheck(type)) {
        if (!checkBody(s, type, depth))
            return false;
        if (type == QMetaType::QVariantList || type == QMetaType::QVariantMap || type == QMetaType::QVariantHash)
            return true;  // consumed element by element
    }
    // Let Qt consume the value itself (its counts, if any, are checked above).
    s.device()->seek(start);
    QVariant value;
    s >> value;
    return s.status() == QDataStream::Ok;
}

// True when the stored bytes hold nothing that would make Qt allocate for a
// forged count.
bool variantIsBounded(const QByteArray& bytes)
{
    QDataStream s(bytes);
    s.setVersion(kStreamVersion);
    const int type = readVariantType(s);
    if (type < 0)
        return true;  // Qt reads it as an invalid variant
    if (!needsCheck(type))
        return true;
    if (type == QMetaType::QPixmap || type == QMetaType::QImage || type == QMetaType::QBitmap)
        return ZcXmlSerializer::pictureWithinBounds(s, kMaxPictureSide, kMaxPicturePixels);
    s.device()->seek(0);
    return checkVariant(s, 0);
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
    if (!fits(s, count, 8 + 11))
        return false;
    QGradientStops stops;
    stops.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        double position;
        QColor color;
        s >> position >> color;
        stops.append(QGradientStop(position, color));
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

QByteArray elementBytes(const QDomElement& element)
{
    return QByteArray::fromBase64(element.firstChild().nodeValue().toLatin1());
}

}  // namespace

ZcXmlSerializer::ZcXmlSerializer(const QString& rootName, QObject* parent)
    : QObject(parent), document(rootName)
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

bool ZcXmlSerializer::pictureWithinBounds(QDataStream& stream, int maxSide, qint64 maxPixels)
{
    qint32 marker = 0;
    stream >> marker;
    if (stream.status() != QDataStream::Ok || marker == 0)
        return true; // reads as no picture
    QImageReader reader(stream.device());
    const QSize size = reader.size();
    return size.isValid() && size.width() <= maxSide && size.height() <= maxSide
        && qint64(size.width()) * size.height() <= maxPixels;
}

QVariant ZcXmlSerializer::value(const QString& name, const QVariant& defaultValue) const
{
    const QDomElement element = currentElement().firstChildElement(name);
    if (element.isNull())
        return defaultValue;
    const QByteArray bytes = elementBytes(element);
    if (bytes.isEmpty() || !variantIsBounded(bytes))
        return defaultValue;
    QDataStream stream(bytes);
    stream.setVersion(kStreamVersion);
    QVariant result;
    stream >> result;
    if (stream.status() != QDataStream::Ok || !result.isValid())
        return defaultValue;
    return result;
}

QGradient ZcXmlSerializer::value(const QString& name, const QGradient& defaultValue) const
{
    const QDomElement element = currentElement().firstChildElement(name);
    if (element.isNull())
        return defaultValue;
    QDataStream stream(elementBytes(element));
    stream.setVersion(kStreamVersion);
    QGradient result;
    if (!readGradient(stream, result))
        return defaultValue;
    return result;
}

bool ZcXmlSerializer::encode(QByteArray& out, bool encrypted) const
{
    const QByteArray plain = document.toByteArray(1);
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
    sectionElement = QDomElement();
    QByteArray text;
    if (encrypted) {
        QByteArray compressed;
        if (!runCipher(data, compressed, QCA::Decode))
            return false;
        text = boundedUncompress(compressed);
    } else {
        const int end = data.indexOf('\0');
        text = end < 0 ? data : data.left(end);
    }
    if (text.isEmpty())
        return false;

    QDomDocument parsed;
    if (!parsed.setContent(text, false))
        return false;
    document = parsed;
    rootElement = document.documentElement();
    groupElement = rootElement.firstChildElement(QStringLiteral("Default"));
    return true;
}

bool ZcXmlSerializer::save(const QString& fileName, bool encrypted) const
{
    QByteArray bytes;
    if (!encode(bytes, encrypted))
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool ZcXmlSerializer::load(const QString& fileName, bool encrypted)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > kMaxDocumentBytes)
        return false;
    QByteArray bytes;
    bytes.reserve(int(file.size()));
    char chunk[16384];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof(chunk));
        if (n < 0 || bytes.size() + n > kMaxDocumentBytes)
            return false;
        if (n == 0)
            break;
        bytes.append(chunk, int(n));
    }
    file.close();
    return decode(bytes, encrypted);
}

QDomElement ZcXmlSerializer::currentElement() const
{
    return sectionElement.isNull() ? groupElement : sectionElement;
}

bool ZcXmlSerializer::hasSettingsKey()
{
    return !settingsKey().isEmpty();
}

QString ZcXmlSerializer::settingsKeyFile()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quillet.ini"));
}
