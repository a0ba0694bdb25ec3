/*
 * Tests the ClockHook helpers that share a fixed-size memory block between a publisher and a
 * reader. publishRect writes a header and a packed rectangle of pixels into the block. readRect
 * and readFrame copy those pixels back into a QImage, and setClockWindow and clockWindow store a
 * window value. The tests check the byte layout, the size limits, how click points are packed, and
 * that bad headers or bad sizes are refused without changing the target image. Every test builds
 * its own zeroed std::vector block of kBlockSize bytes, so no state is shared between tests.
 */
#include "zsclockhookheader.h"

#include <QByteArray>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

using namespace ClockHook;

namespace {

// Publishes the rectangle (10, 5, 7, 3) of a red 50 x 20 frame into block.
bool publishSample(std::vector<char>* block)
{
    // Tests that tamper with the header start from this valid publication, so any refusal they see
    // comes from the one field they change.
    QImage frame(50, 20, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::red);
    return publishRect(block->data(), quint64(block->size()), frame, QRect(10, 5, 7, 3));
}

} // namespace

// Each slot whose name ends in _data fills the rows that QtTest feeds, one row at a time, to the
// slot of the same name without the suffix.
class TstZsClockHookHeader : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void fitsBlock_data();
    void fitsBlock();
    void clickPoint_data();
    void clickPoint();
    void clockWindowHandle();
    void publishAndRead();
    void readRefusesUnusableHeaders_data();
    void readRefusesUnusableHeaders();
    void publishRefusesOversizedRect();
    void readFrameTakesPublishedSize_data();
    void readFrameTakesPublishedSize();
};

void TstZsClockHookHeader::layout()
{
    // The offsets step by four, and sizeof is 33 with ready at 32, so the header is packed with no
    // padding before or after the one-byte ready flag.
    QCOMPARE(int(offsetof(ZsClockHookHeader, left)), 0);
    QCOMPARE(int(offsetof(ZsClockHookHeader, top)), 4);
    QCOMPARE(int(offsetof(ZsClockHookHeader, width)), 8);
    QCOMPARE(int(offsetof(ZsClockHookHeader, height)), 12);
    QCOMPARE(int(offsetof(ZsClockHookHeader, depth)), 16);
    QCOMPARE(int(offsetof(ZsClockHookHeader, alpha)), 20);
    QCOMPARE(int(offsetof(ZsClockHookHeader, clockWidth)), 24);
    QCOMPARE(int(offsetof(ZsClockHookHeader, clockHeight)), 28);
    QCOMPARE(int(offsetof(ZsClockHookHeader, ready)), 32);
    QCOMPARE(int(sizeof(ZsClockHookHeader)), 33);
    QCOMPARE(kPixelAreaSize, 8388615);
    // 33 header bytes plus 8388615 pixel bytes plus a four-byte window value add up to 8388652.
    QCOMPARE(kBlockSize, 8388652);
    QCOMPARE(QString::fromWCharArray(kBlockName), QString("Hourpane_ClockHook_SharedData"));

    // Both arrays list seven message numbers in the same order, which the loop bound of 7 relies
    // on.
    const unsigned numbers[] = {WM_CLOCKHOOK_PING,    WM_CLOCKHOOK_ATTACH,  WM_CLOCKHOOK_HSIZE, WM_CLOCKHOOK_RBUTTON,
                                WM_CLOCKHOOK_LBUTTON, WM_CLOCKHOOK_VSIZE,   WM_CLOCKHOOK_HOVER};
    const unsigned expected[] = {0x709, 0x7E8, 0x7E9, 0x7EA, 0x7EB, 0x7EC, 0x7ED};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(numbers[i], expected[i]);
}

