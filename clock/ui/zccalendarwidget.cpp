/*
 * Builds the calendar popup: a header bar, lists of upcoming alarms and next birthdays, a month
 * calendar with up to three add-on slots beside it, and a frame of links. updateLayout sizes and
 * places all of these by hand from the chosen calendar width and the taskbar's screen, and
 * placement with valueChanged moves the window along a slide timeline next to the taskbar.
 * showEvent refreshes the locale and lists, lays out, installs a global mouse hook whose presses
 * outside the window call smoothHide, and starts the slide; hideEvent removes the hook and resets
 * the slide. Links either emit a request signal or start the first date and time tool found.
 */
#include "zccalendarwidget.h"

#include "panelcolors.h"
#include "shellhelpers.h"
#include "zcaddonmanager.h"
#include "zccalendardaynames.h"
#include "zccalendarheaderframe.h"
#include "zcfancyframe.h"
#include "zcfancylabel.h"
#include "zchourpaneskin.h"
#include "zchourpanewidget.h"
#include "zclazyiconengine.h"
#include "zcnotificationqueue.h"
#include "zctimesource.h"
#include "zicalendaralarmsource.h"
#include "zihourpaneaddon.h"

#include <QCalendarWidget>
#include <QDate>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// The popup whose mouse hook is active; the static hook procedure reaches a popup only through
// this, so at most one popup gets outside presses.
ZcCalendarWidget* s_hookOwner = nullptr;

const int kSlideMsecs = 600;
// The farthest distance, in pixels, the popup travels while sliding; a popup shorter than this
// slides its own height.
const int kMaxSlide = 50;
// The calendar's least width setting.
const int kLeastCalendarWidth = 250;

// The screen holding the taskbar strip, or the primary one; none without screens.
QRect screenOf(const QRect& taskbar)
{
    const QScreen* screen = QGuiApplication::screenAt(taskbar.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}
// Width of each add-on slot in the column right of the calendar; with no add-on the calendar frame
// takes this width as well.
const int kSlotWidth = 88;

// Linux desktops' date and time settings, tried in this order.
const char* const kDefaultDateTimeTools[] = {
    "gnome-control-center datetime",
    "cinnamon-settings calendar",
    "systemsettings kcm_clock",
    "kcmshell5 kcm_clock",
    "time-admin",
};

// Used by every popup that has no source of its own, see alarmSource.
ZiCalendarAlarmSource* s_defaultAlarmSource = nullptr;

QString nameCell(const QString& name)
{
    // The name is HTML-escaped; boldCell inserts its text as it is.
    return QStringLiteral("<td><img src=':/Images/CalendarArrow_10.png' />&nbsp;&nbsp;&nbsp;") + name.toHtmlEscaped() +
           QStringLiteral("</td>");
}

QString boldCell(const QString& text)
{
    return QStringLiteral("<td><b>") + text + QStringLiteral("</b></td>");
}

QString listHeader(const QString& icon, const QString& title, int cellPadding)
{
    // Opens a table that the caller has to close with "</table>".
    return QStringLiteral("<img src='%1' />&nbsp;&nbsp;&nbsp;<b><u>%2</u> </b><table cellpadding=%3>")
        .arg(icon, title)
        .arg(cellPadding);
}

}

