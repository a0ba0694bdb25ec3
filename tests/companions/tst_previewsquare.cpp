/*
 * Checks previewSquare, which places a square as high as the client rectangle, centred across its
 * width at the rectangle's top. Each row passes a rectangle with right and bottom exclusive and
 * compares the x, y and side returned through pointers.
 */
#include "previewsquare.h"

#include <QtTest>

// The launcher's preview square, computed natively.
class TestPreviewSquare : public QObject
{
    Q_OBJECT

private slots:
    void square_data()
    {
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QRect>("square");
        QTest::newRow("system preview 152 x 112") << QRect(0, 0, 152, 112) << QRect(20, 0, 112, 112);
        // (100 - 160) / 2 = -30, so the square overhangs 30 pixels on each side.
        QTest::newRow("taller than wide is cut at both sides") << QRect(0, 0, 100, 160) << QRect(-30, 0, 160, 160);
        QTest::newRow("odd sizes truncate") << QRect(0, 0, 151, 111) << QRect(20, 0, 111, 111);
        // The left offset of 10 moves x from 20 to 30, and y is the top, 5.
        QTest::newRow("offset rectangle") << QRect(10, 5, 152, 112) << QRect(30, 5, 112, 112);
    }

    void square()
    {
        QFETCH(QRect, client);
        QFETCH(QRect, square);
        int x = 0;
        int y = 0;
        int side = 0;
        previewSquare(client.left(), client.top(), client.left() + client.width(), client.top() + client.height(), &x,
                      &y, &side);
        QCOMPARE(QRect(x, y, side, side), square);
    }
};

QTEST_APPLESS_MAIN(TestPreviewSquare)
#include "tst_previewsquare.moc"