void TstZsClockHookHeader::fitsBlock_data()
{
    QTest::addColumn<qint64>("left");
    QTest::addColumn<qint64>("top");
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<bool>("fits");

    // A default QSize is invalid, and the rows that use it still expect true for "largest column".
    // So when no image size is given, only the sign checks and the byte limit decide the result.
    const QSize none;
    QTest::newRow("whole small image") << 0ll << 0ll << 96ll << 40ll << QSize(96, 40) << true;
    QTest::newRow("one pixel") << 95ll << 39ll << 1ll << 1ll << QSize(96, 40) << true;
    // 90 + 7 = 97, which is one column past the 96-pixel image.
    QTest::newRow("past the right edge") << 90ll << 0ll << 7ll << 40ll << QSize(96, 40) << false;
    QTest::newRow("past the bottom edge") << 0ll << 1ll << 96ll << 40ll << QSize(96, 40) << false;
    QTest::newRow("zero width") << 0ll << 0ll << 0ll << 40ll << none << false;
    QTest::newRow("negative height") << 0ll << 0ll << 10ll << -1ll << none << false;
    QTest::newRow("negative left") << -1ll << 0ll << 10ll << 10ll << none << false;
    QTest::newRow("negative top") << 0ll << -5ll << 10ll << 10ll << none << false;
    // At four bytes a pixel, 2097153 × 4 = 8388612 fits in 8388615 bytes, while 2097154 × 4 =
    // 8388616 does not.
    QTest::newRow("largest column") << 0ll << 0ll << 1ll << 2097153ll << none << true;
    QTest::newRow("one byte too many") << 0ll << 0ll << 1ll << 2097154ll << none << false;
    // 4096 × 512 × 4 = 8388608 bytes fits, and 513 rows needs 8392704 bytes, which is too many.
    QTest::newRow("4096 wide, 512 rows") << 0ll << 0ll << 4096ll << 512ll << QSize(4096, 4096) << true;
    QTest::newRow("4096 wide, 513 rows") << 0ll << 0ll << 4096ll << 513ll << QSize(4096, 4096) << false;
    // 65536 × 65536 wraps to 0 in 32 bits, so the size must be computed wider to be refused.
    QTest::newRow("product overflows 32 bits") << 0ll << 0ll << 65536ll << 65536ll << none << false;
    QTest::newRow("huge sides") << 0ll << 0ll << qint64(INT_MAX) << qint64(INT_MAX) << none << false;
    QTest::newRow("position overflows") << qint64(INT_MAX) << 0ll << 10ll << 1ll << QSize(96, 40) << false;
}

void TstZsClockHookHeader::fitsBlock()
{
    QFETCH(qint64, left);
    QFETCH(qint64, top);
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(QSize, image);
    QFETCH(bool, fits);
    QCOMPARE(ClockHook::fitsBlock(left, top, width, height, image), fits);
}

void TstZsClockHookHeader::clickPoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<qint64>("lParam");

    QTest::newRow("origin") << QPoint(0, 0) << 0ll;
    // x takes the low 16 bits and y the next 16, each as a 16-bit two's-complement value. For
    // example, y = -7 becomes 0xFFF9, and unpackPoint must sign-extend it back.
    QTest::newRow("positive") << QPoint(752, 580) << qint64(752 | (580 << 16));
    QTest::newRow("negative y") << QPoint(25, -7) << qint64(25 | (0xFFF9ll << 16));
    QTest::newRow("negative x") << QPoint(-1, 3) << qint64(0xFFFF | (3 << 16));
    QTest::newRow("extremes") << QPoint(-32768, 32767) << qint64(0x8000 | (0x7FFFll << 16));
}

void TstZsClockHookHeader::clickPoint()
{
    QFETCH(QPoint, point);
    QFETCH(qint64, lParam);
    QCOMPARE(packPoint(point), lParam);
    QCOMPARE(unpackPoint(lParam), point);
}

void TstZsClockHookHeader::clockWindowHandle()
{
    std::vector<char> block(kBlockSize);
    QVERIFY(setClockWindow(block.data(), quint64(kBlockSize), 0x01020304u));
    // The value is stored little-endian at kWindowOffset, least significant byte first.
    QCOMPARE(QByteArray(block.data() + kWindowOffset, 4), QByteArray("\x04\x03\x02\x01", 4));
    QCOMPARE(clockWindow(block.data(), quint64(kBlockSize)), 0x01020304u);

    // A block one byte short cannot hold the window value, so the set fails and the read returns 0
    // instead of reading past the end.
    QVERIFY(!setClockWindow(block.data(), quint64(kBlockSize - 1), 7));
    QCOMPARE(clockWindow(block.data(), quint64(kBlockSize - 1)), 0u);
    QCOMPARE(clockWindow(nullptr, quint64(kBlockSize)), 0u);
}

