/*
 * Tests ZcAdobeBrush in three areas. The first is the stream operators that store a brush and a
 * ZsBrushLocation inside a skin document. The second is the rendering of a brush's 8-bit samples
 * into a coloured, scaled and rotated image. The third is the reading of brush files. Helpers in
 * the anonymous namespace write small version 1, 2 and 6 brush files big-endian, field by field,
 * so that each case controls every byte. initTestCase registers the brush meta types once, before
 * any value is written or looked up by name.
 */
#include "zcadobebrush.h"
#include "zsbrushlocation.h"
#include "zcxmlserializer.h"

#include <QDataStream>
#include <QDomDocument>
#include <QtTest>

using Brush = ZcAdobeBrush::ZsBrush;
using Location = ZsBrushLocation;

namespace {

// Sets the fields directly, with no check that data holds width times height bytes, so tests can
// build invalid brushes too.
Brush makeBrush(int width, int height, const QByteArray& data)
{
    Brush brush;
    brush.width = width;
    brush.height = height;
    brush.data = data;
    return brush;
}

// Lists alpha row by row, left to right, so a 2 x 2 image gives (0,0), (1,0), (0,1), (1,1).
QList<int> alphas(const QImage& image)
{
    QList<int> result;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            result.append(qAlpha(image.pixel(x, y)));
    return result;
}

// Brush files, written big-endian field by field.
QByteArray sampledVersion1()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Version 1 with the count 2 and two brush records following; only the sampled second one
    // should be kept.
    out << quint16(1) << quint16(2);
    out << quint16(1) << quint32(14);         // computed brush: 14 bytes skipped
    out.writeRawData("computedbrush!", 14);
    out << quint16(2) << quint32(0);          // sampled brush
    out << quint32(0) << quint16(25) << quint8(1);
    out << quint16(0) << quint16(0) << quint16(0) << quint16(0);
    // Read as top, left, bottom, right: 12 - 10 gives height 2 and 23 - 20 gives width 3, the
    // QSize(3, 2) that loadBrushFile expects.
    out << quint32(10) << quint32(20) << quint32(12) << quint32(23); // 3 x 2
    // Depth 8 and compression 0, so the six bytes that follow are the raw 3 x 2 samples.
    out << quint16(8) << quint8(0);
    out.writeRawData("\x01\x02\x03\x04\x05\x06", 6);
    return bytes;
}

QByteArray sampledVersion2(const QByteArray& packed, const QList<quint16>& rowCounts)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint16(2) << quint16(1);
    out << quint16(2) << quint32(0);
    out << quint32(0) << quint16(25);
    out << quint32(2);                          // name of 2 UTF-16 characters + flag
    out.writeRawData("\0A\0B\x01", 5);
    out << quint16(0) << quint16(0) << quint16(0) << quint16(0);
    // Bounds 0, 0, rowCounts.size(), 4: one row per count, each row 4 samples wide.
    out << quint32(0) << quint32(0) << quint32(quint32(rowCounts.size())) << quint32(4); // 4 wide
    // Compression 1: a byte count per row comes first, then the packed rows back to back.
    out << quint16(8) << quint8(1);
    for (quint16 count : rowCounts)
        out << count;
    out.writeRawData(packed.constData(), packed.size());
    return bytes;
}

QByteArray sampledVersion6(const char* tag, quint32 sectionLength, bool complete)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint16(6) << quint16(1);
    // The 8-byte section tag; loadBrushFile shows that only one tag is accepted.
    out.writeRawData(tag, 8);
    // The declared section length, which the cases set to fit the data, to lie far beyond it, or
    // to outrun a file that stops here.
    out << sectionLength;
    // An incomplete file stops right after the section length, to test a section that ends early.
    if (!complete)
        return bytes;
    out << quint32(2 + 37 + 10 + 16 + 3 + 4);   // brush length: 72, no padding
    out.writeRawData(QByteArray(37, 'i').constData(), 37);
    out.writeRawData(QByteArray(10, 0).constData(), 10);
    // Bounds 0, 0, 2, 2 give a 2 x 2 brush, followed by depth 8, no compression and four raw
    // samples.
    out << quint32(0) << quint32(0) << quint32(2) << quint32(2); // 2 x 2
    out << quint16(8) << quint8(0);
    out.writeRawData("\x10\x20\x30\x40", 4);
    return bytes;
}

} // namespace

