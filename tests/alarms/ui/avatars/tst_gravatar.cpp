/*
 * Tests the avatar lookup: ZcGravatarFrame turns a typed email into a ZcGravatarReciever, which
 * asks a loopback AvatarServer and hands the decoded picture to the tile. The server answers each
 * request with the next queued reply, or holds the socket so the test can answer by hand: in
 * pieces, slowly or never. The replies built here are oversized, malformed or crafted to cost
 * decode time or memory. Each must end the lookup within the CPU and peak-memory bounds and leave
 * the placeholder, while sound pictures turn the tile green. Later cases cover cancelling,
 * superseding, deadlines, one-at-a-time decoding and the service address.
 */
#include "avatarserver.h"
#include "testsupport.h"
#include "zcavatarreply.h"
#include "zcgravatarframe.h"
#include "zcgravatarreciever.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <ctime>
#include <zlib.h>

namespace {

// What a reply may cost the whole process, all threads together; a reader
// kept busy by a hostile picture takes many seconds.
const qint64 kCpuBoundMsecs = 4000;

// What a reply may raise the process's peak memory by: a picture of the
// largest size takes some 16 MiB.
const qint64 kPeakBoundKiB = 128 * 1024;

// std::clock gives the processor time of the whole process, so decodes in other threads count too;
// it is scaled here to milliseconds.
qint64 processCpuMsecs()
{
    return qint64(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

// Starts the process's peak memory afresh at its present size; false where
// the kernel does not let it (the peak then counts from the start).
bool resetPeakMemory()
{
    // Succeeds only if the single byte was written; replies() ignores the result and measures from
    // whatever peak remains.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

QByteArray okReply(const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Progressive writing matters only for formats that support it, the JPEG rows here.
QByteArray encoded(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

QImage filled(int side, const QColor& color)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A GIF of side x side in one colour whose codes decode to `pixels` pixels:
// exactly the frame, or far past it; on a screen of `screen` a side, or of
// the frame's size.
QByteArray gif(int side, const QColor& color, qint64 pixels, int screen = 0)
{
    // LZW with 2-bit roots: code 4 clears the table, 5 ends the data, and the first free code is
    // 6.
    const int minCodeSize = 2;
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    QByteArray codes;
    quint32 bits = 0;
    int bitCount = 0;
    int codeSize = minCodeSize + 1;
    // Packs codes least significant bit first and emits each byte as soon as eight bits are ready.
    auto put = [&](int code) {
        bits |= quint32(code) << bitCount;
        for (bitCount += codeSize; bitCount >= 8; bitCount -= 8, bits >>= 8)
            codes += char(bits & 0xFF);
    };
    // Each code after the first of a table is one pixel longer than the one before.
    int next = 0;
    int length = 0;
    while (pixels > 0) {
        // At the start, or once the 12-bit table is full at 4096 codes, the loop sends a clear,
        // resets the width and sends one literal pixel of colour 0.
        if (next == 0 || next == 4096) {
            put(clear);
            codeSize = minCodeSize + 1;
            put(0);
            next = end + 1;
            length = 1;
            pixels -= 1;
            continue;
        }
        // Each new code names the previous string plus one pixel. When fewer pixels remain than
        // that string would decode, a literal 0 is sent instead. Example with 6 pixels: the
        // literal takes 1, code 6 takes 2 and code 7 the last 3.
        const bool longer = length + 1 <= pixels;
        put(longer ? next : 0);
        length = longer ? length + 1 : 1;
        pixels -= length;
        // The code width grows once the next code no longer fits, up to 12 bits, in step with the
        // decoder.
        if (++next >= (1 << codeSize) && codeSize < 12)
            ++codeSize;
    }
    put(end);
    // Writes out the partial last byte.
    if (bitCount > 0)
        codes += char(bits & 0xFF);

    QByteArray bytes("GIF89a");
    const char sideBytes[2] = {char(side & 0xFF), char(side >> 8)};
    // A screen of 0 makes the logical screen the size of the frame.
    screen = screen > 0 ? screen : side;
    const char screenBytes[2] = {char(screen & 0xFF), char(screen >> 8)};
    bytes += QByteArray(screenBytes, 2) + QByteArray(screenBytes, 2) + "\x80" + QByteArray(2, '\0');
    bytes += char(color.red()) + QByteArray(1, char(color.green())) + char(color.blue()) + QByteArray(3, '\0');
    bytes += "," + QByteArray(4, '\0') + QByteArray(sideBytes, 2) + QByteArray(sideBytes, 2) + '\0';
    bytes += char(minCodeSize);
    // The image data goes out in sub-blocks of at most 255 bytes, each led by its length.
    for (int at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        bytes += char(block.size()) + block;
    }
    // A zero-length block ends the image data, and the trailer follows it.
    return bytes + '\0' + ';';
}

// A progressive JPEG whose last scan is repeated up to about `size` bytes:
// the reader goes over the whole picture again for every scan.
QByteArray jpegOfManyScans(int size)
{
    const QByteArray jpeg = encoded(filled(2048, Qt::green), "JPEG", true);
    // The last scan is cut from its marker up to the two closing bytes.
    const int lastScan = jpeg.lastIndexOf("\xFF\xDA");
    const QByteArray scan = jpeg.mid(lastScan, jpeg.size() - 2 - lastScan);
    QByteArray bytes = jpeg.left(jpeg.size() - 2);
    // Copies of the scan go in before the closing bytes while the total, counting those two bytes,
    // stays within size.
    while (bytes.size() + scan.size() + 2 <= size)
        bytes += scan;
    return bytes + "\xFF\xD9";
}

// A 1 x 1 PNG with 100 text chunks after its header, each the zlib stream of
// 1,000,000 x 'A' (about 1 KB): "zTXt" or "iTXt".
QByteArray pngOfCompressedTexts(const QByteArray& type)
{
    // qCompress puts a 4-byte length first; mid(4) leaves the bare zlib stream.
    const QByteArray text = qCompress(QByteArray(1000 * 1000, 'A'), 9).mid(4);
    const QByteArray data = type == "zTXt" ? QByteArray("Comment\0\0", 9) + text
                                           : QByteArray("Comment\0\1\0\0\0", 12) + text;
    const QByteArray png = encoded(filled(1, Qt::green), "PNG");
    // Signature (8 bytes) and the header chunk (25).
    QByteArray bytes = png.left(33);
    for (int i = 0; i < 100; ++i)
        bytes += TestSupport::pngChunk(type.constData(), data);
    return bytes + png.mid(33);
}

// A PNG of that header whose image data is the zlib stream `imageData`, with
// a palette of greens for colour type 3.
QByteArray pngOf(int width, int height, int colourType, int bitDepth, bool interlaced, const QByteArray& imageData)
{
    QByteArray header;
    QDataStream stream(&header, QIODevice::WriteOnly);
    stream << quint32(width) << quint32(height) << quint8(bitDepth) << quint8(colourType) << quint8(0) << quint8(0)
           << quint8(interlaced);
    QByteArray bytes = "\x89PNG\r\n\x1A\n" + TestSupport::pngChunk("IHDR", header);
    // Colour type 3 needs a palette; the 16 green entries cover every 4-bit index.
    if (colourType == 3)
        bytes += TestSupport::pngChunk("PLTE", QByteArray("\0\xFF\0", 3).repeated(16));
    return bytes + TestSupport::pngChunk("IDAT", imageData) + TestSupport::pngChunk("IEND", QByteArray());
}

// A zlib stream of 1 GiB of zeros (about 1 MB). Every 8 MiB after the first
// deflates to the same blocks, ended on a byte boundary by a flush, so one
// such piece is repeated.
QByteArray zlibOfZeros()
{
    // 128 pieces of 8 MiB make up the 1 GiB; each piece's output buffer is 1/256 of its input, 32
    // KiB.
    const int piece = 8 * 1024 * 1024;
    const int pieces = 128;
    const QByteArray zeros(piece, '\0');
    z_stream stream = {};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    auto deflated = [&] {
        QByteArray out(piece / 256, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        stream.avail_in = uInt(piece);
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        deflate(&stream, Z_SYNC_FLUSH);
        out.chop(int(stream.avail_out));
        return out;
    };
    const QByteArray first = deflated();
    const QByteArray next = deflated();
    deflateEnd(&stream);
    QByteArray bytes = first + next.repeated(pieces - 1);
    // An empty last block, then the Adler-32 of the zeros.
    bytes += QByteArray("\x03\0", 2);
    // For all-zero data the low Adler sum stays 1 and the high sum is the byte count modulo 65521;
    // QDataStream writes the value big-endian.
    QDataStream(&bytes, QIODevice::Append) << quint32((qint64(piece) * pieces % 65521) << 16 | 1);
    return bytes;
}

// An 80 x 80 paletted picture, green but for a transparent top left corner.
QByteArray palettedPng()
{
    QImage paletted(80, 80, QImage::Format_Indexed8);
    paletted.setColorTable({qRgba(0, 255, 0, 255), qRgba(0, 0, 0, 0)});
    paletted.fill(0);
    // Index 1 is transparent, so only (0, 0) has alpha 0.
    paletted.setPixel(0, 0, 1);
    return encoded(paletted, "PNG");
}

// A vector picture announcing 2048 x 2048: a circle with a dashed stroke.
const QByteArray vectorPicture = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2048\" height=\"2048\">"
                                 "<circle cx=\"1024\" cy=\"1024\" r=\"1000\" fill=\"none\" stroke=\"#000\" "
                                 "stroke-width=\"2000\" stroke-dasharray=\"1\"/></svg>";

bool isGreen(const QColor& color)
{
    // The check allows some tolerance, since JPEG coding shifts the exact green.
    return color.red() < 16 && color.green() > 239 && color.blue() < 16;
}

// A lookup that counts its decodes, and how many run at once.
class ProbedReciever : public ZcGravatarReciever
{
public:
    using ZcGravatarReciever::ZcGravatarReciever;
    static QAtomicInt decodes;
    static QAtomicInt running;
    static QAtomicInt mostAtOnce;

protected:
    // Counts a decode, raises mostAtOnce to the largest number running together, and then hands
    // the body to the real decode.
    QImage decode(const QByteArray& body) const override
    {
        decodes.ref();
        const int now = running.fetchAndAddOrdered(1) + 1;
        // The compare-and-set is retried with a fresh value until mostAtOnce is at least now, in
        // case another thread changed it in between.
        for (int most = mostAtOnce.loadAcquire(); now > most && !mostAtOnce.testAndSetOrdered(most, now);)
            most = mostAtOnce.loadAcquire();
        const QImage picture = ZcGravatarReciever::decode(body);
        running.deref();
        return picture;
    }
};

QAtomicInt ProbedReciever::decodes;
QAtomicInt ProbedReciever::running;
QAtomicInt ProbedReciever::mostAtOnce;

}

class TestGravatar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void requestBytes();
    void replies_data();
    void replies();
    void pngPictures_data();
    void pngPictures();
    void replyInPieces_data();
    void replyInPieces();
    void trickleEndsAtDeadline();
    void decodesOneAtATime();
    void addressCheck();
    void staleResultIgnored();
    void supersededLookupsStopReading();
    void cancelEndsWait();
    void recieverDeletedWithoutTile();
    void serviceFromSettings();

private:
    static QByteArray png(const QColor& color);
    // Returns the tile's icon as an 80 x 80 image, to compare with placeholder() or to sample for
    // colour.
    static QImage shown(ZcGravatarFrame& tile) { return tile.icon().pixmap(80, 80).toImage(); }
    static QImage placeholder() { return QIcon(QPixmap(QStringLiteral(":/Images/Gravatar_80.png"))).pixmap(80, 80).toImage(); }
    // There is one server for the whole run; cases clear its replies, requests and held lists
    // before relying on them.
    AvatarServer m_server;
};

void TestGravatar::initTestCase()
{
    TestSupport::initResources();
    QVERIFY(m_server.listen(QHostAddress::LocalHost));
}

QByteArray TestGravatar::png(const QColor& color)
{
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void TestGravatar::requestBytes()
{
    // The path carries the hex MD5 of the lowercased address, so the mixed-case email below must
    // produce this same request.
    const QByteArray hash = QCryptographicHash::hash("john.doe@example.com", QCryptographicHash::Md5).toHex();
    const QByteArray expected = "GET http://127.0.0.1/avatar/" + hash + " HTTP/1.1\nHost: 127.0.0.1\n\n";
    m_server.requests.clear();
    m_server.replies = {"HTTP/1.1 404 Not Found\r\n\r\n"};
    ZcGravatarFrame tile;
    tile.setService(QStringLiteral("127.0.0.1"), m_server.serverPort());
    tile.setEmail(QStringLiteral("John.Doe@Example.COM"));
    QCOMPARE(tile.email(), QStringLiteral("john.doe@example.com"));
    QTRY_COMPARE(m_server.requests.size(), 1);
    QCOMPARE(m_server.requests.at(0), expected);
    // The static request builder must give the same bytes that the tile sent.
    QCOMPARE(ZcGravatarReciever::request(tile.email(), QStringLiteral("127.0.0.1")), expected);
}

void TestGravatar::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("applied");

    const QByteArray body = png(Qt::green);
    const QByteArray n = QByteArray::number(body.size());
    QTest::newRow("plain") << "HTTP/1.1 200 OK\r\nContent-Length: " + n + "\r\n\r\n" + body << true;
    // The header name matches in any letter case, and blanks around the name, the colon and the
    // value are accepted.
    QTest::newRow("any case, blanks around") << "HTTP/1.1 200 OK\r\n  cOnTeNt-LeNgTh :  " + n + " \r\n\r\n" + body
                                             << true;
    // Bytes beyond Content-Length are ignored, not treated as an error.
    QTest::newRow("more bytes than announced") << "HTTP/1.1 200 OK\r\nContent-Length: " + n + "\r\n\r\n" + body
                                                      + QByteArray(3000, 'x')
                                               << true;
    // A value with an extra colon makes the length unreadable, so the reply is refused.
    QTest::newRow("two colons") << "HTTP/1.1 200 OK\r\nContent-Length: " + n + ":1\r\n\r\n" + body << false;
    QTest::newRow("no length") << QByteArray("HTTP/1.1 200 OK\r\n\r\n") + body << false;
    QTest::newRow("length not a number") << "HTTP/1.1 200 OK\r\nContent-Length: many\r\n\r\n" + body << false;
    QTest::newRow("not found") << "HTTP/1.1 404 Not Found\r\nContent-Length: " + n + "\r\n\r\n" + body << false;
    QTest::newRow("no status line") << "Content-Length: " + n + "\r\n\r\n" + body << false;
    QByteArray longHeader = "HTTP/1.1 200 OK\r\n";
    // Padding lines push the header past 16 KiB before Content-Length arrives.
    while (longHeader.size() <= 16 * 1024)
        longHeader += "X-Padding: " + QByteArray(100, 'x') + "\r\n";
    QTest::newRow("header over 16 KiB") << longHeader + "Content-Length: " + n + "\r\n\r\n" + body << false;
    // 1048577 is one byte over 1 MiB.
    QTest::newRow("over 1 MiB announced") << "HTTP/1.1 200 OK\r\nContent-Length: 1048577\r\n\r\n" + body << false;
    QTest::newRow("not a picture") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n0123456789") << false;
    QByteArray huge = QByteArray::fromBase64(TestSupport::claimedPicture(30000, 30000));
    // Drops whatever the helper's bytes hold before the PNG signature.
    huge = huge.mid(huge.indexOf("\x89PNG"));
    QTest::newRow("picture too large") << "HTTP/1.1 200 OK\r\nContent-Length: "
                                              + QByteArray::number(huge.size()) + "\r\n\r\n" + huge
                                       << false;

    const QImage largest = filled(2048, Qt::green);
    QTest::newRow("PNG of 2048") << okReply(encoded(largest, "PNG")) << true;
    QTest::newRow("JPEG of 2048") << okReply(encoded(largest, "JPEG")) << true;
    QTest::newRow("progressive JPEG of 2048") << okReply(encoded(largest, "JPEG", true)) << true;
    QTest::newRow("GIF of 2048") << okReply(gif(2048, Qt::green, 2048 * 2048)) << true;
    QTest::newRow("vector picture") << okReply(vectorPicture) << false;
    QTest::newRow("PNG of a palette with transparency") << okReply(palettedPng()) << true;
    QTest::newRow("PNG of compressed comments") << okReply(pngOfCompressedTexts("zTXt")) << true;
    QTest::newRow("PNG of compressed international texts") << okReply(pngOfCompressedTexts("iTXt")) << true;
    QTest::newRow("JPEG of many scans") << okReply(jpegOfManyScans(1000 * 1000)) << false;
    QTest::newRow("GIF decoding past its frame") << okReply(gif(16, Qt::green, 1200LL * 1000 * 1000)) << false;
    QTest::newRow("GIF on a screen past the side") << okReply(gif(16, Qt::green, 16 * 16, 8000)) << false;
    // A chunk's length (2 GiB) and type with nothing after them.
    const QByteArray onePixel = encoded(filled(1, Qt::green), "PNG");
    for (const char* type : {"zTXt", "tEXt", "iTXt"}) {
        const QByteArray cut = QByteArray("\x7F\xFF\xFF\xFF", 4) + type;
        // left(33) cuts just after the header chunk; the second row cuts just before the IEND
        // chunk's length field.
        QTest::addRow("PNG cut after a %s length, before the image data", type) << okReply(onePixel.left(33) + cut)
                                                                               << false;
        QTest::addRow("PNG cut after a %s length, after the image data", type)
            << okReply(onePixel.left(onePixel.indexOf("IEND") - 4) + cut) << false;
    }
    const QByteArray zeros = zlibOfZeros();
    // The same 1 GiB stream sits behind a 1 x 1 and a 2048 x 2048 header; both must be refused
    // within the bounds.
    QTest::newRow("PNG of 1 inflating to a gigabyte") << okReply(pngOf(1, 1, 2, 8, false, zeros)) << false;
    QTest::newRow("PNG of 2048 inflating to a gigabyte") << okReply(pngOf(2048, 2048, 2, 8, false, zeros)) << false;
}

void TestGravatar::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, applied);

    // The bytes actually sent stay within 1 MiB, so even the oversized rows are small on the wire.
    QVERIFY(reply.size() <= 1024 * 1024);
    m_server.replies = {reply};
    ZcGravatarFrame tile;
    tile.setService(QStringLiteral("127.0.0.1"), m_server.serverPort());
    // The peak is reset where the kernel allows it; VmHWM growth is then measured against the
    // resident size taken here.
    resetPeakMemory();
    const qint64 memoryBefore = TestSupport::memoryKiB(QStringLiteral("self"), "VmRSS");
    const qint64 cpuBefore = processCpuMsecs();
    tile.setEmail(QStringLiteral("someone@example.org"));
    // The QPointer turns null when the reciever is deleted, which marks the end of the lookup.
    QPointer<ZcGravatarReciever> reciever = tile.currentReciever();
    QVERIFY(reciever);
    QElapsedTimer wall;
    wall.start();
    // Waits until the reciever is gone, the CPU bound is spent, or 60 s have passed.
    while (reciever && processCpuMsecs() - cpuBefore < kCpuBoundMsecs && wall.elapsed() < 60000)
        QTest::qWait(10);
    QVERIFY2(processCpuMsecs() - cpuBefore < kCpuBoundMsecs, "the reply kept the process busy");
    QVERIFY(reciever.isNull());
    const qint64 peakGrowth = TestSupport::memoryKiB(QStringLiteral("self"), "VmHWM") - memoryBefore;
    QVERIFY2(peakGrowth < kPeakBoundKiB, qPrintable(QStringLiteral("peak memory grew by %1 KiB").arg(peakGrowth)));
    const QImage picture = shown(tile);
    // A sound picture shows green at its centre; a refused one leaves the placeholder.
    if (applied)
        QVERIFY(isGreen(picture.pixelColor(picture.width() / 2, picture.height() / 2)));
    else
        QCOMPARE(picture, placeholder());
}

void TestGravatar::pngPictures_data()
{
    QTest::addColumn<QByteArray>("body");
    // 0 x 0 when the picture is refused.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("cornerAlpha");

    // Image data of zeros, as many bytes as the header makes (every row with
    // its filter byte, the seven passes when interlaced) and one more.
    const struct {
        const char* name;
        int width, height, colourType, bitDepth;
        bool interlaced;
        // Example: colour, 8 bits, 1 x 1 is one filter byte plus 3 bytes, so 4. Grey and alpha, 16
        // bits, 2048 x 2 is 2 rows of 1 + 2048 * 4 = 8193, so 16386.
        int rawBytes;
        // The expected alpha at (0, 0) is 0 for the types with alpha, because their zero data is
        // transparent.
        int alpha;
    } headers[] = {
        {"colour, 8 bits, 1 x 1", 1, 1, 2, 8, false, 4, 255},
        {"grey, 1 bit, 5 x 3, interlaced", 5, 3, 0, 1, true, 14, 255},
        {"palette, 4 bits, 9 x 9, interlaced", 9, 9, 3, 4, true, 64, 255},
        {"grey and alpha, 16 bits, 2048 x 2", 2048, 2, 4, 16, false, 16386, 0},
        {"colour and alpha, 16 bits, 3 x 10, interlaced", 3, 10, 6, 16, true, 258, 0},
    };
    for (const auto& h : headers) {
        const QSize size(h.width, h.height);
        QTest::addRow("%s", h.name) << pngOf(h.width, h.height, h.colourType, h.bitDepth, h.interlaced,
                                             qCompress(QByteArray(h.rawBytes, '\0')).mid(4))
                                    << size << h.alpha;
        // One byte more than the rows need gets the picture refused, which shows as a null 0 x 0
        // image.
        QTest::addRow("%s, a byte over", h.name)
            << pngOf(h.width, h.height, h.colourType, h.bitDepth, h.interlaced,
                     qCompress(QByteArray(h.rawBytes + 1, '\0')).mid(4))
            << QSize(0, 0) << 0;
    }
    QTest::newRow("palette with transparency") << palettedPng() << QSize(80, 80) << 0;
}

void TestGravatar::pngPictures()
{
    QFETCH(QByteArray, body);
    QFETCH(QSize, size);
    QFETCH(int, cornerAlpha);

    // Decodes the body directly, without the network.
    const QImage picture = ZcAvatarReply::picture(body);
    QCOMPARE(picture.size(), size);
    if (!picture.isNull())
        QCOMPARE(picture.pixelColor(0, 0).alpha(), cornerAlpha);
}

void TestGravatar::replyInPieces_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("rest");

    const QByteArray body = png(Qt::green);
    const QByteArray length = "Content-Length: " + QByteArray::number(body.size());
    // The rows split the reply after the status line, inside a header name, and between the last
    // header line and the blank line.
    QTest::newRow("status line first") << QByteArray("HTTP/1.1 200 OK\r\n") << length + "\r\n\r\n" + body;
    QTest::newRow("cut inside a line") << QByteArray("HTTP/1.1 200 OK\r\nConte") << length.mid(5) + "\r\n\r\n" + body;
    QTest::newRow("blank line after") << "HTTP/1.1 200 OK\r\n" + length + "\r\n" << "\r\n" + body;
}

void TestGravatar::replyInPieces()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, rest);