ZcCalendarWidget::ZcCalendarWidget(QWidget* parent)
    : QWidget(parent), m_slide(new ZcSlideFade(this, kSlideMsecs, 20))
{
    m_headerFrame = new ZcCalendarHeaderFrame(this);
    m_calendarFrame = new ZcFancyFrame(this);
    m_calendar = new QCalendarWidget(m_calendarFrame);
    m_dayNames = new ZcCalendarDayNames(m_calendar);
    m_linksFrame = new ZcFancyFrame(this);
    m_todayLabel = new ZcFancyLabel(m_linksFrame);
    m_clockSettingsLabel = new ZcFancyLabel(m_linksFrame);
    m_windowsSettingsLabel = new ZcFancyLabel(m_linksFrame);
    // These five labels have no parent until setupContent puts them in the links grid; the
    // destructor deletes any still without one.
    m_addTimezoneLabel = new ZcFancyLabel;
    m_addAlarmLabel = new ZcFancyLabel;
    m_addBirthdayLabel = new ZcFancyLabel;
    m_upcomingAlarmsLabel = new QLabel(this);
    m_nextBirthdayLabel = new QLabel(this);
    m_addNoteLabel = new ZcFancyLabel;
    m_addDiaryEntryLabel = new ZcFancyLabel;

    m_headerFrame->setObjectName(QStringLiteral("headerFrame"));
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_upcomingAlarmsLabel->setObjectName(QStringLiteral("upcomingAlarmsLabel"));
    m_nextBirthdayLabel->setObjectName(QStringLiteral("nextBirthdayLabel"));
    m_todayLabel->setObjectName(QStringLiteral("todayLabel"));
    m_clockSettingsLabel->setObjectName(QStringLiteral("clockSettingsLabel"));
    m_windowsSettingsLabel->setObjectName(QStringLiteral("windowsSettingsLabel"));
    m_addTimezoneLabel->setObjectName(QStringLiteral("addTimezoneLabel"));
    m_addAlarmLabel->setObjectName(QStringLiteral("addAlarmLabel"));
    m_addBirthdayLabel->setObjectName(QStringLiteral("addBirthdayLabel"));
    m_addNoteLabel->setObjectName(QStringLiteral("addNoteLabel"));
    m_addDiaryEntryLabel->setObjectName(QStringLiteral("addDiaryEntryLabel"));

    // No glass here: a frameless tool window on a light grey background.
    const Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    // Asked before the native window exists, so that it is made once, with
    // its final flags and a translucent visual.
    if (!extendGlassFrame(internalWinId(), QRect())) {
        // Without glass the window paints its own grey backing, made in resizeEvent.
        m_noGlass = true;
        setWindowFlags(flags | Qt::FramelessWindowHint);
    }
    setAttribute(Qt::WA_TranslucentBackground);

    setupContent();
    // The tool list is read once, here; later changes to the ini file apply only to popups made
    // afterwards.
    m_dateTimeTools = dateTimeTools();

    connect(&m_repaintTimer, &QTimer::timeout, this, &ZcCalendarWidget::onTimerTimeout);
    // Repaints run while the popup is shown: hidden, it costs no wake-ups.
    m_repaintTimer.setParent(this);
    m_repaintTimer.setInterval(1000);
    connect(m_slide->timeLine(), &QTimeLine::valueChanged, this, &ZcCalendarWidget::valueChanged);
    // Places the window for timeline value 0 and sets the links' mode before the first show.
    valueChanged(0);
}

ZcCalendarWidget::~ZcCalendarWidget()
{
    removeMouseHook();
    // The popup owns the add-ons given to setAddon, which also deletes one when replacing it.
    for (AddonSlot& slot : m_slots)
        delete slot.addon;
    // The links placed in the grid are children by now; these never are.
    for (ZcFancyLabel* label : {m_addTimezoneLabel, m_addAlarmLabel, m_addBirthdayLabel, m_addNoteLabel,
                                m_addDiaryEntryLabel}) {
        if (!label->parent())
            delete label;
    }
}

