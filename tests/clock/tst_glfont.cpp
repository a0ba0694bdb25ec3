/*
 * Tests the glyph font's loading, stream decoding, fallbacks and drawing through data-driven Qt
 * Test slots. Helpers in the anonymous namespace build font documents by hand: a run-length alpha
 * stream (a width, height and order header, then count/alpha byte pairs) is base64-encoded into a
 * glyph element and wrapped in a root with Info and Data sections. Whole fonts can also come from
 * the writer. Loading tests pass these to loadFontData, loadFile or loadFiles and check the return
 * value, size, colour mode and which glyphs exist. Drawing tests paint onto transparent ARGB
 * canvases and compare pixels with reference rectangles or images. The last tests read font files
 * from the binary directory, so those files must be present.
 */
#include "testsupport.h"
#include "watchedfifo.h"
#include "zcglcharprivate.h"
#include "zcglfont.h"
#include "zcglfontwriter.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A run-length glyph stream: header, then the raw (count, alpha) bytes.
QByteArray stream(qint32 width, qint32 height, int order, const QByteArray& runs)
{
    // QDataStream writes big-endian by default, so the header is 4 + 4 + 1 = 9 bytes. The decoding
    // rows rely on this size, for example by cutting it to 8 to make a short header.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << width << height << quint8(order);
    return bytes + runs;
}

