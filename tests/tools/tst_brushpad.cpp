/*
 * Shows a BrushPadWindow, finds its drawing frame and its remove, stamping and editing buttons by
 * object name, and checks that remove is enabled only while editing mode has a stamp selected.
 * Presses go to the window's handle through pressAt, after enterFrame has sent an Enter event;
 * both helpers use m_frame, which the test sets first.
 */
#include "brushpadwindow.h"
#include "testbrush.h"
#include "zcadobedrawingframe.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// The mouse reaches the frame through its window, as the platform delivers it.
class TestBrushPad : public QObject
{
    Q_OBJECT
private slots:
    void removeOnlyWithASelection();

private:
    void enterFrame();
    void pressAt(const QPoint& at);

    // Null until the test finds the frame; enterFrame and pressAt dereference it, so they may only
    // run after that.
    ZcAdobeDrawingFrame* m_frame = nullptr;
};

void TestBrushPad::enterFrame()
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(m_frame, &enter);
}

void TestBrushPad::pressAt(const QPoint& at)
{
    // The point is mapped from frame to window coordinates because the events go to the window
    // handle, which passes them to the widget under the point.
    const QPoint inWindow = m_frame->mapTo(m_frame->window(), at);
    // A move to where the mouse already is reaches no widget.
    QTest::mouseMove(m_frame->window()->windowHandle(), inWindow + QPoint(1, 1));
    QTest::mouseMove(m_frame->window()->windowHandle(), inWindow);
    QTest::mousePress(m_frame->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
    QTest::mouseRelease(m_frame->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
}

void TestBrushPad::removeOnlyWithASelection()
{
    BrushPadWindow window(testBrush(), QStringLiteral("a test"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    m_frame = window.findChild<ZcAdobeDrawingFrame*>(QStringLiteral("drawingFrame"));
    auto* remove = window.findChild<QPushButton*>(QStringLiteral("removeButton"));
    auto* stamping = window.findChild<QRadioButton*>(QStringLiteral("stampingButton"));
    auto* editing = window.findChild<QRadioButton*>(QStringLiteral("editingButton"));
    QVERIFY(m_frame && remove && stamping && editing);
    QVERIFY(!remove->isEnabled());

    // Stamps are placed around the frame's centre, which follows the window's
    // width as the shown settings change.
    const auto onStamp = [this] { return QPoint(m_frame->width() / 2, m_frame->height() / 2); };
    const QPoint aside(10, 10);
    enterFrame();
    pressAt(onStamp());
    // In stamping mode a press adds a stamp without selecting it, so remove stays disabled.
    QCOMPARE(m_frame->locations().size(), 1);
    QVERIFY(!remove->isEnabled());

    editing->click();
    enterFrame();
    pressAt(onStamp());
    QCOMPARE(m_frame->currentIndex(), 0);
    QVERIFY(remove->isEnabled());
    pressAt(aside);
    // A press at (10, 10), away from the centred stamp, leaves nothing selected: the index becomes
    // -1.
    QCOMPARE(m_frame->currentIndex(), -1);
    QVERIFY(!remove->isEnabled());

    pressAt(onStamp());
    QVERIFY(remove->isEnabled());
    stamping->click();
    QVERIFY(!remove->isEnabled());

    editing->click();
    enterFrame();
    pressAt(onStamp());
    QVERIFY(remove->isEnabled());
    remove->click();
    QVERIFY(m_frame->locations().isEmpty());
    QVERIFY(!remove->isEnabled());
}

QTEST_MAIN(TestBrushPad)
#include "tst_brushpad.moc"