    m_server.replies.clear();
    m_server.held.clear();
    ZcGravatarFrame tile;
    tile.setService(QStringLiteral("127.0.0.1"), m_server.serverPort());
    tile.setEmail(QStringLiteral("pieces@example.org"));
    QPointer<ZcGravatarReciever> reciever = tile.currentReciever();
    QTRY_COMPARE(m_server.held.size(), 1);
    QTcpSocket* socket = m_server.held.takeFirst();
    m_server.answer(socket, first);
    // The pause lets the first piece be read on its own before the rest arrives.
    QTest::qWait(300);
    m_server.answer(socket, rest);
    QTRY_VERIFY(reciever.isNull());
    QVERIFY(isGreen(shown(tile).pixelColor(40, 40)));
}

void TestGravatar::trickleEndsAtDeadline()
{
    // At 10 bytes a second, the 2000-byte body would take 200 s, far beyond the 2 s deadline.
    const int deadline = 2000;
    const int bodyBytes = 2000;
    m_server.replies.clear();
    m_server.held.clear();
    ZcGravatarReciever reciever(QStringLiteral("slow@example.org"), QStringLiteral("127.0.0.1"), m_server.serverPort());
    reciever.setWaitMsecs(deadline);
    // The picture before start, compared at the end to show that the lookup changed nothing.
    const QImage before = reciever.picture();
    QElapsedTimer wall;
    wall.start();
    reciever.start();
    QTRY_COMPARE(m_server.held.size(), 1);
    QTcpSocket* socket = m_server.held.takeFirst();
    m_server.answer(socket, "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(bodyBytes) + "\r\n\r\n");
    // A byte every 100 ms: each wait is short, the body takes 200 s.
    int sent = 0;
    QTimer trickle;
    // Each tick sends one byte while the socket is connected, so no single read waits long and
    // only the overall deadline can end the lookup.
    connect(&trickle, &QTimer::timeout, socket, [&] {
        if (sent < bodyBytes && socket->state() == QAbstractSocket::ConnectedState) {
            m_server.answer(socket, "x");
            ++sent;
        }
    });
    trickle.start(100);
    // Polls for up to 15 times the deadline, which is 30 s.
    while (!reciever.isFinished() && wall.elapsed() < 15 * deadline)
        QTest::qWait(50);
    QVERIFY2(reciever.isFinished(), "the lookup outlived its deadline");
    // The lookup must not end before its deadline, and it must end before the whole body has been
    // sent.
    QVERIFY(wall.elapsed() >= deadline);
    QVERIFY(sent < bodyBytes);
    QCOMPARE(reciever.picture(), before);
}

void TestGravatar::decodesOneAtATime()
{
    const int lookups = 5;
    // A progressive 2048 x 2048 JPEG, so each decode takes noticeable time.
    const QByteArray reply = okReply(encoded(filled(2048, Qt::green), "JPEG", true));
    m_server.replies.clear();
    m_server.held.clear();
    ProbedReciever::decodes = 0;
    ProbedReciever::mostAtOnce = 0;

    // Held here, the lock keeps every lookup waiting with its body read.
    auto decodeLock = QSharedPointer<QMutex>::create();
    decodeLock->lock();
    bool locked = true;
    QList<ProbedReciever*> recievers;
    // The guard runs even when a QVERIFY returns early. It cancels first so that no reciever stays
    // blocked, unlocks if still locked, and then deletes.
    auto cleanup = qScopeGuard([&] {
        for (ProbedReciever* reciever : recievers)
            reciever->cancel();
        if (locked)
            decodeLock->unlock();
        qDeleteAll(recievers);
    });
    for (int i = 0; i < lookups; ++i) {
        recievers << new ProbedReciever(QStringLiteral("one%1@example.org").arg(i), QStringLiteral("127.0.0.1"),
                                        m_server.serverPort(), decodeLock);
        recievers.last()->start();
    }
    // All five connect and are held before any of them gets a reply.
    QTRY_COMPARE(m_server.held.size(), lookups);
    const QList<QTcpSocket*> sockets = m_server.held;
    m_server.held.clear();
    for (QTcpSocket* socket : sockets)
        m_server.answer(socket, reply);
    // A lookup closes its connection once it has read the body, then goes
    // on to wait for the lock.
    for (QTcpSocket* socket : sockets)
        QTRY_COMPARE(socket->state(), QAbstractSocket::UnconnectedState);
    // A short pause shows that no decode got past the lock.
    QTest::qWait(200);
    QCOMPARE(int(ProbedReciever::decodes), 0);
    // Superseded while waiting for the lock: they do not decode.
    recievers.at(1)->cancel();
    recievers.at(3)->cancel();
    // Releasing the lock lets the three remaining lookups decode, one after another.
    decodeLock->unlock();
    locked = false;
    for (ProbedReciever* reciever : recievers)
        QVERIFY(reciever->wait(60000));

    QCOMPARE(int(ProbedReciever::decodes), lookups - 2);
    // A value of 1 means no two decodes overlapped.
    QCOMPARE(int(ProbedReciever::mostAtOnce), 1);
    for (int i = 0; i < lookups; ++i) {
        const QImage picture = recievers.at(i)->picture();
        // The cancelled lookups keep the placeholder picture they started with.
        if (i == 1 || i == 3)
            QCOMPARE(picture, QImage(QStringLiteral(":/Images/Gravatar_80.png")));
        else
            QVERIFY(isGreen(picture.pixelColor(1024, 1024)));
    }
}

void TestGravatar::addressCheck()
{
    m_server.requests.clear();
    m_server.replies.clear();
    ZcGravatarFrame tile;
    tile.setService(QStringLiteral("127.0.0.1"), m_server.serverPort());
    const QImage initial = shown(tile);

    // Empty, a leading blank, a one-letter or seven-letter ending, no dot, a space inside and a
    // trailing newline: none of these starts a lookup or sets the email.
    for (const char* text : {"", " a@b.com", "a@b.c", "a@b.abcdefg", "a@b", "a b@c.com", "a@b.com\n"})
        tile.setEmail(QString::fromLatin1(text));
    QVERIFY(!tile.currentReciever());
    QVERIFY(tile.email().isEmpty());

    // Letter by letter: the first complete address starts a lookup, each later one another.
    const QString typed = QStringLiteral("ann@ex.org");
    for (int i = 1; i <= typed.size(); ++i)
        tile.setEmail(typed.left(i));
    QTRY_COMPARE(m_server.requests.size(), 1);
    tile.setEmail(QStringLiteral("ann@ex.orgs"));
    QTRY_COMPARE(m_server.requests.size(), 2);
    // The same address in other letters starts nothing.
    tile.setEmail(QStringLiteral("ANN@EX.ORGS"));
    QTest::qWait(100);
    QCOMPARE(m_server.requests.size(), 2);

    // reset clears the email and brings back the first icon; the same address then starts a fresh
    // lookup.
    tile.reset();
    QVERIFY(tile.email().isEmpty());
    QCOMPARE(shown(tile), initial);
    tile.setEmail(QStringLiteral("ann@ex.orgs"));
    QTRY_COMPARE(m_server.requests.size(), 3);
    // The server held these sockets unanswered; deleting them closes the connections.
    qDeleteAll(m_server.held);
    m_server.held.clear();
}

void TestGravatar::staleResultIgnored()
{
    m_server.requests.clear();
    m_server.replies.clear();
    ZcGravatarFrame tile;
    tile.setService(QStringLiteral("127.0.0.1"), m_server.serverPort());
    tile.setEmail(QStringLiteral("first@example.org"));
    QPointer<ZcGravatarReciever> first = tile.currentReciever();
    QTRY_COMPARE(m_server.held.size(), 1);

    // The first lookup is held unanswered, so the queued blue reply goes to the second.
    m_server.replies = {pictureReply(Qt::blue)};
    tile.setEmail(QStringLiteral("second@example.org"));
    QPointer<ZcGravatarReciever> second = tile.currentReciever();
    // A new email cancels the previous reciever, which stays alive while its connection is open.
    QVERIFY(first && first->isCancelled());
    QTRY_VERIFY(second.isNull());
    QCOMPARE(shown(tile).pixelColor(40, 40), QColor(Qt::blue));

    // The cancelled lookup's late answer changes nothing.
    m_server.answer(m_server.held.takeFirst(), pictureReply(Qt::yellow));
    // Once answered, the cancelled reciever finishes and is deleted, and the tile stays blue.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(shown(tile).pixelColor(40, 40), QColor(Qt::blue));
}

void TestGravatar::supersededLookupsStopReading()
{
    m_server.requests.clear();
    m_server.replies.clear();
    m_server.held.clear();
    ZcGravatarFrame tile;
    tile.setService(QStringLiteral("127.0.0.1"), m_server.serverPort());
    const qint64 cpuBefore = processCpuMsecs();
    QList<QPointer<ZcGravatarReciever>> earlier;
    // Each lookup gets a vector picture and is superseded once it is done
    // with it or busy reading it.
    for (int i = 0; i < 3; ++i) {
        tile.setEmail(QStringLiteral("early%1@example.org").arg(i));
        earlier << tile.currentReciever();
        QTRY_COMPARE(m_server.held.size(), 1);
        // Each lookup is superseded either once it has finished, or once the process has used more
        // than 300 ms of CPU since the answer, while the lookup is still decoding.
        const qint64 answered = processCpuMsecs();
        m_server.answer(m_server.held.takeFirst(), okReply(vectorPicture));
        QTRY_VERIFY(earlier.last().isNull() || processCpuMsecs() - answered > 300);
    }
    m_server.replies = {pictureReply(Qt::blue)};
    tile.setEmail(QStringLiteral("last@example.org"));
    QPointer<ZcGravatarReciever> last = tile.currentReciever();

    // Returns true once every earlier reciever and the last one have been deleted.
    auto allDone = [&] {
        for (const QPointer<ZcGravatarReciever>& reciever : earlier) {
            if (reciever)
                return false;
        }
        return last.isNull();
    };
    QElapsedTimer wall;
    wall.start();
    while (!allDone() && processCpuMsecs() - cpuBefore < kCpuBoundMsecs && wall.elapsed() < 60000)
        QTest::qWait(10);
    // The CPU bound covers all four lookups, so the superseded ones must stop their work rather
    // than finish it.
    QVERIFY2(processCpuMsecs() - cpuBefore < kCpuBoundMsecs, "superseded lookups kept reading");
    QVERIFY(allDone());
    QCOMPARE(shown(tile).pixelColor(40, 40), QColor(Qt::blue));
}

void TestGravatar::cancelEndsWait()
{
    m_server.replies.clear();
    m_server.held.clear();
    ZcGravatarReciever reciever(QStringLiteral("wait@example.org"), QStringLiteral("127.0.0.1"),
                                m_server.serverPort());
    // The starting picture is not null, so the comparison at the end means something.
    const QImage before = reciever.picture();
    QVERIFY(!before.isNull());
    reciever.start();
    QTRY_COMPARE(m_server.held.size(), 1);
    QElapsedTimer timer;
    timer.start();
    reciever.cancel();
    // The server holds the reply for good: the cancel, not the lookup's own
    // deadline of 30 s, ends the wait.
    QVERIFY(reciever.wait(20000));
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(reciever.picture(), before);
    qDeleteAll(m_server.held);
    m_server.held.clear();
}

void TestGravatar::recieverDeletedWithoutTile()
{
    m_server.replies.clear();
    m_server.held.clear();
    auto* tile = new ZcGravatarFrame;
    tile->setService(QStringLiteral("127.0.0.1"), m_server.serverPort());
    tile->setEmail(QStringLiteral("gone@example.org"));
    QPointer<ZcGravatarReciever> reciever = tile->currentReciever();
    QTRY_COMPARE(m_server.held.size(), 1);
    // Deleting the tile while its lookup still waits must still end the reciever and delete it.
    delete tile;
    QTRY_VERIFY(reciever.isNull());
    qDeleteAll(m_server.held);
    m_server.held.clear();
}

void TestGravatar::serviceFromSettings()
{
    // No quillet.ini beside the test: the public service on port 80.
    QCOMPARE(ZcGravatarReciever::serviceHost(), QStringLiteral("www.gravatar.com"));
    QCOMPARE(ZcGravatarReciever::servicePort(), quint16(80));
}

// QTEST_MAIN builds a QApplication, since the tiles are widgets.
QTEST_MAIN(TestGravatar)
#include "tst_gravatar.moc"