class TestZcAdobeBrush : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void metaTypeNames();
    void variantsThroughDocument();
    void malformedBrushIsEmpty_data();
    void malformedBrushIsEmpty();
    void locationSizeIsBounded();
    void sampleAlpha_data();
    void sampleAlpha();
    void verticalGradient();
    void scaledAndCentred();
    void rotatedClockwise();
    void unrenderableGivesNullImage();
    void loadBrushFile_data();
    void loadBrushFile();
    void loadFileAndIndexedImage();
};

void TestZcAdobeBrush::initTestCase()
{
    registerBrushMetaTypes();
}

void TestZcAdobeBrush::metaTypeNames()
{
    // The registered names are checked both ways: ZsBrushLocation is registered as
    // ZcAdobeDrawingFrame::ZsLocation, and lookup by name must return the same ids.
    QCOMPARE(QByteArray(QMetaType::typeName(qMetaTypeId<Brush>())), QByteArray("ZcAdobeBrush::ZsBrush"));
    QCOMPARE(QByteArray(QMetaType::typeName(qMetaTypeId<Location>())),
             QByteArray("ZcAdobeDrawingFrame::ZsLocation"));
    QCOMPARE(QMetaType::type("ZcAdobeBrush::ZsBrush"), qMetaTypeId<Brush>());
    QCOMPARE(QMetaType::type("ZcAdobeDrawingFrame::ZsLocation"), qMetaTypeId<Location>());
}

void TestZcAdobeBrush::variantsThroughDocument()
{
    Location stamp;
    stamp.position = QPoint(-12, 7);
    stamp.size = 24;
    stamp.angle = 45;
    stamp.startColor = QColor(10, 20, 30, 200);
    stamp.endColor = QColor(200, 100, 0);
    Location single = stamp;
    // single keeps an invalid end colour, which must come back invalid after the round trip.
    single.endColor = QColor();

    ZcXmlSerializer writer(QStringLiteral("VarnethTraySkin"));
    writer.beginGroup(QStringLiteral("TraySkin"));
    writer.setValue(QStringLiteral("Brush"), QVariant::fromValue(makeBrush(2, 2, QByteArray("\x00\x80\xff\x40", 4))));
    writer.setValue(QStringLiteral("Stamp"), QVariant::fromValue(stamp));
    writer.setValue(QStringLiteral("Single"), QVariant::fromValue(single));
    QByteArray plain;
    QVERIFY(writer.encode(plain, false));

    // The value's bytes: user type 127, not null, the type's name, the record.
    QDomDocument dom;
    QVERIFY(dom.setContent(plain));
    const QByteArray brushBytes = QByteArray::fromBase64(
        dom.documentElement().firstChildElement("TraySkin").firstChildElement("Brush").text().toLatin1());
    // 0x7f is the user-type id and 00 the not-null flag; 0x16 = 22 bytes cover the 21-character
    // name plus its terminating zero; the record is width 2, height 2, a 4-byte length and the
    // four samples.
    const QByteArray expected = QByteArray::fromHex("0000007f00" "00000016") + "ZcAdobeBrush::ZsBrush"
        + QByteArray(1, '\0') + QByteArray::fromHex("00000002" "00000002" "00000004" "0080ff40");
    QCOMPARE(brushBytes.toHex(), expected.toHex());
    const QByteArray stampBytes = QByteArray::fromBase64(
        dom.documentElement().firstChildElement("TraySkin").firstChildElement("Stamp").text().toLatin1());
    // 0x20 = 32 is the 31-character location name plus its zero, so the record starts at 9 + 32 =
    // 41.
    QCOMPARE(stampBytes.mid(0, 9).toHex(), QByteArray("0000007f0000000020"));
    QCOMPARE(stampBytes.mid(9, 32), QByteArray("ZcAdobeDrawingFrame::ZsLocation") + QByteArray(1, '\0'));
    // Position x -12 as 0xfffffff4, y 7, size 24 (0x18) and angle 45 (0x2d), each as a 32-bit
    // big-endian integer.
    QCOMPARE(stampBytes.mid(41, 16).toHex(), QByteArray("fffffff4" "00000007" "00000018" "0000002d"));

    ZcXmlSerializer reader(QStringLiteral("VarnethTraySkin"));
    QVERIFY(reader.decode(plain, false));
    reader.beginGroup(QStringLiteral("TraySkin"));
    const QVariant brushValue = reader.value(QStringLiteral("Brush"));
    QCOMPARE(brushValue.userType(), qMetaTypeId<Brush>());
    const Brush brush = brushValue.value<Brush>();
    QCOMPARE(brush.width, 2);
    QCOMPARE(brush.height, 2);
    QCOMPARE(brush.data, QByteArray("\x00\x80\xff\x40", 4));

    // One loop checks both locations, picking the key from whether the end colour is valid.
    for (const Location& written : {stamp, single}) {
        const QVariant value = reader.value(written.endColor.isValid() ? "Stamp" : "Single");
        QCOMPARE(value.userType(), qMetaTypeId<Location>());
        const Location read = value.value<Location>();
        QCOMPARE(read.position, written.position);
        QCOMPARE(read.size, written.size);
        QCOMPARE(read.angle, written.angle);
        QCOMPARE(read.startColor, written.startColor);
        QCOMPARE(read.endColor, written.endColor);
        // Validity is also compared on its own, so the invalid end colour of single must come back
        // invalid.
        QCOMPARE(read.endColor.isValid(), written.endColor.isValid());
    }
}

