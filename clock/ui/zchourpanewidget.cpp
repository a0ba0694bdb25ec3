#include "zchourpanewidget.h"

#include "zctimesource.h"

#include "builtinnames.h"
#include "formhelpers.h"
#include "platforminfo.h"
#include "registry.h"
#include "runtimefolder.h"
#include "shellhelpers.h"
#include "systemtimezone.h"
#include "zchourpaneskin.h"
#include "zchourpaneskininstance.h"
#include "zcskinmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QVarLengthArray>
#include <QVariant>

#include <cstring>

using namespace WindowMessages;

namespace {

const int kAddonFrameInterval = 200;    // ms between frames while add-ons are shown
const int kAnimatedFrameInterval = 40;  // ms between frames while animated
const int kLivenessInterval = 1000;     // ms the hook may go without hearing from the clock
const int kLivenessSlack = 50;          // ms a wake may come early for the liveness ping
const int kRestoreInterval = 1000;      // ms between attempts to start the hook again
const int kLostAfterTicks = 5;          // attempts before a lost hook is told as one that cannot start
const int kAttachTicks = 10;            // attempts a hook started again gets to attach
const int kQuickEndWait = 3;            // ms a running hook gets to end before a restart
const int kStartWait = 30000;           // ms the hook process gets to start, and to end at stop
const int kForceEndAfter = 5000;        // ms of ignored terminates before the hook is killed
const int kStopSlice = 10;              // ms between answering the ending hook's messages


QString& hookProgramOverride()
{
    static QString program;
    return program;
}

QStringList& hookArgumentsOverride()
{
    static QStringList arguments;
    return arguments;
}

typedef quint32 (*SetTaplineFunction)(quint32 window);
typedef quint32 (*UnsetTaplineFunction)();

// The taskbar's thickness across the clock: its height when horizontal.
qint32 taskbarThickness(const ZsClockHookHeader* header, bool horizontal)
{
    return header ? (horizontal ? header->clockHeight : header->clockWidth) : 0;
}

// What the time element shows changes once a minute, once a second, or twice
// a second with blinking separators (at millisecond 501 and 0).
enum ZeStep { MinuteStep, SecondStep, BlinkStep };

qint64 stepIndex(qint64 ms, ZeStep step)
{
    switch (step) {
    case BlinkStep:
        return (ms / 1000) * 2 + (ms % 1000 > 500 ? 1 : 0);
    case SecondStep:
        return ms / 1000;
    default:
        return ms / 60000;
    }
}

qint64 untilNextStep(qint64 ms, ZeStep step)
{
    switch (step) {
    case BlinkStep: {
        const qint64 msec = ms % 1000;
        return msec <= 500 ? 501 - msec : 1000 - msec;
    }
    case SecondStep:
        return 1000 - ms % 1000;
    default:
        return 60000 - ms % 60000;
    }
}

// A valid thickness becomes the skin instance's height or width.
void takeThickness(ZcHourpaneSkinInstance* instance, bool horizontal, qint32 thickness)
{
    if (!ClockHook::isClockExtent(thickness))
        return;
    if (horizontal)
        instance->setHeight(thickness);
    else
        instance->setWidth(thickness);
}

} // namespace

// ---- Construction --------------------------------------------------------

ZcHourpaneWidget* ZcHourpaneWidget::instance()
{
    static ZcHourpaneWidget* widget = nullptr;
    if (!widget)
        widget = new ZcHourpaneWidget;
    return widget;
}

