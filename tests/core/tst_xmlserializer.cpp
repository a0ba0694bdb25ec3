/*
 * Tests ZcXmlSerializer, a grouped key/value store written as an XML document. Each value is a
 * QVariant streamed at a fixed stream version and kept as base64 text in groups, keyed groups and
 * sections under a root element named by the document kind. encode and decode turn the document
 * into bytes, either plain or compressed with qCompress and then AES-128-CBC encrypted with a key
 * from the environment or from an ini file beside the program; save and load do the same through a
 * file. The tests cover the plain layout, round trips, refusal of forged values and documents
 * (counts, nesting, picture sizes, enum ranges, size ceilings per kind), agreement with the
 * openssl command, failed saves that keep the old file, and opening documents ahead. Some tests
 * run this program again in a child mode to vary how the key is found.
 */
#include "smalldisk.h"
#include "testsupport.h"
#include "zcdatafolder.h"
#include "zcxmlserializer.h"

#include <QImage>
#include <QPalette>
#include <QPen>
#include <QPolygon>
#include <QtCrypto>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Environment variable names: the first makes main run a child mode, the second passes that child
// the file to work on.
const char kChildMode[] = "TST_XMLSERIALIZER_CHILD";
const char kChildFile[] = "TST_XMLSERIALIZER_FILE";

QString keyHex()
{
    // The key as hex text, read from the environment, as openssl and the QCA helpers below take
    // it.
    return qEnvironmentVariable("QUILLET_SETTINGS_KEY");
}

// The uncompressed, unencrypted document bytes; the bool returned by encode is ignored here.
QByteArray plainText(const ZcXmlSerializer& serializer)
{
    QByteArray out;
    serializer.encode(out, false);
    return out;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // An unreadable file yields a marker rather than an empty array, so it cannot pass for an
    // empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the whole array was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs openssl's AES-128-CBC with key and IV both keyHex on input; the output
// bytes, or a null array when openssl fails.
QByteArray openssl(const QString& keyHex, bool decrypt, const QByteArray& input)
{
    QStringList args{QStringLiteral("enc")};
    if (decrypt)
        args << QStringLiteral("-d");
    // The same hex text serves as key and IV, as in the QCA helpers below.
    args << QStringLiteral("-aes-128-cbc") << QStringLiteral("-K") << keyHex << QStringLiteral("-iv") << keyHex;
    QProcess process;
    process.start(QStringLiteral("openssl"), args);
    // Waits at most 10 s to start and 10 s to finish; a timeout, crash or nonzero exit gives a
    // null array that callers test for.
    if (!process.waitForStarted(10000))
        return QByteArray();
    // Closing the write channel ends openssl's input; without it openssl would wait for more and
    // the call would time out.
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

// A settings document whose values come back after any round trip.
void fillSample(ZcXmlSerializer& s)
{
    // Mixes a top-level int, two groups, non-ASCII text, a colour with alpha and a string list, so
    // encoding, groups and Unicode are all exercised.
    s.setValue(QStringLiteral("Count"), 3);
    s.beginGroup(QStringLiteral("Clock"));
    s.setValue(QStringLiteral("Height"), 38);
    s.setValue(QStringLiteral("Skin"), QStringLiteral("Défault ☼"));
    s.setValue(QStringLiteral("Color"), QColor(12, 34, 56, 78));
    s.beginGroup(QStringLiteral("Sync"));
    s.setValue(QStringLiteral("NtpServers"), QStringList{QStringLiteral("pool.example"), QStringLiteral("123")});
}

// Must select the groups in the same order as fillSample, since lookups search only the current
// group.
void checkSample(ZcXmlSerializer& s)
{
    QCOMPARE(s.value(QStringLiteral("Count"), 0).toInt(), 3);
    s.beginGroup(QStringLiteral("Clock"));
    QCOMPARE(s.value(QStringLiteral("Height"), 0).toInt(), 38);
    QCOMPARE(s.value(QStringLiteral("Skin"), QString()).toString(), QStringLiteral("Défault ☼"));
    QCOMPARE(s.value(QStringLiteral("Color"), QColor()).value<QColor>(), QColor(12, 34, 56, 78));
    s.beginGroup(QStringLiteral("Sync"));
    QCOMPARE(s.value(QStringLiteral("NtpServers"), QStringList()).toStringList(),
             (QStringList{QStringLiteral("pool.example"), QStringLiteral("123")}));
}

// The values as a data stream of version 12 holds them.
template <typename... T>
QByteArray streamed(const T&... values)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_4_6);
    (s << ... << values);
    return bytes;
}

// The variant header of a value of the given type.
QByteArray variantHeader(quint32 type)
{
    // The 32-bit type id followed by a zero null flag, as a QVariant streams its header.
    return streamed(type, qint8(0));
}

QByteArray u32(quint32 v)
{
    return streamed(v);
}

// A colour record with the given colour model: model, alpha, red, green, blue, padding.
QByteArray storedColour(qint8 model)
{
    // Only the model byte varies between uses; the rest of the record is the same each time.
    return QByteArray(1, char(model)) + QByteArray::fromHex("ffff" "1111" "2222" "3333" "0000");
}

// The compressed and encrypted form of a text, as the store writes it.
QByteArray encrypted(const QByteArray& text)
{
    // Compression at level 9, then AES-128-CBC with PKCS7 padding and the key doubling as IV.
    const QByteArray key = QByteArray::fromHex(qgetenv("QUILLET_SETTINGS_KEY"));
    QCA::Cipher cipher(QStringLiteral("aes128"), QCA::Cipher::CBC, QCA::Cipher::PKCS7, QCA::Encode,
                       QCA::SymmetricKey(key), QCA::InitializationVector(key));
    return cipher.process(qCompress(text, 9)).toByteArray();
}

// A plain document whose "Default" group holds one element "V" with this text.
QByteArray documentWithText(const QByteArray& text)
{
    // The same shape that plainText gives for a single value, so decode sees what the store
    // writes.
    return "<!DOCTYPE QuilletSettings>\n<QuilletSettings>\n <Default>\n  <V>" + text
        + "</V>\n </Default>\n</QuilletSettings>\n";
}

}  // namespace

// QGradient has no built-in metatype; declaring one lets it be a QTest column and be held in a
// QVariant.
Q_DECLARE_METATYPE(QGradient)

class TestXmlSerializer : public QObject
{
    Q_OBJECT

private slots:
    void plainForm();
    void valueEncoding_data();
    void valueEncoding();
    void groupsAndSections();
    void unusableValuesGiveDefault_data();
    void unusableValuesGiveDefault();
    void variantRoundTrip_data();
    void variantRoundTrip();
    void heldPicturesRoundTrip();
    void hostileValuesAreRefused_data();
    void hostileValuesAreRefused();
    void recordValuesReadInTurn();
    void ceilingPerDocumentKind_data();
    void ceilingPerDocumentKind();
    void onlyNamedGroupsAreBuilt();
    void damagedFileIsKeptAside();
    void otherUsersFileIsNotRead();
    void damagedColoursReadAsInvalid_data();
    void damagedColoursReadAsInvalid();
    void picturesShareOneBudget();
    void nestingIsBounded_data();
    void nestingIsBounded();
    void plainShapeReadAsByTheParser();
    void gradientRoundTrip_data();
    void gradientRoundTrip();
    void damagedGradients_data();
    void damagedGradients();
    void gradientModesOutOfRange();
    void decodePlain();
    void encryptedRoundTrip();
    void openedAheadReadsAsBefore();
    void openingAheadKeepsNothing();
    void opensslReadsStoreOutput();
    void storeReadsOpensslOutput();
    void rejectedCipherTexts_data();
    void rejectedCipherTexts();
    void compressionBounds();
    void failedSaveKeepsOldFile();
    void saveRefusesWhatLoadRefuses_data();
    void saveRefusesWhatLoadRefuses();
    void fullOrReadOnlyDiskKeepsTheDocument_data();
    void fullOrReadOnlyDiskKeepsTheDocument();
    void keyFromIni();
    void invalidKey();
};

void TestXmlSerializer::plainForm()
{
    // Even an empty store writes its Default group, as an empty element.
    ZcXmlSerializer empty(QStringLiteral("QuilletSettings"));
    QCOMPARE(plainText(empty), QByteArray("<!DOCTYPE QuilletSettings>\n<QuilletSettings>\n <Default/>\n</QuilletSettings>\n"));

    ZcXmlSerializer s(QStringLiteral("QuilletSettings"));
    s.beginGroup(QStringLiteral("Clock"));
    s.setValue(QStringLiteral("Height"), 38);
    // One space of indentation per level; the value is the base64 of the streamed variant.
    QCOMPARE(plainText(s), QByteArray("<!DOCTYPE QuilletSettings>\n"
                                      "<QuilletSettings>\n"
                                      " <Default/>\n"
                                      " <Clock>\n"
                                      "  <Height>AAAAAgAAAAAm</Height>\n"
                                      " </Clock>\n"
                                      "</QuilletSettings>\n"));
}

void TestXmlSerializer::valueEncoding_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("text");
    // Rows pin the exact base64 text of simple values, so the stored form cannot change unnoticed.
    QTest::newRow("int 38") << QVariant(38) << QByteArray("AAAAAgAAAAAm");
    QTest::newRow("bool true") << QVariant(true) << QByteArray("AAAAAQAB");
    QTest::newRow("string 1.0") << QVariant(QStringLiteral("1.0")) << QByteArray("AAAACgAAAAAGADEALgAw");
}