void TestZcAdobeBrush::malformedBrushIsEmpty_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("kept");

    auto record = [](qint32 width, qint32 height, const QByteArray& data) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Each record is width, height and a length-prefixed QByteArray, written with the stream
        // version the reader uses.
        out.setVersion(QDataStream::Qt_4_6);
        out << width << height << data;
        return bytes;
    };
    QTest::newRow("exact") << record(2, 3, QByteArray(6, 'x')) << true;
    // Data one byte short of, or one byte over, width times height (6) is rejected.
    QTest::newRow("short data") << record(2, 3, QByteArray(5, 'x')) << false;
    QTest::newRow("long data") << record(2, 3, QByteArray(7, 'x')) << false;
    QTest::newRow("negative sides") << record(-2, -3, QByteArray(6, 'x')) << false;
    // A side above maxSide is rejected even when the data length matches.
    QTest::newRow("too wide") << record(ZcAdobeBrush::maxSide + 1, 1, QByteArray(ZcAdobeBrush::maxSide + 1, 'x'))
                              << false;
    // 65536 x 65536 wraps to 0 in 32-bit int arithmetic, which would match the empty data; the
    // record must still be rejected.
    QTest::newRow("int overflow") << record(65536, 65536, QByteArray()) << false;
    // 16 bytes keep width, height, the length 6 and only four of the six data bytes.
    QTest::newRow("truncated") << record(2, 3, QByteArray(6, 'x')).left(16) << false;
}

void TestZcAdobeBrush::malformedBrushIsEmpty()
{
    QFETCH(QByteArray, stream);
    QFETCH(bool, kept);

    QDataStream in(stream);
    in.setVersion(QDataStream::Qt_4_6);
    // The brush starts with other values, so an emptied brush shows that a rejected record resets
    // every field instead of leaving the old ones.
    Brush brush = makeBrush(9, 9, "junk");
    in >> brush;
    if (kept) {
        QCOMPARE(brush.width, 2);
        QCOMPARE(brush.height, 3);
        QCOMPARE(brush.data.size(), 6);
        // A kept brush must also render, not only parse.
        QVERIFY(!ZcAdobeBrush::brushImage(brush, Qt::red, QColor(), 4, 4, 0).isNull());
    } else {
        QCOMPARE(brush.width, 0);
        QCOMPARE(brush.height, 0);
        QVERIFY(brush.data.isEmpty());
    }
}

void TestZcAdobeBrush::locationSizeIsBounded()
{
    // A negative size and one above maxSide both read as size 0.
    for (qint32 size : {-5, ZcAdobeBrush::maxSide + 1}) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        // The record order is position, size, angle, start colour, end colour.
        out << QPoint(3, 4) << size << qint32(30) << QColor(Qt::red) << QColor();
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_6);
        Location location;
        in >> location;
        QCOMPARE(location.size, 0);
        // The bad size doesn't stop the reading: the position before it and the angle after it
        // still come through.
        QCOMPARE(location.position, QPoint(3, 4));
        QCOMPARE(location.angle, 30);
    }
}

void TestZcAdobeBrush::sampleAlpha_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QList<int>>("expected");
    // Under an opaque colour the samples 0, 128, 255 and 64 pass through unchanged as alpha.
    QTest::newRow("opaque") << QColor(255, 0, 0) << QList<int>{0, 128, 255, 64};
    // With colour alpha 128 each sample is scaled by 128/255: 128 gives 64, 255 gives 128 and 64
    // gives 32.
    QTest::newRow("half alpha") << QColor(255, 0, 0, 128) << QList<int>{0, 64, 128, 32};
}

