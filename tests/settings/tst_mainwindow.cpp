#include "zcaddonmanager.h"
#include "zcdatafolder.h"
#include "zchourpanewidget.h"
#include "zcmainwindow.h"
#include "zcskinmanager.h"
#include "testsupport.h"
#include "zcxmlserializer.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtCrypto>
#include <QtTest>

// Ends a hung event loop with 99; gone with the test that made it, so it
// cannot end a later test's loop.
struct WatchDog {
    WatchDog()
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        timer.start(5000);
    }
    QTimer timer;
};

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void constructionHandsTheClockItsMenu();
    void closeOnlyHides();
    void exitEndsTheLoopWithZero();
    void addonsOrderIsSaved();
    void clockThatCannotStartEndsTheProgram_data();
    void clockThatCannotStartEndsTheProgram();

private:
    QCA::Initializer m_crypto;
};

void TestMainWindow::initTestCase()
{
    // The clock's companion lives in the program folder, not beside this test;
    // the program works in its own folder.
    ZcHourpaneWidget::setHookProgram(TestSupport::binDir() + "/x64/Tickrunner");
    QDir::setCurrent(TestSupport::binDir());
    ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));
}

void TestMainWindow::cleanup()
{
    ZcHourpaneWidget::instance()->stopClock();
}

void TestMainWindow::constructionHandsTheClockItsMenu()
{
    ZcMainWindow window;
    ZcHourpaneWidget* clock = ZcHourpaneWidget::instance();
    QCOMPARE(clock->contextMenu(), window.clockMenu());
    QCOMPARE(clock->skinName(), QStringLiteral("Default"));
    QVERIFY(!window.isVisible());
    QVERIFY(clock->isRunning());
}

void TestMainWindow::closeOnlyHides()
{
    ZcMainWindow window;
    window.show();
    QVERIFY(!window.close());
    QVERIFY(!window.isVisible());
    QVERIFY(!window.isExiting());
}

void TestMainWindow::exitEndsTheLoopWithZero()
{
    ZcMainWindow window;
    QAction* exit = window.clockMenu()->actions().value(0);
    QVERIFY(exit);
    QCOMPARE(exit->text(), QStringLiteral("Exit"));
    QTimer::singleShot(0, exit, &QAction::trigger);
    WatchDog watchdog;
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(window.isExiting());
}

void TestMainWindow::addonsOrderIsSaved()
{
    QVERIFY(ZcDataFolder::create());
    ZcMainWindow window;
    window.saveSettings();

    ZcXmlSerializer reader(QStringLiteral("QuilletSettings"));
    QVERIFY(reader.load(ZcDataFolder::settingsFile(), true));
    reader.beginGroup(QStringLiteral("Addons"));
    QCOMPARE(reader.value(QStringLiteral("AddonsOrder"), QStringLiteral("missing")).toString(),
             ZcAddonManager::instance()->orderString());
}

void TestMainWindow::clockThatCannotStartEndsTheProgram_data()
{
    QTest::addColumn<bool>("skinsWithoutDefault");
    QTest::addColumn<QString>("detail");
    QTest::newRow("no companion") << false << QString();
    QTest::newRow("no skin") << true
                             << QStringLiteral("\n\nThe skin \"Default\" was not found in \"%1\" or cannot be read.");
}

void TestMainWindow::clockThatCannotStartEndsTheProgram()
{
    QFETCH(bool, skinsWithoutDefault);
    QFETCH(QString, detail);
    QTemporaryDir emptySkins;
    if (skinsWithoutDefault) {
        ZcSkinManager::instance()->setRootFolder(emptySkins.path());
        detail = detail.arg(emptySkins.path());
    } else {
        ZcHourpaneWidget::setHookProgram(QDir::homePath() + "/missing/Tickrunner");
    }
    QString title;
    QString text;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    closer.start(50);
    {
        ZcMainWindow window;
        closer.stop();
        WatchDog watchdog;
        QCOMPARE(QCoreApplication::exec(), 0);
    }
    ZcHourpaneWidget::setHookProgram(TestSupport::binDir() + "/x64/Tickrunner");
    ZcSkinManager::instance()->setRootFolder(TestSupport::binDir() + "/Skins");
    QCOMPARE(title, QStringLiteral("Error"));
    QCOMPARE(text, QStringLiteral("Can't start tray clock. Please try to reinstall Quillet.") + detail);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