void TestXmlSerializer::valueEncoding()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, text);

    ZcXmlSerializer s(QStringLiteral("QuilletSettings"));
    s.setValue(QStringLiteral("V"), value);
    QCOMPARE(plainText(s), documentWithText(text));

    // ... and the stored text reads back to the same value.
    ZcXmlSerializer reader(QStringLiteral("QuilletSettings"));
    // Reading the pinned text back checks the other direction.
    QVERIFY(reader.decode(documentWithText(text), false));
    QCOMPARE(reader.value(QStringLiteral("V"), QVariant()), value);
}

void TestXmlSerializer::groupsAndSections()
{
    ZcXmlSerializer s(QStringLiteral("GadgetDatabase"));
    s.setValue(QStringLiteral("Count"), 2);
    s.beginGroup(QStringLiteral("G"));
    // Gives the current group a key attribute, seen below as key="note".
    s.setGroupKey(QStringLiteral("note"));
    s.setValue(QStringLiteral("K"), 1);
    s.setValue(QStringLiteral("K"), 2);  // appended, not replaced
    s.beginSection(QStringLiteral("S"));
    s.setValue(QStringLiteral("InSection"), 5);
    QCOMPARE(s.value(QStringLiteral("K"), -1).toInt(), -1);  // group values are hidden in a section
    s.beginGroup(QStringLiteral("Other"));
    s.beginGroup(QStringLiteral("G"));  // selected again, not duplicated
    QCOMPARE(s.value(QStringLiteral("InSection"), -1).toInt(), -1);  // section values are hidden in the group
    QCOMPARE(s.value(QStringLiteral("K"), -1).toInt(), 1);  // the first one written
    s.setValue(QStringLiteral("Late"), 7);
    s.beginSection(QStringLiteral("S"));
    s.setValue(QStringLiteral("InSection"), 6);

    // "<G " with its space matches only the opening tag that carries the attribute, so the group
    // appears once although it was selected twice.
    const QByteArray text = plainText(s);
    QCOMPARE(text.count("<G "), 1);
    QCOMPARE(text.count("<S>"), 1);
    QVERIFY(text.contains("<G key=\"note\">"));
    // Values added later follow the existing ones.
    QVERIFY(text.indexOf("<Late>") > text.indexOf("</S>"));

    ZcXmlSerializer reader(QStringLiteral("GadgetDatabase"));
    QVERIFY(reader.decode(text, false));
    QCOMPARE(reader.value(QStringLiteral("Count"), 0).toInt(), 2);
    reader.beginGroup(QStringLiteral("G"));
    reader.beginSection(QStringLiteral("S"));
    // A section value is found once its group and then its section are selected.
    QCOMPARE(reader.value(QStringLiteral("InSection"), 0).toInt(), 5);
    // decode starts again at "Default" with no section.
    QVERIFY(reader.decode(text, false));
    QCOMPARE(reader.value(QStringLiteral("Count"), 0).toInt(), 2);
    QCOMPARE(reader.value(QStringLiteral("InSection"), -1).toInt(), -1);
}

void TestXmlSerializer::unusableValuesGiveDefault_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("warning");
    // Each row's text cannot yield a value. The warning column is empty in every row, so no
    // message is expected.
    QTest::newRow("empty text") << QByteArray() << QByteArray();
    QTest::newRow("not base64") << QByteArray("!!!!") << QByteArray();
    QTest::newRow("truncated int") << QByteArray("AAAAAgAA") << QByteArray();
    // A value that reads as an invalid variant also gives way to the default.
    QTest::newRow("stored invalid variant") << QByteArray("AAAAAAH/////") << QByteArray();
    QTest::newRow("unknown user type") << (variantHeader(127) + u32(7) + QByteArray("NoSuch\0", 7)).toBase64()
                                       << QByteArray();  // refused before the toolkit looks it up
}

void TestXmlSerializer::unusableValuesGiveDefault()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, warning);
    // A warning is expected only when a row names one.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    ZcXmlSerializer s(QStringLiteral("QuilletSettings"));
    // decode still succeeds: a bad value spoils only itself, not the document.
    QVERIFY(s.decode(documentWithText(text), false));
    QCOMPARE(s.value(QStringLiteral("V"), 77), QVariant(77));
    // A missing key gives the default too, of whatever type is passed.
    QCOMPARE(s.value(QStringLiteral("Missing"), QStringLiteral("d")), QVariant(QStringLiteral("d")));
}

void TestXmlSerializer::variantRoundTrip_data()
{
    QTest::addColumn<QVariant>("value");
    QLinearGradient gradient(0, 0, 10, 10);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    QPen pen(QBrush(gradient), 2.5);
    pen.setDashPattern({1, 2, 3, 4});
    QPalette palette(Qt::darkGreen);
    palette.setBrush(QPalette::Window, QBrush(gradient));
    QVariantMap map{{QStringLiteral("a"), QVariantList{1, QStringLiteral("x"), QVariantList{true}}},
                    {QStringLiteral("b"), QStringList{QStringLiteral("y")}}};

    QTest::newRow("double") << QVariant(2.75);
    // Date-times in UTC and with a fixed offset must keep their spec through the stream.
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::UTC));
    QTest::newRow("date-time with an offset from UTC")
        << QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 30), Qt::OffsetFromUTC, 6 * 3600));
    QTest::newRow("rect") << QVariant(QRect(1, 2, 3, 4));
    QTest::newRow("byte array") << QVariant(QByteArray("\0\1\2", 3));
    QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("two"), QVariantList{3.0}});
    QTest::newRow("map") << QVariant(map);
    QTest::newRow("hash") << QVariant(QVariantHash{{QStringLiteral("k"), QVariantList{1, 2}}});
    QTest::newRow("byte array list") << QVariant::fromValue(QByteArrayList{"a", "bc"});
    QTest::newRow("polygon") << QVariant(QPolygon(QVector<QPoint>{QPoint(1, 2), QPoint(3, 4)}));
    QTest::newRow("polygonf") << QVariant(QPolygonF(QVector<QPointF>{QPointF(1.5, 2), QPointF(3, 4.5)}));
    QTest::newRow("gradient brush") << QVariant(QBrush(gradient));
    QTest::newRow("pen") << QVariant(pen);
    QTest::newRow("palette") << QVariant(palette);
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QTest::newRow("image") << QVariant(image);
    // A picture nested in a list must come back as well as one on its own.
    QTest::newRow("image inside a list") << QVariant(QVariantList{image, 7});
    QRadialGradient radial(QPointF(5, 6), 7.5, QPointF(4, 3));
    radial.setColorAt(0.5, Qt::yellow);
    QTest::newRow("radial gradient brush") << QVariant(QBrush(radial));
}

void TestXmlSerializer::heldPicturesRoundTrip()
{
    // Brushes compare textures by identity, icons not at all: compare the pictures.
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    const QPixmap pixmap = QPixmap::fromImage(image);
    ZcXmlSerializer writer(QStringLiteral("AlarmData"));
    // A texture brush, a texture pen, an icon and a null icon: values that hold pictures inside
    // other types.
    writer.setValue(QStringLiteral("Brush"), QBrush(Qt::red, pixmap));
    writer.setValue(QStringLiteral("Pen"), QPen(QBrush(pixmap), 3));
    writer.setValue(QStringLiteral("Icon"), QIcon(pixmap));
    writer.setValue(QStringLiteral("NoIcon"), QIcon());
    ZcXmlSerializer reader(QStringLiteral("AlarmData"));
    QVERIFY(reader.decode(plainText(writer), false));
    // Pictures may come back in another pixel format; converting first compares only the pixels.
    auto same = [&image](const QImage& read) { return read.convertToFormat(image.format()) == image; };
    QVERIFY(same(reader.value(QStringLiteral("Brush")).value<QBrush>().textureImage()));
    const QPen pen = reader.value(QStringLiteral("Pen")).value<QPen>();
    QCOMPARE(pen.widthF(), 3.0);
    QVERIFY(same(pen.brush().textureImage()));
    QVERIFY(same(reader.value(QStringLiteral("Icon")).value<QIcon>().pixmap(QSize(3, 2)).toImage()));
    const QVariant noIcon = reader.value(QStringLiteral("NoIcon"));
    // A null icon still comes back typed as an icon, not as an invalid variant.
    QCOMPARE(noIcon.userType(), int(QMetaType::QIcon));
    QVERIFY(noIcon.value<QIcon>().isNull());
}

void TestXmlSerializer::variantRoundTrip()
{
    QFETCH(QVariant, value);
    ZcXmlSerializer s(QStringLiteral("QuilletSettings"));
    s.setValue(QStringLiteral("V"), value);
    ZcXmlSerializer reader(QStringLiteral("QuilletSettings"));
    QVERIFY(reader.decode(plainText(s), false));
    QCOMPARE(reader.value(QStringLiteral("V"), QVariant()), value);
}

