/*
 * Adds kinetic scrolling to scroll areas by filtering mouse and wheel events on each area's
 * viewport. Each viewport maps to a FlickRecord that runs a small state machine: a left press goes
 * to Pressed, a move starts Dragging, a release starts Gliding, and a press during a glide halts
 * it. eventFilter changes state and scrolls directly while dragging. One shared 20 ms timer
 * samples drag speed from the last cursor position. While gliding, it slows the speed by one pixel
 * per tick and scrolls by it until the speed reaches zero.
 */
#include "zcflickcharm.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Halted follows a press that stops a glide; from there a move drags again, and a release returns
// to Idle without passing a click on.
enum class FlickState { Idle, Pressed, Dragging, Gliding, Halted };

// Per-viewport state: pressPos and offset anchor a drag, dragPos is the global cursor at the last
// tick, speed is the motion per tick, and ignored holds reposted events the filter must let
// through once.
struct FlickRecord {
    FlickState state = FlickState::Idle;
    // QPointer turns null if the area is destroyed; qobject_cast then yields null, so the scroll
    // helpers do nothing.
    QPointer<QWidget> widget;
    QPoint pressPos;
    QPoint offset;
    QPoint dragPos;
    QPoint speed;
    QList<QEvent*> ignored;
};

const int kTickMsecs = 20;
// Both speed components are clamped to this many pixels per tick before each slowdown step.
const int kMaxSpeed = 64;

QPoint scrollOffset(QWidget* widget)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    if (!area)
        return QPoint();
    return QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}

void setScrollOffset(QWidget* widget, const QPoint& offset)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    if (!area)
        return;
    area->horizontalScrollBar()->setValue(offset.x());
    area->verticalScrollBar()->setValue(offset.y());
}

// One glide step: clamp to ±64, then move one toward zero. 70 becomes 64, then 63; -1 becomes 0,
// which ends the glide on that axis.
int decelerated(int component)
{
    component = qBound(-kMaxSpeed, component, kMaxSpeed);
    if (component > 0)
        return qMax(0, component - 1);
    if (component < 0)
        return qMin(0, component + 1);
    return 0;
}

}

class ZcFlickCharmPrivate
{
public:
    QHash<QWidget*, FlickRecord*> records;
    QBasicTimer ticker;
    // The global position of the last mouse event through the filter: the
    // cursor as the drag samples it.
    QPoint cursor;
};

ZcFlickCharm::ZcFlickCharm(QObject* parent) : QObject(parent), d(new ZcFlickCharmPrivate)
{
}

ZcFlickCharm::~ZcFlickCharm()
{
    // The records are owned here and freed with the charm.
    qDeleteAll(d->records);
    delete d;
}

void ZcFlickCharm::activateOn(QWidget* widget)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    if (!area) {
        qWarning("ZcFlickCharm only works on QAbstractScrollArea (and derived classes)");
        qWarning("or QWebView (and derived classes)");
        return;
    }
    // Per-pixel mode makes the scroll-bar values pixel offsets, so drag distances map one to one.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    QWidget* viewport = area->viewport();
    viewport->installEventFilter(this);
    area->installEventFilter(this);
    // Activating twice replaces the record and resets its state instead of adding a second one.
    delete d->records.take(viewport);
    auto* record = new FlickRecord;
    record->widget = area;
    d->records.insert(viewport, record);
}

void ZcFlickCharm::deactivateFrom(QWidget* widget)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    if (!area)
        return;
    QWidget* viewport = area->viewport();
    viewport->removeEventFilter(this);
    area->removeEventFilter(this);
    delete d->records.take(viewport);
}

int ZcFlickCharm::activeCount() const
{
    return d->records.size();
}

bool ZcFlickCharm::isTicking() const
{
    return d->ticker.isActive();
}