void ZcCalendarWidget::setupContent()
{
    // The popup is laid out for the small 8-point interface font of the
    // desktop it was made for; the children take it from here.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    QFont headerFont = m_headerFrame->font();
    headerFont.setPixelSize(12);
    headerFont.setBold(true);
    m_headerFrame->setFrameShape(QFrame::StyledPanel);
    m_headerFrame->setFont(headerFont);
    m_headerFrame->setCloseButtonVisible(true);
    connect(m_headerFrame, &ZcCalendarHeaderFrame::timeToClose, this, &ZcCalendarWidget::smoothHide);

    for (QLabel* list : {m_upcomingAlarmsLabel, m_nextBirthdayLabel}) {
        list->setWordWrap(true);
        list->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    m_upcomingAlarmsLabel->setText(emptyListText(QStringLiteral(":/Images/AlarmIcon_16.png"), tr("Upcoming alarms:")));
    m_nextBirthdayLabel->setText(emptyListText(QStringLiteral(":/Images/BirthdayIcon_16.png"), tr("Next birthday:")));

    m_calendarFrame->setFrameShape(QFrame::StyledPanel);
    auto* calendarLayout = new QVBoxLayout(m_calendarFrame);
    calendarLayout->setContentsMargins(3, 3, 3, 3);
    calendarLayout->addWidget(m_calendar);
    m_calendar->setGridVisible(true);
    QPalette palette = m_calendar->palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, panelLightColor());
    palette.setColor(QPalette::Inactive, QPalette::Highlight, panelLightColor().lighter(150));
    m_calendar->setPalette(palette);

    m_linksFrame->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(m_linksFrame);
    grid->setContentsMargins(4, 4, 4, 4);
    // Columns 0 and 100 share the spare width, keeping the links in columns 1 to 4 centred as a
    // group.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(100, 1);

    struct Link {
        ZcFancyLabel* label;
        const char* icon;
        int row, column, rowSpan, columnSpan;
        Qt::Alignment alignment;
        void (ZcCalendarWidget::*slot)();
    };
    const Link links[] = {
        {m_todayLabel, ":/Images/TodayIcon_16.png", 0, 1, 1, 2, Qt::AlignRight,
         &ZcCalendarWidget::onTodayLabelLinkActivated},
        {m_clockSettingsLabel, ":/Images/SettingsIcon_16.png", 0, 3, 1, 2, Qt::AlignLeft,
         &ZcCalendarWidget::onClockSettingsLabelLinkActivated},
        {m_addTimezoneLabel, ":/Images/TimezoneIcon_16.png", 1, 1, 1, 1, Qt::AlignRight,
         &ZcCalendarWidget::onAddTimezoneLabelLinkActivated},
        {m_addAlarmLabel, ":/Images/AlarmIcon_16.png", 1, 2, 1, 2, Qt::AlignHCenter,
         &ZcCalendarWidget::onAddAlarmLabelLinkActivated},
        {m_addBirthdayLabel, ":/Images/BirthdayIcon_16.png", 1, 4, 1, 1, Qt::AlignLeft,
         &ZcCalendarWidget::onAddBirthdayLabelLinkActivated},
        {m_addNoteLabel, ":/Images/NoteIcon_16.png", 2, 1, 1, 2, Qt::AlignRight,
         &ZcCalendarWidget::onAddNoteLabelLinkActivated},
        {m_addDiaryEntryLabel, ":/Images/DiaryIcon_16.png", 2, 3, 1, 2, Qt::AlignLeft,
         &ZcCalendarWidget::onAddDiaryEntryLabelLinkActivated},
        {m_windowsSettingsLabel, nullptr, 3, 1, 1, 4, Qt::Alignment(),
         &ZcCalendarWidget::onWindowsSettingsLabelLinkActivated},
    };
    // retranslateUi also runs on each LanguageChange, so every link text is set there.
    retranslateUi();
    m_windowsSettingsLabel->setAlignment(Qt::AlignCenter);
    for (const Link& link : links) {
        // Only the settings link at the bottom has no icon.
        if (link.icon)
            link.label->setIcon(ZcLazyIconEngine::icon(QString::fromLatin1(link.icon)));
        grid->addWidget(link.label, link.row, link.column, link.rowSpan, link.columnSpan, link.alignment);
        connect(link.label, &ZcFancyLabel::linkActivated, this, link.slot);
    }
}

void ZcCalendarWidget::retranslateUi()
{
    m_todayLabel->setText(tr("Today"));
    m_clockSettingsLabel->setText(tr("Clock settings"));
    m_addTimezoneLabel->setText(tr("Add timezone"));
    m_addAlarmLabel->setText(tr("Add alarm"));
    m_addBirthdayLabel->setText(tr("Add birthday"));
    m_addNoteLabel->setText(tr("Add note"));
    m_addDiaryEntryLabel->setText(tr("Add diary entry"));
    m_windowsSettingsLabel->setText(tr("Change day and time settings..."));
}

void ZcCalendarWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

QString ZcCalendarWidget::emptyListText(const QString& icon, const QString& title)
{
    // Padding 4 for the empty list; filled lists use 2.
    return listHeader(icon, title, 4) + QStringLiteral("<tr><td>%1</td></tr></table>").arg(tr("Not available"));
}

// ---- Size, place and slide ---------------------------------------------------

void ZcCalendarWidget::setCalendarWidth(int width)
{
    if (width == m_calendarWidth)
        return;
    m_calendarWidth = width;
    updateLayout();
    // Cached add-on pixmaps were painted for the old slot size, so they are dropped.
    for (AddonSlot& slot : m_slots)
        slot.pixmap = QPixmap();
    if (isVisible())
        repaint();
}

