#include "avatarserver.h"
#include "testsupport.h"
#include "zcgravatarframe.h"
#include "zcgravatarreciever.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class TestGravatar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void requestBytes();
    void replies_data();
    void replies();
    void addressCheck();
    void staleResultIgnored();
    void cancelEndsWait();
    void recieverDeletedWithoutTile();
    void serviceFromSettings();

private:
    static QByteArray png(const QColor& color);
    static QImage shown(ZcGravatarFrame& tile) { return tile.icon().pixmap(80, 80).toImage(); }
    static QImage placeholder() { return QIcon(QPixmap(QStringLiteral(":/Images/Gravatar_80.png"))).pixmap(80, 80).toImage(); }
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
    QCOMPARE(ZcGravatarReciever::request(tile.email(), QStringLiteral("127.0.0.1")), expected);
}

void TestGravatar::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("applied");

    const QByteArray body = png(Qt::green);
    const QByteArray n = QByteArray::number(body.size());
    QTest::newRow("plain") << "HTTP/1.1 200 OK\r\nContent-Length: " + n + "\r\n\r\n" + body << true;
    QTest::newRow("any case, blanks around") << "HTTP/1.1 200 OK\r\n  cOnTeNt-LeNgTh :  " + n + " \r\n\r\n" + body
                                             << true;
    QTest::newRow("more bytes than announced") << "HTTP/1.1 200 OK\r\nContent-Length: " + n + "\r\n\r\n" + body
                                                      + QByteArray(3000, 'x')
                                               << true;
    QTest::newRow("two colons") << "HTTP/1.1 200 OK\r\nContent-Length: " + n + ":1\r\n\r\n" + body << false;
    QTest::newRow("no length") << QByteArray("HTTP/1.1 200 OK\r\n\r\n") + body << false;
    QTest::newRow("length not a number") << "HTTP/1.1 200 OK\r\nContent-Length: many\r\n\r\n" + body << false;
    QTest::newRow("not found") << "HTTP/1.1 404 Not Found\r\nContent-Length: " + n + "\r\n\r\n" + body << false;
    QTest::newRow("no status line") << "Content-Length: " + n + "\r\n\r\n" + body << false;
    QTest::newRow("over 1 MiB announced") << "HTTP/1.1 200 OK\r\nContent-Length: 1048577\r\n\r\n" + body << false;
    QTest::newRow("not a picture") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n0123456789") << false;
    QByteArray huge = QByteArray::fromBase64(TestSupport::claimedPicture(30000, 30000));
    huge = huge.mid(huge.indexOf("\x89PNG"));
    QTest::newRow("picture too large") << "HTTP/1.1 200 OK\r\nContent-Length: "
                                              + QByteArray::number(huge.size()) + "\r\n\r\n" + huge
                                       << false;
}

void TestGravatar::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, applied);

    m_server.replies = {reply};
    ZcGravatarFrame tile;
    tile.setService(QStringLiteral("127.0.0.1"), m_server.serverPort());
    tile.setEmail(QStringLiteral("someone@example.org"));
    QPointer<ZcGravatarReciever> reciever = tile.currentReciever();
    QVERIFY(reciever);
    QTRY_VERIFY(reciever.isNull());
    if (applied)
        QCOMPARE(shown(tile).pixelColor(40, 40), QColor(Qt::green));
    else
        QCOMPARE(shown(tile), placeholder());
}

void TestGravatar::addressCheck()
{
    m_server.requests.clear();
    m_server.replies.clear();
    ZcGravatarFrame tile;
    tile.setService(QStringLiteral("127.0.0.1"), m_server.serverPort());
    const QImage initial = shown(tile);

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

    tile.reset();
    QVERIFY(tile.email().isEmpty());
    QCOMPARE(shown(tile), initial);
    tile.setEmail(QStringLiteral("ann@ex.orgs"));
    QTRY_COMPARE(m_server.requests.size(), 3);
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

    m_server.replies = {pictureReply(Qt::blue)};
    tile.setEmail(QStringLiteral("second@example.org"));
    QPointer<ZcGravatarReciever> second = tile.currentReciever();
    QVERIFY(first && first->isCancelled());
    QTRY_VERIFY(second.isNull());
    QCOMPARE(shown(tile).pixelColor(40, 40), QColor(Qt::blue));

    // The cancelled lookup's late answer changes nothing.
    m_server.answer(m_server.held.takeFirst(), pictureReply(Qt::yellow));
    QTRY_VERIFY(first.isNull());
    QCOMPARE(shown(tile).pixelColor(40, 40), QColor(Qt::blue));
}

void TestGravatar::cancelEndsWait()
{
    m_server.replies.clear();
    m_server.held.clear();
    ZcGravatarReciever reciever(QStringLiteral("wait@example.org"), QStringLiteral("127.0.0.1"),
                                m_server.serverPort());
    const QImage before = reciever.picture();
    QVERIFY(!before.isNull());
    reciever.start();
    QTRY_COMPARE(m_server.held.size(), 1);
    QElapsedTimer timer;
    timer.start();
    reciever.cancel();
    QVERIFY(reciever.wait(5000));
    QVERIFY(timer.elapsed() < 5000);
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

QTEST_MAIN(TestGravatar)
#include "tst_gravatar.moc"