// Each int is truncated to one byte, so 255 becomes 0xff. This lets run tables be written as plain
// decimal counts and alpha values.
QByteArray runs(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

// One opaque pixel: a single run of count 1 at alpha 255. The zero count that follows ends the
// runs, as the "bytes after the end ignored" decoding row shows.
const QByteArray OnePixel = stream(1, 1, 1, runs({1, 255, 0, 0}));

QString glyph(const QString& tag, const QByteArray& bytes,
              const QString& attributes = QStringLiteral("x=\"0\" y=\"0\" w=\"1\" h=\"1\""))
{
    // The tag carries the character code in decimal ("U65" loads 'A'). The attributes give the
    // glyph's box, and the body is the base64 of the stream or image bytes.
    return QStringLiteral("<%1 %2>%3</%1>").arg(tag, attributes, QString::fromLatin1(bytes.toBase64()));
}

const QString PlainInfo = QStringLiteral("<Info><Name>T</Name><Size>10</Size></Info>");

QByteArray document(const QString& data, const QString& info = PlainInfo,
                    const QString& root = QStringLiteral("VarnethFont"))
{
    // The data is placed after the info inside the root. The rows that swap the root name or drop
    // Info rely on this fixed order.
    return QStringLiteral("<%1>%2<Data>%3</Data></%1>").arg(root, info, data).toUtf8();
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is encoded to PNG in memory through a QBuffer, so no temporary file is needed.
    image.save(&buffer, "PNG");
    return bytes;
}

// Bitwise CRC-32 with the reflected polynomial used by PNG chunks. The expression 0u - (crc & 1u)
// is all ones when the low bit is set and zero otherwise, so the polynomial is XORed in only on
// odd values.
quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xffffffffu;
    for (const char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A valid PNG whose header declares a 60000 x 60000 image.
QByteArray hugePng()
{
    QByteArray png = pngBytes(QImage(1, 1, QImage::Format_ARGB32));
    // A PNG starts with an 8-byte signature and the IHDR chunk's 4-byte length. The chunk type
    // therefore begins at offset 12, and the 4 type bytes plus 13 data bytes make 17.
    QByteArray ihdr = png.mid(12, 17); // "IHDR" + 13 data bytes
    QByteArray patched = ihdr.left(4);
    QDataStream out(&patched, QIODevice::Append);
    out << quint32(60000) << quint32(60000);
    // The width and height take the first 8 data bytes. The remaining 5 IHDR bytes after type and
    // size are kept unchanged.
    patched += ihdr.mid(12);
    QByteArray crc;
    // The CRC covers the chunk type and data. Recomputing it keeps the header valid, so only the
    // declared size can make the loader refuse it.
    QDataStream(&crc, QIODevice::WriteOnly) << crc32(patched);
    // The result is the signature and length, the patched chunk, its new CRC, then everything
    // after the old CRC at offset 33 (12 + 17 + 4).
    return png.left(12) + patched + crc + png.mid(33);
}

// A font whose glyphs are solid blocks of the font's height.
QByteArray blockFont(int size, const QList<QPair<QChar, int>>& glyphs, bool anyColor = true)
{
    // Every glyph is filled with one colour, either clear or white. This keeps widths and heights
    // easy to predict in the layout and fallback tests.
    ZcGlFontWriter writer(QStringLiteral("Blocks"), size, 2, anyColor);
    for (const auto& g : glyphs) {
        QImage image(g.second, size, QImage::Format_ARGB32);
        // The space stays fully transparent, so it takes width but leaves no ink.
        image.fill(g.first == QLatin1Char(' ') ? QColor(Qt::transparent) : QColor(Qt::white));
        writer.addGlyph(g.first.unicode(), QRect(0, 0, g.second, size), image);
    }
    return writer.toXml();
}

// The alpha channel, row by row.
QByteArray alphas(const QImage& image)
{
    QByteArray values;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            values.append(char(qAlpha(image.pixel(x, y))));
    return values;
}

// The canvas starts fully transparent, so any pixel with nonzero alpha afterwards was drawn by the
// font.
QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

// Each slot is a separate Qt Test case. Slots ending in _data supply rows to the slot of the same
// name.
class TestGlFont : public QObject
{
    Q_OBJECT

private slots:
    void loadFontData_data();
    void loadFontData();
    void loadFile();
    void loadFilesSideBySide();
    void decodeAlphaImage_data();
    void decodeAlphaImage();
    void alphaStreamRoundTrip();
    void caseAndSizeFallbacks();
    void layout_data();
    void layout();
    void tintOpacityAndShadow();
    void fixedColourGlyph();
    void quarterTurns_data();
    void quarterTurns();
    void generatedFonts_data();
    void generatedFonts();
    void generatedFontDrawsInsideItsBox();
};

// Each row gives a document, the expected return of loadFontData, the characters that must then
// exist, and the expected size and colour mode. Several failing rows still expect "A" or a size:
// loading stops at the bad part but keeps what was read before it.
void TestGlFont::loadFontData_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("present");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("anyColor");

    const QString a = glyph(QStringLiteral("U65"), OnePixel);
    const QString png = glyph(QStringLiteral("U65"), pngBytes(QImage(2, 2, QImage::Format_ARGB32)));
    const QString fixedInfo = QStringLiteral("<Info><Name>T</Name><Size>10</Size><AnyColor>false</AnyColor></Info>");
    const auto side = [](qint32 w, qint32 h) { return stream(w, h, 1, runs({1, 255, 0, 0})); };

    QTest::newRow("valid") << document(a) << true << "A" << 10 << true;
    QTest::newRow("not XML") << QByteArray("<VarnethFont><Info>") << false << "" << 0 << true;
    // An empty input must fail just like truncated XML.
    QTest::newRow("empty") << QByteArray() << false << "" << 0 << true;
    QTest::newRow("malformed after the glyphs") << document(a) + "<junk" << false << "" << 0 << true;
    // The nesting sits inside Name. The loader must fail without recursing once per level.
    QTest::newRow("nested a million levels deep")  // reading the text would exhaust the stack
        << document(a, "<Info><Name>" + QString("<a>").repeated(1000000) + "</Name><Size>10</Size></Info>")
        << false << "" << 0 << true;
    QTest::newRow("other root") << document(a, PlainInfo, "Font") << false << "" << 0 << true;
    QTest::newRow("no Info") << document(a, "") << false << "" << 0 << true;
    QTest::newRow("no Name") << document(a, "<Info><Size>10</Size></Info>") << false << "" << 0 << true;
    QTest::newRow("no Size") << document(a, "<Info><Name>T</Name></Info>") << false << "" << 0 << true;
    // The Info section is read before Data is missing, so the size of 9 survives the failure.
    QTest::newRow("no Data") << QByteArray("<VarnethFont><Info><Name>T</Name><Size>9</Size></Info></VarnethFont>")
                             << false << "" << 9 << true;
    QTest::newRow("Data inside Info")
        << QStringLiteral("<VarnethFont><Info><Name/><Size>9</Size><Data>%1</Data></Info></VarnethFont>").arg(a).toUtf8()
        << false << "" << 9 << true;
    // A non-numeric Size is not an error. The font loads with size 0 and the glyph still counts.
    QTest::newRow("Size not a number") << document(a, "<Info><Name/><Size>big</Size></Info>") << true << "A" << 0 << true;
    QTest::newRow("huge Size") << document(a, "<Info><Name/><Size>2000000000</Size></Info>") << false << "" << 0 << true;
    // The baseline is rejected after Size was read, so the size stays 10 while the load fails.
    QTest::newRow("huge Baseline")
        << document(a, "<Info><Name/><Size>10</Size><Baseline>-99999</Baseline></Info>") << false << "" << 10 << true;
    // A lower-case "u" tag ends the load as a failure, but the 'A' glyph read before it stays.
    QTest::newRow("lower-case u keeps earlier glyphs")
        << document(a + glyph("u66", OnePixel)) << false << "A" << 10 << true;
    QTest::newRow("text among glyphs") << document(a + "oops") << false << "A" << 10 << true;
    QTest::newRow("comment among glyphs") << document(a + "<!-- x -->") << false << "A" << 10 << true;
    QTest::newRow("whitespace among glyphs") << document(" \n " + a + "\n") << true << "A" << 10 << true;
    // An unparsable code and one above 0xFFFF both load the glyph under character 0, which the
    // present string checks.
    QTest::newRow("code not a number") << document(glyph("Uxy", OnePixel)) << true << QString(QChar(0)) << 10 << true;
    QTest::newRow("code beyond UTF-16") << document(glyph("U70000", OnePixel)) << true << QString(QChar(0)) << 10 << true;
    QTest::newRow("no glyph text") << document("<U65/>") << false << "" << 10 << true;
    // Five bytes cannot hold the 9-byte header.
    QTest::newRow("short stream") << document(glyph("U65", QByteArray(5, '\1'))) << false << "" << 10 << true;
    QTest::newRow("zero width") << document(glyph("U65", side(0, 5))) << false << "" << 10 << true;
    QTest::newRow("negative height") << document(glyph("U65", side(3, -1))) << false << "" << 10 << true;
    QTest::newRow("huge sides") << document(glyph("U65", side(1000000, 1000000))) << false << "" << 10 << true;
    QTest::newRow("largest int sides") << document(glyph("U65", side(0x7fffffff, 0x7fffffff))) << false << "" << 10 << true;
    // Sides are limited to 1024: 1025 fails and 1024 loads.
    QTest::newRow("side over the limit") << document(glyph("U65", side(1025, 1))) << false << "" << 10 << true;
    QTest::newRow("side at the limit") << document(glyph("U65", side(1024, 1))) << true << "A" << 10 << true;
    // An advance at the largest int is refused rather than added into text widths.
    QTest::newRow("huge advance")
        << document(glyph("U65", OnePixel, "w=\"2147483647\" h=\"1\"")) << false << "" << 10 << true;
    QString many;
    for (int i = 0; i < 17; ++i)
        many += glyph(QStringLiteral("U%1").arg(65 + i), side(1024, 1024));
    // Seventeen glyphs of 1024 x 1024 exceed the per-file pixel budget. The first glyph, 'A' (code
    // 65), still exists afterwards.
    QTest::newRow("too many pixels in one file") << document(many) << false << "A" << 10 << true;
    // With AnyColor false, the glyph body is image data such as PNG rather than an alpha stream.
    QTest::newRow("fixed-colour PNG") << document(png, fixedInfo) << true << "A" << 10 << false;
    // "True" with a capital letter is not read as true, so the font is fixed colour.
    QTest::newRow("AnyColor True is fixed colour")
        << document(png, "<Info><Name/><Size>10</Size><AnyColor>True</AnyColor></Info>") << true << "A" << 10 << false;
    QTest::newRow("fixed-colour garbage")
        << document(glyph("U65", "not an image"), fixedInfo) << false << "" << 10 << false;
    // A fixed-colour font refuses a run-length stream, so it needs image bytes.
    QTest::newRow("fixed-colour stream") << document(a, fixedInfo) << false << "" << 10 << false;
    // The declared 60000 x 60000 must be refused from the header alone, before any pixels are
    // allocated.
    QTest::newRow("fixed-colour PNG declaring 60000 x 60000")
        << document(glyph("U65", hugePng()), fixedInfo) << false << "" << 10 << false;
}

void TestGlFont::loadFontData()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, ok);
    QFETCH(QString, present);
    QFETCH(int, size);
    QFETCH(bool, anyColor);

    ZcGlFont font;
    QCOMPARE(font.loadFontData(xml), ok);
    QCOMPARE(font.size(), size);
    QCOMPARE(font.isAnyColor(), anyColor);
    // Each character is checked separately, and its code is printed on failure. For the "code not
    // a number" rows this checks character 0.
    for (const QChar c : present)
        QVERIFY2(font.hasGlyph(c), qPrintable(QString::number(c.unicode())));
    if (present.isEmpty())
        QVERIFY(!font.hasGlyph(QLatin1Char('A')) && font.textWidth(QStringLiteral("A")) == 0);
}