QSize ZcCalendarWidget::updateLayout()
{
    // The width chosen, or less where the taskbar's screen holds no more:
    // never less than the least width.
    QRect bar;
    Qt::Alignment edge;
    taskbar(&bar, &edge);
    const QRect screen = screenOf(bar);
    const QSize room = screen.isValid() ? screen.size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The window is w + 112 wide, so this keeps it within the screen's width: on a 1366-pixel
    // screen w is at most 1254, and never below 250.
    int w = qMax(kLeastCalendarWidth, qMin(m_calendarWidth, room.width() - 112));
    int t = 0;
    // Up to four rounds: narrowing the calendar also narrows the lists, which may wrap to more
    // lines and grow, so the excess is measured again each round.
    for (int round = 0; round < 4; ++round) {
        t = w + 100;
        m_upcomingAlarmsHeight = m_upcomingAlarmsLabel->heightForWidth(t - 12);
        m_nextBirthdayHeight = m_nextBirthdayLabel->heightForWidth(t - 12);
        // The window's height is both lists plus w plus 166: 44 above the lists, 6 between lists
        // and calendar, 12 below the calendar, 98 of links and 6 of margin.
        const int excess = m_upcomingAlarmsHeight + m_nextBirthdayHeight + w + 166 - room.height();
        // Worked: room height 768, lists of 120 in all and w 500 give an excess of 18, so the next
        // round tries w 482.
        if (excess <= 0 || w == kLeastCalendarWidth)
            break;
        w = qMax(kLeastCalendarWidth, w - excess);
    }
    for (QLabel* list : {m_upcomingAlarmsLabel, m_nextBirthdayLabel}) {
        list->setMinimumWidth(t - 12);
        list->setMaximumWidth(t - 12);
    }

    const QSize size(t + 12, m_upcomingAlarmsHeight + m_nextBirthdayHeight + w + 166);
    setMinimumSize(size);
    setMaximumSize(size);
    resize(size);

    m_headerFrame->move(6, 6);
    m_headerFrame->setFixedSize(t, 32);
    m_upcomingAlarmsLabel->move(6, 44);
    m_upcomingAlarmsLabel->setFixedHeight(m_upcomingAlarmsHeight);
    m_nextBirthdayLabel->move(6, 44 + m_upcomingAlarmsHeight);
    m_nextBirthdayLabel->setFixedHeight(m_nextBirthdayHeight);

    const int y = m_upcomingAlarmsHeight + m_nextBirthdayHeight + 50;
    m_calendarFrame->move(6, y);
    m_calendarFrame->setFixedSize(w, w);

    // Three slots of equal height with 6-pixel gaps share the calendar's height: w 250 gives s 77,
    // at y, y + 83 and y + 166.
    const int s = (w - 18) / 3;
    m_slots[0].rect = QRect(w + 12, y, kSlotWidth, s);
    m_slots[1].rect = QRect(w + 12, y + s + 6, kSlotWidth, s);
    m_slots[2].rect = QRect(w + 12, y + 2 * s + 12, kSlotWidth, s);

    m_linksFrame->move(6, size.height() - 104);
    m_linksFrame->setFixedSize(t, 98);

    bool anyAddon = false;
    for (AddonSlot& slot : m_slots) {
        if (slot.addon) {
            slot.addon->setSize(slot.rect.size());
            anyAddon = true;
        }
    }
    // With no add-on the calendar widens over the empty slot column.
    if (!anyAddon)
        m_calendarFrame->setFixedSize(w + kSlotWidth, w);
    return size;
}

void ZcCalendarWidget::taskbar(QRect* rect, Qt::Alignment* edge)
{
    const ZsTaskbarGeometry geometry = taskbarGeometry();
    const Qt::Alignment known = Qt::AlignLeft | Qt::AlignTop | Qt::AlignRight | Qt::AlignBottom;
    // An edge with none of the four known bits, or an empty rectangle, counts as unknown.
    if ((geometry.edge & known) && !geometry.rect.isEmpty()) {
        *rect = geometry.rect;
        *edge = geometry.edge;
        return;
    }
    // Unknown: a bottom strip kDefaultTaskbarThickness high across the primary screen, or across a
    // 1024x768 screen when there is none.
    QRect screen(0, 0, 1024, 768);
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        screen = primary->geometry();
    *rect = QRect(screen.left(), screen.bottom() - kDefaultTaskbarThickness + 1, screen.width(),
                  kDefaultTaskbarThickness);
    *edge = Qt::AlignBottom;
}

