/*
 * Compares icons from ZcLazyIconEngine::icon with an ordinary QIcon built from the same file,
 * across several picture sizes, a missing file and an empty name. Every query a caller can make
 * has to agree: null state, name, available sizes, actual size, pixmaps for every mode and state,
 * and painting into rectangles with several alignments. A second test rewrites the file after both
 * icons exist to show that the lazy icon reads it only when first drawn. Files live in a
 * QTemporaryDir that is removed with the test object.
 */
#include "zclazyiconengine.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A picture with colours and translucency, so that modes and scaling show.
QImage picture(const QSize& size, QRgb corner)
{
    // Red and green gradients with alpha alternating between 120 and 255 make scaling, mode
    // effects and alpha handling visible; pixel (0,0) is then replaced by the chosen corner
    // colour.
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x * 255 / size.width(), y * 255 / size.height(), 90, (x + y) % 2 ? 255 : 120));
    image.setPixel(0, 0, corner);
    return image;
}

QImage painted(const QIcon& icon, const QRect& rect, Qt::Alignment alignment, QIcon::Mode mode)
{
    // Premultiplied ARGB cleared to transparent, large enough for the biggest 100 x 100 rectangle.
    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, rect, alignment, mode);
    return image;
}

}

class TestLazyIconEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void sameAsAnIconOfTheFile_data();
    void sameAsAnIconOfTheFile();
    void readOnFirstUse();

private:
    QTemporaryDir m_dir;
};

void TestLazyIconEngine::sameAsAnIconOfTheFile_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("16 x 16") << QSize(16, 16);
    QTest::newRow("48 x 48") << QSize(48, 48);
    QTest::newRow("52 x 64") << QSize(52, 64);
    QTest::newRow("missing") << QSize();
    QTest::newRow("no name") << QSize(-2, -2);
}

void TestLazyIconEngine::sameAsAnIconOfTheFile()
{
    QFETCH(QSize, size);
    // The (-2,-2) row stands for an empty file name; every other row names a file, which is
    // written only when the size is valid.
    const QString file = size == QSize(-2, -2)
        ? QString()
        : m_dir.filePath(QStringLiteral("icon-%1x%2.png").arg(size.width()).arg(size.height()));
    if (size.isValid())
        QVERIFY(picture(size, qRgb(255, 0, 0)).save(file));
    const QIcon eager(file);
    const QIcon lazy = ZcLazyIconEngine::icon(file);

    QCOMPARE(lazy.isNull(), eager.isNull());
    QCOMPARE(lazy.name(), eager.name());
    QCOMPARE(lazy.availableSizes(), eager.availableSizes());
    // Sizes below, at and above the stored picture, plus a non-square 100 x 20.
    const QList<QSize> asked = {QSize(8, 8), QSize(16, 16), QSize(24, 24), QSize(48, 48), QSize(64, 64), QSize(100, 20)};
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (QIcon::State state : {QIcon::Off, QIcon::On}) {
            for (const QSize& at : asked) {
                QCOMPARE(lazy.actualSize(at, mode, state), eager.actualSize(at, mode, state));
                QCOMPARE(lazy.pixmap(at, mode, state).toImage(), eager.pixmap(at, mode, state).toImage());
            }
        }
        for (const QRect& rect : {QRect(0, 0, 16, 16), QRect(3, 5, 40, 20), QRect(0, 0, 100, 100)}) {
            for (Qt::Alignment alignment : {Qt::Alignment(Qt::AlignCenter), Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignBottom})
                QCOMPARE(painted(lazy, rect, alignment, mode), painted(eager, rect, alignment, mode));
        }
    }
}

// The picture is read when the icon is first used, not when it is made.
void TestLazyIconEngine::readOnFirstUse()
{
    const QString file = m_dir.filePath(QStringLiteral("later.png"));
    QVERIFY(picture(QSize(16, 16), qRgb(255, 0, 0)).save(file));
    const QIcon eager(file);
    const QIcon lazy = ZcLazyIconEngine::icon(file);
    // A copy made before first use must also show the later file contents.
    const QIcon copy = lazy;
    QVERIFY(!lazy.isNull());

    // Overwriting after both icons exist: the eager icon still shows the red corner, while the
    // lazy one and its copy show blue.
    QVERIFY(picture(QSize(16, 16), qRgb(0, 0, 255)).save(file));
    QCOMPARE(eager.pixmap(16).toImage().pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(lazy.pixmap(16).toImage().pixel(0, 0), qRgb(0, 0, 255));
    QCOMPARE(copy.pixmap(16).toImage().pixel(0, 0), qRgb(0, 0, 255));
}

QTEST_MAIN(TestLazyIconEngine)
#include "tst_lazyiconengine.moc"