void TestGlFont::loadFile()
{
    ZcGlFont font;
    QVERIFY(!font.loadFile(QStringLiteral("no-such-font.xbf")));

    // Over the limit, whether the file says so or not.
    QTemporaryDir dir;
    QFile huge(dir.filePath(QStringLiteral("huge.xbf")));
    // Resizing makes the file one byte over the limit without writing its content.
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(ZcGlFont::MaxFileSize + 1));
    huge.close();
    QVERIFY(!font.loadFile(huge.fileName()));
    const QString endless = dir.filePath(QStringLiteral("endless.xbf"));
    // A link to /dev/zero can report size 0 yet read forever. Refusing it proves the limit also
    // applies while reading.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), endless));
    QVERIFY(!font.loadFile(endless));
    // Not a regular file: refused without being opened.
    const TestSupport::WatchedFifo fifo(dir.filePath(QStringLiteral("fifo.xbf")));
    QVERIFY(fifo.isMade());
    QVERIFY(!font.loadFile(fifo.path()));
    // The FIFO records whether it was opened. Opening a FIFO with no writer could block the test.
    QVERIFY2(!fifo.wasOpened(), "the FIFO was opened");

    // Loading a second document merges its glyphs and keeps the earlier ones.
    QVERIFY(font.loadFontData(blockFont(10, {{QLatin1Char('a'), 3}})));
    QVERIFY(font.loadFontData(blockFont(10, {{QLatin1Char('b'), 4}})));
    QVERIFY(font.hasGlyph(QLatin1Char('a')) && font.hasGlyph(QLatin1Char('b')));
}