ZcHourpaneWidget::ZcHourpaneWidget()
    : QWidget(nullptr)
    , m_shared(ClockHook::kBlockName)
    , m_library(QStringLiteral("Tapline.dll"))
{
    // Its own first skin goes with it; the catalogue's skins stay the catalogue's.
    m_skin = new ZcHourpaneSkin(this);
    m_skinInstance = new ZcHourpaneSkinInstance(m_skin);

    // Drawn every frame while hovered: converted once.
    m_light = QImage(QStringLiteral(":/Images/Light.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QColor clear(0, 0, 0, 0);
    const QColor dark(0, 0, 0, 255);
    m_darkEdge.setStops({{0.0, clear}, {0.3, dark}, {0.7, dark}, {1.0, clear}});
    const QColor greyClear(153, 153, 153, 0);
    const QColor grey(153, 153, 153, 255);
    m_lightEdge.setStops({{0.0, greyClear}, {0.3, grey}, {0.7, grey}, {1.0, greyClear}});

    m_mailbox.setHandler([this](const ZsWindowMessage& message, LResult* result) { return winEvent(message, result); });

    // The hook's output goes where ours goes; a pipe nobody reads would block it.
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &ZcHourpaneWidget::onHookFinished);

    // Started by the hook's attach; each wake schedules the next.
    m_clockTimer.setTimerType(Qt::PreciseTimer);
    m_clockTimer.setSingleShot(true);
    connect(&m_clockTimer, &QTimer::timeout, this, &ZcHourpaneWidget::onClockTimer);
    m_restoreTimer.setTimerType(Qt::PreciseTimer);
    m_restoreTimer.setInterval(kRestoreInterval);
    connect(&m_restoreTimer, &QTimer::timeout, this, &ZcHourpaneWidget::onRestoreTimerTimeout);
}

ZcHourpaneWidget::~ZcHourpaneWidget()
{
    // Only test instances are destroyed; the catalogue's skins are never deleted here.
    m_clockTimer.stop();
    m_restoreTimer.stop();
    m_header = nullptr;
    // Its end is asked for: nothing is started again.
    m_stopping = true;
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(kForceEndAfter)) {
            m_process.kill();
            m_process.waitForFinished(kForceEndAfter);
        }
    }
    delete m_skinInstance;
}

// ---- Skin, menu, popup, hover --------------------------------------------

void ZcHourpaneWidget::setSkin(ZcHourpaneSkin* skin)
{
    m_skinName.clear();
    m_skin = skin;
    m_skinInstance->setSkin(skin);
    updateSkinWidth();
}

void ZcHourpaneWidget::setSkin(const QString& name)
{
    ZcHourpaneSkin* skin = ZcSkinManager::instance()->skin(name, false);
    setSkin(skin);
    m_skinName = name;
}

void ZcHourpaneWidget::setContextMenu(QMenu* menu)
{
    if (m_contextMenu == menu)
        return;
    m_contextMenu = menu;
    onClockUpdate();
}

QMenu* ZcHourpaneWidget::contextMenu() const
{
    return m_contextMenu;
}

void ZcHourpaneWidget::setPopup(QWidget* popup)
{
    m_popup = popup;
}

QWidget* ZcHourpaneWidget::popup() const
{
    return m_popup;
}

bool ZcHourpaneWidget::setHover(bool on)
{
    if (m_hover == on)
        return false;
    m_hover = on;
    // The light shows at once, not at the next step of the time.
    m_frameWanted = true;
    if (m_header)
        wakeIn(0);
    return true;
}

bool ZcHourpaneWidget::isRunning() const
{
    return m_process.state() != QProcess::NotRunning || m_libraryHook;
}

void ZcHourpaneWidget::setHookProgram(const QString& program, const QStringList& extraArguments)
{
    hookProgramOverride() = program;
    hookArgumentsOverride() = program.isEmpty() ? QStringList() : extraArguments;
}

// ---- Starting and stopping the hook --------------------------------------

QString ZcHourpaneWidget::startProblemText() const
{
    using ZeProblem = ZcClockResources::ZeProblem;
    const QString path = QDir::toNativeSeparators(m_startProblem.path);
    switch (m_startProblem.problem) {
    case ZeProblem::None:
        break;
    case ZeProblem::SettingsKeyMissing:
        return tr("No settings key was found: \"%1\" is missing or has no valid [Crypto] SettingsKey.").arg(path);
    case ZeProblem::FontMissing:
        return tr("The clock font \"%1\" is missing or damaged.").arg(path);
    case ZeProblem::SkinsFolderMissing:
        return tr("The skins folder \"%1\" is missing.").arg(path);
    case ZeProblem::SkinMissing:
        return tr("The skin \"%1\" was not found in \"%2\" or cannot be read.").arg(m_startProblem.name, path);
    case ZeProblem::SharedBlockTaken:
        return tr("The shared clock block \"%1\" belongs to another user.").arg(m_startProblem.name);
    case ZeProblem::SharedBlockNoRoom:
        return tr("There is no room in \"%1\" for the shared clock block \"%2\".").arg(path, m_startProblem.name);
    }
    return QString();
}

