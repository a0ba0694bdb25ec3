// The frame wait of the X tests on a private X display with no window
// manager: the test puts a shown window into a frame as a window manager does
// (a frame window around it, the window reparented into it where it was on
// the screen, _NET_FRAME_EXTENTS told) without moving it, before the wait
// begins or while it waits. The wait sees that frame, and the widget's frame
// geometry is it.
#include "framewait.h"
#include "privatedisplay.h"

#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

TestSupport::PrivateDisplay* s_display = nullptr;

const QMargins kExtents(2, 21, 3, 4);

// What a window manager does when it takes a window: a frame around it, the
// window reparented into it without moving on the screen, the extents told.
// The frame, or 0.
::Window frame(QWidget* window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    const ::Window id = ::Window(window->winId());
    const QRect at = window->geometry();
    const QRect outer = at.marginsAdded(kExtents);
    const ::Window frame = XCreateSimpleWindow(display, DefaultRootWindow(display), outer.x(), outer.y(),
                                               unsigned(outer.width()), unsigned(outer.height()), 0, 0, 0);
    XMapWindow(display, frame);
    XReparentWindow(display, id, frame, kExtents.left(), kExtents.top());
    const long extents[4] = {kExtents.left(), kExtents.right(), kExtents.top(), kExtents.bottom()};
    XChangeProperty(display, id, XInternAtom(display, "_NET_FRAME_EXTENTS", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(extents), 4);
    XSync(display, False);
    // The frame outlives this connection.
    XSetCloseDownMode(display, RetainPermanent);
    XCloseDisplay(display);
    return frame;
}

// The manager moves the frame to `to` and tells the window where it now is.
bool moveFrame(QWidget* window, ::Window frame, const QPoint& to)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XMoveWindow(display, frame, to.x(), to.y());
    XEvent told = {};
    told.xconfigure.type = ConfigureNotify;
    told.xconfigure.event = ::Window(window->winId());
    told.xconfigure.window = told.xconfigure.event;
    told.xconfigure.x = to.x() + kExtents.left();
    told.xconfigure.y = to.y() + kExtents.top();
    told.xconfigure.width = window->width();
    told.xconfigure.height = window->height();
    XSendEvent(display, told.xconfigure.window, False, StructureNotifyMask, &told);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

}

class TestFrameWait : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void framedWindowIsSeen_data();
    void framedWindowIsSeen();
    void unframedWindowIsNot();
    void frameMovedToItsPlaceIsWaitedFor();
};

void TestFrameWait::initTestCase()
{
    if (!s_display->isUp())
        QSKIP("Xvfb missing");
}

void TestFrameWait::framedWindowIsSeen_data()
{
    QTest::addColumn<bool>("whileWaiting");
    QTest::newRow("framed before the wait") << false;
    QTest::newRow("framed while waiting") << true;
}

void TestFrameWait::framedWindowIsSeen()
{
    QFETCH(bool, whileWaiting);
    QWidget window;
    window.setGeometry(100, 120, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
    // Shown where it was put, unframed.
    QVERIFY(FrameWait::waitForFrame(&window, false, 30000));
    const QRect at = window.geometry();
    bool framed = false;
    if (whileWaiting)
        QTimer::singleShot(200, &window, [&] { framed = frame(&window) != 0; });
    else
        QVERIFY(framed = frame(&window) != 0);
    QVERIFY2(FrameWait::waitForFrame(&window, true, 30000), "the frame is not seen");
    QVERIFY(framed);
    QCOMPARE(window.geometry(), at);
    QCOMPARE(window.frameGeometry(), at.marginsAdded(kExtents));
}

void TestFrameWait::unframedWindowIsNot()
{
    QWidget window;
    window.setGeometry(100, 120, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No frame seen: .* extents none")));
    QVERIFY(!FrameWait::waitForFrame(&window, true, 2000));
}

// Framed where it shows, then the frame moved to where the window was put:
// the wait for the frame there ends only once Qt has the window there.
void TestFrameWait::frameMovedToItsPlaceIsWaitedFor()
{
    QWidget window;
    window.setGeometry(100, 120, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
    QVERIFY(FrameWait::waitForFrame(&window, false, 30000));
    const ::Window made = frame(&window);
    QVERIFY(made);
    const QPoint place(100, 120);
    bool moved = false;
    QTimer::singleShot(200, &window, [&] { moved = moveFrame(&window, made, place); });
    QVERIFY2(FrameWait::waitForFrameAt(&window, true, place, 30000), "the frame's move is not seen");
    QVERIFY(moved);
    QCOMPARE(window.frameGeometry().topLeft(), place);
    QCOMPARE(window.geometry().topLeft(), place + QPoint(kExtents.left(), kExtents.top()));
}

int main(int argc, char** argv)
{
    TestSupport::PrivateDisplay display("800x600x24");
    s_display = &display;
    QApplication app(argc, argv);
    TestFrameWait test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_framewait_x11.moc"