// The shipped fonts read side by side measure as when read one by one; a
// file that does not read fails alone and leaves its font as it was.
void TestGlFont::loadFilesSideBySide()
{
    // The font directory is taken from an environment variable. The test needs at least five font
    // files there.
    const QDir fonts(QString::fromLocal8Bit(qgetenv("QUILLET_BIN_DIR")) + QStringLiteral("/Fonts"));
    QStringList files;
    for (const QString& name : fonts.entryList({QStringLiteral("*.xbf")}, QDir::Files, QDir::Name))
        files << fonts.filePath(name);
    QVERIFY(files.size() >= 5);
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.xbf"));
    QFile brokenFile(broken);
    QVERIFY(brokenFile.open(QIODevice::WriteOnly) && brokenFile.write("<VarnethFont><Info>") > 0);
    brokenFile.close();
    // The unreadable file goes in at index 2. The missing file then goes in at index 4, after the
    // first insert has shifted the list.
    files.insert(2, broken);
    files.insert(4, dir.filePath(QStringLiteral("missing.xbf")));

    QVector<ZcGlFont*> together;
    // The unique_ptrs own the fonts, while loadFiles receives the raw pointers in file order.
    std::vector<std::unique_ptr<ZcGlFont>> owned;
    for (int i = 0; i < files.size(); ++i) {
        owned.emplace_back(new ZcGlFont);
        together << owned.back().get();
    }
    // Font 2 is filled beforehand, so its failed load can be shown to leave it unchanged.
    QVERIFY(together.at(2)->loadFontData(blockFont(10, {{QLatin1Char('a'), 3}})));
    const QVector<bool> loaded = ZcGlFont::loadFiles(together, files);
    QCOMPARE(loaded.size(), files.size());
    const QString sample = QStringLiteral("0123456789:AMPamp -./");
    for (int i = 0; i < files.size(); ++i) {
        ZcGlFont alone;
        // Each result must match a fresh single load of the same file. So the failures are exactly
        // indices 2 and 4.
        QCOMPARE(loaded.at(i), alone.loadFile(files.at(i)));
        QCOMPARE(loaded.at(i), i != 2 && i != 4);
        if (i == 2) {
            // Kept as it was.
            QVERIFY(together.at(i)->hasGlyph(QLatin1Char('a')));
            QCOMPARE(together.at(i)->size(), 10);
            continue;
        }
        QCOMPARE(together.at(i)->size(), alone.size());
        QCOMPARE(together.at(i)->baseline(), alone.baseline());
        // Size, baseline, widths, heights and every character width must match those of the single
        // load.
        QCOMPARE(together.at(i)->textWidth(sample), alone.textWidth(sample));
        QCOMPARE(together.at(i)->textHeight(sample), alone.textHeight(sample));
        for (const QChar c : sample)
            QCOMPARE(together.at(i)->charWidth(c), alone.charWidth(c));
        QImage drawnTogether(400, 60, QImage::Format_ARGB32_Premultiplied);
        // The copy gives the second image the same size and format. Both are filled transparent in
        // the loop before drawing.
        QImage drawnAlone = drawnTogether;
        for (QImage* image : {&drawnTogether, &drawnAlone}) {
            image->fill(Qt::transparent);
            QPainter painter(image);
            (image == &drawnTogether ? together.at(i) : static_cast<const ZcGlFont*>(&alone))
                ->drawText(&painter, image->rect(), Qt::AlignLeft | Qt::AlignTop, sample, Qt::darkBlue, true);
        }
        // Drawing with shadow must match the single load pixel for pixel.
        QCOMPARE(drawnTogether, drawnAlone);
    }
}

