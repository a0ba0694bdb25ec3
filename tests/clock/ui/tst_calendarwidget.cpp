/*
 * Tests the calendar popup in several areas. These are its layout arithmetic, where it rests
 * beside a taskbar strip and how it slides there, and the timers and mouse hook it holds only
 * while shown. They also cover the alarm and birthday lists it renders as HTML, its action links,
 * the add-on slots beside the calendar, colour inversion, the header's close button and date text,
 * and the launching of an external date-and-time tool. Each test gets a fresh popup wired to a
 * FakeAlarmSource and a fixed clock from init; cleanup deletes it and resets the clock. showFully
 * shows the popup and forces its slide to the end, so tests see it at rest.
 */
#include "addonstub.h"
#include "mousehook.h"
#include "testsupport.h"
#include "zccalendarheaderframe.h"
#include "zccalendarwidget.h"
#include "zcfancylabel.h"
#include "notices.h"
#include "zctimesource.h"
#include "zicalendaralarmsource.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTableView>
#include <QtTest>

namespace {

// Answers the popup's questions from fixed lists and remembers them.
class FakeAlarmSource : public ZiCalendarAlarmSource
{
public:
    // Entries handed back by upcomingAlarms, trimmed to the count the popup asks for.
    QList<ZsEntry> alarms;
    QList<ZsEntry> birthdays;
    // Counts calls, so tests can tell whether a show asked again.
    int alarmQuestions = 0;
    QDateTime askedFrom;
    int askedDays = 0, askedCount = 0, askedMask = 0;

    // Keeps every argument of the latest call for upcomingAlarms to check.
    QList<ZsEntry> upcomingAlarms(const QDateTime& from, int days, int count, int mask) override
    {
        ++alarmQuestions;
        askedFrom = from;
        askedDays = days;
        askedCount = count;
        askedMask = mask;
        // mid(0, count) returns at most count entries, or the whole list when it is shorter.
        return alarms.mid(0, count);
    }
    QList<ZsEntry> nextBirthdays(const QDateTime&) override { return birthdays; }
};

// A calendar add-on that counts its paints and reports its colour and death.
class SlotAddon : public AddonStub
{
public:
    // When a flag is given, it is set on destruction, so a test can see the popup delete an add-on
    // it replaced.
    explicit SlotAddon(bool* deleted = nullptr) : AddonStub("Slot"), m_deleted(deleted) {}
    ~SlotAddon() override
    {
        if (m_deleted)
            *m_deleted = true;
    }
    // Instances made by createInstance carry no flag.
    ZiHourpaneAddon* createInstance() const override { return new SlotAddon; }
    void setDirection(ZeDirection) override {}
    void setHeight(int) override {}
    void setWidth(int) override {}
    void setPlacement(ZePlacement p) override { placement = p; }
    void setSize(const QSize& size) override
    {
        // The add-on's size is its slot less 8 each way: a slot of 88 x 77 gives 80 x 69, as
        // layoutForWidth checks.
        m_size = size - QSize(8, 8);
        // The picture is the size plus extra in each dimension, filled red so that a grab shows
        // where it was drawn.
        m_image = QImage(m_size + QSize(extra, extra), QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::red);
    }
    void setFonts(ZcGlFont*, ZcGlFont*, ZcGlFont*) override {}
    // Only the primary colour is kept; addonSlots and invertColors expect it black, then white
    // when inverted.
    void setPalette(const QColor& primary, const QColor&, const QColor&, const QColor&) override { color = primary; }
    const QImage& paint(bool) override
    {
        // Counted so tests can tell a reused picture from a fresh paint.
        ++paints;
        return m_image;
    }
    bool isForCalendar() const override { return true; }
    bool isUpdateRequied() const override { return false; }

    int paints = 0;
    QColor color;
    ZePlacement placement = TrayPlacement;
    int extra = 0; // pixels the picture has beyond its size, each way

private:
    bool* m_deleted;
};

// The exact text the labels show when the source has no entries, with cellpadding 4 and a Not
// available row.
const QString kAlarmsEmpty = "<img src=':/Images/AlarmIcon_16.png' />&nbsp;&nbsp;&nbsp;<b><u>Upcoming alarms:</u> "
                             "</b><table cellpadding=4><tr><td>Not available</td></tr></table>";
const QString kBirthdayEmpty = "<img src=':/Images/BirthdayIcon_16.png' />&nbsp;&nbsp;&nbsp;<b><u>Next birthday:</u> "
                               "</b><table cellpadding=4><tr><td>Not available</td></tr></table>";

}

class TestCalendarWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void layoutForWidth();
    void placement_data();
    void placement();
    void fallsBackToBottomOfScreen();
    void staysOnTheScreen_data();
    void staysOnTheScreen();
    void appearanceAndDisappearance();
    void timersRunOnlyWhileShown();
    void outsidePresses_data();
    void outsidePresses();
    void emptyLists();
    void upcomingAlarms();
    void nextBirthdays();
    void links_data();
    void links();
    void todayStaysOpen();
    void selectionFollowsFirstDayOfWeek();
    void dayNamesShowWhole_data();
    void dayNamesShowWhole();
    void addonSlots();
    void oversizedAddonPicture();
    void invertColors();
    void headerCloseButton_data();
    void headerCloseButton();
    void dateTimeTool();
    void headerFormatWithoutZone_data();
    void headerFormatWithoutZone();
    void headerTextClearsCloseButton_data();
    void headerTextClearsCloseButton();