void TestZcAdobeBrush::sampleAlpha()
{
    QFETCH(QColor, color);
    QFETCH(QList<int>, expected);

    const QImage stamp = ZcAdobeBrush::brushImage(makeBrush(2, 2, QByteArray("\x00\x80\xff\x40", 4)), color,
                                                  QColor(), 2, 2, 0);
    QCOMPARE(stamp.size(), QSize(2, 2));
    // Format_ARGB32 is not premultiplied, so pixel (1, 0) keeps red 255 and green 0 at alpha 128.
    QCOMPARE(stamp.format(), QImage::Format_ARGB32);
    QCOMPARE(alphas(stamp), expected);
    QCOMPARE(qRed(stamp.pixel(1, 0)), 255);
    QCOMPARE(qGreen(stamp.pixel(1, 0)), 0);
}

void TestZcAdobeBrush::verticalGradient()
{
    const QImage stamp = ZcAdobeBrush::brushImage(makeBrush(1, 4, QByteArray(4, '\xff')), Qt::black, Qt::white,
                                                  1, 4, 0);
    QList<int> greys;
    for (int y = 0; y < 4; ++y) {
        const QRgb pixel = stamp.pixel(0, y);
        QCOMPARE(qAlpha(pixel), 255);
        QCOMPARE(qRed(pixel), qBlue(pixel));
        greys.append(qRed(pixel));
    }
    // Black to white over four rows gives grey (y + 1) * 255 / 4, truncated: 63, 127, 191, 255, so
    // the last row reaches the end colour.
    QCOMPARE(greys, (QList<int>{63, 127, 191, 255}));

    // Alpha follows the gradient too, scaled by the samples.
    const QImage faded = ZcAdobeBrush::brushImage(makeBrush(1, 2, QByteArray("\x80\xff", 2)),
                                                  QColor(0, 0, 0, 0), QColor(0, 0, 0, 255), 1, 2, 0);
    // The first row's gradient alpha, about half of 255, times the sample 128/255 gives 64; the
    // last row is 255 times 255/255.
    QCOMPARE(alphas(faded), (QList<int>{64, 255}));
}

void TestZcAdobeBrush::scaledAndCentred()
{
    const QImage stamp = ZcAdobeBrush::brushImage(makeBrush(20, 10, QByteArray(200, '\xff')), Qt::blue, QColor(),
                                                  40, 40, 0);
    // The 20 x 10 brush keeps its 2:1 ratio at 40 x 20 and is centred, so rows 10 to 29 are inked
    // across the full width while rows 9 and 30 stay clear.
    QCOMPARE(stamp.size(), QSize(40, 40));
    for (int x : {0, 20, 39}) {
        QCOMPARE(qAlpha(stamp.pixel(x, 9)), 0);
        QCOMPARE(qAlpha(stamp.pixel(x, 10)), 255);
        QCOMPARE(qAlpha(stamp.pixel(x, 29)), 255);
        QCOMPARE(qAlpha(stamp.pixel(x, 30)), 0);
    }
}

void TestZcAdobeBrush::rotatedClockwise()
{
    // Only the top-left quadrant is inked.
    QByteArray samples(64, '\0');
    // Samples are row-major with width 8, so y * 8 + x inks columns 0 to 3 of rows 0 to 3.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            samples[y * 8 + x] = '\xff';
    const Brush brush = makeBrush(8, 8, samples);

    const QImage straight = ZcAdobeBrush::brushImage(brush, Qt::red, QColor(), 8, 8, 0);
    QCOMPARE(qAlpha(straight.pixel(1, 1)), 255);
    QCOMPARE(qAlpha(straight.pixel(6, 1)), 0);

    // Turning by 90 moves the inked quadrant from top-left to top-right, which is clockwise in
    // image coordinates, where y grows downwards.
    const QImage turned = ZcAdobeBrush::brushImage(brush, Qt::red, QColor(), 8, 8, 90);
    QCOMPARE(qAlpha(turned.pixel(6, 1)), 255); // top-right
    QCOMPARE(qAlpha(turned.pixel(1, 1)), 0);
    QCOMPARE(qAlpha(turned.pixel(1, 6)), 0);
    QCOMPARE(qAlpha(turned.pixel(6, 6)), 0);
}

void TestZcAdobeBrush::unrenderableGivesNullImage()
{
    // Each case fails for its own reason: an empty default brush, 3 data bytes for a 2 x 2 brush,
    // and a 0 x 0 target.
    QVERIFY(ZcAdobeBrush::brushImage(Brush(), Qt::red, QColor(), 10, 10, 0).isNull());
    QVERIFY(ZcAdobeBrush::brushImage(makeBrush(2, 2, "abc"), Qt::red, QColor(), 10, 10, 0).isNull());
    QVERIFY(ZcAdobeBrush::brushImage(makeBrush(2, 2, "abcd"), Qt::red, QColor(), 0, 0, 0).isNull());
}