void TestXmlSerializer::hostileValuesAreRefused_data()
{
    // Each value would make the toolkit abort, loop, allocate for a forged
    // claim or decode a picture past the bounds; it reads as the default.
    // Most claim about two billion elements in a few bytes.
    QTest::addColumn<QByteArray>("bytes");
    // A count just under 2^31, for a reader that would trust it and allocate.
    const QByteArray huge = u32(0x7ffffff0);
    // A colour record reused in the brush rows below.
    const QByteArray color = QByteArray::fromHex("01ffff00000000000000" "00");
    // Four zero words for type, spread, coordinate mode and interpolation mode, the start of a
    // gradient record.
    const QByteArray gradientHead = u32(0) + u32(0) + u32(0) + u32(0);
    // A gradient brush whose stop count is forged.
    const QByteArray brush = QByteArray("\x0f", 1) + color + gradientHead + huge;

    QTest::newRow("list") << variantHeader(9) + huge;
    QTest::newRow("string list") << variantHeader(11) + huge;
    QTest::newRow("byte array list") << variantHeader(49) + huge;
    QTest::newRow("polygon") << variantHeader(71) + huge;
    QTest::newRow("polygon, Qt 4 extended id") << variantHeader(71 + 97) + huge;
    QTest::newRow("list named as user type") << variantHeader(127) + u32(13) + QByteArray("QVariantList\0", 13) + huge;
    // Forged counts one level down must be caught as well as at the top.
    QTest::newRow("list inside a list") << variantHeader(9) + u32(1) + variantHeader(9) + huge;
    QTest::newRow("list inside a map") << variantHeader(8) + u32(1) + u32(2) + QByteArray("\0k", 2) + variantHeader(9) + huge;
    QTest::newRow("gradient brush") << variantHeader(66) + brush;
    QTest::newRow("pen with gradient brush") << variantHeader(77) + QByteArray("\0\1\0", 3) + QByteArray(8, '\0') + brush;
    QTest::newRow("pen dash pattern") << variantHeader(77) + QByteArray("\0\1\0", 3) + QByteArray(8, '\0')
            + QByteArray("\x01", 1) + color + QByteArray(72 + 8, '\0') + huge;  // solid brush, transform, miter limit
    QTest::newRow("palette") << variantHeader(68) + brush;
    // The picture's header claims 20000 x 20000 = 400 million pixels, while the bytes that follow
    // are few.
    const QByteArray hugePicture = QByteArray::fromBase64(TestSupport::claimedPicture(20000, 20000));
    QTest::newRow("picture claiming 20000 x 20000") << hugePicture;
    QTest::newRow("such a picture inside a list") << variantHeader(9) + u32(1) + hugePicture;
    // Each level is a list holding one element; the innermost element is an int.
    QByteArray deep;
    for (int i = 0; i < 100000; ++i)  // would exhaust the stack
        deep += variantHeader(9) + u32(1);
    QTest::newRow("deep nesting") << deep + variantHeader(2) + u32(1);

    // Types the program never writes, though the toolkit would read them.
    QTest::newRow("polygon id with bit 30 set") << variantHeader(0x40000000u | (71 + 97)) + huge;
    QTest::newRow("polygon id with bit 31 set") << variantHeader(0x80000000u | (71 + 97)) + huge;
    QTest::newRow("text format, forged count inside")  // format type, one property: a list
        << variantHeader(79) + u32(0) + u32(1) + u32(1) + variantHeader(9) + huge;
    QTest::newRow("region") << variantHeader(72) + u32(8) + u32(10) + huge;  // rectangles, forged count
    QTest::newRow("user type of another name") << variantHeader(127) + u32(13) + QByteArray("QVariantList\0", 13) + u32(0);

    // Pictures wherever they are held: header check before anything is decoded.
    QImage wide(8193, 1, QImage::Format_Mono);  // one pixel wider than any stored picture may be
    wide.fill(0);
    const QByteArray tooWide = streamed(wide);
    // A zeroed transform: nine 8-byte doubles.
    const QByteArray transform(72, '\0');
    QTest::newRow("cursor holding a picture")  // bitmap cursor, its picture, hot spot
        << variantHeader(74) + QByteArray::fromHex("0018" "01") + streamed(QImage(8, 8, QImage::Format_Mono))
            + QByteArray(8, '\0');
    QTest::newRow("icon holding a picture too wide")
        << variantHeader(69) + streamed(QStringLiteral("QPixmapIconEngine")) + u32(1) + tooWide + u32(0xffffffff)
            + QByteArray(16, '\0');
    QTest::newRow("brush texture too wide") << variantHeader(66) + QByteArray("\x18", 1) + color + tooWide + transform;
    QTest::newRow("pen texture too wide") << variantHeader(77) + QByteArray("\0\1\0", 3) + QByteArray(8, '\0')
            + QByteArray("\x18", 1) + color + tooWide + transform + QByteArray(8, '\0') + u32(0) + QByteArray(8, '\0');

    QTest::newRow("icon naming a file to load")  // no picture: the toolkit would read the file
        << variantHeader(69) + streamed(QStringLiteral("QPixmapIconEngine")) + u32(1) + u32(0)
            + streamed(QDir::home().filePath(QStringLiteral("big.png"))) + QByteArray(16, '\0');
    QTest::newRow("icon of another engine")  // file names, compression flag, contents, pictures: all empty
        << variantHeader(69) + streamed(QStringLiteral("svg")) + u32(0) + u32(0) + u32(0) + u32(0);

    // Enum words out of their ranges: the toolkit casts them unchecked.
    QImage small(2, 2, QImage::Format_ARGB32);
    small.fill(Qt::red);
    // A well-formed icon entry up to its mode and state words, which each row then supplies.
    const QByteArray iconEntry = variantHeader(69) + streamed(QStringLiteral("QPixmapIconEngine")) + u32(1)
        + streamed(small) + streamed(QString()) + streamed(QSize(2, 2));
    // Mode 7 and state 2 lie outside QIcon's modes (0..3) and states (0..1).
    QTest::newRow("icon entry, mode 7") << iconEntry + u32(7) + u32(0);
    QTest::newRow("icon entry, state 2") << iconEntry + u32(0) + u32(2);
    QTest::newRow("pen style 9") << variantHeader(77) + QByteArray("\0\x09\0", 3) + QByteArray(8, '\0')
            + QByteArray("\x01", 1) + color + transform + QByteArray(8, '\0') + u32(0) + QByteArray(8, '\0');
    QTest::newRow("pen cap 0x30") << variantHeader(77) + QByteArray("\0\x31\0", 3) + QByteArray(8, '\0')
            + QByteArray("\x01", 1) + color + transform + QByteArray(8, '\0') + u32(0) + QByteArray(8, '\0');
    const QByteArray stops = u32(0) + QByteArray(32, '\0') + transform;  // no stops, two points, transform
    // Type, spread and interpolation mode each out of range in turn, with the other words zero.
    QTest::newRow("gradient brush, type 5")
        << variantHeader(66) + QByteArray("\x0f", 1) + color + u32(5) + u32(0) + u32(0) + u32(0) + stops;
    QTest::newRow("gradient brush, spread 3")
        << variantHeader(66) + QByteArray("\x0f", 1) + color + u32(0) + u32(3) + u32(0) + u32(0) + stops;
    QTest::newRow("gradient brush, interpolation 2")
        << variantHeader(66) + QByteArray("\x0f", 1) + color + u32(0) + u32(0) + u32(0) + u32(2) + stops;
}

void TestXmlSerializer::hostileValuesAreRefused()
{
    QFETCH(QByteArray, bytes);
    ZcXmlSerializer s(QStringLiteral("QuilletSettings"));
    // The bytes go through base64 into a document, as a stored value would.
    QVERIFY(s.decode(documentWithText(bytes.toBase64()), false));
    QCOMPARE(s.value(QStringLiteral("V"), 5), QVariant(5));
    // refusedValues counts this refusal, which sets it apart from a value that is merely missing.
    QCOMPARE(s.refusedValues(), 1);

    // The same reader serves values inside other records: refused there too,
    // and the stream says so.
    QByteArray record = streamed(QStringLiteral("name")) + bytes;
    QDataStream stream(record);
    QString name;
    QVariant value;
    // The budget is passed by pointer, so values read one after another from one record can share
    // it.
    qint64 pixels = ZcXmlSerializer::recordPicturePixels();
    stream >> name;
    // A refusal returns false, leaves the variant invalid and sets the stream's status, so a
    // caller reading more fields stops as well.
    QVERIFY(!ZcXmlSerializer::readValue(stream, value, &pixels));
    QVERIFY(!value.isValid());
    QVERIFY(stream.status() != QDataStream::Ok);
}

void TestXmlSerializer::recordValuesReadInTurn()
{
    // Values read one after another from one record share its picture budget.
    QImage picture(3000, 3000, QImage::Format_Mono);
    picture.fill(0);
    const QByteArray stored = streamed(QVariant(picture)) + streamed(QVariant(QStringList{"a", "b"}))
        + streamed(QVariant(picture));
    QDataStream stream(stored);
    QVariant first, second, third;
    // A 10 M pixel budget: the first 3000 x 3000 picture takes 9 M of it, leaving 1 M.
    qint64 pixels = 10 * 1000 * 1000;
    QVERIFY(ZcXmlSerializer::readValue(stream, first, &pixels));
    QCOMPARE(first.value<QImage>().size(), QSize(3000, 3000));
    QCOMPARE(pixels, qint64(1000 * 1000));
    // A string list takes nothing from the budget.
    QVERIFY(ZcXmlSerializer::readValue(stream, second, &pixels));
    QCOMPARE(second.toStringList(), QStringList({"a", "b"}));
    QVERIFY(!ZcXmlSerializer::readValue(stream, third, &pixels));  // over the budget
    // The refused picture took nothing: 1 M is still left.
    QCOMPARE(pixels, qint64(1000 * 1000));
}