bool ZcHourpaneWidget::startClock()
{
    // A skin in place needs no skin file.
    m_startProblem = ZcClockResources::check(m_skin ? QString() : m_skinName);
    if (!m_startProblem.ok()) {
        // Told once while the hook is started again each second.
        if (!m_restoreTimer.isActive())
            qWarning("Cannot start the taskbar clock: %s", qPrintable(startProblemText()));
        return false;
    }
    // The hook is told this window's handle; without a mailbox there is none.
    if (!m_mailbox.isValid())
        return false;
    const QString key = BuiltinNames::registryKey();
    const QString folder = QCoreApplication::applicationDirPath();

    if (PlatformInfo::isWow64Process()) {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(kQuickEndWait)) {
                // A hook that keeps ignoring the request would hold the clock forever.
                if (!m_terminateClock.isValid())
                    m_terminateClock.start();
                if (m_terminateClock.elapsed() < kForceEndAfter)
                    return false;
                m_process.kill();
                if (!m_process.waitForFinished(kRestoreInterval))
                    return false;
            }
        }
        m_terminateClock.invalidate();
        QString hookPath = folder + QDir::separator() + QStringLiteral("x64");
        hookPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
        Registry::setValue(Registry::CurrentUser, key, QStringLiteral("hookpath"), hookPath);
        return startHookProcess();
    }

    if (!m_library.isLoaded() && !m_library.load())
        return false;
    QString hookPath = folder;
    hookPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
    Registry::setValue(Registry::CurrentUser, key, QStringLiteral("hookpath"), hookPath);
    const auto setTapline = reinterpret_cast<SetTaplineFunction>(m_library.resolve("SetTapline"));
    if (!setTapline || setTapline(nativeHandle()) == 0)
        return false;
    m_libraryHook = true;
    refreshTaskbarLayout();
    return true;
}

bool ZcHourpaneWidget::startHookProcess()
{
    // The hook finds this window in the runtime folder: one removed
    // meanwhile is made again, with this window in it, before it starts.
    runtimeFolder();
    QString program = hookProgramOverride();
    QStringList arguments{QString::number(nativeHandle())};
    if (program.isEmpty())
        program = QCoreApplication::applicationDirPath() + QStringLiteral("/x64/Tickrunner");
    else
        arguments += hookArgumentsOverride();
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    m_process.start();
    const bool started = m_process.waitForStarted(kStartWait);
    m_attachTicks = started ? 0 : -1;
    return started;
}

bool ZcHourpaneWidget::stopClock()
{
    forgetHeader();
    m_clockTimer.stop();
    // A stopped clock must not start its hook again.
    m_restoreTimer.stop();
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        return waitForHookEnd();
    }
    if (m_library.isLoaded()) {
        const auto unsetTapline = reinterpret_cast<UnsetTaplineFunction>(m_library.resolve("UnsetTapline"));
        if (!unsetTapline)
            return false;
        m_libraryHook = false;
        return quint8(unsetTapline()) != 0;
    }
    return false;
}

bool ZcHourpaneWidget::waitForHookEnd()
{
    // A hook waiting for an answer (a size question after a new width) sees
    // the terminate only once answered: its messages are served (as detached)
    // while it ends, or each side would wait out the other's time-out.
    m_stopping = true;
    QElapsedTimer waited;
    waited.start();
    bool ended = false;
    while (!ended && waited.elapsed() < kStartWait) {
        serveSentMessages(0);
        ended = m_process.waitForFinished(kStopSlice) || m_process.state() == QProcess::NotRunning;
    }
    m_stopping = false;
    return ended;
}

void ZcHourpaneWidget::restoreLater()
{
    forgetHeader();
    if (m_restoreTimer.isActive())
        return;
    m_lostTicks = 0;
    m_attachTicks = -1;
    m_restoreTimer.start(kRestoreInterval);
}

void ZcHourpaneWidget::onRestoreTimerTimeout()
{
    if (m_lostTicks < kLostAfterTicks)
        ++m_lostTicks;
    // A hook started again gets its time to attach: ended at the next
    // attempt, one that needs longer (a loaded machine) would never attach.
    if (m_attachTicks >= 0 && m_process.state() != QProcess::NotRunning && ++m_attachTicks < kAttachTicks)
        return;
    m_attachTicks = -1;
    // A hook that cannot be started again is told as one that could not
    // start, once; the attempts go on.
    if (!m_lossTold && m_lostTicks >= kLostAfterTicks) {
        m_lossTold = true;
        QString problem = startProblemText();
        if (problem.isEmpty())
            problem = m_process.error() == QProcess::FailedToStart ? m_process.errorString()
                                                                   : QStringLiteral("the companion did not attach");
        qWarning("The taskbar clock could not be started again: %s", qPrintable(problem));
        emit startFailed();
    }
    startClock();
}