private:
    void finishSlide();
    ZcFancyLabel* link(const QString& name) { return m_popup->findChild<ZcFancyLabel*>(name); }
    QLabel* label(const QString& name) { return m_popup->findChild<QLabel*>(name); }
    void showFully()
    {
        m_popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_popup));
        finishSlide();
    }

    ZcCalendarWidget* m_popup = nullptr;
    // Reassigned in init so counts and recorded arguments start at zero; the popup keeps its
    // address through setAlarmSource.
    FakeAlarmSource m_source;
};

void TestCalendarWidget::initTestCase()
{
    TestSupport::initResources();
    // A fixed UK English locale makes the day/month/year and 24-hour formats in the expected HTML
    // match.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestCalendarWidget::init()
{
    // Tuesday noon.
    ZcTimeSource::setFixed(QDateTime(QDate(2026, 6, 2), QTime(12, 0)));
    m_source = FakeAlarmSource();
    m_popup = new ZcCalendarWidget;
    m_popup->setAlarmSource(&m_source);
    // A path that cannot exist, so no show starts a real program, and the date-and-time link
    // reaches its none-found case in dateTimeTool.
    m_popup->setDateTimeTools({"/nonexistent/quillet-datetime"});
}

void TestCalendarWidget::cleanup()
{
    delete m_popup;
    ZcTimeSource::reset();
}

// Ends the running slide at once.
void TestCalendarWidget::finishSlide()
{
    // Calls the popup's valueChanged slot with 1.0, as its time line would at the end, so an
    // appearance or disappearance completes at once. The test fails if invokeMethod cannot find
    // the slot.
    QVERIFY(QMetaObject::invokeMethod(m_popup, "valueChanged", Qt::DirectConnection, Q_ARG(qreal, 1.0)));
}

void TestCalendarWidget::layoutForWidth()
{
    // With no add-on, the popup is 362 wide and the calendar frame 338 x 250, yet an empty top
    // slot still measures 88 x 77.
    const QSize size = m_popup->updateLayout();
    QCOMPARE(size.width(), 362);
    QWidget* frame = m_popup->findChild<QCalendarWidget*>()->parentWidget();
    QCOMPARE(frame->size(), QSize(338, 250));
    QCOMPARE(m_popup->topAddonRect().size(), QSize(88, 77));

    m_popup->setTopAddon(new SlotAddon);
    m_popup->updateLayout();
    // With an add-on, the frame shrinks by the slot width, 338 - 88 = 250, leaving room for the
    // slot column.
    QCOMPARE(frame->size(), QSize(250, 250));
    QCOMPARE(m_popup->topAddon()->size(), QSize(80, 69));
    const QRect top = m_popup->topAddonRect();
    QCOMPARE(top.topLeft(), QPoint(262, frame->y()));
    // Slots stack 83 pixels apart: 77 high plus a 6-pixel gap, so the bottom slot sits 166 below
    // the top one.
    QCOMPARE(m_popup->middleAddonRect(), top.translated(0, 83));
    QCOMPARE(m_popup->bottomAddonRect(), top.translated(0, 166));

    const int heightBefore = m_popup->height();
    m_popup->setCalendarWidth(250);
    // Setting the width the popup already has changes nothing.
    QCOMPARE(m_popup->height(), heightBefore);
    m_popup->setCalendarWidth(300);
    // 50 more pixels of calendar width widen the popup from 362 to 412 and heighten it by 50; each
    // slot then grows from 77 to 94 high.
    QCOMPARE(m_popup->width(), 412);
    QCOMPARE(m_popup->height(), heightBefore + 50);
    QCOMPARE(m_popup->topAddonRect().size(), QSize(88, 94));
}

void TestCalendarWidget::placement_data()
{
    // Each row gives the strip's edge and rectangle, the popup's frame size, and the expected
    // top-left at progress 1 (rest) and at progress 0 (away).
    QTest::addColumn<int>("edge");
    QTest::addColumn<QRect>("taskbar");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("rest");
    QTest::addColumn<QPoint>("away");
    const QSize frame(362, 600);
    // The popup is 362 x 600 on 1920 x 1080. At x 1547 its right column is 1908, 11 inside the
    // screen's last column 1919. At y 430 its bottom row is 1029, 11 above the strip's first row
    // 1040. Away lies 50 pixels toward the strip.
    QTest::newRow("bottom") << int(Qt::AlignBottom) << QRect(0, 1040, 1920, 40) << frame << QPoint(1547, 430)
                            << QPoint(1547, 480);
    QTest::newRow("top") << int(Qt::AlignTop) << QRect(0, 0, 1920, 40) << frame << QPoint(1547, 49) << QPoint(1547, -1);
    QTest::newRow("left") << int(Qt::AlignLeft) << QRect(0, 0, 60, 1080) << frame << QPoint(69, 469)
                          << QPoint(19, 469);
    QTest::newRow("right") << int(Qt::AlignRight) << QRect(1860, 0, 60, 1080) << frame << QPoint(1488, 469)
                           << QPoint(1538, 469);
    // A 30-high popup slides only its own height, 1000 to 1030, not the usual 50; x 1809 again
    // ends its right column at 1908.
    QTest::newRow("short popup slides its height") << int(Qt::AlignBottom) << QRect(0, 1040, 1920, 40)
                                                   << QSize(100, 30) << QPoint(1809, 1000) << QPoint(1809, 1030);
    // On an 800 x 600 screen: beside the strip where there is room, else over it.
    QTest::newRow("taller than beside the bottom strip") << int(Qt::AlignBottom) << QRect(0, 560, 800, 40)
                                                         << QSize(412, 592) << QPoint(377, 0) << QPoint(377, 50);
    // 640 high exceeds the 600-pixel screen, so it is pinned to the top.
    QTest::newRow("taller than the screen") << int(Qt::AlignBottom) << QRect(0, 560, 800, 40) << QSize(412, 640)
                                            << QPoint(377, 0) << QPoint(377, 50);
    // At y 40, a 560-high popup fills rows 40 to 599 exactly; the slide still runs 50, to -10.
    QTest::newRow("below the top strip") << int(Qt::AlignTop) << QRect(0, 0, 800, 40) << QSize(412, 560)
                                         << QPoint(377, 40) << QPoint(377, -10);
    QTest::newRow("beside the left strip") << int(Qt::AlignLeft) << QRect(0, 0, 60, 600) << QSize(412, 592)
                                           << QPoint(69, 0) << QPoint(19, 0);
    // 612 wide does not fit left of a strip starting at 500, so x is clamped to 0; y 89 ends its
    // bottom row at 588, 11 above the screen's last row.
    QTest::newRow("wider than beside the right strip") << int(Qt::AlignRight) << QRect(500, 0, 300, 600)
                                                       << QSize(612, 500) << QPoint(0, 89) << QPoint(50, 89);
}

void TestCalendarWidget::placement()
{
    QFETCH(int, edge);
    QFETCH(QRect, taskbar);
    QFETCH(QSize, frame);
    QFETCH(QPoint, rest);
    QFETCH(QPoint, away);
    // Rows whose strip lies within 800 x 600 are measured on that screen, the rest on 1920 x 1080.
    const QRect screen = taskbar.right() < 800 && taskbar.bottom() < 600 ? QRect(0, 0, 800, 600)
                                                                          : QRect(0, 0, 1920, 1080);
    QCOMPARE(ZcCalendarWidget::placement(taskbar, Qt::Alignment(edge), frame, 1, screen), rest);
    QCOMPARE(ZcCalendarWidget::placement(taskbar, Qt::Alignment(edge), frame, 0, screen), away);
    const QPoint half = ZcCalendarWidget::placement(taskbar, Qt::Alignment(edge), frame, 0.5, screen);
    // At progress 0.5 the position is exactly halfway between away and rest.
    QCOMPARE(half, rest + (away - rest) / 2);
}

void TestCalendarWidget::staysOnTheScreen_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("alarms");
    for (int width : {250, 300, 500}) {
        QTest::addRow("%d, no alarms", width) << width << 0;
        QTest::addRow("%d, three long alarms", width) << width << 3;
    }
}