QPoint ZcCalendarWidget::placement(const QRect& taskbar, Qt::Alignment edge, const QSize& frame, qreal share,
                                   const QRect& screen)
{
    // rest is the resting top-left corner, 10 pixels off the strip and lined up with its far end:
    // the bottom for side strips, the right for top and bottom strips.
    QPoint rest;
    QRect beside = screen;
    if (edge & Qt::AlignLeft) {
        rest = QPoint(taskbar.right() + 10, taskbar.bottom() - frame.height() - 10);
        beside.setLeft(taskbar.right() + 1);
    } else if (edge & Qt::AlignRight) {
        rest = QPoint(taskbar.left() - frame.width() - 10, taskbar.bottom() - frame.height() - 10);
        beside.setRight(taskbar.left() - 1);
    } else if (edge & Qt::AlignTop) {
        rest = QPoint(taskbar.right() - frame.width() - 10, taskbar.bottom() + 10);
        beside.setTop(taskbar.bottom() + 1);
    } else {
        rest = QPoint(taskbar.right() - frame.width() - 10, taskbar.top() - frame.height() - 10);
        beside.setBottom(taskbar.top() - 1);
    }
    // At rest on the screen: beside the strip where it has the room there.
    if (screen.isValid()) {
        // Worked: a bottom strip at y 728 on a 768-high screen makes beside end at 727, and a
        // 500-high popup rests at y 218, within the allowed 0 to 228.
        const QRect across = frame.width() <= beside.width() ? beside : screen;
        const QRect down = frame.height() <= beside.height() ? beside : screen;
        rest.setX(qMax(across.left(), qMin(rest.x(), across.right() + 1 - frame.width())));
        rest.setY(qMax(down.top(), qMin(rest.y(), down.bottom() + 1 - frame.height())));
    }
    // The popup is offset toward the strip by up to 50 pixels, less as share grows to 1: share 0.5
    // with a 400-high popup gives 25.
    const qreal d = qMin(frame.height(), kMaxSlide);
    const int slide = int(d - d * share);
    if (edge & Qt::AlignLeft)
        return rest - QPoint(slide, 0);
    if (edge & Qt::AlignRight)
        return rest + QPoint(slide, 0);
    if (edge & Qt::AlignTop)
        return rest - QPoint(0, slide);
    return rest + QPoint(0, slide);
}

void ZcCalendarWidget::valueChanged(qreal value)
{
    QRect bar;
    Qt::Alignment edge;
    taskbar(&bar, &edge);
    // The frame size is used since move places the frame, decorations included.
    move(placement(bar, edge, frameGeometry().size(), m_slide->share(value), screenOf(bar)));
    // Links are switched on only on the step where finishStep reports Appeared; every other step
    // turns them off.
    setLinkMode(false);
    if (m_slide->finishStep(value) == ZcSlideFade::Appeared)
        setLinkMode(true);
    repaint();
}

void ZcCalendarWidget::setLinkMode(bool on)
{
    for (ZcFancyLabel* link : {m_todayLabel, m_clockSettingsLabel, m_windowsSettingsLabel, m_addTimezoneLabel,
                               m_addAlarmLabel, m_addBirthdayLabel, m_addNoteLabel, m_addDiaryEntryLabel})
        link->setOpenExternalLinks(on);
}

void ZcCalendarWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_repaintTimer.start();
    // A show during an appearing slide only restarts the timer; the rest runs once per appearance.
    if (m_slide->isAppearing())
        return;
    installMouseHook();
    setWindowOpacity(0);
    if (m_calendar->locale() != QLocale()) {
        // Another first day of the week moves the days under the selected
        // cell: select the date again so the view follows.
        const QDate selected = m_calendar->selectedDate();
        m_calendar->setLocale(QLocale());
        // Selecting another date first makes the second call a real change, so the view updates.
        m_calendar->setSelectedDate(selected.addDays(1));
        m_calendar->setSelectedDate(selected);
        // Names of another language may not fit where the old ones did.
        m_dayNames->fit();
    }
    // Lists are refilled before updateLayout, since their heights decide the window's size.
    updateUpcomingAlarms();
    updateNextBirthday();
    updateLayout();
    m_slide->appear();
}