void TestXmlSerializer::ceilingPerDocumentKind_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<int>("fits");   // bytes of text that still decode
    QTest::addColumn<int>("over");   // bytes that are refused
    // Each kind's ceiling lies between its fits and over sizes.
    QTest::newRow("settings") << "QuilletSettings" << 3 * 1024 * 1024 << 5 * 1024 * 1024;
    QTest::newRow("alarm") << "AlarmData" << 900 * 1024 << 1100 * 1024;
    QTest::newRow("reminders") << "RemindersData" << 200 * 1024 << 300 * 1024;
    QTest::newRow("gadget block") << "GadgetSharedMemory" << 60 * 1024 << 70 * 1024;
}

void TestXmlSerializer::ceilingPerDocumentKind()
{
    QFETCH(QString, root);
    QFETCH(int, fits);
    QFETCH(int, over);
    // Pads with spaces, so the document text is exactly size bytes.
    auto document = [&root](int size) {
        const QByteArray head = "<!DOCTYPE " + root.toLatin1() + "><" + root.toLatin1() + "><Default>";
        const QByteArray tail = "</Default></" + root.toLatin1() + ">";
        return head + QByteArray(size - head.size() - tail.size(), ' ') + tail;
    };
    const QByteArray key = QByteArray::fromHex(keyHex().toLatin1());
    auto encrypt = [&key](const QByteArray& compressed) {
        QCA::Cipher cipher(QStringLiteral("aes128"), QCA::Cipher::CBC, QCA::Cipher::PKCS7, QCA::Encode,
                           QCA::SymmetricKey(key), QCA::InitializationVector(key));
        return cipher.process(compressed).toByteArray();
    };
    ZcXmlSerializer reader(root);
    // The same size is taken both sealed and plain: the ceiling applies to the text, not to its
    // compressed form.
    QVERIFY(reader.decode(encrypt(qCompress(document(fits), 9)), true));
    QVERIFY(reader.decode(document(fits), false));
    QVERIFY(!reader.decode(encrypt(qCompress(document(over), 9)), true));  // the length field tells
    // qCompress output begins with the text length as four big-endian bytes; 100 hides the true
    // size, so only inflating can find it.
    QByteArray understated = qCompress(document(over), 9);
    understated.replace(0, 4, u32(100));
    QVERIFY(!reader.decode(encrypt(understated), true));  // found while inflating
    QVERIFY(!reader.decode(document(over), false));
}

void TestXmlSerializer::onlyNamedGroupsAreBuilt()
{
    // A keyed group holding a value and a section, then a second group.
    ZcXmlSerializer writer(QStringLiteral("VarnethTraySkin"));
    writer.beginGroup(QStringLiteral("Info"));
    writer.setGroupKey(QStringLiteral("k"));
    writer.setValue(QStringLiteral("Name"), QStringLiteral("Skin"));
    writer.beginSection(QStringLiteral("More"));
    writer.setValue(QStringLiteral("Deep"), 3);
    writer.beginGroup(QStringLiteral("TraySkin"));
    writer.setValue(QStringLiteral("FrameType"), 2);
    const QString path = QDir::home().filePath(QStringLiteral("groups.skin"));
    QVERIFY(writer.save(path, true));

    ZcXmlSerializer reader(QStringLiteral("VarnethTraySkin"));
    // The third argument lists the groups to build; the others are skipped.
    QVERIFY(reader.load(path, true, {QStringLiteral("Info")}));
    QByteArray part;
    QVERIFY(reader.encode(part, false));
    QVERIFY(part.contains("<Info key=\"k\">"));
    // The skipped group is absent from the document that was built.
    QVERIFY(!part.contains("<TraySkin"));
    reader.beginGroup(QStringLiteral("Info"));
    QCOMPARE(reader.value(QStringLiteral("Name")).toString(), QStringLiteral("Skin"));
    reader.beginSection(QStringLiteral("More"));
    QCOMPARE(reader.value(QStringLiteral("Deep")).toInt(), 3);
    reader.beginGroup(QStringLiteral("TraySkin"));
    QVERIFY(!reader.value(QStringLiteral("FrameType")).isValid());

    // Nesting past a value is refused in the skipped groups as well.
    ZcXmlSerializer deep(QStringLiteral("VarnethTraySkin"));
    // c lies below b, a and the TraySkin group: deeper than any value may sit.
    QVERIFY(!deep.decode("<VarnethTraySkin><TraySkin><a><b><c/></b></a></TraySkin></VarnethTraySkin>", false,
                         {QStringLiteral("Info")}));
}

void TestXmlSerializer::damagedFileIsKeptAside()
{
    QVERIFY(ZcDataFolder::create());
    const QString path = ZcDataFolder::settingsFile();
    const QByteArray damaged("not a document");
    // Two rounds in quick succession, to check how a second kept copy is named.
    for (int round = 0; round < 2; ++round) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        ZcXmlSerializer reader(QStringLiteral("QuilletSettings"));
        QString kept;
        // Fails, moves the file aside to a name beginning with path + ".damaged-", and reports
        // that name through kept.
        QVERIFY(!reader.loadKeepingDamaged(path, &kept));
        QVERIFY(kept.startsWith(path + ".damaged-"));
        QCOMPARE(readAll(kept), damaged);
        QVERIFY(!QFile::exists(path));
    }
    // Two in one second: the second takes a free name, nothing is overwritten.
    QCOMPARE(QDir(ZcDataFolder::path()).entryList({"global-b2180.data.damaged-*"}).size(), 2);

    // A missing file is left alone; a written one is the user's alone.
    ZcXmlSerializer reader(QStringLiteral("QuilletSettings"));
    QString kept;
    // For a missing file, nothing is moved and kept stays empty.
    QVERIFY(!reader.loadKeepingDamaged(path, &kept));
    QVERIFY(kept.isEmpty());
    QVERIFY(reader.save(path, true));
    // The mask keeps QFile's user, group and other bits: 0x0600 is read and write for the user
    // alone, and 0x0700 adds execute.
    QCOMPARE(QFileInfo(path).permissions() & 0x0777, QFile::Permissions(0x0600));
    QCOMPARE(QFileInfo(ZcDataFolder::path()).permissions() & 0x0777, QFile::Permissions(0x0700));
}

// A document another user put in the data folder is not read, even when it
// is a sound one: it is kept aside as a damaged one is.
void TestXmlSerializer::otherUsersFileIsNotRead()
{
    // Giving a file to another owner needs root.
    if (::geteuid() != 0)
        QSKIP("a file of another user needs root to make");
    // The guard removes the data folder however the test ends, since it now holds a file owned by
    // another user.
    const auto removeAll = qScopeGuard([] { QDir(ZcDataFolder::path()).removeRecursively(); });
    QVERIFY(ZcDataFolder::create());
    const QString path = ZcDataFolder::settingsFile();
    ZcXmlSerializer writer(QStringLiteral("QuilletSettings"));
    writer.beginGroup(QStringLiteral("Info"));
    writer.setValue(QStringLiteral("Name"), QStringLiteral("his"));
    QVERIFY(writer.save(path, true));
    // Hands the file to another uid and gid.
    QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
    const QByteArray bytes = readAll(path);

    ZcXmlSerializer reader(QStringLiteral("QuilletSettings"));
    // ignoreMessage expects the warning: the test fails if it is not logged, and it does not count
    // as output.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The document .* belongs to another user"));
    QVERIFY(!reader.load(path, true));
    QString kept;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The document .* belongs to another user"));
    // loadKeepingDamaged logs the ownership warning and then where it kept the file.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be read; it was kept as"));
    QVERIFY(!reader.loadKeepingDamaged(path, &kept));
    QVERIFY(kept.startsWith(path + ".damaged-"));
    // The kept copy holds the other user's bytes unchanged.
    QCOMPARE(readAll(kept), bytes);
    QVERIFY(!QFile::exists(path));
}

void TestXmlSerializer::damagedColoursReadAsInvalid_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVariant>("expected");
    const QByteArray transform = streamed(QTransform());
    // Colour models outside those QColor knows read as an invalid colour; the value itself is not
    // refused.
    QTest::newRow("colour, model 9") << variantHeader(67) + storedColour(9) << QVariant(QColor());
    QTest::newRow("colour, model -1") << variantHeader(67) + storedColour(-1) << QVariant(QColor());
    // In a list only the bad colour turns invalid; its neighbour with model 1 keeps its channels.
    QTest::newRow("colour in a list") << variantHeader(9) + u32(2) + variantHeader(67) + storedColour(100)
            + variantHeader(67) + storedColour(1)
                                      << QVariant(QVariantList{QColor(), QColor::fromRgba64(0x1111, 0x2222, 0x3333)});
    QTest::newRow("brush colour") << variantHeader(66) + QByteArray("\x01", 1) + storedColour(6) + transform
                                  << QVariant(QBrush(QColor(), Qt::SolidPattern));
    QLinearGradient gradient(0, 0, 0, 0);
    gradient.setStops({{0.0, QColor()}});
    // A gradient brush with one stop whose colour has a bad model.
    QTest::newRow("gradient brush stop") << variantHeader(66) + QByteArray("\x0f", 1) + storedColour(1) + u32(0) + u32(0)
            + u32(0) + u32(0) + u32(1) + QByteArray(8, '\0') + storedColour(42) + QByteArray(32, '\0') + transform
                                         << QVariant(QBrush(gradient));
}