// Whatever its width setting and lists, the shown popup lies on the 800 x 600
// screen, narrower than chosen where the screen needs it; lists too long for
// any width leave it as high as they need, its header on the screen.
void TestCalendarWidget::staysOnTheScreen()
{
    QFETCH(int, width);
    QFETCH(int, alarms);
    // The assertions below are measured against an 800 x 600 primary screen, so the test stops on
    // any other size.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(screen, QRect(0, 0, 800, 600));
    const QDateTime now = ZcTimeSource::now();
    // Each entry falls one more day ahead and has a name long enough to wrap over lines.
    for (int i = 0; i < alarms; ++i)
        m_source.alarms << ZiCalendarAlarmSource::ZsEntry{QString("A reminder with a long name, long enough to wrap "
                                                                 "over two lines or more at any width %1").arg(i),
                                                         now.addDays(i + 1), {}};
    m_popup->setCalendarWidth(width);
    showFully();
    const QRect frame = m_popup->frameGeometry();
    // Geometry text for the failure message.
    const QString at = QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    // frameGeometry includes the window frame. When the lists leave the popup higher than the
    // screen, only its top and sides are required on screen.
    if (alarms == 0 || frame.height() <= screen.height())
        QVERIFY2(screen.contains(frame), qPrintable(at));
    else
        QVERIFY2(frame.top() == screen.top() && frame.left() >= 0 && frame.right() <= screen.right(), qPrintable(at));
    // Narrowing the popup to fit the screen leaves its width setting as chosen.
    QCOMPARE(m_popup->calendarWidth(), width);
    // At the width of 250, the popup keeps the 362 pixels seen in layoutForWidth.
    if (width == 250)
        QCOMPARE(m_popup->width(), 362);
}