void ZcCalendarWidget::smoothHide()
{
    m_slide->disappear();
}

void ZcCalendarWidget::hideEvent(QHideEvent* event)
{
    m_repaintTimer.stop();
    removeMouseHook();
    // Hidden by any road, the popup starts afresh at the next show; a slide
    // left half-done would otherwise keep it from ever appearing again.
    m_slide->reset();
    QWidget::hideEvent(event);
}

// ---- Outside presses -----------------------------------------------------------

void ZcCalendarWidget::installMouseHook()
{
    // Removed first, so a second install never leaves an earlier hook in place.
    removeMouseHook();
    m_mouseHook = MouseHook::install(&ZcCalendarWidget::mouseHookProc);
    // Set only when the install succeeds; a later popup's install takes ownership over.
    if (m_mouseHook)
        s_hookOwner = this;
}

void ZcCalendarWidget::removeMouseHook()
{
    if (!m_mouseHook)
        return;
    MouseHook::remove(m_mouseHook);
    m_mouseHook = 0;
    // A popup that lost ownership to a later one leaves the owner as it is.
    if (s_hookOwner == this)
        s_hookOwner = nullptr;
}

long ZcCalendarWidget::mouseHookProc(int code, unsigned message, const MouseHook::ZsMouseRecord* record)
{
    // Negative codes, a missing record or no owner pass through; the procedure returns 0 in every
    // case.
    if (code < 0 || !record || !s_hookOwner)
        return 0;
    if (message != MouseHook::WM_LBUTTONDOWN && message != MouseHook::WM_RBUTTONDOWN)
        return 0;
    ZcCalendarWidget* owner = s_hookOwner;
    // The widget's rectangle in global coordinates; presses inside it, add-on slots included, keep
    // the popup open.
    const QRect client(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    if (!client.contains(record->pt) && owner->isVisible())
        owner->smoothHide();
    return 0;
}

// ---- Painting ------------------------------------------------------------------

void ZcCalendarWidget::onTimerTimeout()
{
    repaint();
}

void ZcCalendarWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the glassless window gets the grey backing; with glass m_background stays null and
    // paintEvent draws none.
    if (m_noGlass) {
        m_background = QPixmap(size());
        m_background.fill(Qt::lightGray);
    }
}

void ZcCalendarWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    if (!m_background.isNull()) {
        painter.setOpacity(0.8);
        painter.drawPixmap(0, 0, m_background);
        painter.setPen(Qt::white);
        painter.drawRect(0, 0, width() - 1, height() - 1);
        painter.setOpacity(1);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    for (AddonSlot& slot : m_slots) {
        if (!slot.addon)
            continue;
        painter.setClipRect(slot.rect);
        painter.setPen(QColor(0, 0, 0, 32));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(slot.rect.adjusted(1, 1, -1, -1), 4, 4, Qt::AbsoluteSize);
        // An add-on repaints only when it asks to, or when its cached pixmap was dropped by a
        // resize, a colour change or a replacement.
        if (slot.addon->isUpdateRequied() || slot.pixmap.isNull()) {
            const QImage& image = slot.addon->paint(false);
            // A rejected image leaves an empty pixmap, so the slot shows only its frame and the
            // next paint tries again.
            slot.pixmap = ZcAddonManager::pictureFits(slot.addon, image, slot.rect.size()) ? QPixmap::fromImage(image)
                                                                                           : QPixmap();
        }
        const QSize size = slot.addon->size();
        // Centred by the add-on's own size, which updateLayout sets to the slot's size.
        painter.drawPixmap(slot.rect.x() + (slot.rect.width() - size.width()) / 2,
                           slot.rect.y() + (slot.rect.height() - size.height()) / 2, slot.pixmap);
    }
}

// ---- Add-on slots and colours ----------------------------------------------------

void ZcCalendarWidget::setTopAddon(ZiHourpaneAddon* addon)
{
    setAddon(m_slots[0], addon);
}