void ZcHourpaneWidget::onHookFinished(int exitCode, QProcess::ExitStatus status)
{
    // A hook that was asked to end says nothing by its end.
    if (m_stopping)
        return;
    // One that ended by itself (a crash, a kill, its file taken by an
    // upgrade) is started again.
    if (status != QProcess::NormalExit || exitCode != ClockHook::kNoRoomExitCode) {
        restoreLater();
        return;
    }
    // It took its block with it; starting it again every second would not help.
    forgetHeader();
    m_restoreTimer.stop();
    m_startProblem = ZcClockResources::ZsResult();
    m_startProblem.problem = ZcClockResources::ZeProblem::SharedBlockNoRoom;
    m_startProblem.path = ZcSharedMemory::folder();
    m_startProblem.name = QString::fromWCharArray(ClockHook::kBlockName);
    qWarning("Cannot start the taskbar clock: %s", qPrintable(startProblemText()));
    emit startFailed();
}

void ZcHourpaneWidget::forgetHeader()
{
    m_header = nullptr;
    m_blockWindow = 0;
    m_clockWindow = 0;
    m_publishedValid = false;
    m_lastAnswer.invalidate();
    // Answers from the old view tell nothing about the next one.
    m_paintAwaited = false;
}

// ---- Size ------------------------------------------------------------------

void ZcHourpaneWidget::recomputeSize()
{
    m_skinInstance->updateSize();
    m_size = m_skinInstance->size();
}

void ZcHourpaneWidget::resizeFrame()
{
    if (m_frame.size() == m_size && m_frame.format() == QImage::Format_ARGB32_Premultiplied)
        return;
    m_frame = m_size.isValid() && !m_size.isEmpty() ? QImage(m_size, QImage::Format_ARGB32_Premultiplied) : QImage();
    m_publishedValid = false;
}

void ZcHourpaneWidget::updateSkinWidth()
{
    if (!m_header)
        return;
    recomputeSize();
    resizeFrame();
    publishClockSize();
    onClockUpdate();
}

bool ZcHourpaneWidget::publishClockSize()
{
    if (!m_header || !m_shared.lock())
        return false;
    ZsClockHookHeader* header = ClockHook::header(m_shared.data(), m_shared.size());
    bool widthWritten = false;
    bool heightWritten = false;
    if (header) {
        if (m_size.width() > 0 && header->clockWidth != m_size.width()) {
            header->clockWidth = m_size.width();
            widthWritten = true;
        }
        if (m_size.height() > 0 && header->clockHeight != m_size.height()) {
            header->clockHeight = m_size.height();
            heightWritten = true;
        }
        readClockWindow();
    }
    m_shared.unlock();

    // The clock window's handle comes from another process: only a live
    // window of this user, and never this widget, gets messages.
    if (m_blockWindow != m_clockWindow) {
        const WindowHandle window = m_blockWindow;
        m_clockWindow = window != nativeHandle() && WindowMessages::isWindow(window) ? window : 0;
        m_blockWindow = m_clockWindow ? window : 0;
    }

    if (!widthWritten && !heightWritten)
        return false;
    refreshTaskbarLayout();
    if (widthWritten)
        emit clockWidthUpdated();
    if (heightWritten)
        emit clockHeightUpdated();
    return true;
}

void ZcHourpaneWidget::readClockWindow()
{
    m_blockWindow = ClockHook::clockWindow(m_shared.data(), m_shared.size());
}

// ---- The hook's messages ----------------------------------------------------

