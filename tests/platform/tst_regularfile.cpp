// Files named by the user are opened only when they are regular files; the
// rest is refused at once, as a missing file is.
#include "regularfile.h"
#include "testsupport.h"
#include "watchedfifo.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

#include <unistd.h>

class TestRegularFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void onlyRegularFilesOpen_data();
    void onlyRegularFilesOpen();
};

void TestRegularFile::initTestCase()
{
    TestSupport::initResources();
}

void TestRegularFile::onlyRegularFilesOpen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::newRow("regular file") << "file" << true;
    QTest::newRow("empty regular file") << "empty" << true;
    QTest::newRow("link to a regular file") << "link to file" << true;
    QTest::newRow("compiled-in picture") << "resource" << true;
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("link to a FIFO") << "link to fifo" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("device") << "device" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("no name") << "none" << false;
}

void TestRegularFile::onlyRegularFilesOpen()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    const QDir home = QDir::home();
    const QString file = home.filePath("picture.png");
    QByteArray bytes = kind == "empty" ? QByteArray() : QByteArray("not quite a picture\n");
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    const TestSupport::WatchedFifo fifo(home.filePath("fifo.png"));
    QVERIFY(fifo.isMade());
    QFile::remove(home.filePath("link.png"));

    QString path;
    if (kind == "file" || kind == "empty") {
        path = file;
    } else if (kind == "link to file" || kind == "link to fifo") {
        path = home.filePath("link.png");
        QVERIFY(QFile::link(kind == "link to file" ? file : fifo.path(), path));
    } else if (kind == "resource") {
        path = ":/Images/Tasks/MessageBox.png";
        QFile resource(path);
        QVERIFY(resource.open(QIODevice::ReadOnly));
        bytes = resource.readAll();
    } else if (kind == "fifo") {
        path = fifo.path();
    } else if (kind == "folder") {
        path = home.path();
    } else if (kind == "device") {
        path = "/dev/zero";
    } else if (kind == "missing") {
        path = home.filePath("missing.png");
    }

    const std::unique_ptr<QFile> opened = RegularFile::openFile(path);
    QCOMPARE(bool(opened), opens);
    if (opened) {
        // The name stays, for readers that go by the suffix.
        QCOMPARE(opened->fileName(), path);
        QCOMPARE(opened->readAll(), bytes);
    }
    QCOMPARE(RegularFile::isReadable(path), opens);
    if (!path.startsWith(':')) {
        const int fd = RegularFile::open(path);
        QCOMPARE(fd >= 0, opens);
        if (fd >= 0)
            ::close(fd);
    }
    QVERIFY2(!fifo.wasOpened(), "the FIFO was opened");
}

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