void ZcCalendarWidget::setMiddleAddon(ZiHourpaneAddon* addon)
{
    setAddon(m_slots[1], addon);
}

void ZcCalendarWidget::setBottomAddon(ZiHourpaneAddon* addon)
{
    setAddon(m_slots[2], addon);
}

void ZcCalendarWidget::setAddon(AddonSlot& slot, ZiHourpaneAddon* addon)
{
    // Setting the same add-on again does nothing; otherwise the old one is deleted, so the slot
    // owns what it is given.
    if (slot.addon == addon)
        return;
    delete slot.addon;
    slot.addon = addon;
    if (addon) {
        addon->setPlacement(ZiHourpaneAddon::CalendarPlacement);
        // Black normally and white when inverted, as setInvertColors also applies.
        const QColor color = m_colorsInverted ? Qt::white : Qt::black;
        addon->setPalette(color, color, color, color);
        const ZcHourpaneSkin* skin = ZcHourpaneWidget::instance()->skin();
        if (skin)
            addon->setFonts(skin->smallFont(), skin->smallMiniFont(), skin->addonFont());
        else
            addon->setFonts(nullptr, nullptr, nullptr);
    }
    slot.pixmap = QPixmap();
}

void ZcCalendarWidget::setInvertColors(bool invert)
{
    if (invert == m_colorsInverted)
        return;
    m_colorsInverted = !m_colorsInverted;
    for (QLabel* list : {m_upcomingAlarmsLabel, m_nextBirthdayLabel}) {
        QPalette palette = list->palette();
        const QColor text = palette.color(QPalette::WindowText);
        // Each channel is flipped, since abs(c - 255) is 255 - c: black text becomes white and
        // (40, 40, 40) becomes (215, 215, 215); alpha becomes opaque.
        palette.setColor(QPalette::WindowText,
                         QColor(qAbs(text.red() - 255), qAbs(text.green() - 255), qAbs(text.blue() - 255), 255));
        list->setPalette(palette);
    }
    const QColor color = m_colorsInverted ? Qt::white : Qt::black;
    for (AddonSlot& slot : m_slots) {
        if (slot.addon) {
            slot.addon->setPalette(color, color, color, color);
            slot.pixmap = QPixmap();
        }
    }
}

// ---- Lists -------------------------------------------------------------------------

void ZcCalendarWidget::setAlarmSource(ZiCalendarAlarmSource* source)
{
    // A null source falls back to the shared default, see alarmSource.
    m_alarmSource = source;
}

void ZcCalendarWidget::setDefaultAlarmSource(ZiCalendarAlarmSource* source)
{
    s_defaultAlarmSource = source;
}

ZiCalendarAlarmSource* ZcCalendarWidget::alarmSource() const
{
    return m_alarmSource ? m_alarmSource : s_defaultAlarmSource;
}

void ZcCalendarWidget::updateUpcomingAlarms()
{
    ZiCalendarAlarmSource* source = alarmSource();
    const QDateTime now = ZcTimeSource::now();
    const QList<ZiCalendarAlarmSource::ZsEntry> alarms =
        source ? source->upcomingAlarms(now, 14, 3, ZiCalendarAlarmSource::kAlarmCategory)
               : QList<ZiCalendarAlarmSource::ZsEntry>();
    const QString icon = QStringLiteral(":/Images/AlarmIcon_16.png");
    if (alarms.isEmpty()) {
        m_upcomingAlarmsLabel->setText(emptyListText(icon, tr("Upcoming alarms:")));
        return;
    }
    const QLocale locale;
    const QDate today = now.date();
    QString text = listHeader(icon, tr("Upcoming alarms:"), 2);
    for (const ZiCalendarAlarmSource::ZsEntry& alarm : alarms) {
        // Alarms due today show only the time; later ones show date and time, both in the short
        // format.
        const QString when = alarm.next.date() == today ? locale.toString(alarm.next.time(), QLocale::ShortFormat)
                                                        : locale.toString(alarm.next, QLocale::ShortFormat);
        text += QStringLiteral("<tr>") + boldCell(when) + nameCell(alarm.name) + QStringLiteral("</tr>");
    }
    text += QStringLiteral("</table>");
    m_upcomingAlarmsLabel->setText(text);
}