bool ZcHourpaneWidget::winEvent(const ZsWindowMessage& message, LResult* result)
{
    switch (message.message) {
    case ClockHook::WM_CLOCKHOOK_PING:
        *result = ClockHook::kPingAnswer;
        return true;
    case ClockHook::WM_CLOCKHOOK_ATTACH:
        *result = m_stopping ? 1 : attach(message.wParam);
        return true;
    case ClockHook::WM_CLOCKHOOK_HSIZE:
    case ClockHook::WM_CLOCKHOOK_VSIZE:
        *result = m_header ? answerSizeQuestion(message.message == ClockHook::WM_CLOCKHOOK_HSIZE, message.wParam) : 0;
        return true;
    case ClockHook::WM_CLOCKHOOK_RBUTTON:
        if (m_header && m_contextMenu && !m_contextMenu->isVisible())
            popupContextMenu(ClockHook::unpackPoint(message.lParam));
        *result = 0;
        return true;
    case ClockHook::WM_CLOCKHOOK_LBUTTON:
        if (m_header && !m_popup)
            emit popupWanted();
        if (m_header && m_popup && !m_popup->isVisible())
            m_popup->show();
        *result = 0;
        return true;
    case ClockHook::WM_CLOCKHOOK_HOVER:
        if (m_header)
            setHover(message.wParam == 1);
        *result = 0;
        return true;
    default:
        return false;
    }
}

void ZcHourpaneWidget::popupContextMenu(const QPoint& point)
{
    // Beside the point, away from the strip: a menu pushed back over the point
    // would have an entry under the pointer, taken by the next click.
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screenWorkArea(screen) : QRect();
    m_contextMenu->popup(menuBesideStrip(point, m_contextMenu->sizeHint(), taskbarGeometry().edge, area));
}

LResult ZcHourpaneWidget::attach(WParam wParam)
{
    // The old view goes with the new attach.
    forgetHeader();
    if (!m_shared.attach())
        return 1;
    ZsClockHookHeader* header = ClockHook::header(m_shared.data(), m_shared.size());
    if (!header) {
        m_shared.detach();
        return 1;
    }
    m_header = header;
    m_restoreTimer.stop();
    m_attachTicks = -1;
    if (m_lossTold) {
        m_lossTold = false;
        emit clockReturned();
    }

    const bool horizontal = wParam == 0;
    m_skinInstance->setOrientation(horizontal ? ZsHourpaneOptions::HorizontalOrientation
                                               : ZsHourpaneOptions::VerticalOrientation);
    if (m_shared.lock()) {
        takeThickness(m_skinInstance, horizontal, taskbarThickness(header, horizontal));
        m_shared.unlock();
    }
    recomputeSize();
    publishClockSize();
    resizeFrame();
    // The first frame is drawn at once (or by the size question that follows).
    m_frameWanted = true;
    wakeIn(0);
    return 0;
}

LResult ZcHourpaneWidget::answerSizeQuestion(bool horizontal, WParam wParam)
{
    m_skinInstance->setOrientation(horizontal ? ZsHourpaneOptions::HorizontalOrientation
                                               : ZsHourpaneOptions::VerticalOrientation);
    if (m_shared.lock()) {
        const ZsClockHookHeader* header = ClockHook::header(m_shared.data(), m_shared.size());
        const qint32 thickness = taskbarThickness(header, horizontal);
        const int current = horizontal ? m_skinInstance->height() : m_skinInstance->width();
        if (wParam == 0 && (!ClockHook::isClockExtent(thickness) || thickness == current)) {
            m_shared.unlock();
            return 0;
        }
        takeThickness(m_skinInstance, horizontal, thickness);
        m_shared.unlock();
    }
    recomputeSize();
    resizeFrame();
    publishClockSize();
    onClockUpdate();
    const int answer = horizontal ? m_size.width() : m_size.height();
    return answer > 0 ? answer : 0;
}

// ---- Frames -----------------------------------------------------------------

void ZcHourpaneWidget::onClockUpdate()
{
    // No events are processed here: a handler run from inside the frame (an
    // alarm's message box with its own loop) would hold the next frame back.
    if (!m_header)
        return;
    m_frameWanted = false;
    drawFrame();
    keepAlive();
    scheduleNextWake();
}