void TestCalendarWidget::fallsBackToBottomOfScreen()
{
    QRect rect;
    Qt::Alignment edge;
    // On the test display, taskbar reports a full-width strip along the screen's bottom edge.
    ZcCalendarWidget::taskbar(&rect, &edge);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(edge, Qt::Alignment(Qt::AlignBottom));
    QCOMPARE(rect.bottom(), screen.bottom());
    QCOMPARE(rect.width(), screen.width());

    showFully();
    // Bottom and right are inclusive, so the popup ends 11 pixels before the strip's first row and
    // 11 inside the screen's last column, as in placement_data's bottom row.
    QCOMPARE(m_popup->geometry().bottom(), rect.top() - 11);
    QCOMPARE(m_popup->geometry().right(), rect.right() - 11);
}

// Hidden, the popup wakes the program for nothing: its repaints of the
// running time stop and come back with the next show.
void TestCalendarWidget::timersRunOnlyWhileShown()
{
    // Collects the active child timers running at the two repaint intervals, 333 and 1000 ms,
    // sorted so creation order doesn't matter.
    const auto repaintTimers = [this] {
        QVector<int> intervals;
        for (QTimer* timer : m_popup->findChildren<QTimer*>())
            if (timer->isActive() && (timer->interval() == 1000 || timer->interval() == 333))
                intervals << timer->interval();
        std::sort(intervals.begin(), intervals.end());
        return intervals;
    };
    QCOMPARE(repaintTimers(), QVector<int>());
    showFully();
    QCOMPARE(repaintTimers(), (QVector<int>{333, 1000}));
    m_popup->hide();
    QCOMPARE(repaintTimers(), QVector<int>());
}

void TestCalendarWidget::appearanceAndDisappearance()
{
    // The hook count is global, so checks compare with the count taken here rather than with zero.
    const int before = MouseHook::installedCount();
    m_popup->show();
    QVERIFY(m_popup->isAppearing());
    QVERIFY(m_popup->hasMouseHook());
    QCOMPARE(MouseHook::installedCount(), before + 1);
    // Showing asks the source for alarms once.
    QCOMPARE(m_source.alarmQuestions, 1);
    // Opacity starts at 0 and reaches 1 when the slide ends.
    QCOMPARE(m_popup->windowOpacity(), 0.0);
    // Links are dead while the popup moves.
    QSignalSpy alarmSpy(m_popup, &ZcCalendarWidget::addAlarmRequied);
    ZcFancyLabel* addAlarm = link("addAlarmLabel");
    QVERIFY(!addAlarm->openExternalLinks());

    // A second show while appearing changes nothing.
    m_popup->show();
    // A show event sent straight to the widget is ignored in the same way, and no second question
    // goes to the source.
    QShowEvent again;
    QApplication::sendEvent(m_popup, &again);
    QCOMPARE(m_source.alarmQuestions, 1);

    finishSlide();
    QVERIFY(!m_popup->isAppearing());
    QVERIFY(addAlarm->openExternalLinks());
    QCOMPARE(m_popup->windowOpacity(), 1.0);

    // Hide asked during the appearance restarts the time line as a disappearance.
    m_popup->hide();
    m_popup->show();
    QVERIFY(m_popup->isAppearing());
    m_popup->timeLine()->setCurrentTime(300);
    m_popup->smoothHide();
    QVERIFY(m_popup->isHiding());
    QVERIFY(!m_popup->isAppearing());
    // Part way in, at 300, smoothHide restarts the time line from 0 as a disappearance rather than
    // turning it round from where it was.
    QCOMPARE(m_popup->timeLine()->currentTime(), 0);
    QCOMPARE(m_popup->timeLine()->state(), QTimeLine::Running);
    m_popup->timeLine()->setCurrentTime(300);
    m_popup->smoothHide();
    // A second smoothHide while already hiding leaves the time line at 300.
    QCOMPARE(m_popup->timeLine()->currentTime(), 300);

    finishSlide();
    QVERIFY(!m_popup->isVisible());
    QVERIFY(!m_popup->isHiding());
    QVERIFY(!m_popup->hasMouseHook());
    // Ending the hide hides the window and removes the hook, bringing the global count back.
    QCOMPARE(MouseHook::installedCount(), before);
    // No link fired through the whole sequence.
    QCOMPARE(alarmSpy.count(), 0);

    // Hidden some other way in mid-appearance: the next show starts afresh.
    m_popup->show();
    m_popup->hide();
    // A plain hide stops the time line, so the next show starts from its beginning.
    QCOMPARE(m_popup->timeLine()->state(), QTimeLine::NotRunning);
    const int questions = m_source.alarmQuestions;
    m_popup->show();
    QVERIFY(m_popup->isAppearing());
    QCOMPARE(m_source.alarmQuestions, questions + 1);
    QCOMPARE(m_popup->windowOpacity(), 0.0);
}