void ZcCalendarWidget::updateNextBirthday()
{
    ZiCalendarAlarmSource* source = alarmSource();
    const QList<ZiCalendarAlarmSource::ZsEntry> birthdays =
        source ? source->nextBirthdays(ZcTimeSource::now()) : QList<ZiCalendarAlarmSource::ZsEntry>();
    const QString icon = QStringLiteral(":/Images/BirthdayIcon_16.png");
    if (birthdays.isEmpty()) {
        m_nextBirthdayLabel->setText(emptyListText(icon, tr("Next birthday:")));
        return;
    }
    const QLocale locale;
    QString text = listHeader(icon, tr("Next birthday:"), 2);
    for (const ZiCalendarAlarmSource::ZsEntry& birthday : birthdays) {
        // The age counts years alone: a birth year 40 years before the next birthday's year shows
        // 40.
        const int age = birthday.next.date().year() - birthday.birthday.date().year();
        text += QStringLiteral("<tr>") + boldCell(locale.toString(birthday.next.date(), QLocale::ShortFormat)) +
                boldCell(QStringLiteral("(%1 yrs.)").arg(age)) + nameCell(birthday.name) + QStringLiteral("</tr>");
    }
    text += QStringLiteral("</table>");
    m_nextBirthdayLabel->setText(text);
}

// ---- Links -----------------------------------------------------------------------

void ZcCalendarWidget::onTodayLabelLinkActivated()
{
    m_calendar->setSelectedDate(ZcTimeSource::today());
}

void ZcCalendarWidget::onClockSettingsLabelLinkActivated()
{
    smoothHide();
    emit clockSettingsRequied();
}

void ZcCalendarWidget::onWindowsSettingsLabelLinkActivated()
{
    smoothHide();
    // The popup starts hiding first; a notice is posted only when no command line could be
    // started.
    if (!startFirstTool(m_dateTimeTools)) {
        ZcNotificationQueue::instance()->post(tr("Date and time settings"),
                                              tr("No date and time settings program was found on this computer."),
                                              QIcon(), QColor(204, 102, 102), false, false);
    }
}

void ZcCalendarWidget::onAddTimezoneLabelLinkActivated()
{
    smoothHide();
    emit addTimezoneRequied();
}

void ZcCalendarWidget::onAddAlarmLabelLinkActivated()
{
    smoothHide();
    emit addAlarmRequied();
}

void ZcCalendarWidget::onAddBirthdayLabelLinkActivated()
{
    smoothHide();
    emit addBirthdayRequied();
}

void ZcCalendarWidget::onAddNoteLabelLinkActivated()
{
    smoothHide();
    emit addNoteRequied();
}

void ZcCalendarWidget::onAddDiaryEntryLabelLinkActivated()
{
    smoothHide();
    emit addDiaryEntryRequied();
}

// ---- The date and time tool ---------------------------------------------------

QStringList ZcCalendarWidget::dateTimeTools()
{
    // The ini file beside the executable may set Calendar/DateTimeTools; when the key is present
    // its list replaces the defaults.
    const QString ini = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quillet.ini"));
    const QSettings settings(ini, QSettings::IniFormat);
    const QVariant configured = settings.value(QStringLiteral("Calendar/DateTimeTools"));
    if (configured.isValid())
        return configured.toStringList();
    QStringList tools;
    for (const char* tool : kDefaultDateTimeTools)
        tools.append(QString::fromLatin1(tool));
    return tools;
}

bool ZcCalendarWidget::startFirstTool(const QStringList& commandLines)
{
    for (const QString& line : commandLines) {
        // Each line is split with shell-like quoting, and its first word is the program.
        QStringList arguments = QProcess::splitCommand(line);
        if (arguments.isEmpty())
            continue;
        const QString program = arguments.takeFirst();
        QString path;
        // An absolute path has to name an executable file, a bare name is searched for on PATH,
        // and a relative path containing a slash is skipped.
        if (QFileInfo(program).isAbsolute()) {
            const QFileInfo info(program);
            if (info.isFile() && info.isExecutable())
                path = program;
        } else if (!program.contains(QLatin1Char('/'))) {
            path = QStandardPaths::findExecutable(program);
        }
        if (path.isEmpty())
            continue;
        // When starting fails, the next line is tried.
        if (QProcess::startDetached(path, arguments))
            return true;
    }
    return false;
}