void TestZcAdobeBrush::loadBrushFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<QByteArray>("firstData");

    QByteArray version3;
    QDataStream(&version3, QIODevice::WriteOnly) << quint16(3) << quint16(1);

    // Empty input fails outright.
    QTest::newRow("empty") << QByteArray() << false << QList<QSize>() << QByteArray();
    // A version 3 header with nothing after it loads as a success with no brushes.
    QTest::newRow("version 3") << version3 << true << QList<QSize>() << QByteArray();
    QTest::newRow("version 1") << sampledVersion1() << true << QList<QSize>{QSize(3, 2)}
                               << QByteArray("\x01\x02\x03\x04\x05\x06");
    // Row 0: 0xff four times; row 1: four literal bytes.
    QTest::newRow("version 2 packed") << sampledVersion2(QByteArray::fromHex("fdff" "0301020304"), {2, 5}) << true
                                      << QList<QSize>{QSize(4, 2)} << QByteArray::fromHex("ffffffff01020304");
    // The second row's packed bytes run past their 3-byte count, so the brush is kept but emptied
    // to 0 x 0, while the load still succeeds.
    QTest::newRow("packed run past the end")
        << sampledVersion2(QByteArray::fromHex("fdff" "7f0102"), {2, 3}) << true << QList<QSize>{QSize(0, 0)}
        << QByteArray();
    // Row 1 holds two "fd" runs of four bytes each, eight bytes for a 4-wide row, so this brush is
    // also emptied to 0 x 0.
    QTest::newRow("packed too long") << sampledVersion2(QByteArray::fromHex("fdff" "fdee" "fdaa"), {2, 4}) << true
                                     << QList<QSize>{QSize(0, 0)} << QByteArray();
    // The section length 4 + 72 covers the brush length field and the 72-byte brush.
    QTest::newRow("version 6") << sampledVersion6("8BIMsamp", 4 + 72, true) << true << QList<QSize>{QSize(2, 2)}
                               << QByteArray("\x10\x20\x30\x40");
    // Any other tag fails the load.
    QTest::newRow("version 6 wrong tag") << sampledVersion6("8BIMpatt", 4 + 72, true) << false << QList<QSize>()
                                         << QByteArray();
    // A file cut off after the section length still succeeds, with no brushes.
    QTest::newRow("version 6 ends early") << sampledVersion6("8BIMsamp", 0x7fffffff, false) << true
                                          << QList<QSize>() << QByteArray();
    // A section length beyond the end of the data doesn't stop the one complete brush from being
    // read.
    QTest::newRow("version 6 section past the end") << sampledVersion6("8BIMsamp", 100000, true) << true
                                                    << QList<QSize>{QSize(2, 2)} << QByteArray("\x10\x20\x30\x40");
}

void TestZcAdobeBrush::loadBrushFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, result);
    QFETCH(QList<QSize>, sizes);
    QFETCH(QByteArray, firstData);

    ZcAdobeBrush reader;
    QCOMPARE(reader.load(contents), result);
    QList<QSize> read;
    for (const Brush& brush : reader.brushes()) {
        read.append(QSize(brush.width, brush.height));
        // Every brush, even an emptied one, holds exactly width times height samples.
        QCOMPARE(brush.data.size(), brush.width * brush.height);
    }
    QCOMPARE(read, sizes);
    if (!sizes.isEmpty())
        QCOMPARE(reader.brushes().first().data, firstData);
}

void TestZcAdobeBrush::loadFileAndIndexedImage()
{
    ZcAdobeBrush reader;
    // A file that doesn't exist makes loadFile return false.
    QVERIFY(!reader.loadFile(QStringLiteral("no-such-brushes.abr")));

    // The file is written to the working directory and is left there after the test.
    QFile file(QStringLiteral("brushes.abr"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(sampledVersion1());
    file.close();
    QVERIFY(reader.loadFile(file.fileName()));
    QCOMPARE(reader.brushes().size(), 1);
    QCOMPARE(reader.brushImage(0, Qt::red, QColor(), 6, 6).size(), QSize(6, 6));
    // Index 1 of a one-brush list and index -1 both give a null image instead of failing.
    QVERIFY(reader.brushImage(1, Qt::red, QColor(), 6, 6).isNull());
    QVERIFY(reader.brushImage(-1, Qt::red, QColor(), 6, 6).isNull());
}

QTEST_MAIN(TestZcAdobeBrush)
#include "tst_zcadobebrush.moc"