void TestCalendarWidget::outsidePresses_data()
{
    // Each row pairs a hook message with whether its point lies inside the popup; only left or
    // right presses outside should start a hide.
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("hides");
    QTest::newRow("left outside") << unsigned(MouseHook::WM_LBUTTONDOWN) << false << true;
    QTest::newRow("right outside") << unsigned(MouseHook::WM_RBUTTONDOWN) << false << true;
    QTest::newRow("middle outside") << 0x0207u << false << false;
    QTest::newRow("release outside") << unsigned(MouseHook::WM_LBUTTONUP) << false << false;
    QTest::newRow("move outside") << unsigned(MouseHook::WM_MOUSEMOVE) << false << false;
    QTest::newRow("left inside") << unsigned(MouseHook::WM_LBUTTONDOWN) << true << false;
    QTest::newRow("right inside") << unsigned(MouseHook::WM_RBUTTONDOWN) << true << false;
}

void TestCalendarWidget::outsidePresses()
{
    QFETCH(unsigned, message);
    QFETCH(bool, inside);
    QFETCH(bool, hides);
    showFully();
    const QRect area = m_popup->geometry();
    // The outside point lies 5 pixels up and left of the popup's top-left corner.
    MouseHook::inject(message, inside ? area.center() : area.topLeft() - QPoint(5, 5));
    QCOMPARE(m_popup->isHiding(), hides);
    // A hide that has started is only a slide, so the window is still visible right after.
    QVERIFY(m_popup->isVisible());
}

void TestCalendarWidget::emptyLists()
{
    // The empty text is there from construction, before any update.
    QCOMPARE(label("upcomingAlarmsLabel")->text(), kAlarmsEmpty);
    QCOMPARE(label("nextBirthdayLabel")->text(), kBirthdayEmpty);
    m_popup->updateUpcomingAlarms();
    m_popup->updateNextBirthday();
    // Updating from an empty source gives the same text again.
    QCOMPARE(label("upcomingAlarmsLabel")->text(), kAlarmsEmpty);
    QCOMPARE(label("nextBirthdayLabel")->text(), kBirthdayEmpty);
}

void TestCalendarWidget::upcomingAlarms()
{
    const QDateTime now = ZcTimeSource::now();
    m_source.alarms = {{"Later today", QDateTime(now.date(), QTime(18, 30)), {}},
                       {"Tomorrow <b>", QDateTime(now.date().addDays(1), QTime(7, 5)), {}},
                       {"Next week", QDateTime(now.date().addDays(6), QTime(9, 0)), {}},
                       {"Fourth", QDateTime(now.date().addDays(7), QTime(9, 0)), {}}};
    m_popup->updateUpcomingAlarms();
    QCOMPARE(m_source.askedFrom, now);
    QCOMPARE(m_source.askedDays, 14);
    // From the current time and 14 days ahead, the popup asks for at most 3 entries with mask 1,
    // so the fourth entry never shows.
    QCOMPARE(m_source.askedCount, 3);
    QCOMPARE(m_source.askedMask, 1);
    const QString arrow = "<td><img src=':/Images/CalendarArrow_10.png' />&nbsp;&nbsp;&nbsp;";
    // An alarm later today shows only its time, and later ones show date and time in the UK
    // format. Names are HTML-escaped, so a name with <b> shows as &lt;b&gt;. With entries the
    // table's cellpadding is 2, against 4 in the empty text.
    const QString expected =
        "<img src=':/Images/AlarmIcon_16.png' />&nbsp;&nbsp;&nbsp;<b><u>Upcoming alarms:</u> </b><table cellpadding=2>"
        "<tr><td><b>18:30</b></td>" + arrow + "Later today</td></tr>"
        "<tr><td><b>03/06/2026 07:05</b></td>" + arrow + "Tomorrow &lt;b&gt;</td></tr>"
        "<tr><td><b>08/06/2026 09:00</b></td>" + arrow + "Next week</td></tr></table>";
    QCOMPARE(label("upcomingAlarmsLabel")->text(), expected);
}

void TestCalendarWidget::nextBirthdays()
{
    const QDateTime next(QDate(2026, 6, 10), QTime(0, 0));
    // Both birthdays fall on the same next date. The age column counts whole years from each birth
    // date to it, 46 and 25, and the rows keep the source's order.
    m_source.birthdays = {{"Ann", next, QDateTime(QDate(1980, 6, 10), QTime(0, 0))},
                          {"Bob", next, QDateTime(QDate(2001, 6, 10), QTime(0, 0))}};
    m_popup->updateNextBirthday();
    const QString arrow = "<td><img src=':/Images/CalendarArrow_10.png' />&nbsp;&nbsp;&nbsp;";
    const QString expected =
        "<img src=':/Images/BirthdayIcon_16.png' />&nbsp;&nbsp;&nbsp;<b><u>Next birthday:</u> </b><table cellpadding=2>"
        "<tr><td><b>10/06/2026</b></td><td><b>(46 yrs.)</b></td>" + arrow + "Ann</td></tr>"
        "<tr><td><b>10/06/2026</b></td><td><b>(25 yrs.)</b></td>" + arrow + "Bob</td></tr></table>";
    QCOMPARE(label("nextBirthdayLabel")->text(), expected);
}