void TestGlFont::decodeAlphaImage_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QByteArray>("expected"); // alpha row by row

    // Worked example, width 3, height 2: the runs give 2 x 255, 1 x 0 and 3 x 128, then the zero
    // count ends. Row order fills 255,255,0 / 128,128,128. Order 2 fills by column, (255,255),
    // (0,128), (128,128), which reads 255,0,128 / 255,128,128 row by row.
    QTest::newRow("rows") << stream(3, 2, 1, runs({2, 255, 1, 0, 3, 128, 0, 0})) << QSize(3, 2)
                          << runs({255, 255, 0, 128, 128, 128});
    QTest::newRow("columns") << stream(3, 2, 2, runs({2, 255, 1, 0, 3, 128, 0, 0})) << QSize(3, 2)
                             << runs({255, 0, 128, 255, 128, 128});
    // Pixels not reached by any run stay transparent.
    QTest::newRow("runs end early") << stream(2, 2, 1, runs({1, 200})) << QSize(2, 2) << runs({200, 0, 0, 0});
    // A count with no alpha byte after it is ignored.
    QTest::newRow("count without alpha") << stream(2, 1, 1, runs({1, 50, 1})) << QSize(2, 1) << runs({50, 0});
    QTest::newRow("bytes after the end ignored") << stream(2, 1, 1, runs({1, 50, 0, 7, 1, 99})) << QSize(2, 1)
                                                 << runs({50, 0});
    // Runs longer than the pixels left fill only up to the end. Both pixels end at 9 and the image
    // keeps its size.
    QTest::newRow("overlong runs dropped") << stream(2, 1, 1, runs({255, 9, 255, 9, 0, 0})) << QSize(2, 1)
                                           << runs({9, 9});
    // An unknown order byte still gives an image of the declared size, with nothing filled in.
    QTest::newRow("unknown order") << stream(2, 1, 3, runs({2, 255})) << QSize(2, 1) << runs({0, 0});
    QTest::newRow("short header") << stream(2, 1, 1, {}).left(8) << QSize() << QByteArray();
    QTest::newRow("zero width") << stream(0, 1, 1, runs({1, 1})) << QSize() << QByteArray();
    // A side over 1024 gives a null image, just like a short header or zero width.
    QTest::newRow("too high") << stream(1, 1025, 1, runs({1, 1})) << QSize() << QByteArray();
}

void TestGlFont::decodeAlphaImage()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, imageSize);
    QFETCH(QByteArray, expected);

    const QImage image = ZcGlCharPrivate::decodeAlphaImage(data);
    // An invalid expected size marks the rows where decoding must return a null image.
    if (!imageSize.isValid()) {
        QVERIFY(image.isNull());
        return;
    }
    QCOMPARE(image.size(), imageSize);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY(qAlpha(image.pixel(x, y)) == 0 || (image.pixel(x, y) | 0xff000000u) == 0xffffffffu);
    QCOMPARE(alphas(image), expected);
}

void TestGlFont::alphaStreamRoundTrip()
{
    QImage noise(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgba(255, 255, 255, QRandomGenerator::global()->bounded(4) * 85));
    const QImage decoded = ZcGlCharPrivate::decodeAlphaImage(ZcGlCharPrivate::encodeAlphaImage(noise));
    QCOMPARE(decoded.size(), noise.size());
    QCOMPARE(alphas(decoded), alphas(noise));

    // Vertical stripes are shorter column by column; trailing transparency needs no runs.
    QImage stripes(40, 30, QImage::Format_ARGB32);
    stripes.fill(Qt::transparent);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; x += 2)
            stripes.setPixel(x, y, qRgba(255, 255, 255, 255));
    const QByteArray encoded = ZcGlCharPrivate::encodeAlphaImage(stripes);
    // Byte 8 is the order byte after the two 4-byte sides. A value of 2 means the encoder chose
    // columns.
    QCOMPARE(int(encoded.at(8)), 2);
    // By row, each of the 30 rows alternates between opaque and clear ten times. By column, each
    // of the left 20 columns is one run, and the clear right half needs none. This keeps the
    // stream under 9 header bytes plus 21 pairs plus 2.
    QVERIFY(encoded.size() < 9 + 2 * 21 + 2);
    QCOMPARE(alphas(ZcGlCharPrivate::decodeAlphaImage(encoded)), alphas(stripes));
}