void ZcHourpaneWidget::onClockTimer()
{
    if (!m_header)
        return;
    // A new system time zone moves the local time the clock shows; looked
    // for once a second.
    if (!m_zoneLooked.isValid() || m_zoneLooked.elapsed() >= kLivenessInterval - kLivenessSlack) {
        m_zoneLooked.start();
        if (followSystemTimeZone())
            m_frameWanted = true;
    }
    qint64 wallStep = 0;
    qint64 uptimeStep = 0;
    qint64 untilNext = 0;
    pictureSteps(&wallStep, &uptimeStep, &untilNext);
    // A clock jump shows as a step of its own.
    if (m_frameWanted || pacedInterval() > 0 || wallStep != m_shownWallStep || uptimeStep != m_shownUptimeStep) {
        onClockUpdate();
        return;
    }
    keepAlive();
    scheduleNextWake();
}

int ZcHourpaneWidget::pacedInterval() const
{
    if (m_skinInstance->animationEffect() != 0 || m_skinInstance->underwaterEffect())
        return kAnimatedFrameInterval;
    // Add-ons ask for a repaint whenever they like.
    if (m_skin && !m_skin->addons().isEmpty())
        return kAddonFrameInterval;
    return 0;
}

void ZcHourpaneWidget::pictureSteps(qint64* wallStep, qint64* uptimeStep, qint64* untilNext) const
{
    const ZcHourpaneSkinInstance* options = m_skinInstance;
    const ZeStep timeStep =
        options->blinkingTimeSeparator() ? BlinkStep : (options->showSeconds() ? SecondStep : MinuteStep);
    // A local date-time would convert back (mktime, and a look at the
    // system's zone file) three times on every call.
    const qint64 wall = ZcTimeSource::localWallMsecs();
    if (options->showUpTime()) {
        // The time runs with the uptime; the time zones still with the wall clock.
        const qint64 uptime = qint64(ZcTimeSource::uptimeMsecs());
        *uptimeStep = stepIndex(uptime, timeStep);
        *wallStep = stepIndex(wall, MinuteStep);
        *untilNext = qMin(untilNextStep(uptime, timeStep), untilNextStep(wall, MinuteStep));
    } else {
        *uptimeStep = -1;
        *wallStep = stepIndex(wall, timeStep);
        *untilNext = untilNextStep(wall, timeStep);
    }
}

int ZcHourpaneWidget::nextWakeIn() const
{
    qint64 wait = pacedInterval();
    if (wait == 0) {
        qint64 wallStep = 0;
        qint64 uptimeStep = 0;
        pictureSteps(&wallStep, &uptimeStep, &wait);
    }
    // A repaint on its way counts as heard until the next wake reads its answer.
    const qint64 sinceAnswer =
        m_paintAwaited ? 0 : m_lastAnswer.isValid() ? m_lastAnswer.elapsed() : kLivenessInterval;
    return int(qBound<qint64>(0, qMin(wait, kLivenessInterval - sinceAnswer), 60000));
}

void ZcHourpaneWidget::scheduleNextWake()
{
    if (!m_header) {
        m_clockTimer.stop();
        return;
    }
    wakeIn(nextWakeIn());
}

void ZcHourpaneWidget::wakeIn(int milliseconds)
{
    if (!m_wakesHeld)
        m_clockTimer.start(milliseconds);
}

void ZcHourpaneWidget::keepAlive()
{
    if (!m_header)
        return;
    collectPaintAnswer(false);
    if (m_lastAnswer.isValid() && m_lastAnswer.elapsed() < kLivenessInterval - kLivenessSlack)
        return;
    // A repaint still on its way asks as a ping would, and its answer is read
    // at the next wake; while the hook answered the one before, no ping (and
    // no wait for it) follows.
    if (m_paintAwaited && m_lastAnswer.isValid() && m_lastAnswer.elapsed() < 2 * kLivenessInterval - kLivenessSlack)
        return;
    if (sendMessage(m_clockWindow, ClockHook::WM_CLOCKHOOK_PING) == ClockHook::kPingAnswer) {
        m_lastAnswer.start();
        return;
    }
    restoreLater();
}