void TestCalendarWidget::links_data()
{
    // Each row gives a link label's object name and the signal that link must emit, in SIGNAL()
    // form.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("clock settings") << "clockSettingsLabel" << QByteArray(SIGNAL(clockSettingsRequied()));
    QTest::newRow("add timezone") << "addTimezoneLabel" << QByteArray(SIGNAL(addTimezoneRequied()));
    QTest::newRow("add alarm") << "addAlarmLabel" << QByteArray(SIGNAL(addAlarmRequied()));
    QTest::newRow("add birthday") << "addBirthdayLabel" << QByteArray(SIGNAL(addBirthdayRequied()));
    QTest::newRow("add note") << "addNoteLabel" << QByteArray(SIGNAL(addNoteRequied()));
    QTest::newRow("add diary entry") << "addDiaryEntryLabel" << QByteArray(SIGNAL(addDiaryEntryRequied()));
}

void TestCalendarWidget::links()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, signal);
    showFully();
    QList<QSignalSpy*> spies;
    // One spy per link signal, so the test can show that only the matching one fires.
    for (const char* s : {SIGNAL(clockSettingsRequied()), SIGNAL(addTimezoneRequied()), SIGNAL(addAlarmRequied()),
                          SIGNAL(addBirthdayRequied()), SIGNAL(addNoteRequied()), SIGNAL(addDiaryEntryRequied())})
        spies << new QSignalSpy(m_popup, s);
    bool hidingWhenEmitted = false;
    // Captures the popup's hiding state at the moment addAlarmRequied is emitted.
    QMetaObject::Connection watch = connect(m_popup, &ZcCalendarWidget::addAlarmRequied, [&] {
        hidingWhenEmitted = m_popup->isHiding();
    });

    ZcFancyLabel* target = link(name);
    QVERIFY(target);
    QEvent enter(QEvent::Enter);
    // The label gets an Enter event before the press, as a real pointer would send.
    QApplication::sendEvent(target, &enter);
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(3, 3));
    int total = 0;
    for (QSignalSpy* spy : qAsConst(spies)) {
        total += spy->count();
        // SIGNAL() puts a one-character code before the signature; mid(1) drops it to compare with
        // QSignalSpy::signal().
        if (spy->signal() == signal.mid(1))
            QCOMPARE(spy->count(), 1);
    }
    QCOMPARE(total, 1);
    // Each of these links starts the hide. For add alarm, the hide has already begun when the
    // signal goes out.
    QVERIFY(m_popup->isHiding());
    if (name == "addAlarmLabel")
        QVERIFY(hidingWhenEmitted);
    disconnect(watch);
    // The spies were allocated with new.
    qDeleteAll(spies);
}

// A locale whose week starts on another day must not leave the selection on
// the cell of another date.
void TestCalendarWidget::dayNamesShowWhole_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("addons");
    // Each locale alone and with an add-on, which narrows the calendar frame to 250.
    for (const char* locale : {"en_GB", "de_DE", "es_ES", "fr_FR", "it_IT", "ru_RU"}) {
        QTest::addRow("%s", locale) << QString::fromLatin1(locale) << false;
        QTest::addRow("%s with add-ons", locale) << QString::fromLatin1(locale) << true;
    }
}

// The day names heading the month are never elided (cut to "M…") at the
// designed width: the locale's short names where they fit, else its narrow
// ones, also after a change of language. The popup's geometry stays as designed.
void TestCalendarWidget::dayNamesShowWhole()
{
    QFETCH(QString, locale);
    QFETCH(bool, addons);
    // Restores the UK default however the test ends, including after a failed check.
    const auto english = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); });
    if (addons)
        m_popup->setTopAddon(new SlotAddon);
    // Shown in Russian first, whose short names fit at either width.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    showFully();
    m_popup->hide();
    // The locale changes while the popup is hidden; the next show must pick up the new day names.
    QLocale::setDefault(QLocale(locale));
    showFully();
    auto* calendar = m_popup->findChild<QCalendarWidget*>();
    // The frame size stays 338 or 250 wide by whether an add-on takes room, and 250 high.
    QCOMPARE(calendar->parentWidget()->size(), QSize(addons ? 250 : 338, 250));
    // The header row is kept rather than dropped to make the names fit.
    QVERIFY(calendar->horizontalHeaderFormat() != QCalendarWidget::NoHorizontalHeader);

    // The delegate elides a text wider than its cell (less the grid line)
    // less the text margins.
    const auto* view = calendar->findChild<QTableView*>();
    // The margin on each side is the style's focus frame margin plus one.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    QStringList names;
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        const QModelIndex index = view->model()->index(0, column);
        const QString name = index.data().toString();
        // Cells without text are skipped; seven weekday names must remain.
        if (name.isEmpty())
            continue;
        names << name;
        // resolve fills the font attributes the model leaves unset from the view's font.
        const QFont font = index.data(Qt::FontRole).value<QFont>().resolve(view->font());
        // Room is the cell width less one grid line and two margins; each name's width must not
        // exceed it.
        const int room = view->visualRect(index).width() - 1 - 2 * margin;
        QVERIFY2(QFontMetrics(font).horizontalAdvance(name) <= room, qPrintable(name + " " + QString::number(room)));
    }
    QCOMPARE(names.size(), 7);
    // Where the short names fit they stay.
    if (!addons)
        QVERIFY2(names.contains(QLocale().dayName(3, QLocale::ShortFormat)), qPrintable(names.join(' ')));
}

