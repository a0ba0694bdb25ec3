#include "previewgeometry.h"

#include <QtTest>

class TestPreviewGeometry : public QObject
{
    Q_OBJECT

private slots:
    void square_data();
    void square();
};

void TestPreviewGeometry::square_data()
{
    QTest::addColumn<QRect>("client");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("side");

    // The system's preview box.
    QTest::newRow("152x112") << QRect(0, 0, 152, 112) << 20 << 112;
    QTest::newRow("square") << QRect(0, 0, 300, 300) << 0 << 300;
    // Odd sizes: each half is truncated on its own.
    QTest::newRow("153x111") << QRect(0, 0, 153, 111) << 21 << 111;
    QTest::newRow("151x113") << QRect(0, 0, 151, 113) << 19 << 113;
    // Taller than wide: the square runs past both sides.
    QTest::newRow("100x160") << QRect(0, 0, 100, 160) << -30 << 160;
    QTest::newRow("101x161") << QRect(0, 0, 101, 161) << -30 << 161;
    QTest::newRow("offset") << QRect(10, 5, 152, 112) << 30 << 112;
    QTest::newRow("empty") << QRect(0, 0, 0, 0) << 0 << 0;
    QTest::newRow("one pixel high") << QRect(0, 0, 7, 1) << 3 << 1;
}

void TestPreviewGeometry::square()
{
    QFETCH(QRect, client);
    QFETCH(int, x);
    QFETCH(int, side);
    // Windows rectangles: right and bottom lie just outside.
    const QlPreviewSquare square = qlPreviewSquare(client.left(), client.top(), client.left() + client.width(),
                                                   client.top() + client.height());
    QCOMPARE(square.x, x);
    QCOMPARE(square.y, client.top());
    QCOMPARE(square.side, side);
}

QTEST_APPLESS_MAIN(TestPreviewGeometry)
#include "tst_previewgeometry.moc"