bool ZcFlickCharm::eventFilter(QObject* object, QEvent* event)
{
    if (!object->isWidgetType())
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove &&
        type != QEvent::Wheel)
        return false;
    // Records are keyed by viewport, so events on the area itself find none and pass through.
    FlickRecord* record = d->records.value(static_cast<QWidget*>(object));
    if (!record)
        return false;
    // The press and release reposted after a click are passed through once and then forgotten.
    if (record->ignored.contains(event)) {
        record->ignored.removeAll(event);
        return false;
    }

    if (type == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() != Qt::NoModifier)
            return false;
        const QPoint angle = wheel->angleDelta();
        // The vertical delta, or the horizontal one if there is none, always becomes a vertical
        // glide at a fifth of the angle. One notch of 120 gives 24, and the first tick scrolls 23
        // pixels toward the start. Deltas under 5 give zero, so the glide ends at the first tick.
        const int delta = angle.y() != 0 ? angle.y() : angle.x();
        record->speed = QPoint(0, int(delta / 5.0));
        record->state = FlickState::Gliding;
        if (!d->ticker.isActive())
            d->ticker.start(kTickMsecs, this);
        return true;
    }

    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->modifiers() != Qt::NoModifier)
        return false;
    // Stored for the timer, which samples drag speed from it.
    d->cursor = mouse->globalPos();

    // dragPos starts at the current cursor, so the first tick's speed counts only motion after the
    // drag began.
    auto startDragging = [this](FlickRecord* dragged) {
        dragged->state = FlickState::Dragging;
        dragged->dragPos = d->cursor;
        if (!d->ticker.isActive())
            d->ticker.start(kTickMsecs, this);
    };
    bool consumed = false;
    switch (record->state) {
    case FlickState::Idle:
        // Only a press with the left button alone starts tracking; the view does not see that
        // press.
        if (type == QEvent::MouseButtonPress && mouse->buttons() == Qt::LeftButton) {
            consumed = true;
            record->state = FlickState::Pressed;
            record->pressPos = mouse->pos();
            record->offset = scrollOffset(record->widget);
        }
        break;
    case FlickState::Pressed:
        // A press and release with no move between them was a click. Both are reposted so the view
        // sees them, and listed in ignored so the filter lets them pass.
        if (type == QEvent::MouseButtonRelease) {
            consumed = true;
            record->state = FlickState::Idle;
            auto* press = new QMouseEvent(QEvent::MouseButtonPress, record->pressPos, Qt::LeftButton, Qt::LeftButton,
                                          Qt::NoModifier);
            auto* release = new QMouseEvent(mouse->type(), mouse->localPos(), mouse->windowPos(), mouse->screenPos(),
                                            mouse->button(), mouse->buttons(), mouse->modifiers());
            record->ignored << press << release;
            QCoreApplication::postEvent(object, press);
            QCoreApplication::postEvent(object, release);
        } else if (type == QEvent::MouseMove) {
            consumed = true;
            startDragging(record);
        }
        break;
    case FlickState::Dragging:
        if (type == QEvent::MouseMove) {
            consumed = true;
            // Content follows the cursor: offset 100, a press at y 50 and a move to y 30 give
            // offset 100-(30-50) = 120.
            setScrollOffset(record->widget, record->offset - (mouse->pos() - record->pressPos));
        } else if (type == QEvent::MouseButtonRelease) {
            consumed = true;
            // The speed measured at the last tick carries into the glide.
            record->state = FlickState::Gliding;
        }
        break;
    case FlickState::Gliding:
        // A press stops the glide in place and anchors a possible new drag at the current offset.
        if (type == QEvent::MouseButtonPress) {
            consumed = true;
            record->state = FlickState::Halted;
            record->speed = QPoint();
            record->pressPos = mouse->pos();
            record->offset = scrollOffset(record->widget);
        } else if (type == QEvent::MouseButtonRelease) {
            consumed = true;
            record->state = FlickState::Idle;
            record->speed = QPoint();
        }
        break;
    case FlickState::Halted:
        // A release after a halting press ends the gesture without a click reaching the view.
        if (type == QEvent::MouseButtonRelease) {
            consumed = true;
            record->state = FlickState::Idle;
        } else if (type == QEvent::MouseMove) {
            consumed = true;
            startDragging(record);
        }
        break;
    }
    return consumed;
}

void ZcFlickCharm::timerEvent(QTimerEvent* event)
{
    // Counts records that still need ticks; the timer stops once none is dragging or gliding.
    int active = 0;
    for (FlickRecord* record : qAsConst(d->records)) {
        if (record->state == FlickState::Dragging) {
            ++active;
            // Drag speed is the cursor motion since the last tick, in global coordinates.
            record->speed = d->cursor - record->dragPos;
            record->dragPos = d->cursor;
        } else if (record->state == FlickState::Gliding) {
            ++active;
            record->speed = QPoint(decelerated(record->speed.x()), decelerated(record->speed.y()));
            // Gliding subtracts the speed, the same direction the drag moved the content.
            setScrollOffset(record->widget, scrollOffset(record->widget) - record->speed);
            if (record->speed.isNull())
                record->state = FlickState::Idle;
        }
    }
    if (active == 0)
        d->ticker.stop();
    QObject::timerEvent(event);
}