void TestCalendarWidget::selectionFollowsFirstDayOfWeek()
{
    auto* calendar = m_popup->findChild<QCalendarWidget*>();
    auto* view = calendar->findChild<QTableView*>();
    QVERIFY(view);
    calendar->setSelectedDate(ZcTimeSource::today());
    showFully();
    m_popup->hide();

    // US English starts the week on Sunday, and showing under that locale moves the calendar's
    // first column.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    showFully();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Resetting the default after the show does not change the calendar's first day until it is
    // shown again.
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Sunday);
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    // Exactly one cell is selected, and it holds today's day number, so the selection moved with
    // the columns.
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().data().toInt(), ZcTimeSource::today().day());
}

void TestCalendarWidget::todayStaysOpen()
{
    showFully();
    auto* calendar = m_popup->findChild<QCalendarWidget*>();
    // The selection is moved months away first.
    calendar->setSelectedDate(QDate(2026, 1, 15));
    ZcFancyLabel* today = link("todayLabel");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(today, &enter);
    QTest::mousePress(today, Qt::LeftButton, {}, QPoint(3, 3));
    // The today link selects the fixed date from init and, unlike the other links, does not start
    // a hide.
    QCOMPARE(calendar->selectedDate(), QDate(2026, 6, 2));
    QVERIFY(!m_popup->isHiding());
}

void TestCalendarWidget::addonSlots()
{
    bool firstDeleted = false;
    auto* first = new SlotAddon(&firstDeleted);
    m_popup->setTopAddon(first);
    // Setting an add-on tells it its calendar placement and gives it black as its primary colour.
    QCOMPARE(first->placement, ZiHourpaneAddon::CalendarPlacement);
    QCOMPARE(first->color, QColor(Qt::black));
    showFully();
    m_popup->repaint();
    m_popup->repaint();
    // Two repaints after the show paint the add-on only once, because the popup reuses the picture
    // it has.
    QCOMPARE(first->paints, 1);
    const QImage shot = m_popup->grab().toImage();
    // The red fill is drawn at the centre of the top slot.
    QCOMPARE(QColor(shot.pixel(m_popup->topAddonRect().center())), QColor(Qt::red));

    // A new width drops the cached picture.
    m_popup->setCalendarWidth(260);
    m_popup->repaint();
    // A new width drops the cached picture, so the next repaint paints again.
    QCOMPARE(first->paints, 2);

    auto* second = new SlotAddon;
    m_popup->setTopAddon(second);
    // Replacing the add-on deletes the old one.
    QVERIFY(firstDeleted);
    m_popup->setTopAddon(nullptr);
    QCOMPARE(m_popup->topAddon(), nullptr);
    m_popup->updateLayout();
    // With the slot cleared, the frame takes the full width again: 260 + 88 = 348.
    QCOMPARE(m_popup->findChild<QCalendarWidget*>()->parentWidget()->width(), 260 + 88);
}

// A picture larger than its slot is not drawn.
void TestCalendarWidget::oversizedAddonPicture()
{
    auto* addon = new SlotAddon;
    // The picture comes out 400 pixels larger each way than the size the add-on was given.
    addon->extra = 400;
    m_popup->setTopAddon(addon);
    showFully();
    m_popup->repaint();
    const QImage shot = m_popup->grab().toImage();
    QVERIFY(addon->paints > 0);
    // The add-on was still asked to paint; only its picture is left out of the slot.
    QVERIFY(QColor(shot.pixel(m_popup->topAddonRect().center())) != QColor(Qt::red));
}

void TestCalendarWidget::invertColors()
{
    auto* addon = new SlotAddon;
    m_popup->setMiddleAddon(addon);
    QLabel* alarms = label("upcomingAlarmsLabel");
    const QColor original = alarms->palette().color(QPalette::WindowText);
    m_popup->setInvertColors(true);
    // Setting the same value twice still leaves each colour inverted once.
    m_popup->setInvertColors(true);
    QVERIFY(m_popup->colorsInverted());
    QCOMPARE(addon->color, QColor(Qt::white));
    QCOMPARE(alarms->palette().color(QPalette::WindowText),
             QColor(255 - original.red(), 255 - original.green(), 255 - original.blue()));
    m_popup->setInvertColors(false);
    QCOMPARE(addon->color, QColor(Qt::black));
    QCOMPARE(alarms->palette().color(QPalette::WindowText).rgb(), original.rgb());
}

void TestCalendarWidget::headerCloseButton_data()
{
    // On a 210 x 32 header, the button is the 16 x 16 square from 186,8 to 201,23. The rows press
    // its two corners, one pixel left of it, and the place it would occupy while hidden.
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("emitted");
    QTest::newRow("left on button") << true << QPoint(186, 8) << int(Qt::LeftButton) << 1;
    QTest::newRow("right on button") << true << QPoint(201, 23) << int(Qt::RightButton) << 1;
    QTest::newRow("just outside") << true << QPoint(185, 8) << int(Qt::LeftButton) << 0;
    QTest::newRow("hidden button") << false << QPoint(190, 12) << int(Qt::LeftButton) << 0;
}