void TestGlFont::caseAndSizeFallbacks()
{
    ZcGlFont font(blockFont(10, {{QLatin1Char('a'), 3}, {QLatin1Char('B'), 5}, {QLatin1Char('x'), 1}}));
    // 'A' and 'b' are missing and fall back to the other case: 'a' is 3 wide and 'B' is 5, giving
    // 8.
    QCOMPARE(font.textWidth(QStringLiteral("Ab")), 8);
    // A case fallback draws and measures, but hasGlyph still reports only the glyphs that were
    // loaded.
    QVERIFY(!font.hasGlyph(QLatin1Char('A')));
    QCOMPARE(font.charWidth(QLatin1Char('A')), 3);
    QCOMPARE(font.textHeight(QStringLiteral("Ab")), 10);
    // A character with no glyph in any case measures 0 in width and height.
    QCOMPARE(font.textHeight(QStringLiteral("%")), 0);
    QCOMPARE(font.charWidth(QLatin1Char('%')), 0);

    // Registered fonts live for the whole process.
    ZcGlFont::registerFont(14, new ZcGlFont(blockFont(14, {{QLatin1Char('%'), 14}})));
    ZcGlFont::registerFont(8, new ZcGlFont(blockFont(8, {{QLatin1Char('%'), 8}, {QLatin1Char('q'), 8}})));
    // With fonts of sizes 14 and 8 registered, the missing '%' is taken from the size-8 font.
    QCOMPARE(font.charWidth(QLatin1Char('%')), 8);
    ZcGlFont::registerFont(10, new ZcGlFont(blockFont(10, {{QLatin1Char('%'), 10}})));
    // Once a size-10 font is registered, its '%' is used instead.
    QCOMPARE(font.charWidth(QLatin1Char('%')), 10);
    // 10 for '%' + 1 for 'x' + 10 for '%' = 21.
    QCOMPARE(font.textWidth(QStringLiteral("%x%")), 21);
    QVERIFY(!font.hasGlyph(QLatin1Char('%')));
    // No letter-case change in registered fonts.
    QCOMPARE(font.charWidth(QLatin1Char('Q')), 0);
    // 'q' exists in the size-8 font, but 'Q' is not mapped to it.
    QCOMPARE(font.charWidth(QLatin1Char('q')), 8);

    // The fallback glyph is drawn too, at its own width.
    QImage image = canvas(40, 20);
    QPainter painter(&image);
    // The 10-wide '%' covers x 0 to 9, and the 3-wide 'a' covers 10 to 12. So pixel 13 must stay
    // clear.
    font.drawText(&painter, 0, 0, 40, 10, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%a"), Qt::white, false);
    painter.end();
    QCOMPARE(qAlpha(image.pixel(9, 5)), 255);
    QCOMPARE(qAlpha(image.pixel(12, 5)), 255);
    QCOMPARE(qAlpha(image.pixel(13, 5)), 0);
}

void TestGlFont::layout_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QRect>>("ink");

    const int centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const int wrap = centre | Qt::TextWordWrap;
    const QRect box(10, 5, 40, 40);
    // Centred "AB" is 10 x 10 in the 40 x 40 box: x = 10 + (40 - 10) / 2 = 25 and y = 5 + (40 -
    // 10) / 2 = 20.
    QTest::newRow("centred") << centre << box << "AB" << QList<QRect>{{25, 20, 10, 10}};
    // "ABC" is 15 wide: (40 - 15) / 2 = 12.5 rounds to 13, so x = 23.
    QTest::newRow("centre rounds halves up") << centre << box << "ABC" << QList<QRect>{{23, 20, 15, 10}};
    QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignVCenter) << box << "AB" << QList<QRect>{{10, 20, 10, 10}};
    // Right alignment ends the ink at the box's right() of 49, so the 10-wide text starts at 39.
    QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignVCenter) << box << "AB" << QList<QRect>{{39, 20, 10, 10}};
    // The missing '~' adds no width, so the ink matches plain "AB".
    QTest::newRow("missing characters are skipped") << centre << box << "A~B" << QList<QRect>{{25, 20, 10, 10}};
    // The 14-high cell is lifted by (14 - 10) / 2 = 2 from y 20, giving 18. The glyph's x of -1
    // moves the ink from 28 to 27.
    QTest::newRow("offset and taller glyph") << centre << box << "T" << QList<QRect>{{27, 18, 5, 14}};
    QTest::newRow("wrap") << wrap << QRect(10, 5, 20, 40) << "AB CD EF"
                          << QList<QRect>{{13, 10, 10, 10}, {13, 20, 10, 10}, {13, 30, 10, 10}};
    QTest::newRow("first word too wide leaves an empty line") << wrap << QRect(10, 5, 20, 40) << "ABCDEFGH"
                                                              << QList<QRect>{{0, 25, 38, 10}};
    QTest::newRow("lone line feed breaks") << wrap << box << "AB \n CD"
                                           << QList<QRect>{{23, 15, 10, 10}, {23, 25, 10, 10}};
    // A line feed with no space around it does not break, so the text stays on one line at y 20.
    QTest::newRow("line feed inside a word") << wrap << box << "AB\nCD" << QList<QRect>{{18, 20, 20, 10}};
}

void TestGlFont::layout()
{
    QFETCH(int, flags);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(QList<QRect>, ink);

    // Letters are 5 x 10 blocks, the space is blank; "T" is 5 x 14 drawn one pixel left.
    QByteArray xml = blockFont(10, {{QLatin1Char(' '), 5}});
    ZcGlFont font(xml);
    ZcGlFontWriter letters(QStringLiteral("Blocks"), 10, 2);
    QImage block(5, 10, QImage::Format_ARGB32);
    block.fill(Qt::white);
    for (const char c : QByteArray("ABCDEFGH"))
        letters.addGlyph(ushort(c), QRect(0, 0, 5, 10), block);
    QImage tall(5, 14, QImage::Format_ARGB32);
    tall.fill(Qt::white);
    // The tall 'T' has its box moved one pixel left, which the "offset and taller glyph" row
    // checks.
    letters.addGlyph('T', QRect(-1, 0, 5, 14), tall);
    QVERIFY(font.loadFontData(letters.toXml()));

    QImage image = canvas(60, 50);
    QPainter painter(&image);
    font.drawText(&painter, rect, flags, text, Qt::white, false);
    painter.end();

    QImage expected = canvas(60, 50);
    QPainter reference(&expected);
    for (const QRect& r : ink)
        reference.fillRect(r, Qt::white);
    reference.end();
    // The drawn image must equal the reference, with white rectangles at the expected ink and
    // nothing else.
    QCOMPARE(image, expected);
}

