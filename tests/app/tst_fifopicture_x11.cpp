// A stored picture path that names a FIFO (a file that would hold its reader
// for good): the real program on a private Xvfb shows its clock, whose menu
// opens, and leaves when asked; the FIFO is never opened.
#include "testsupport.h"
#include "watchedfifo.h"
#include "xdesktop.h"
#include "zcdatafolder.h"
#include "zcxmlserializer.h"

#include <QProcess>
#include <QtCrypto>
#include <QtTest>

class TestFifoPictureX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void screensaverBackgroundOnAFifo();

private:
    TestSupport::XDesktop m_desktop;
    QCA::Initializer m_crypto;
};

void TestFifoPictureX11::initTestCase()
{
    if (!TestSupport::XDesktop::toolsPresent())
        QSKIP("Xvfb or xdotool missing");
    QVERIFY(ZcXmlSerializer::setUpCipher());
    QVERIFY2(m_desktop.start(), "no Xvfb or window manager");
}

void TestFifoPictureX11::screensaverBackgroundOnAFifo()
{
    const TestSupport::WatchedFifo fifo(QDir::home().filePath("background.png"));
    QVERIFY(fifo.isMade());
    QVERIFY(ZcDataFolder::create());
    ZcXmlSerializer document(QStringLiteral("QuilletScreensaverSettings"));
    document.beginGroup(QStringLiteral("Background"));
    document.setValue(QStringLiteral("CustomImageBackground"), true);
    document.setValue(QStringLiteral("CustomImage"), fifo.path());
    QVERIFY(document.save(ZcDataFolder::screensaverFile(), true));

    QProcess program;
    QVERIFY(m_desktop.startProgram(program));
    QVERIFY2(m_desktop.clockMenuShows(), "the clock's menu did not open");
    QVERIFY2(TestSupport::XDesktop::stillRunning(program), "the program ended");
    program.terminate();
    QVERIFY2(program.waitForFinished(20000), "the program did not leave when asked");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(!fifo.wasOpened(), "the program opened the FIFO");
}

QTEST_MAIN(TestFifoPictureX11)
#include "tst_fifopicture_x11.moc"