void TestXmlSerializer::damagedColoursReadAsInvalid()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QVariant, expected);
    ZcXmlSerializer s(QStringLiteral("VarnethTraySkin"));
    QVERIFY(s.decode(documentWithText(bytes.toBase64()), false));
    // The expected variant carries the invalid colour in its place.
    QCOMPARE(s.value(QStringLiteral("V"), 5), expected);

    // The same in a stored gradient record: one stop.
    const QByteArray record = u32(0) + u32(0) + u32(0) + u32(0) + u32(1) + QByteArray(8, '\0') + storedColour(42)
        + QByteArray(32, '\0');
    // A gradient is stored as a bare record without a variant header, and value() with a gradient
    // default reads the text that way.
    QVERIFY(s.decode(documentWithText(record.toBase64()), false));
    const QGradient read = s.value(QStringLiteral("V"), QConicalGradient());
    QCOMPARE(read.stops().size(), 1);
    // The one stop survives, with an invalid colour.
    QCOMPARE(read.stops().at(0).second, QColor());
}

void TestXmlSerializer::picturesShareOneBudget()
{
    // Each picture is within the limit of one; together they are not.
    QImage page(4096, 4096, QImage::Format_Mono);  // 16 M pixels, small as a file
    page.fill(0);
    ZcXmlSerializer writer(QStringLiteral("AlarmData"));
    // Three pages in a list, then three single pages: six in all.
    writer.setValue(QStringLiteral("List"), QVariantList{page, page, page});
    writer.setValue(QStringLiteral("A"), page);
    writer.setValue(QStringLiteral("B"), page);
    writer.setValue(QStringLiteral("C"), page);
    const QByteArray text = plainText(writer);

    ZcXmlSerializer reader(QStringLiteral("AlarmData"));
    QVERIFY(reader.decode(text, false));
    // Refused as a whole: the budget is at least 2 x 16,777,216 = 33,554,432 pixels (A and B fit)
    // but below three pages, 50,331,648.
    QCOMPARE(reader.value(QStringLiteral("List"), 5), QVariant(5));
    // A is still taken after the refused list, so the list left the budget as it found it.
    QCOMPARE(reader.value(QStringLiteral("A"), 5).value<QImage>().size(), page.size());
    QCOMPARE(reader.value(QStringLiteral("B"), 5).value<QImage>().size(), page.size());
    // C is the third page read and is over the budget.
    QCOMPARE(reader.value(QStringLiteral("C"), 5), QVariant(5));
    // A document decoded again starts with the whole budget.
    QVERIFY(reader.decode(text, false));
    QCOMPARE(reader.value(QStringLiteral("C"), 5).value<QImage>().size(), page.size());
}

void TestXmlSerializer::nestingIsBounded_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<bool>("accepted");
    // Root, a group and a section: a value here sits four levels deep, counting the root.
    const QByteArray head = "<!DOCTYPE QuilletSettings>\n<QuilletSettings><Default/><G><S>";
    const QByteArray tail = "</S></G></QuilletSettings>\n";
    QTest::newRow("value in a section") << head + "<V>AAAAAgAAAAAm</V>" + tail << false << true;
    // An element inside a value is one level too deep and refuses the whole document.
    QTest::newRow("element inside a value") << head + "<V><W/></V>" + tail << false << false;
    QByteArray deep = "<QuilletSettings>";
    for (int i = 0; i < 1000000; ++i)  // would exhaust the stack while parsing
        deep += "<a>";
    QTest::newRow("a million levels") << deep << false << false;
    // The same text sealed: the bound must hold after decrypting and inflating too.
    QTest::newRow("a million levels, compressed and encrypted") << encrypted(deep) << true << false;
}

void TestXmlSerializer::nestingIsBounded()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, encrypted);
    QFETCH(bool, accepted);
    ZcXmlSerializer s(QStringLiteral("QuilletSettings"));
    // A value set before decode shows whether a refused document left the old contents.
    s.setValue(QStringLiteral("Kept"), 1);
    QCOMPARE(s.decode(data, encrypted), accepted);
    if (!accepted)
        QCOMPARE(s.value(QStringLiteral("Kept"), 0).toInt(), 1);  // the document in memory is kept
}

// The plain shape the program writes is read without a parser: for written
// documents and every text one change away from them, the nesting answer and
// the tree read are the parser's.
void TestXmlSerializer::plainShapeReadAsByTheParser()
{
    // The parser-based check used as the reference answer.
    const auto parsed = &ZcXmlSerializer::parsedNestingWithinBounds;
    ZcXmlSerializer written(QStringLiteral("TasksData"));
    written.beginGroup(QStringLiteral("Tasks"));
    written.setValue(QStringLiteral("TasksCount"), 1);
    written.beginSection(QStringLiteral("Task1"));
    written.setValue(QStringLiteral("Data"), QByteArray("\xfb\xff\x3e text", 9));
    // The written tasks document, an empty alarm document, and hand-written texts with extra
    // spaces, CRLF, tabs and mixed content.
    const QList<QByteArray> texts = {plainText(written), plainText(ZcXmlSerializer(QStringLiteral("AlarmData"))),
                                     "<!DOCTYPE R><R><a><b><c><d/></c></b></a></R>",
                                     "<!DOCTYPE R >\r\n<R ><a>AAAA</a ><a/></R>\t",
                                     "<!DOCTYPE R>\n<R>\n <a> AA\tAA </a>\n <b>AA<c/>BB</b>\n</R>\n"};
    // Characters for the one-character edits below: markup, whitespace, letters, digits, a NUL and
    // a lone UTF-8 lead byte.
    const QByteArray changes = QByteArray("<>/!?&;=\"' \n\r\tAaxX_-.:0+", 26) + '\0' + '\xc3';
    int compared = 0;
    for (const QByteArray& text : texts) {
        // Each text plus, at each position before its end, one deletion and one replacement and
        // insertion per character.
        QList<QByteArray> nearby{text};
        for (int at = 0; at < text.size(); ++at) {
            nearby << QByteArray(text).remove(at, 1);
            for (char c : changes)
                nearby << QByteArray(text).replace(at, 1, &c, 1) << QByteArray(text).insert(at, c);
        }
        for (const QByteArray& changed : qAsConst(nearby)) {
            // Depths 3 and 4 sit on either side of a section value's depth, so both answers come
            // up.
            for (int maxDepth : {3, 4}) {
                const bool expected = parsed(changed, maxDepth);
                if (ZcXmlSerializer::nestingWithinBounds(changed, maxDepth) != expected)
                    QFAIL((changed.toPercentEncoding() + " at depth " + QByteArray::number(maxDepth)
                           + (expected ? ": accepted by the parser" : ": refused by the parser"))
                              .constData());
            }
            // Only the part before the first NUL is given to the parser.
            const QByteArray whole = changed.left(changed.indexOf('\0') < 0 ? changed.size() : changed.indexOf('\0'));
            QDomDocument tree;
            // Expected: the text is taken exactly when that part is non-empty, within depth 4 and
            // parsed by QDomDocument. The store's re-encoding must then equal the DOM printed with
            // one-space indentation.
            const bool expected = !whole.isEmpty() && parsed(whole, 4) && tree.setContent(whole, false);
            ZcXmlSerializer reader(QStringLiteral("TasksData"));
            if (reader.decode(changed, false) != expected || (expected && plainText(reader) != tree.toByteArray(1)))
                QFAIL((changed.toPercentEncoding() + (expected ? ": read otherwise than by the parser"
                                                               : ": refused by the parser"))
                          .constData());
            ++compared;
        }
    }
    // Guards against the loops quietly shrinking.
    QVERIFY(compared > 5000);
}

void TestXmlSerializer::gradientRoundTrip_data()
{
    QTest::addColumn<int>("type");
    QLinearGradient linear(QPointF(1, 2), QPointF(30, 40));
    linear.setSpread(QGradient::ReflectSpread);
    linear.setCoordinateMode(QGradient::ObjectBoundingMode);
    linear.setInterpolationMode(QGradient::ComponentInterpolation);
    linear.setStops({{0.0, QColor(255, 0, 0, 128)}, {0.25, Qt::green}, {1.0, QColor(1, 2, 3)}});
    QRadialGradient radial(QPointF(5, 6), 7.5, QPointF(4, 3));
    radial.setSpread(QGradient::RepeatSpread);
    radial.setColorAt(0.5, Qt::yellow);
    QConicalGradient conical(QPointF(8, 9), 135.5);
    conical.setCoordinateMode(QGradient::StretchToDeviceMode);
    conical.setColorAt(0, Qt::black);
    conical.setColorAt(1, Qt::white);

    QGradient untyped;  // its modes start uninitialised
    untyped.setSpread(QGradient::ReflectSpread);
    untyped.setCoordinateMode(QGradient::LogicalMode);
    untyped.setInterpolationMode(QGradient::ColorInterpolation);
    untyped.setColorAt(0.5, Qt::cyan);

    QTest::addColumn<QGradient>("gradient");
    QTest::newRow("linear") << 0 << QGradient(linear);
    QTest::newRow("radial") << 1 << QGradient(radial);
    QTest::newRow("conical") << 2 << QGradient(conical);
    // 3 is the type word written for a gradient with no type.
    QTest::newRow("no type") << 3 << untyped;
}