void TestGlFont::tintOpacityAndShadow()
{
    ZcGlFont font(blockFont(10, {{QLatin1Char('A'), 5}}));
    QImage image = canvas(30, 30);
    QPainter painter(&image);
    // drawChar returns the glyph's box at the given point. A missing character such as '?' returns
    // an empty rect.
    QCOMPARE(font.drawChar(&painter, 10, 10, QLatin1Char('A'), QColor(200, 40, 40, 128), true, 0.0),
             QRect(10, 10, 5, 10));
    QCOMPARE(font.drawChar(&painter, 0, 0, QLatin1Char('?'), Qt::red, true, 0.0), QRect());
    painter.end();

    const auto near = [](QRgb p, int r, int g, int b, int a) {
        // A tolerance of 2 per channel absorbs rounding from blending a half-transparent colour.
        return qAbs(qRed(p) - r) <= 2 && qAbs(qGreen(p) - g) <= 2 && qAbs(qBlue(p) - b) <= 2
               && qAbs(qAlpha(p) - a) <= 2;
    };
    QVERIFY(near(image.pixel(10, 10), 200, 40, 40, 128));  // glyph only
    // The glyph covers x 10 to 14 and y 10 to 19. The shadow is one pixel right and down, so (15,
    // 20) holds only the shadow, in black at the colour's alpha.
    QVERIFY(near(image.pixel(15, 20), 0, 0, 0, 128));      // shadow only, same opacity
    QCOMPARE(qAlpha(image.pixel(16, 20)), 0);
    QCOMPARE(qAlpha(image.pixel(9, 10)), 0);
    QVERIFY(qAlpha(image.pixel(12, 12)) > 128);            // glyph over its shadow

    // Without shadow, opaque: exactly the colour; the painter's opacity is left as it was.
    image = canvas(30, 30);
    painter.begin(&image);
    painter.setOpacity(1.0);
    font.drawText(&painter, QRect(0, 0, 30, 30), Qt::AlignCenter, QStringLiteral("A"), QColor(30, 200, 90), false);
    // drawText changes the painter's opacity while drawing and must restore it.
    QCOMPARE(painter.opacity(), 1.0);
    font.drawTextured(&painter, QRect(0, 0, 10, 10), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("A"));
    painter.end();
    // The centred 5 x 10 glyph covers x 13 to 17 and y 10 to 19. With no shadow, (13, 21) stays
    // clear.
    QCOMPARE(image.pixel(14, 14), qRgba(30, 200, 90, 255));
    QCOMPARE(qAlpha(image.pixel(13, 21)), 0);
    QCOMPARE(image.pixel(2, 2), qRgba(255, 255, 255, 255)); // untextured fonts draw textured text white
}

void TestGlFont::fixedColourGlyph()
{
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
    picture.setPixel(1, 0, qRgba(0, 255, 0, 255));
    picture.setPixel(0, 1, qRgba(0, 0, 255, 255));
    picture.setPixel(1, 1, qRgba(0, 0, 0, 0));
    ZcGlFontWriter writer(QStringLiteral("Fixed"), 2, 0, false);
    writer.addGlyph('A', QRect(0, 0, 2, 2), picture);
    ZcGlFont font(writer.toXml());
    QVERIFY(!font.isAnyColor());

    QImage image = canvas(8, 8);
    QPainter painter(&image);
    // 'a' falls back to 'A'. The yellow is ignored because the glyph keeps its own colours.
    font.drawChar(&painter, 3, 3, QLatin1Char('a'), Qt::yellow, true, 0.0);
    painter.end();
    QCOMPARE(image.pixel(3, 3), qRgba(255, 0, 0, 255));  // own colours
    QCOMPARE(image.pixel(4, 3), qRgba(0, 255, 0, 255));
    QCOMPARE(image.pixel(4, 4), qRgba(0, 0, 0, 255));    // silhouette of the red pixel
    QCOMPARE(image.pixel(5, 4), qRgba(0, 0, 0, 255));    // of the green one
    QCOMPARE(qAlpha(image.pixel(5, 5)), 0);              // of the transparent one
}

void TestGlFont::quarterTurns_data()
{
    QTest::addColumn<double>("angle");
    QTest::newRow("90") << 90.0;
    QTest::newRow("-90") << -90.0;
}

