/*
 * Runs the companion's side of the clock hook: setUp creates the shared block, the two message
 * windows and the strip, and attach hands the clock window to the program and asks the clock's
 * size. Afterwards paint messages copy frames from the block into the strip's image under the
 * block lock, and move or size messages are coalesced by a zero-delay timer into one size
 * question. A watch timer, restarted whenever the program is heard, pings it after a silence; a
 * script timer replays the scripted steps.
 */
#include "zctickrunner.h"

#include "shellhelpers.h"
#include "zctaskbarstrip.h"
#include "zsclockhookheader.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <cstring>

using namespace WindowMessages;

ZcTickrunner::ZcTickrunner(const ZsOptions& options, QObject* parent)
    : QObject(parent), m_options(options), m_block(ClockHook::kBlockName)
{
    // Zero interval: the size question runs on the next loop pass, after the re-layout message
    // being handled has returned.
    m_sizeTimer.setSingleShot(true);
    m_sizeTimer.setInterval(0);
    connect(&m_sizeTimer, &QTimer::timeout, this, &ZcTickrunner::askPendingSize);
    // Runs out only after a watch interval without word from the program.
    m_watchTimer.setSingleShot(true);
    m_watchTimer.setInterval(m_options.watchInterval);
    connect(&m_watchTimer, &QTimer::timeout, this, &ZcTickrunner::checkProgram);
    m_scriptTimer.setSingleShot(true);
    connect(&m_scriptTimer, &QTimer::timeout, this, &ZcTickrunner::runScript);
}

ZcTickrunner::~ZcTickrunner()
{
    m_sizeTimer.stop();
    m_watchTimer.stop();
    m_scriptTimer.stop();
    delete m_clockWindow;
    delete m_taskbarWindow;
    // m_strip is set just before the record is published, so the record is cleared only once it
    // exists.
    if (m_strip)
        clearTaskbarRecord();
    delete m_strip;
    m_block.remove();
    m_block.detach();
}

bool ZcTickrunner::setUp()
{
    // Fails when the block cannot be made or cannot hold a header; main then asks
    // blockLackedRoom() for its exit code.
    if (!m_block.create(ClockHook::kBlockSize) || !ClockHook::header(m_block.data(), m_block.size())) {
        if (blockLackedRoom())
            qWarning("Tickrunner: no room in /dev/shm for the clock block");
        else
            qWarning("Tickrunner: cannot create the clock block");
        return false;
    }
    m_clockWindow = new ZcMailbox(QStringLiteral("TrayClockWClass"));
    m_taskbarWindow = new ZcMailbox(QStringLiteral("Shell_TrayWnd"));
    if (!m_clockWindow->isValid() || !m_taskbarWindow->isValid()) {
        qWarning("Tickrunner: cannot open the clock and taskbar windows");
        return false;
    }
    m_clockWindow->setHandler([this](const ZsWindowMessage& m, LResult* r) { return onClockWindowMessage(m, r); });
    m_taskbarWindow->setHandler([this](const ZsWindowMessage& m, LResult* r) { return onTaskbarMessage(m, r); });

    m_strip = new ZcTaskbarStrip(m_options.edge, m_options.thickness);
    connect(m_strip, &ZcTaskbarStrip::clockPressed, this, &ZcTickrunner::forwardPress);
    connect(m_strip, &ZcTaskbarStrip::clockHoverChanged, this, &ZcTickrunner::forwardHover);
    m_strip->show();
    publishTaskbarRecord(m_strip->placement(), m_strip->edge());

    // A block left behind by an earlier run must not show its last picture.
    if (!m_block.lock()) {
        qWarning("Tickrunner: cannot lock the clock block");
        return false;
    }
    // Only the header is zeroed and given the clock window's handle, under the block lock.
    std::memset(m_block.data(), 0, ClockHook::kHeaderSize);
    ClockHook::setClockWindow(m_block.data(), m_block.size(), m_clockWindow->handle());
    m_block.unlock();
    // writeThickness takes the lock itself, so it must follow the unlock.
    writeThickness();
    return true;
}