void TestXmlSerializer::gradientRoundTrip()
{
    QFETCH(int, type);
    QFETCH(QGradient, gradient);

    ZcXmlSerializer s(QStringLiteral("VarnethTraySkin"));
    s.beginGroup(QStringLiteral("Skin"));
    s.setValue(QStringLiteral("G"), gradient);

    // The record starts with type, spread, coordinate mode and interpolation mode.
    const QByteArray text = plainText(s);
    // +3 skips "<G>"; the base64 between the tags is the bare record.
    const int at = text.indexOf("<G>") + 3;
    const QByteArray record = QByteArray::fromBase64(text.mid(at, text.indexOf("</G>") - at));
    // Four 32-bit words, the first 16 bytes.
    QCOMPARE(record.left(16), u32(quint32(type)) + u32(gradient.spread()) + u32(gradient.coordinateMode())
                                  + u32(gradient.interpolationMode()));

    ZcXmlSerializer reader(QStringLiteral("VarnethTraySkin"));
    QVERIFY(reader.decode(text, false));
    reader.beginGroup(QStringLiteral("Skin"));
    const QLinearGradient fallback(0, 0, 1, 1);
    const QGradient read = reader.value(QStringLiteral("G"), fallback);
    QCOMPARE(read.type(), gradient.type());
    QCOMPARE(read.spread(), gradient.spread());
    QCOMPARE(read.coordinateMode(), gradient.coordinateMode());
    QCOMPARE(read.interpolationMode(), gradient.interpolationMode());
    QCOMPARE(read.stops(), gradient.stops());
    QCOMPARE(QBrush(read), QBrush(gradient));  // compares the points, radius and angle too
    // A missing key gives the linear fallback unchanged.
    QCOMPARE(reader.value(QStringLiteral("Missing"), fallback).type(), QGradient::LinearGradient);
}

void TestXmlSerializer::damagedGradients_data()
{
    QTest::addColumn<QByteArray>("record");
    const QByteArray head = u32(0) + u32(0) + u32(0) + u32(0);
    QTest::newRow("forged stop count") << head + u32(0xfffffff0);
    // Stop count zero, then fewer point bytes than the 32 a linear record holds.
    QTest::newRow("truncated points") << head + u32(0) + QByteArray(8, '\0');
    // 9 is none of the type words the store writes.
    QTest::newRow("unknown type") << u32(9) + u32(0) + u32(0) + u32(0) + u32(0);
    QTest::newRow("empty") << QByteArray();
}

void TestXmlSerializer::damagedGradients()
{
    QFETCH(QByteArray, record);
    ZcXmlSerializer s(QStringLiteral("VarnethTraySkin"));
    QVERIFY(s.decode(documentWithText(record.toBase64()), false));
    const QConicalGradient fallback(QPointF(1, 1), 45);
    // Comparing brushes also compares the conical centre and angle, so the fallback must come back
    // whole.
    QCOMPARE(QBrush(s.value(QStringLiteral("V"), fallback)), QBrush(fallback));
}

void TestXmlSerializer::gradientModesOutOfRange()
{
    // A conical record with spread, coordinate and interpolation modes of 99.
    const QByteArray record = u32(2) + u32(99) + u32(99) + u32(99) + u32(0) + QByteArray(24, '\0');
    ZcXmlSerializer s(QStringLiteral("VarnethTraySkin"));
    QVERIFY(s.decode(documentWithText(record.toBase64()), false));
    const QGradient read = s.value(QStringLiteral("V"), QLinearGradient());
    // Out-of-range modes fall back to each enum's first value, while the type is kept.
    QCOMPARE(read.type(), QGradient::ConicalGradient);
    QCOMPARE(read.spread(), QGradient::PadSpread);
    QCOMPARE(read.coordinateMode(), QGradient::LogicalMode);
    QCOMPARE(read.interpolationMode(), QGradient::ColorInterpolation);
}

void TestXmlSerializer::decodePlain()
{
    ZcXmlSerializer writer(QStringLiteral("GadgetSharedMemory"));
    writer.setValue(QStringLiteral("X"), 11);
    QByteArray block = plainText(writer);
    // Padded with NULs to 4096 bytes; the trailing NULs must not spoil the document.
    block.append(QByteArray(4096 - block.size(), '\0'));

    ZcXmlSerializer s(QStringLiteral("GadgetSharedMemory"));
    QVERIFY(s.decode(block, false));
    QCOMPARE(s.value(QStringLiteral("X"), 0).toInt(), 11);

    // The root's name is not compared; "Default" is found in any document.
    ZcXmlSerializer other(QStringLiteral("QuilletSettings"));
    QVERIFY(other.decode(block, false));
    QCOMPARE(other.value(QStringLiteral("X"), 0).toInt(), 11);

    ZcXmlSerializer broken(QStringLiteral("QuilletSettings"));
    // Empty, all-NUL and unclosed inputs all fail.
    QVERIFY(!broken.decode(QByteArray(), false));
    QVERIFY(!broken.decode(QByteArray(16, '\0'), false));
    QVERIFY(!broken.decode("<QuilletSettings><Default>", false));
}

void TestXmlSerializer::encryptedRoundTrip()
{
    ZcXmlSerializer writer(QStringLiteral("QuilletSettings"));
    fillSample(writer);
    QByteArray bytes;
    QVERIFY(writer.encode(bytes, true));
    // The root name does not show in the sealed bytes.
    QVERIFY(!bytes.contains("QuilletSettings"));
    // AES works in 16-byte blocks, and PKCS7 padding always fills to a whole number of them.
    QCOMPARE(bytes.size() % 16, 0);

    ZcXmlSerializer reader(QStringLiteral("QuilletSettings"));
    QVERIFY(reader.decode(bytes, true));
    checkSample(reader);

    const QString path = QDir::home().filePath(QStringLiteral("global.data"));
    QVERIFY(writer.save(path, true));
    ZcXmlSerializer loaded(QStringLiteral("QuilletSettings"));
    QVERIFY(loaded.load(path, true));
    checkSample(loaded);
    // A missing file fails to load.
    QVERIFY(!loaded.load(path + QStringLiteral(".missing"), true));
}

// Documents opened ahead read as they read without: the same values, the same
// refusals, also for a document opened under another root's ceiling.
void TestXmlSerializer::openedAheadReadsAsBefore()
{
    const auto sealed = [](const QString& root, const QString& value) {
        ZcXmlSerializer writer(root);
        writer.setValue(QStringLiteral("Value"), value);
        QByteArray bytes;
        writer.encode(bytes, true);
        return bytes;
    };
    QString large;
    // Text of over 300 K characters, so the sealed tasks document exceeds the reminders' ceiling.
    for (int i = 0; large.size() < 300 * 1024; ++i)
        large += QString::number(i * 7919 % 100003, 36);
    const QByteArray alarm = sealed(QStringLiteral("AlarmData"), QStringLiteral("morning"));
    const QByteArray tasks = sealed(QStringLiteral("TasksData"), QStringLiteral("ring"));
    const QByteArray largeTasks = sealed(QStringLiteral("TasksData"), large); // over the reminders' ceiling
    const QByteArray reminders = sealed(QStringLiteral("RemindersData"), QStringLiteral("15"));
    // 64 bytes of fixed noise that no reader takes.
    QByteArray noise(64, Qt::Uninitialized);
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char(i * 37 + 11);
    QVERIFY(!alarm.isEmpty() && !largeTasks.isEmpty());

    // Pairs of root and bytes, including a tasks document read as an alarm one and the large
    // document read under the reminders' ceiling.
    const QList<QPair<QString, QByteArray>> reads = {
        {QStringLiteral("AlarmData"), alarm},          {QStringLiteral("AlarmData"), noise},
        {QStringLiteral("TasksData"), tasks},          {QStringLiteral("TasksData"), largeTasks},
        {QStringLiteral("RemindersData"), largeTasks}, {QStringLiteral("RemindersData"), reminders},
        {QStringLiteral("AlarmData"), tasks}};
    // For each read, "ok" and up to 40 characters of the value, or "refused".
    const auto readAll = [&reads] {
        QStringList results;
        for (const auto& read : reads) {
            ZcXmlSerializer reader(read.first);
            const bool ok = reader.decode(read.second, true);
            results << (ok ? QStringLiteral("ok ") + reader.value(QStringLiteral("Value")).toString().left(40)
                           : QStringLiteral("refused"));
        }
        return results;
    };
    // The baseline, with nothing opened ahead.
    const QStringList before = readAll();
    QCOMPARE(before.at(0), QStringLiteral("ok morning"));
    QCOMPARE(before.at(1), QStringLiteral("refused"));
    QVERIFY(before.at(3).startsWith(QStringLiteral("ok ")));
    // The large document is refused under the reminders' ceiling but taken under the tasks' one.
    QCOMPARE(before.at(4), QStringLiteral("refused"));

    // The large document opened under the reminders' ceiling first, then
    // read under the tasks' one; the alarm twice.
    ZcXmlSerializer::openAhead({{QStringLiteral("RemindersData"), {largeTasks, reminders}},
                                {QStringLiteral("AlarmData"), {alarm, noise, alarm, QByteArray()}},
                                {QStringLiteral("TasksData"), {tasks}}});
    // The results may not change: the reminders' refusal stands although the same bytes were
    // opened under that kind, the tasks' read still succeeds, and duplicates, noise and an empty
    // entry make no difference.
    QCOMPARE(readAll(), before);
    // More documents opened on top of those already held.
    ZcXmlSerializer::openAhead({{QStringLiteral("TasksData"), {largeTasks}}});
    QCOMPARE(readAll(), before);
    // After forgetting, each read decodes from scratch.
    ZcXmlSerializer::forgetOpenedAhead();
    QCOMPARE(readAll(), before);
}