void TestGlFont::quarterTurns()
{
    QFETCH(double, angle);
    // Rotation followed by the mirror puts source pixel (x, y) of a W x H glyph at (H-1-y, W-1-x).
    QImage mask(3, 2, QImage::Format_ARGB32);
    for (int i = 0; i < 6; ++i)
        mask.setPixel(i % 3, i / 3, qRgba(255, 255, 255, 40 * (i + 1)));
    ZcGlFontWriter writer(QStringLiteral("Turn"), 2, 0);
    writer.addGlyph('A', QRect(0, 0, 3, 2), mask);
    ZcGlFont font(writer.toXml());

    QImage image = canvas(6, 6);
    QPainter painter(&image);
    // The returned rect keeps the unturned 3 x 2 size, even though the ink is 2 high by 3 wide.
    QCOMPARE(font.drawChar(&painter, 1, 1, QLatin1Char('A'), Qt::white, false, angle), QRect(1, 1, 3, 2));
    painter.end();
    QImage expected = canvas(6, 6);
    for (int i = 0; i < 6; ++i)
        expected.setPixel(1 + 1 - i / 3, 1 + 2 - i % 3, qRgba(255, 255, 255, 40 * (i + 1)));
    QCOMPARE(image, expected);

    // Any other angle only rotates: a 45-degree turn is wider than the glyph.
    image = canvas(12, 12);
    painter.begin(&image);
    font.drawChar(&painter, 4, 4, QLatin1Char('A'), Qt::white, false, 45.0);
    painter.end();
    int right = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            if (qAlpha(image.pixel(x, y)))
                right = qMax(right, x);
    // Unturned, the glyph would reach no further right than x 6. Ink past it shows the 45-degree
    // turn.
    QVERIFY(right > 4 + 2);
}

void TestGlFont::generatedFonts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    // Each row names a font file and the pixel size it must report.
    for (int size : {30, 18, 14, 10, 8})
        QTest::newRow(qPrintable(QStringLiteral("Arial%1").arg(size))) << QStringLiteral("Arial%1.xbf").arg(size) << size;
    QTest::newRow("SegoeSC14") << QStringLiteral("SegoeSC14.xbf") << 14;
}

void TestGlFont::generatedFonts()
{
    QFETCH(QString, file);
    QFETCH(int, size);
    ZcGlFont font;
    QVERIFY2(font.loadFile(TestSupport::binDir() + QStringLiteral("/Fonts/") + file), qPrintable(file));
    QCOMPARE(font.size(), size);
    QVERIFY(font.isAnyColor());
    // The required characters cover digits, separators, both cases and accented letters.
    const QString needed = QStringLiteral("0123456789: .,-/%ABCXYZabcxyz\u00c4\u00d6\u00dc\u00e9");
    for (const QChar c : needed)
        QVERIFY2(font.hasGlyph(c), qPrintable(QString(c)));
    // One cell height for every glyph keeps the baseline; it sits inside the cell.
    const int cell = font.textHeight(QStringLiteral("A"));
    QCOMPARE(font.textHeight(needed), cell);
    // The shared cell is at least the font size and at most half as large again. For size 30, that
    // means 30 to 45.
    QVERIFY(cell >= size && cell <= size * 3 / 2);
    // The baseline must be positive and lie in the upper half of the cell.
    QVERIFY(font.baseline() > 0 && font.baseline() < cell / 2);
    // 'W' wider than 'i' shows the widths are proportional, not fixed.
    QVERIFY(font.charWidth(QLatin1Char('W')) > font.charWidth(QLatin1Char('i')));
}

void TestGlFont::generatedFontDrawsInsideItsBox()
{
    ZcGlFont font;
    QVERIFY(font.loadFile(TestSupport::binDir() + QStringLiteral("/Fonts/Arial18.xbf")));
    const QString text = QStringLiteral("12:45 QUICK");
    const QRect rect(10, 10, 300, 40);
    const QColor tint(30, 200, 90);
    QImage image = canvas(320, 60);
    QPainter painter(&image);
    font.drawText(&painter, rect, Qt::AlignHCenter | Qt::AlignVCenter, text, tint, false);
    painter.end();

    // The measured box: centred width, line centred vertically, cell centred on the line.
    const int width = font.textWidth(text);
    const int height = font.textHeight(text);
    // Halves round up, matching the "centre rounds halves up" layout row.
    const int left = rect.left() + qFloor((rect.width() - width) / 2.0 + 0.5);
    // The line is centred as a font-size-high line. The taller cell is then lifted by half its
    // excess, as in the "offset and taller glyph" row.
    const int top = rect.top() + (rect.height() - font.size()) / 2 - (height - font.size()) / 2;
    const QRect box(left, top, width, height);

    int inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (!qAlpha(p))
                continue;
            QVERIFY2(box.contains(x, y), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            ++inside;
            // Edge pixels blend toward clear, so the tint is checked only where coverage is at
            // least half.
            if (qAlpha(p) >= 128)
                QVERIFY(qAbs(qRed(p) - 30) <= 3 && qAbs(qGreen(p) - 200) <= 3 && qAbs(qBlue(p) - 90) <= 3);
        }
    }
    // More than a tenth of the box must be inked, so an almost empty drawing fails.
    QVERIFY(inside > width * height / 10);
    // Ink reaches both ends of the box.
    int first = image.width(), last = -1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qAlpha(image.pixel(x, y))) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
    QVERIFY(first <= box.left() + 3);
    // Ink must start and end within 3 pixels of the measured box, so the measured width matches
    // what is drawn.
    QVERIFY(last >= box.right() - 3);
}

QTEST_MAIN(TestGlFont)
#include "tst_glfont.moc"
