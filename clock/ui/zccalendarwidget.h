#ifndef ZCCALENDARWIDGET_H
#define ZCCALENDARWIDGET_H

#include "mousehook.h"
#include "zcslidefade.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QCalendarWidget;
class QLabel;
class ZcCalendarHeaderFrame;
class ZcFancyFrame;
class ZcFancyLabel;
class ZiCalendarAlarmSource;
class ZcCalendarDayNames;
class ZiHourpaneAddon;

// The popup of a left click on the taskbar clock: header bar, upcoming alarms,
// next birthday, the month calendar with three add-on slots and a panel of
// links. It slides in from the taskbar edge and fades over 600 ms, and slides
// out again when its close button, a link or a press anywhere outside it (seen
// through the global mouse hook) asks it to.
class ZcCalendarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZcCalendarWidget(QWidget* parent = nullptr);
    ~ZcCalendarWidget() override;

    void setCalendarWidth(int width);
    int calendarWidth() const { return m_calendarWidth; }
    void setInvertColors(bool invert);
    bool colorsInverted() const { return m_colorsInverted; }

    // The popup owns the add-on; null empties the slot. The old one is deleted.
    void setTopAddon(ZiHourpaneAddon* addon);
    void setMiddleAddon(ZiHourpaneAddon* addon);
    void setBottomAddon(ZiHourpaneAddon* addon);
    ZiHourpaneAddon* topAddon() const { return m_slots[0].addon; }
    ZiHourpaneAddon* middleAddon() const { return m_slots[1].addon; }
    ZiHourpaneAddon* bottomAddon() const { return m_slots[2].addon; }
    QRect topAddonRect() const { return m_slots[0].rect; }
    QRect middleAddonRect() const { return m_slots[1].rect; }
    QRect bottomAddonRect() const { return m_slots[2].rect; }

    // Where the lists come from: the popup's own source, else the default
    // one that the program hands down at start; the popup owns neither.
    // Without a source the lists are empty.
    void setAlarmSource(ZiCalendarAlarmSource* source);
    static void setDefaultAlarmSource(ZiCalendarAlarmSource* source);

    // Fixes the sizes and places of the children; the popup's size.
    QSize updateLayout();
    void updateUpcomingAlarms();
    void updateNextBirthday();

    bool isAppearing() const { return m_slide->isAppearing(); }
    bool isHiding() const { return m_slide->isHiding(); }
    bool hasMouseHook() const { return m_mouseHook != 0; }
    QTimeLine* timeLine() { return m_slide->timeLine(); }

    // The resting place of the popup's top-left corner for a frame of the
    // given size beside the taskbar, kept on `screen` where one is given;
    // share is 1 at rest, 0 a slide away.
    static QPoint placement(const QRect& taskbar, Qt::Alignment edge, const QSize& frame, qreal share,
                            const QRect& screen = QRect());
    // The taskbar to place against: the platform's, or the bottom strip of the
    // primary screen when it names no edge.
    static void taskbar(QRect* rect, Qt::Alignment* edge);

    // The command lines of the desktop's date and time tools, first found
    // first: "DateTimeTools" of group [Calendar] in quillet.ini beside the
    // program, or a built-in list.
    static QStringList dateTimeTools();
    // The list the date and time link tries; dateTimeTools() at construction.
    void setDateTimeTools(const QStringList& commandLines) { m_dateTimeTools = commandLines; }
    // Starts the first command whose program is found (no shell); false when
    // none is.
    static bool startFirstTool(const QStringList& commandLines);

public slots:
    void smoothHide();

signals:
    void clockSettingsRequied();
    void addTimezoneRequied();
    void addAlarmRequied();
    void addBirthdayRequied();
    void addNoteRequied();
    void addDiaryEntryRequied();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onTodayLabelLinkActivated();
    void onClockSettingsLabelLinkActivated();
    void onWindowsSettingsLabelLinkActivated();
    void onAddTimezoneLabelLinkActivated();
    void onAddAlarmLabelLinkActivated();
    void onAddBirthdayLabelLinkActivated();
    void onAddNoteLabelLinkActivated();
    void onAddDiaryEntryLabelLinkActivated();
    void onTimerTimeout();
    void valueChanged(qreal value);

private:
    struct AddonSlot {
        ZiHourpaneAddon* addon = nullptr;
        QPixmap pixmap;
        QRect rect;
    };

    void setupContent();
    void retranslateUi();
    void setAddon(AddonSlot& slot, ZiHourpaneAddon* addon);
    void setLinkMode(bool on);
    void installMouseHook();
    void removeMouseHook();
    ZiCalendarAlarmSource* alarmSource() const;
    static long mouseHookProc(int code, unsigned message, const MouseHook::ZsMouseRecord* record);
    static QString emptyListText(const QString& icon, const QString& title);

    ZcSlideFade* m_slide;
    ZcCalendarHeaderFrame* m_headerFrame;
    ZcFancyFrame* m_calendarFrame;
    QCalendarWidget* m_calendar;
    ZcCalendarDayNames* m_dayNames;
    ZcFancyFrame* m_linksFrame;
    ZcFancyLabel* m_todayLabel;
    ZcFancyLabel* m_clockSettingsLabel;
    ZcFancyLabel* m_windowsSettingsLabel;
    ZcFancyLabel* m_addTimezoneLabel;
    ZcFancyLabel* m_addAlarmLabel;
    ZcFancyLabel* m_addBirthdayLabel;
    QLabel* m_upcomingAlarmsLabel;
    QLabel* m_nextBirthdayLabel;
    ZcFancyLabel* m_addNoteLabel;
    ZcFancyLabel* m_addDiaryEntryLabel;
    int m_upcomingAlarmsHeight = 0;
    int m_nextBirthdayHeight = 0;
    int m_calendarWidth = 250;
    bool m_colorsInverted = false;
    AddonSlot m_slots[3];
    QTimer m_repaintTimer;
    QPixmap m_background;
    bool m_noGlass = false;
    MouseHook::HookHandle m_mouseHook = 0;
    ZiCalendarAlarmSource* m_alarmSource = nullptr;
    QStringList m_dateTimeTools;
};

#endif