void ZcTickrunner::attach()
{
    const WindowHandle program = m_options.clockWidget;
    if (!isWindow(program)) {
        qWarning("Tickrunner: the clock window %u does not exist", program);
        finish(1);
        return;
    }
    // wParam is 0 for a horizontal strip and 1 for a vertical one; any non-zero answer counts as a
    // refusal and ends the run with code 1.
    if (sendMessage(program, ClockHook::WM_CLOCKHOOK_ATTACH, m_strip->isHorizontal() ? 0 : 1) != 0) {
        qWarning("Tickrunner: the clock refused to attach");
        finish(1);
        return;
    }
    askSize(true);
    // If the run began finishing during the synchronous size question, neither the watch nor the
    // script is started.
    if (m_finishing)
        return;
    m_watchTimer.start();
    m_scriptClock.start();
    runScript();
}

void ZcTickrunner::finish(int code)
{
    if (m_finishing)
        return;
    m_finishing = true;
    m_watchTimer.stop();
    m_scriptTimer.stop();
    // The exit is queued so that a window handler calling finish returns its answer before the
    // loop ends.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

bool ZcTickrunner::onClockWindowMessage(const ZsWindowMessage& message, LResult* result)
{
    switch (message.message) {
    case WM_PAINT:
        heardFromProgram();
        paintFromBlock();
        // Answered, a repaint tells the program that its companion is alive.
        *result = 1;
        return true;
    case ClockHook::WM_CLOCKHOOK_PING:
        heardFromProgram();
        *result = ClockHook::kPingAnswer;
        return true;
    default:
        return finishOnClose(message);
    }
}

bool ZcTickrunner::onTaskbarMessage(const ZsWindowMessage& message, LResult*)
{
    switch (message.message) {
    case WM_MOVE:
    case WM_SIZE:
        // Asked once the re-layout messages are answered, never from inside them.
        heardFromProgram();
        m_sizePending = true;
        // While a question is in flight, askSize starts the timer itself when that question ends.
        if (!m_asking)
            m_sizeTimer.start();
        return true;
    default:
        return finishOnClose(message);
    }
}

bool ZcTickrunner::finishOnClose(const ZsWindowMessage& message)
{
    if (message.message != WM_CLOSE)
        return false;
    finish(0);
    return true;
}

void ZcTickrunner::paintFromBlock()
{
    if (!m_block.lock())
        return;
    // The clock image has the size the program last published.
    bool resized = false;
    QRect rect;
    int alpha = 255;
    const bool copied =
        ClockHook::readFrame(m_block.data(), m_block.size(), m_strip->writableClockImage(), &resized, &rect, &alpha);
    m_block.unlock();
    // The strip is told after the unlock, so no repaint happens while the block is held: a resize
    // queues the whole area, a copy repaints rect.
    if (resized)
        m_strip->clockImageResized();
    if (copied)
        m_strip->clockImageChanged(rect, alpha);
}

void ZcTickrunner::writeThickness()
{
    if (!m_block.lock())
        return;
    ZsClockHookHeader* header = ClockHook::header(m_block.data(), m_block.size());
    // The strip's thickness fixes the clock's height on a horizontal strip and its width on a
    // vertical one; askSize learns the other side.
    if (m_strip->isHorizontal())
        header->clockHeight = m_strip->thickness();
    else
        header->clockWidth = m_strip->thickness();
    m_block.unlock();
}

void ZcTickrunner::askSize(bool force)
{
    // A request while a question is in flight only marks it pending; it is asked on the next loop
    // pass after this one ends.
    if (m_asking) {
        m_sizePending = true;
        return;
    }
    m_asking = true;
    m_sizePending = false;
    const bool horizontal = m_strip->isHorizontal();
    writeThickness();
    const LResult answer = sendMessage(m_options.clockWidget,
                                       horizontal ? ClockHook::WM_CLOCKHOOK_HSIZE : ClockHook::WM_CLOCKHOOK_VSIZE,
                                       force ? 1 : 0);
    qint64 length = answer;
    // A non-zero answer is the length itself, e.g. 96 gives a 96-pixel clock area; zero sends the
    // reader to the header, clockWidth for a horizontal strip.
    if (answer == 0 && m_block.lock()) {
        // Nothing changed for the program: its current size stands in the block.
        const ZsClockHookHeader* header = ClockHook::header(m_block.data(), m_block.size());
        length = horizontal ? header->clockWidth : header->clockHeight;
        m_block.unlock();
    }
    if (ClockHook::isClockExtent(length))
        m_strip->setClockLength(int(length));
    m_asking = false;
    if (m_sizePending)
        m_sizeTimer.start();
}

void ZcTickrunner::askPendingSize()
{
    if (m_sizePending && !m_finishing)
        askSize(false);
}

void ZcTickrunner::heardFromProgram()
{
    // Restarted, not woken: a program that keeps talking costs the watch nothing.
    if (m_watchTimer.isActive())
        m_watchTimer.start();
}

void ZcTickrunner::checkProgram()
{
    // The program's own frames and pings show that it is alive; after a
    // silence it is asked.
    const WindowHandle program = m_options.clockWidget;
    // A vanished window or any answer but kPingAnswer ends the run with code 0.
    if (!isWindow(program) || sendMessage(program, ClockHook::WM_CLOCKHOOK_PING) != ClockHook::kPingAnswer) {
        finish(0);
        return;
    }
    if (!m_finishing)
        m_watchTimer.start();
}

void ZcTickrunner::forwardPress(bool right, const QPoint& globalPos)
{
    sendMessage(m_options.clockWidget, right ? ClockHook::WM_CLOCKHOOK_RBUTTON : ClockHook::WM_CLOCKHOOK_LBUTTON, 0,
                ClockHook::packPoint(globalPos));
}

void ZcTickrunner::forwardHover(bool over)
{
    sendMessage(m_options.clockWidget, ClockHook::WM_CLOCKHOOK_HOVER, over ? 1 : 0);
}

void ZcTickrunner::runScript()
{
    const QVector<ZcTickrunnerScript::ZsStep>& steps = m_options.script.steps();
    // Steps are sorted by time, so every due step runs now and the single-shot timer waits for the
    // first one ahead: steps at 0 and 500 ms run the first at once, the second about 500 ms later.
    while (m_nextStep < steps.size() && !m_finishing) {
        const qint64 wait = steps.at(m_nextStep).at - m_scriptClock.elapsed();
        if (wait > 0) {
            m_scriptTimer.start(int(wait));
            return;
        }
        runStep(steps.at(m_nextStep++));
    }
}

void ZcTickrunner::runStep(const ZcTickrunnerScript::ZsStep& step)
{
    switch (step.action) {
    case ZcTickrunnerScript::Hover:
        sendToStrip(step.on ? QEvent::MouseMove : QEvent::Leave, false);
        break;
    case ZcTickrunnerScript::Click:
        // With a point the press goes straight to the program, past the strip's hit test; without
        // one a press and release go through the strip's own handlers.
        if (step.hasPoint) {
            forwardPress(step.right, step.point);
        } else {
            sendToStrip(QEvent::MouseButtonPress, step.right);
            sendToStrip(QEvent::MouseButtonRelease, step.right);
        }
        break;
    case ZcTickrunnerScript::Thickness:
        // Placed anew, published as the taskbar record, then written to the block by askSize
        // before its question.
        m_strip->setThickness(step.value);
        publishTaskbarRecord(m_strip->placement(), m_strip->edge());
        askSize(false);
        break;
    case ZcTickrunnerScript::Snapshot:
        if (!m_strip->clockImage().save(step.path, "PNG"))
            qWarning("Tickrunner: cannot write the snapshot %s", qPrintable(step.path));
        break;
    case ZcTickrunnerScript::Quit:
        finish(0);
        break;
    }
}

void ZcTickrunner::sendToStrip(QEvent::Type type, bool right)
{
    if (type == QEvent::Leave) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_strip, &leave);
        return;
    }
    // Events aim at the clock area's centre: an area at x 880 of 120 by 40 gives local (940, 20);
    // global adds the strip's screen origin.
    const QPointF local = QRectF(m_strip->clockArea()).center();
    const QPointF global = local + m_strip->placement().topLeft();
    const Qt::MouseButton button =
        type == QEvent::MouseMove ? Qt::NoButton : right ? Qt::RightButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(m_strip, &event);
}