void TestCalendarWidget::headerCloseButton()
{
    QFETCH(bool, visible);
    QFETCH(QPoint, pos);
    QFETCH(int, button);
    QFETCH(int, emitted);
    ZcCalendarHeaderFrame header;
    header.resize(210, 32);
    header.setCloseButtonVisible(visible);
    if (visible)
        QCOMPARE(header.closeButtonRect(), QRect(186, 8, 16, 16));
    QSignalSpy spy(&header, &ZcCalendarHeaderFrame::timeToClose);
    // A mouse move first sets the hover state, which is checked before the press.
    QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&header, &move);
    QCOMPARE(header.isCloseHovered(), visible && emitted == 1);
    // On the square, either button emits timeToClose.
    QTest::mousePress(&header, Qt::MouseButton(button), {}, pos);
    QCOMPARE(spy.count(), emitted);
}

void TestCalendarWidget::headerFormatWithoutZone_data()
{
    // withoutZone drops an unquoted t, the time zone in a Qt date format, together with its
    // separating space or surrounding brackets. A t inside quotes is literal text and stays.
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");
    QTest::newRow("zone at the end") << "dddd, d MMMM yyyy 'г'. H:mm:ss t" << "dddd, d MMMM yyyy 'г'. H:mm:ss";
    QTest::newRow("quoted t kept") << "h:mm 'at' t d" << "h:mm 'at' d";
    QTest::newRow("zone in brackets") << "d 'de' MMMM 'de' yyyy, H:mm:ss (t)" << "d 'de' MMMM 'de' yyyy, H:mm:ss";
    QTest::newRow("no zone") << "dddd d MMMM" << "dddd d MMMM";
}

void TestCalendarWidget::headerFormatWithoutZone()
{
    QFETCH(QString, format);
    QFETCH(QString, shown);
    QCOMPARE(ZcCalendarHeaderFrame::withoutZone(format), shown);
}

void TestCalendarWidget::headerTextClearsCloseButton_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    // Other languages use AnyCountry, so each takes its default region.
    for (QLocale::Language language : {QLocale::German, QLocale::Spanish, QLocale::French, QLocale::Italian,
                                       QLocale::Russian})
        QTest::newRow(qPrintable(QLocale::languageToString(language))) << QLocale(language, QLocale::AnyCountry);
}

// The long date and time of every weekday of September stays left of the close button.
void TestCalendarWidget::headerTextClearsCloseButton()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    m_popup->updateLayout();
    ZcCalendarHeaderFrame* header = m_popup->findChild<ZcCalendarHeaderFrame*>();
    QVERIFY(header->isCloseButtonVisible());
    // Seven days in a row cover every weekday name, each at a late time with a two-digit hour.
    for (int day = 21; day <= 27; ++day) {
        ZcTimeSource::setFixed(QDateTime(QDate(2026, 9, day), QTime(23, 58, 58)));
        const QString text = ZcCalendarHeaderFrame::dateTimeText();
        // A 10-pixel left margin plus the text width must end before the button's left edge.
        QVERIFY2(10 + header->fontMetrics().horizontalAdvance(text) < header->closeButtonRect().left(),
                 qPrintable(text));
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestCalendarWidget::dateTimeTool()
{
    QTemporaryDir dir;
    const QString script = dir.filePath("datetime-tool");
    const QString out = dir.filePath("ran");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The script writes each argument followed by | into a file named ran beside itself, so the
    // test can read back exactly what it received.
    file.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/ran\"\n");
    file.close();
    // Owner execute permission lets the tool run.
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // None of these entries can start: a missing absolute path, an unknown program name, an empty
    // string and a relative path, so the result is false.
    QVERIFY(!ZcCalendarWidget::startFirstTool({"/nonexistent/tool", "quillet-no-such-program", "", "./relative"}));
    // Entries are tried in order. The unknown program with an argument fails and the script
    // starts. Its arguments are split as a shell would: quotes group two words and ;rm arrives as
    // plain text.
    QVERIFY(ZcCalendarWidget::startFirstTool(
        {"quillet-no-such-program --x", script + " datetime \"two words\" ;rm", "/bin/false"}));
    auto written = [&out]() {
        QFile result(out);
        return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
    };
    // QTRY waits, since the tool runs on its own and writes its file later.
    QTRY_COMPARE(written(), QByteArray("datetime|two words|;rm|"));

    // None found: the link hides the popup and says so.
    showFully();
    ZcFancyLabel* tool = link("windowsSettingsLabel");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(tool, &enter);
    QTest::mousePress(tool, Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(m_popup->isHiding());
    // QTRY waits until a notice titled Date and time settings has been raised.
    QTRY_VERIFY(!TestSupport::Notices::popups(QStringLiteral("Date and time settings")).isEmpty());
}

QTEST_MAIN(TestCalendarWidget)
#include "tst_calendarwidget.moc"