void TstZsClockHookHeader::publishAndRead()
{
    QImage frame(50, 20, QImage::Format_ARGB32_Premultiplied);
    // Pixel (x, y) gets red x*5 and green y*12, so each byte read back shows its source column and
    // row.
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            frame.setPixel(x, y, qRgba(x * 5, y * 12, 7, 255));
    std::vector<char> block(kBlockSize);
    setClockWindow(block.data(), quint64(kBlockSize), 4242);
    const QRect rect(10, 5, 7, 3);
    QVERIFY(publishRect(block.data(), quint64(kBlockSize), frame, rect));

    const ZsClockHookHeader* h = header(block.data(), quint64(kBlockSize));
    QCOMPARE(QRect(h->left, h->top, h->width, h->height), rect);
    QCOMPARE(h->depth, 32);
    QCOMPARE(h->alpha, 255);
    QCOMPARE(int(h->ready), 1);
    // Rows back to back from offset 33, blue green red alpha.
    const uchar* pixels = reinterpret_cast<const uchar*>(block.data()) + kPixelOffset;
    // The first published pixel is (10, 5), which gives blue 7, green 5*12 = 60 and red 10*5 = 50.
    QCOMPARE(int(pixels[0]), 7);
    QCOMPARE(int(pixels[1]), 5 * 12);
    QCOMPARE(int(pixels[2]), 10 * 5);
    QCOMPARE(int(pixels[3]), 255);
    // Rows are packed with a stride of width*4 = 28 bytes and no padding, so byte 28 begins pixel
    // (10, 6).
    QCOMPARE(int(pixels[7 * 4 + 2]), 10 * 5); // second row starts at column 10 again
    QCOMPARE(int(pixels[7 * 4 + 1]), 6 * 12);
    // Publishing pixels leaves the window value written earlier in place.
    QCOMPARE(clockWindow(block.data(), quint64(kBlockSize)), 4242u);

    QImage image(50, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QRect read;
    int alpha = 0;
    QVERIFY(readRect(block.data(), quint64(kBlockSize), &image, &read, &alpha));
    QCOMPARE(read, rect);
    QCOMPARE(alpha, 255);
    QImage expected(50, 20, QImage::Format_ARGB32_Premultiplied);
    expected.fill(0);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            expected.setPixel(x, y, frame.pixel(x, y));
    // readRect writes only the published rectangle, at its own position, and leaves the rest of
    // the zero-filled image untouched.
    QCOMPARE(image, expected);
}

void TstZsClockHookHeader::readRefusesUnusableHeaders_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QSize>("image");

    // field is the byte offset of a 32-bit header field to overwrite. -1 clears the ready byte
    // instead, and -2 leaves the header alone and tests only with a too-small image.
    const int readyField = -1;
    QTest::newRow("nothing published") << readyField << 0 << QSize(50, 20);
    QTest::newRow("depth 24") << int(offsetof(ZsClockHookHeader, depth)) << 24 << QSize(50, 20);
    QTest::newRow("negative left") << int(offsetof(ZsClockHookHeader, left)) << -1 << QSize(50, 20);
    QTest::newRow("wider than the image") << int(offsetof(ZsClockHookHeader, width)) << 60 << QSize(50, 20);
    // The published top is 5, so a height of 16 ends at row 21, past the 20-row image.
    QTest::newRow("taller than the image") << int(offsetof(ZsClockHookHeader, height)) << 16 << QSize(50, 20);
    // The sample rectangle spans columns 10 to 16, which a 12-wide image cannot hold.
    QTest::newRow("image smaller than the rectangle") << -2 << 0 << QSize(12, 20);
}

void TstZsClockHookHeader::readRefusesUnusableHeaders()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(QSize, image);

    std::vector<char> block(kBlockSize);
    QVERIFY(publishSample(&block));
    ZsClockHookHeader* h = header(block.data(), quint64(kBlockSize));
    if (field == -1)
        h->ready = quint8(value);
    else if (field >= 0)
        reinterpret_cast<qint32*>(reinterpret_cast<char*>(h) + field)[0] = value;

    QImage target(image, QImage::Format_ARGB32_Premultiplied);
    target.fill(0);
    const QImage before = target;
    QVERIFY(!readRect(block.data(), quint64(kBlockSize), &target));
    // A refused read must not partly write the target.
    QCOMPARE(target, before);
}