void ZcHourpaneWidget::drawFrame()
{
    publishClockSize();
    if (m_frame.isNull())
        return;
    qint64 untilNext = 0;
    pictureSteps(&m_shownWallStep, &m_shownUptimeStep, &untilNext);

    // A list of this nesting level, reused from frame to frame.
    QVector<QRect> rects;
    if (!m_spareRects.isEmpty()) {
        rects.swap(m_spareRects.last());
        m_spareRects.removeLast();
    }
    rects.clear();

    // The skin reads only the date and the time of day, so the local wall
    // time goes as they are: a local date-time would cost a look at the zone
    // file and two conversions on every wake.
    const QDateTime wall = QDateTime::fromMSecsSinceEpoch(ZcTimeSource::localWallMsecs(), Qt::UTC);
    m_frame.fill(0);
    QPainter painter(&m_frame);
    const QList<QRect> drawn = m_skinInstance->draw(QVariant(wall), &painter, false, false);
    for (const QRect& rect : drawn)
        rects.append(rect);
    paintHoverLight(&painter, rects);
    painter.end();
    mergeDirtyRects(rects);
    keepChangedPixels(rects);
    joinCloseRects(rects);

    const qsizetype frameBytes = m_frame.sizeInBytes();
    if (frameBytes != 0 && !rects.isEmpty())
        publishFrame(rects, frameBytes);

    rects.clear();
    m_spareRects.append(QVector<QRect>());
    m_spareRects.last().swap(rects);
}

void ZcHourpaneWidget::keepChangedPixels(QVector<QRect>& rects) const
{
    if (!m_publishedValid || m_published.size() != m_frame.size())
        return;
    int kept = 0;
    for (int i = 0; i < rects.size(); ++i) {
        const QRect area = rects.at(i).intersected(m_frame.rect());
        int top = -1;
        int bottom = -1;
        int left = area.right() + 1;
        int right = area.left() - 1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const quint32* now = reinterpret_cast<const quint32*>(m_frame.constScanLine(y));
            const quint32* shown = reinterpret_cast<const quint32*>(m_published.constScanLine(y));
            int l = area.left();
            while (l <= area.right() && now[l] == shown[l])
                ++l;
            if (l > area.right())
                continue;
            int r = area.right();
            while (now[r] == shown[r])
                --r;
            if (top < 0)
                top = y;
            bottom = y;
            left = qMin(left, l);
            right = qMax(right, r);
        }
        if (top >= 0)
            rects[kept++] = QRect(QPoint(left, top), QPoint(right, bottom));
    }
    rects.resize(kept);
}

void ZcHourpaneWidget::paintHoverLight(QPainter* painter, QVector<QRect>& rects)
{
    const int w = m_size.width();
    const int h = m_size.height();
    const int lw = m_light.width();
    const int lh = m_light.height();
    const QRect lightRect((w - lw) / 2, h - lh, lw, lh);
    if (m_hover) {
        if (m_edgeHeight != h) {
            // The brushes are rebuilt only when the clock's height changes.
            m_edgeHeight = h;
            m_darkEdge.setStart(0, 0);
            m_darkEdge.setFinalStop(0, h);
            m_darkBrush = QBrush(m_darkEdge);
            m_lightEdge.setStart(0, 0);
            m_lightEdge.setFinalStop(0, h);
            m_lightBrush = QBrush(m_lightEdge);
        }
        painter->save();
        painter->fillRect(QRect(2, 0, 1, h), m_darkBrush);
        painter->fillRect(QRect(w - 3, 0, 1, h), m_darkBrush);
        painter->fillRect(QRect(3, 0, 1, h), m_lightBrush);
        painter->fillRect(QRect(w - 4, 0, 1, h), m_lightBrush);
        painter->drawImage(lightRect.topLeft(), m_light);
        painter->restore();
        m_lightDrawn = true;
    } else if (m_lightDrawn) {
        // The light's place, once, without it.
        m_lightDrawn = false;
    } else {
        return;
    }
    rects.append(QRect(2, 0, 3, h));
    rects.append(QRect(w - 4, 0, 3, h));
    rects.append(lightRect);
}

void ZcHourpaneWidget::joinCloseRects(QVector<QRect>& rects)
{
    if (rects.size() <= 1)
        return;
    QRect bounds;
    qint64 area = 0;
    for (const QRect& rect : qAsConst(rects)) {
        bounds |= rect;
        area += qint64(rect.width()) * rect.height();
    }
    if (qint64(bounds.width()) * bounds.height() > 2 * area)
        return;
    rects.resize(1);
    rects[0] = bounds;
}

