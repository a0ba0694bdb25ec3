// The avatar editor on the second of two screens (1600 x 900 and 800 x 600) of
// a private X display: a picture loaded makes it larger, and it stays on its
// own screen, whole on it.
#include "formhelpers.h"
#include "framewait.h"
#include "privatedisplay.h"
#include "testsupport.h"
#include "zcavatareditordialog.h"
#include "zcavatareditorwidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

// Set in main before the QApplication is built and read by initTestCase; it points at a local in
// main that outlives qExec.
TestSupport::PrivateDisplay* s_display = nullptr;

QString describe(const QRect& r)
{
    // Formats geometry as "x,y wxh" for failure messages.
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}

class TestAvatarScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { ZcAvatarEditorWidget::setFileChooser({}); }
    void pictureKeepsToItsScreen_data();
    void pictureKeepsToItsScreen();

private:
    QScreen* m_second = nullptr;
    QString m_picture;
};

void TestAvatarScreens::initTestCase()
{
    // Without the private display there are no two screens, so the case is skipped rather than
    // failed.
    if (!s_display->isUp())
        QSKIP("Xvfb missing");
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1600, 900));
    // Both screens report their top left at (0, 0), so the second screen is found by not being the
    // primary rather than by its position.
    m_second = screens.at(0) == QGuiApplication::primaryScreen() ? screens.at(1) : screens.at(0);
    QCOMPARE(m_second->geometry(), QRect(0, 0, 800, 600));
    TestSupport::initResources();
    // Shown at 800 x 600: the editor grows past its first size.
    QImage picture(1200, 900, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    m_picture = QDir::home().filePath(QStringLiteral("wide.png"));
    QVERIFY(picture.save(m_picture));
}

void TestAvatarScreens::pictureKeepsToItsScreen_data()
{
    QTest::addColumn<QPoint>("start"); // the editor's top left on the second screen
    // The two rows start the dialog away from the screen's top left and exactly at it, so the
    // grown dialog must stay whole from either place.
    QTest::newRow("bottom right") << QPoint(240, 160);
    QTest::newRow("top left") << QPoint(0, 0);
}

void TestAvatarScreens::pictureKeepsToItsScreen()
{
    QFETCH(QPoint, start);
    const QString picture = m_picture;
    ZcAvatarEditorWidget::setFileChooser([picture](QWidget*) { return picture; });
    ZcAvatarEditorDialog dialog;
    // winId creates the native window, so windowHandle is not null and the screen can be set
    // before showing.
    dialog.winId();
    dialog.windowHandle()->setScreen(m_second);
    dialog.move(start);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // frameGeometry is read only after FrameWait reports the frame; if that fails, the message
    // gives the geometry seen.
    QVERIFY2(FrameWait::waitForFrame(&dialog, false), qPrintable(describe(dialog.frameGeometry())));
    QCOMPARE(dialog.screen(), m_second);
    const QRect area = screenWorkArea(m_second);
    const QRect before = dialog.frameGeometry();
    QVERIFY2(area.contains(before), qPrintable(describe(before)));

    dialog.editor()->on_fileOpenToolButton_clicked();
    // Equal minimum and maximum sizes show that the dialog has settled on its size after the
    // picture loaded.
    QTRY_VERIFY(dialog.minimumSize() == dialog.maximumSize());
    QVERIFY2(FrameWait::waitForFrame(&dialog, false), qPrintable(describe(dialog.frameGeometry())));
    const QRect after = dialog.frameGeometry();
    const QString where = QStringLiteral("from %1 to %2").arg(describe(before), describe(after));
    QVERIFY2(after.height() > before.height(), qPrintable(where));
    QCOMPARE(dialog.screen(), m_second);
    QVERIFY2(area.contains(after), qPrintable(where));
    // Every button shows whole.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
        // Hidden buttons are exempt; each visible button, in global coordinates, must lie whole in
        // the second screen's work area.
        QVERIFY2(!button->isVisible() || area.contains(shown),
                 qPrintable(button->objectName() + QStringLiteral(" at ") + describe(shown) + QStringLiteral(", ")
                            + where));
    }
}

int main(int argc, char** argv)
{
    // The display is started before QApplication so that the application connects to it, with one
    // screen of 1600 x 900 and one of 800 x 600.
    TestSupport::PrivateDisplay display("1600x900x24", "800x600x24");
    s_display = &display;
    QApplication app(argc, argv);
    // A fixed 96 DPI keeps widget sizes in pixels independent of what the display reports.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestAvatarScreens test;
    // This sets the source path that QTEST_MAIN would otherwise set, before qExec runs the cases.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_avatarscreens_x11.moc"