void TstZsClockHookHeader::publishRefusesOversizedRect()
{
    QImage frame(4096, 513, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    std::vector<char> block(kBlockSize);
    QVERIFY(setClockWindow(block.data(), quint64(kBlockSize), 99));
    // The whole 4096 × 513 frame needs more bytes than the pixel area holds. The next call's
    // rectangle ends at column 4097, past the frame, and the call after it passes a frame in a
    // format other than premultiplied ARGB32.
    QVERIFY(!publishRect(block.data(), quint64(kBlockSize), frame, frame.rect()));
    QVERIFY(!publishRect(block.data(), quint64(kBlockSize), frame, QRect(4000, 0, 97, 1))); // past the frame
    QVERIFY(!publishRect(block.data(), quint64(kBlockSize), frame.convertToFormat(QImage::Format_RGB32),
                         QRect(0, 0, 1, 1)));
    // None of the three refused publishes wrote a single byte into the header or pixel area.
    QVERIFY(std::all_of(block.begin(), block.begin() + kWindowOffset, [](char c) { return c == 0; }));
    QCOMPARE(clockWindow(block.data(), quint64(kBlockSize)), 99u);

    // The largest band that fits: 512 rows of 4096 pixels, nothing past the pixel area.
    QVERIFY(publishRect(block.data(), quint64(kBlockSize), frame, QRect(0, 0, 4096, 512)));
    QCOMPARE(clockWindow(block.data(), quint64(kBlockSize)), 99u);
}

void TstZsClockHookHeader::readFrameTakesPublishedSize_data()
{
    QTest::addColumn<QSize>("published");
    QTest::addColumn<QSize>("before");
    QTest::addColumn<QSize>("after");
    QTest::addColumn<bool>("copied");

    QTest::newRow("first paint") << QSize(50, 20) << QSize() << QSize(50, 20) << true;
    QTest::newRow("same size, kept") << QSize(50, 20) << QSize(50, 20) << QSize(50, 20) << true;
    QTest::newRow("new size") << QSize(60, 30) << QSize(50, 20) << QSize(60, 30) << true;
    QTest::newRow("largest extents") << QSize(4096, 4096) << QSize(50, 20) << QSize(4096, 4096) << true;
    // Published sizes that are not accepted leave the current image as it is. The test rows accept
    // 4096 but not 4097, and they refuse a height of 0.
    QTest::newRow("too wide, kept") << QSize(4097, 20) << QSize(50, 20) << QSize(50, 20) << true;
    QTest::newRow("no height, kept") << QSize(50, 0) << QSize(50, 20) << QSize(50, 20) << true;
    // With a negative size and no image yet, nothing can be copied into, so the image stays null
    // and readFrame returns false.
    QTest::newRow("negative, none yet") << QSize(-50, 20) << QSize() << QSize() << false;
    // The image is first resized to the published 12 × 20, but the sample rectangle does not fit
    // inside it, so no pixels are copied.
    QTest::newRow("smaller than the rectangle") << QSize(12, 20) << QSize(50, 20) << QSize(12, 20) << false;
}

void TstZsClockHookHeader::readFrameTakesPublishedSize()
{
    QFETCH(QSize, published);
    QFETCH(QSize, before);
    QFETCH(QSize, after);
    QFETCH(bool, copied);

    std::vector<char> block(kBlockSize);
    QVERIFY(publishSample(&block));
    ZsClockHookHeader* h = header(block.data(), quint64(kBlockSize));
    h->clockWidth = published.width();
    h->clockHeight = published.height();

    QImage image;
    if (before.isValid()) {
        image = QImage(before, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::blue);
    }
    // resized starts as true so the test can show that readFrame sets it to false when the size
    // does not change.
    bool resized = true;
    QRect rect;
    QCOMPARE(readFrame(block.data(), quint64(kBlockSize), &image, &resized, &rect), copied);
    if (after.isValid())
        QCOMPARE(image.size(), after);
    else
        QVERIFY(image.isNull());
    // A new image is cleared to 0, while a kept image keeps its blue fill outside the copied
    // rectangle.
    QCOMPARE(resized, after.isValid() && after != before);
    if (resized)
        QCOMPARE(image.pixel(0, 0), 0u); // cleared
    else if (after.isValid())
        QCOMPARE(image.pixel(0, 0), QColor(Qt::blue).rgba());
    if (copied) {
        QCOMPARE(rect, QRect(10, 5, 7, 3));
        QCOMPARE(image.pixel(10, 5), QColor(Qt::red).rgba());
    }
    // A null block is refused and resets resized to false, even though the earlier call may have
    // set it.
    QVERIFY(!readFrame(nullptr, quint64(kBlockSize), &image, &resized));
    QVERIFY(!resized);
}

QTEST_GUILESS_MAIN(TstZsClockHookHeader)
#include "tst_zsclockhookheader.moc"