void ZcHourpaneWidget::mergeDirtyRects(QVector<QRect>& rects)
{
    const int n = rects.size();
    if (n <= 1)
        return;
    QVarLengthArray<bool, 64> dropped(n);
    for (int i = 0; i < n; ++i)
        dropped[i] = rects.at(i).isNull();
    // Containment is tested on the input rectangles; QRect::contains is false
    // for null rectangles either way round.
    for (int i = 0; i < n; ++i) {
        const QRect& a = rects.at(i);
        for (int j = i + 1; j < n; ++j) {
            const QRect& b = rects.at(j);
            if (a.contains(b, false))
                dropped[j] = true;
            else if (b.contains(a, false))
                dropped[i] = true;
        }
    }
    int kept = 0;
    for (int i = 0; i < n; ++i)
        if (!dropped[i])
            rects[kept++] = rects.at(i);
    rects.resize(kept);
}

void ZcHourpaneWidget::publishFrame(const QVector<QRect>& rects, qsizetype frameBytes)
{
    // What the hook shows is known again once a whole frame reached it.
    if (m_published.size() != m_frame.size() || m_published.format() != m_frame.format()) {
        m_published = QImage(m_frame.size(), m_frame.format());
        m_publishedValid = false;
    }
    bool whole = false;

    // Rectangles too large for the pixel area go in bands that fit: whole
    // rows where a row fits, else columns of rows.
    const int maxPixels = ClockHook::kPixelAreaSize / 4;
    for (const QRect& dirty : rects) {
        const QRect rect = dirty.intersected(m_frame.rect());
        if (rect.isEmpty())
            continue;
        const int columns = qMin(rect.width(), maxPixels);
        for (int x = rect.left(); x <= rect.right(); x += columns) {
            const int width = qMin(columns, rect.right() - x + 1);
            const int rows = qMax(1, maxPixels / width);
            for (int y = rect.top(); y <= rect.bottom(); y += rows) {
                const QRect band(x, y, width, qMin(rows, rect.bottom() - y + 1));
                if (publishRect(band, frameBytes) != Published) {
                    // A size question replaced the frame, or the hook left.
                    m_publishedValid = false;
                    return;
                }
            }
        }
        whole = whole || rect == m_frame.rect();
    }
    if (whole)
        m_publishedValid = true;
    if (!m_firstFramePublished) {
        m_firstFramePublished = true;
        emit firstFramePublished();
    }
}

void ZcHourpaneWidget::collectPaintAnswer(bool wait)
{
    if (!m_paintAwaited)
        return;
    // Cleared before a wait: a frame nested in it sends repaints of its own.
    m_paintAwaited = false;
    LResult answer = 0;
    const AnswerState state = takeAnswer(m_paintWindow, &answer, wait);
    if (state == AnswerState::Pending) {
        m_paintAwaited = true;
        return;
    }
    // An answered repaint tells that the hook is alive, as a ping would.
    if (state == AnswerState::Answered && answer != 0 && m_header)
        m_lastAnswer.start();
}

ZcHourpaneWidget::ZePublishResult ZcHourpaneWidget::publishRect(const QRect& rect, qsizetype frameBytes)
{
    if (!m_header)
        return Detached;
    // The hook paints from the block while it handles a repaint: the last
    // one is answered before the block is written again. Hook messages
    // served meanwhile may replace the frame or detach.
    collectPaintAnswer(true);
    if (!m_header)
        return Detached;
    if (m_shared.lock()) {
        // A size question served during the last repaint replaced the frame.
        if (m_frame.sizeInBytes() != frameBytes) {
            m_shared.unlock();
            return FrameReplaced;
        }
        const bool copied = ClockHook::publishRect(m_shared.data(), m_shared.size(), m_frame, rect);
        m_shared.unlock();
        // Noted before the repaint, which may draw a nested frame.
        if (copied && m_published.size() == m_frame.size()) {
            for (int row = rect.top(); row <= rect.bottom(); ++row)
                std::memcpy(m_published.scanLine(row) + rect.left() * 4, m_frame.constScanLine(row) + rect.left() * 4,
                            size_t(rect.width()) * 4);
        }
    }
    const WindowHandle window = m_clockWindow;
    invalidateRect(window, rect, false);
    // Not waited for: its answer is read at the next rectangle or wake, so a
    // frame at rest costs the clock one wake-up, not a second one for the
    // answer. A hook that is gone is pinged at once.
    m_paintWindow = window;
    m_paintAwaited = sendMessageNoWait(window, WM_PAINT);
    if (!m_paintAwaited)
        m_lastAnswer.invalidate();
    return m_header ? Published : Detached;
}