// The worker threads that open documents ahead leave nothing behind them.
void TestXmlSerializer::openingAheadKeepsNothing()
{
    QList<QByteArray> documents;
    for (int i = 0; i < 8; ++i) {
        ZcXmlSerializer writer(QStringLiteral("TasksData"));
        writer.setValue(QStringLiteral("Value"), i);
        QByteArray out;
        QVERIFY(writer.encode(out, true));
        documents << out;
    }
    const auto openAll = [&documents](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            ZcXmlSerializer::openAhead({{QStringLiteral("TasksData"), documents}});
            ZcXmlSerializer::forgetOpenedAhead();
        }
    };
    // 100 rounds before the baseline, so the allocator's pools are in use before memory is
    // measured.
    openAll(100);
    const qint64 before = TestSupport::memoryKiB(QStringLiteral("self"), "VmRSS");
    openAll(1000);
    const qint64 grown = TestSupport::memoryKiB(QStringLiteral("self"), "VmRSS") - before;
    // 1000 more rounds may add less than 1 MiB of resident memory.
    QVERIFY2(grown < 1024, qPrintable(QStringLiteral("%1 KB more").arg(grown)));
}

void TestXmlSerializer::opensslReadsStoreOutput()
{
    ZcXmlSerializer writer(QStringLiteral("QuilletScreensaverSettings"));
    fillSample(writer);
    const QString path = QDir::home().filePath(QStringLiteral("screensaver.data"));
    QVERIFY(writer.save(path, true));

    // The file the store saved, decrypted by openssl.
    const QByteArray decrypted = openssl(keyHex(), true, readAll(path));
    QVERIFY(decrypted.size() > 4);
    const QByteArray plain = plainText(writer);
    QCOMPARE(decrypted.left(4), u32(quint32(plain.size())));  // big-endian length
    QCOMPARE(qUncompress(decrypted), plain);
    // Byte for byte qCompress at level 9.
    QCOMPARE(decrypted, qCompress(plain, 9));
}

void TestXmlSerializer::storeReadsOpensslOutput()
{
    ZcXmlSerializer writer(QStringLiteral("QuilletSettings"));
    fillSample(writer);
    // openssl seals this time, and the store must load the result.
    const QByteArray encrypted = openssl(keyHex(), false, qCompress(plainText(writer), 9));
    QVERIFY(!encrypted.isEmpty());
    const QString path = QDir::home().filePath(QStringLiteral("from-openssl.data"));
    QVERIFY(writeAll(path, encrypted));

    ZcXmlSerializer reader(QStringLiteral("QuilletSettings"));
    QVERIFY(reader.load(path, true));
    checkSample(reader);
}

void TestXmlSerializer::rejectedCipherTexts_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("encrypted");

    ZcXmlSerializer writer(QStringLiteral("QuilletSettings"));
    fillSample(writer);
    const QByteArray plain = plainText(writer);
    QByteArray good;
    QVERIFY(writer.encode(good, true));

    // A key that the next line checks differs from the configured one.
    const QString otherKey = QStringLiteral("00112233445566778899AABBCCDDEEFF");
    QVERIFY(otherKey.compare(keyHex(), Qt::CaseInsensitive) != 0);
    const QByteArray wrongKey = openssl(otherKey, false, qCompress(plain, 9));
    QVERIFY(!wrongKey.isEmpty());

    QTest::newRow("other key") << wrongKey << true;
    QTest::newRow("plain read as encrypted") << plain << true;
    QTest::newRow("encrypted read as plain") << good << false;
    // The final block is dropped.
    QTest::newRow("truncated") << good.left(good.size() - 16) << true;
    QTest::newRow("not a block multiple") << good.left(good.size() - 3) << true;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("encrypted plain text") << openssl(keyHex(), false, plain) << true;  // not compressed
}

void TestXmlSerializer::rejectedCipherTexts()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, encrypted);
    ZcXmlSerializer reader(QStringLiteral("QuilletSettings"));
    // Each row must be refused.
    QVERIFY(!reader.decode(data, encrypted));

    // The cipher kept for decoding serves the next document as a fresh one would.
    ZcXmlSerializer writer(QStringLiteral("QuilletSettings"));
    writer.setValue(QStringLiteral("X"), 7);
    QByteArray good, again;
    QVERIFY(writer.encode(good, true));
    QVERIFY(writer.encode(again, true));
    // Two encodes of one document give equal bytes, since the IV is fixed.
    QCOMPARE(again, good);
    QVERIFY(reader.decode(good, true));
    QCOMPARE(reader.value(QStringLiteral("X")).toInt(), 7);
}

void TestXmlSerializer::compressionBounds()
{
    // A length field claiming more than any document may hold, and a stream that
    // inflates past the ceiling while claiming little, are both refused.
    const QByteArray key = QByteArray::fromHex(keyHex().toLatin1());
    auto encrypt = [&key](const QByteArray& compressed) {
        QCA::Cipher cipher(QStringLiteral("aes128"), QCA::Cipher::CBC, QCA::Cipher::PKCS7, QCA::Encode,
                           QCA::SymmetricKey(key), QCA::InitializationVector(key));
        return cipher.process(compressed).toByteArray();
    };

    ZcXmlSerializer writer(QStringLiteral("QuilletSettings"));
    writer.setValue(QStringLiteral("X"), 1);
    QByteArray claimsTooMuch = qCompress(plainText(writer), 9);
    // A length field far above any ceiling.
    claimsTooMuch.replace(0, 4, u32(0x7fffffff));
    ZcXmlSerializer reader(QStringLiteral("QuilletSettings"));
    QVERIFY(!reader.decode(encrypt(claimsTooMuch), true));

    // 65 MiB of spaces, which compresses to little.
    QByteArray bomb = qCompress(QByteArray(65 * 1024 * 1024, ' '), 9);
    // The length field claims only 1024 bytes, so the overflow shows only while inflating.
    bomb.replace(0, 4, u32(1024));
    QVERIFY(!reader.decode(encrypt(bomb), true));

    // A length field smaller than the text is tolerated, as qUncompress does.
    QByteArray understated = qCompress(plainText(writer), 9);
    // A length field below the true size.
    understated.replace(0, 4, u32(10));
    QVERIFY(reader.decode(encrypt(understated), true));
    QCOMPARE(reader.value(QStringLiteral("X"), 0).toInt(), 1);
}

void TestXmlSerializer::saveRefusesWhatLoadRefuses_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<int>("past");  // bytes of text past the kind's ceiling
    // Rows exactly at and one byte past each kind's ceiling.
    QTest::newRow("settings at the ceiling") << "QuilletSettings" << true << 0;
    QTest::newRow("settings a byte over") << "QuilletSettings" << true << 1;
    QTest::newRow("sticky notes, plain, at the ceiling") << "GadgetDatabase" << false << 0;
    QTest::newRow("sticky notes, plain, a byte over") << "GadgetDatabase" << false << 1;
}

// A document is saved exactly when load takes it back; one that load would
// refuse leaves the old file as it was, and says why.
void TestXmlSerializer::saveRefusesWhatLoadRefuses()
{
    QFETCH(QString, root);
    QFETCH(bool, encrypted);
    QFETCH(int, past);
    const QString path = QDir::home().filePath(QStringLiteral("bound.data"));
    ZcXmlSerializer old(root);
    old.setValue(QStringLiteral("Old"), 1);
    QVERIFY(old.save(path, encrypted));
    const QByteArray before = readAll(path);

    // The group's key attribute pads the text to the size wanted.
    ZcXmlSerializer document(root);
    document.setValue(QStringLiteral("New"), 2);
    // An empty key first, to measure the text without padding.
    document.setGroupKey(QString());
    QByteArray text;
    QVERIFY(document.encode(text, false));
    // Worked example: with a ceiling of 100 and a text of 90 with the empty key, the key gets 10 +
    // past characters, making the text 100 + past.
    const qint64 length = ZcXmlSerializer::maxTextBytes(root) - text.size() + past;
    document.setGroupKey(QString(int(length), QLatin1Char('k')));
    QVERIFY(document.encode(text, false));
    QCOMPARE(text.size(), ZcXmlSerializer::maxTextBytes(root) + past);

    QString reason;
    const bool saved = document.save(path, encrypted, &reason);
    ZcXmlSerializer reader(root);
    // The file must load after either outcome, giving the new document or the old one.
    QVERIFY(reader.load(path, encrypted));
    if (past == 0) {
        QVERIFY2(saved, qPrintable(reason));
        QCOMPARE(reader.value(QStringLiteral("New")).toInt(), 2);
        return;
    }
    // decode refuses the same text, so save and load agree.
    QVERIFY(!reader.decode(text, false));
    QVERIFY(!saved);
    QCOMPARE(reason, QStringLiteral("the document would be larger than the 4 MiB that can be read back"));
    QCOMPARE(readAll(path), before);
    QVERIFY(reader.load(path, encrypted));
    QCOMPARE(reader.value(QStringLiteral("Old")).toInt(), 1);
}

void TestXmlSerializer::failedSaveKeepsOldFile()
{
    const QString path = QDir::home().filePath(QStringLiteral("settings.data"));
    ZcXmlSerializer old(QStringLiteral("QuilletSettings"));
    old.setValue(QStringLiteral("Old"), 1);
    QVERIFY(old.save(path, true));
    const QByteArray before = readAll(path);

    ZcXmlSerializer big(QStringLiteral("QuilletSettings"));
    // 64 KiB of random bytes, which compression cannot shrink below the 8 KiB limit set next.
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char(QRandomGenerator::global()->generate());
    big.setValue(QStringLiteral("Blob"), noise);

    // A write cut short (file size limit) fails and leaves the old file as it was.
    struct rlimit saved;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit limited = saved;
    // An 8 KiB limit on file size for this process.
    limited.rlim_cur = 8 * 1024;
    // Ignoring SIGXFSZ makes a write past the limit fail with an error rather than end the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool savedPlain = big.save(path, false);
    const bool savedEncrypted = big.save(path, true);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the handler are restored before any check, so a failure cannot leave them in
    // place.
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!savedPlain);
    QVERIFY(!savedEncrypted);
    QCOMPARE(readAll(path), before);
    QCOMPARE(QDir::home().entryList(QDir::Files).filter(QStringLiteral("settings.data")).size(), 1);  // no leftovers

    // A folder that cannot be written (only meaningful when not root).
    const QString folder = QDir::home().filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString lockedPath = folder + QStringLiteral("/settings.data");
    QVERIFY(old.save(lockedPath, false));
    const QByteArray lockedBefore = readAll(lockedPath);
    // Read and execute only: no file can be created or renamed in the folder.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Root ignores permission bits, so this check runs only for other users.
    if (::geteuid() != 0)
        QVERIFY(!big.save(lockedPath, false));
    // Write access is given back so the folder can be used and removed later.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (::geteuid() != 0)
        QCOMPARE(readAll(lockedPath), lockedBefore);

    // A file in a folder that does not exist cannot be saved.
    QVERIFY(!old.save(QDir::home().filePath(QStringLiteral("no/such/folder/settings.data")), false));
}

void TestXmlSerializer::fullOrReadOnlyDiskKeepsTheDocument_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("full") << false;
    QTest::newRow("read-only") << true;
}

// A small settings document, written through a buffer, on a disk that takes
// no more: the save fails and says why, and the file stays as it was.
void TestXmlSerializer::fullOrReadOnlyDiskKeepsTheDocument()
{
    QFETCH(bool, readOnly);
    SKIP_WITHOUT_SMALL_DISK();
    const QString disk = QDir::homePath() + QStringLiteral("/disk");
    const SmallDisk::Scope mounted(disk);
    // A 1 MiB disk.
    QVERIFY(SmallDisk::mount(disk, 1024 * 1024));
    const QString path = disk + QStringLiteral("/global-b2180.data");
    ZcXmlSerializer old(QStringLiteral("QuilletSettings"));
    old.beginGroup(QStringLiteral("Clock"));
    old.setValue(QStringLiteral("AnimationEffect"), 2);
    QVERIFY(old.save(path, true));
    const QByteArray before = readAll(path);
    // After the first save, the disk is either filled or made read-only.
    QVERIFY(readOnly ? SmallDisk::readOnly(disk) : SmallDisk::fill(disk));

    ZcXmlSerializer changed(QStringLiteral("QuilletSettings"));
    changed.beginGroup(QStringLiteral("Clock"));
    changed.setValue(QStringLiteral("AnimationEffect"), 3);
    QString reason;
    QVERIFY(!changed.save(path, true, &reason));
    // The reason is the system's text for no space left or for a read-only file system.
    QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(readOnly ? EROFS : ENOSPC)));
    QCOMPARE(readAll(path), before);
}

// Runs this program again in a child mode with the given environment; its exit code.
static int runChild(const QString& program, const QString& mode, const QProcessEnvironment& extra,
                    QByteArray* errors)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Entries in extra override the inherited environment.
    for (const QString& name : extra.keys())
        env.insert(name, extra.value(name));
    // The key variable is removed unless extra gives one, so the child must find its key elsewhere
    // or go without.
    if (!extra.contains(QStringLiteral("QUILLET_SETTINGS_KEY")))
        env.remove(QStringLiteral("QUILLET_SETTINGS_KEY"));
    env.insert(QString::fromLatin1(kChildMode), mode);
    child.setProcessEnvironment(env);
    // Merged channels, so errors captures both standard output and standard error.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, QStringList());
    // Waits at most 30 s; a timeout or crash gives -1.
    if (!child.waitForFinished(30000))
        return -1;
    *errors = child.readAll();
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

void TestXmlSerializer::keyFromIni()
{
    // Without the environment variable the key comes from quillet.ini beside the program.
    const QString folder = QDir::home().filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(folder));
    // The copy sits in its own folder, so the ini file written beside it is the one found.
    const QString program = folder + QStringLiteral("/tst_copy");
    QFile::remove(program);
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    const QString iniKey = QStringLiteral("0F1E2D3C4B5A69788796A5B4C3D2E1F0");
    // A Crypto section with SettingsKey, written with CRLF line ends.
    QVERIFY(writeAll(folder + QStringLiteral("/quillet.ini"), "[Crypto]\r\nSettingsKey=" + iniKey.toLatin1() + "\r\n"));

    const QString path = QDir::home().filePath(QStringLiteral("ini-key.data"));
    QProcessEnvironment extra;
    extra.insert(QString::fromLatin1(kChildFile), path);
    QByteArray errors;
    QCOMPARE(runChild(program, QStringLiteral("iniKey"), extra, &errors), 0);
    // The child must print nothing when it succeeds.
    QVERIFY2(errors.isEmpty(), errors.constData());

    const QByteArray decrypted = openssl(iniKey, true, readAll(path));
    // Decrypting with the ini key shows the child used it.
    QVERIFY(qUncompress(decrypted).contains("<Written>"));
}

void TestXmlSerializer::invalidKey()
{
    const QString path = QDir::home().filePath(QStringLiteral("kept.data"));
    ZcXmlSerializer old(QStringLiteral("QuilletSettings"));
    old.setValue(QStringLiteral("Old"), 1);
    QVERIFY(old.save(path, true));
    const QByteArray before = readAll(path);

    // Two keys the store must reject.
    for (const QString& badKey : {QStringLiteral("5A3C9E1B7D2F4A6083C5E7192B4D6F8"), QStringLiteral("not-a-key-at-all")}) {
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("QUILLET_SETTINGS_KEY"), badKey);
        extra.insert(QString::fromLatin1(kChildFile), path);
        QByteArray errors;
        QCOMPARE(runChild(QCoreApplication::applicationFilePath(), QStringLiteral("invalidKey"), extra, &errors), 0);
        // The child's output is searched for the key's text.
        QVERIFY2(!errors.contains(badKey.toLatin1()), "the key must never be logged");
        // The file stays as it was after each failed run.
        QCOMPARE(readAll(path), before);
    }
}

// ---- child modes --------------------------------------------------------------

static int g_warnings = 0;
static QByteArray g_messages;

// Counts warnings and keeps the text of every message, so the child can print them all at the end.
static void countMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        ++g_warnings;
    g_messages += message.toLocal8Bit() + '\n';
}

// Prints the failed condition to stderr and returns 1 from the enclosing function, so it only fits
// functions returning int.
#define CHILD_CHECK(condition)                                               \
    do {                                                                     \
        if (!(condition)) {                                                  \
            fprintf(stderr, "child check failed: %s\n", #condition);        \
            return 1;                                                        \
        }                                                                    \
    } while (0)

// Returns 0 when each check passes, 1 when a check fails and 2 for an unknown mode.
static int childMain(const QString& mode)
{
    const QString path = qEnvironmentVariable(kChildFile);
    if (mode == QLatin1String("iniKey")) {
        ZcXmlSerializer s(QStringLiteral("QuilletSettings"));
        s.setValue(QStringLiteral("Written"), true);
        // No key in the environment, so save must take the one from the ini file.
        CHILD_CHECK(s.save(path, true));
        return 0;
    }
    if (mode == QLatin1String("invalidKey")) {
        // Counts the messages from here on.
        qInstallMessageHandler(countMessages);
        const QByteArray before = readAll(path);
        ZcXmlSerializer s(QStringLiteral("QuilletSettings"));
        s.setValue(QStringLiteral("New"), 2);
        QByteArray out("unchanged");
        // Sealing fails with the bad key and leaves out untouched.
        CHILD_CHECK(!s.encode(out, true));
        CHILD_CHECK(out == "unchanged");
        CHILD_CHECK(!s.save(path, true));
        CHILD_CHECK(readAll(path) == before);
        ZcXmlSerializer reader(QStringLiteral("QuilletSettings"));
        CHILD_CHECK(!reader.load(path, true));
        CHILD_CHECK(!reader.decode(before, true));
        CHILD_CHECK(s.encode(out, false));  // the plain form needs no key
        CHILD_CHECK(g_warnings == 1);       // reported once per process
        qInstallMessageHandler(nullptr);
        // The messages go to stdout, where the parent looks for the key in them.
        fputs(g_messages.constData(), stdout);
        return 0;
    }
    return 2;
}

int main(int argc, char** argv)
{
    // Fixes the logical DPI at 96 whatever the screen; it is set before the application object is
    // built.
    QGuiApplication::setAttribute(Qt::AA_Use96Dpi, true);
    // A QGuiApplication, because the tests build images, pixmaps and icons.
    QGuiApplication app(argc, argv);
    // QCA stays initialised while this object lives, for both the tests and the child modes.
    QCA::Initializer crypto;
    const QString mode = qEnvironmentVariable(kChildMode);
    // A child mode runs instead of the tests and returns its own exit code to runChild.
    if (!mode.isEmpty())
        return childMain(mode);
    TestXmlSerializer test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_xmlserializer.moc"
