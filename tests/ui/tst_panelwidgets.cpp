/*
 * Checks the panel widgets through their public behaviour: the mode tab widget and its bar, the
 * fancy label, the colour swatch and the collapsible group box. Each slot builds its widget on the
 * stack and drives it with synthetic events or direct calls. Signal spies and lambdas record what
 * was emitted and in what order. Pixel checks grab the widget offscreen. Data-driven slots take
 * their cases from the matching _data method through QFETCH.
 */
#include "modalanswer.h"
#include "panelcolors.h"
#include "testsupport.h"
#include "zccolorlabel.h"
#include "zcfancylabel.h"
#include "zcfancytabbar.h"
#include "zcfancytabwidget.h"
#include "zcgroupbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// A plain move as the window system delivers it (QTest's moves only warp the
// cursor, which offscreen reports as an enter at most).
void moveMouse(QWidget* widget, const QPoint& pos)
{
    // The global position is derived from the local one, so handlers that read either see a
    // consistent point.
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
}

// The mode tab widget, the panel labels, the colour swatch and the
// collapsible group box.
class TestPanelWidgets : public QObject
{
    Q_OBJECT
private slots:
    // Loads the resource images before any slot runs, so icons and pictures used by the widgets
    // resolve.
    void initTestCase() { TestSupport::initResources(); }
    void tabWidgetPagesAndSignals();
    void tabBarHoverStaysBelowLastTab();
    void tabBarPaintsDisabledCurrentTab();
    void tabBarGrowsForLongCaptions();
    void fancyLabelLinkMode_data();
    void fancyLabelLinkMode();
    void fancyLabelMinimumSize();
    void colorText_data();
    void colorText();
    void colorDialogChoice_data();
    void colorDialogChoice();
    void setColorTicksOnlyCheckBoxBuddy();
    void groupBoxCollapseHeights();
    void groupBoxArrowClicks();
};

// Page indexing, the about-to-show/changed signal pair and its order, removal ownership, style
// ownership and the extra column widgets.
void TestPanelWidgets::tabWidgetPagesAndSignals()
{
    ZcFancyTabWidget tabs;
    // A new widget already holds one column widget, which is why three are counted after two are
    // added below.
    QCOMPARE(tabs.columnWidgetCount(), 1);
    QSignalSpy aboutToShow(&tabs, &ZcFancyTabWidget::currentAboutToShow);
    QSignalSpy changed(&tabs, &ZcFancyTabWidget::currentChanged);
    QStringList order;
    // Both lambdas append to one list, so the comparisons below check the order of the two signals
    // as well as their count.
    connect(&tabs, &ZcFancyTabWidget::currentAboutToShow, [&](int i) { order << QStringLiteral("about %1").arg(i); });
    connect(&tabs, &ZcFancyTabWidget::currentChanged, [&](int i) { order << QStringLiteral("changed %1").arg(i); });

    auto* first = new QLabel("one");
    auto* second = new QLabel("two");
    QCOMPARE(tabs.addTab(first, QIcon(), "One"), 0);
    QCOMPARE(tabs.addTab(second, "Two"), 1);
    // Only the first page added becomes current: about-to-show fires before changed, and the
    // second addTab emits nothing.
    QCOMPARE(order, QStringList({"about 0", "changed 0"}));

    QLabel stranger;
    QCOMPARE(tabs.indexOf(second), 1);
    QCOMPARE(tabs.indexOf(&stranger), -1);
    QCOMPARE(tabs.widget(1), second);
    QCOMPARE(tabs.widget(2), nullptr);
    QVERIFY(tabs.statusBar());

    tabs.setCurrentIndex(1);
    QCOMPARE(order, QStringList({"about 0", "changed 0", "about 1", "changed 1"}));
    tabs.setCurrentIndex(1);
    // Selecting the index that is already current emits neither signal, so both counts stay at the
    // two from index 0 and index 1.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(aboutToShow.count(), 2);
    QCOMPARE(tabs.currentIndex(), 1);

    tabs.removeTab(0);
    // Removing a tab leaves the page parented to the tab widget, so it has to be deleted here.
    QCOMPARE(first->parent(), &tabs);
    QCOMPARE(tabs.indexOf(second), 0);
    delete first;

    // A bar given another style deletes only the one it made.
    auto* bar = new ZcFancyTabBar;
    bar->setStyle(QApplication::style());
    delete bar;
    // The application style must survive the bar's deletion; reading its objectName would touch
    // freed memory otherwise.
    QVERIFY(!QApplication::style()->objectName().isNull());

    tabs.addColumnWidget(new QLabel("bottom"));
    tabs.insertColumnWidget(0, new QLabel("top"));
    QCOMPARE(tabs.columnWidgetCount(), 3);
}

// The hover highlight stays on the last tab while the pointer moves into the empty column below
// it.
void TestPanelWidgets::tabBarHoverStaysBelowLastTab()
{
    ZcFancyTabWidget tabs;
    tabs.addTab(new QLabel("a"), "A");
    tabs.addTab(new QLabel("b"), "B");
    tabs.resize(400, 600);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    ZcFancyTabBar* bar = tabs.tabBar();
    const QRect second = bar->tabRect(1);
    moveMouse(bar, second.center());
    QCOMPARE(bar->hoverRect(), second);
    // The bar is taller than its tabs, so the second move lands on empty bar and not on another
    // tab.
    QVERIFY(bar->height() > second.bottom() + 10);
    moveMouse(bar, QPoint(second.center().x(), second.bottom() + 5));
    QCOMPARE(bar->hoverRect(), second);
}

void TestPanelWidgets::tabBarPaintsDisabledCurrentTab()
{
    ZcFancyTabWidget tabs;
    QPixmap red(64, 64);
    red.fill(Qt::red);
    tabs.addTab(new QLabel("a"), QIcon(red), "A");
    tabs.addTab(new QLabel("b"), QIcon(red), "B");
    tabs.resize(400, 400);
    ZcFancyTabBar* bar = tabs.tabBar();
    // With a 64-pixel icon the hint width is still 68, which is the designed tab width.
    QCOMPARE(bar->tabSizeHint(0).width(), 68);

    // The current tab is white at its top left; a disabled current tab is
    // drawn like the others, so the dark column shows through.
    auto cornerOfCurrent = [&]() {
        const QImage image = tabs.grab().toImage();
        // The sample point lies 2 px right of and 3 px below the first tab's corner, mapped into
        // the tab widget's image.
        const QPoint corner = bar->mapTo(&tabs, bar->tabRect(0).topLeft() + QPoint(2, 3));
        return QColor(image.pixel(corner));
    };
    QCOMPARE(cornerOfCurrent(), QColor(Qt::white));
    tabs.setTabEnabled(0, false);
    // A value below 150 means the dark panel column shows through, not the white current-tab fill.
    QVERIFY(cornerOfCurrent().value() < 150);
}

void TestPanelWidgets::tabBarGrowsForLongCaptions()
{
    ZcFancyTabWidget tabs;
    QPixmap red(48, 48);
    red.fill(Qt::red);
    tabs.addTab(new QLabel("a"), QIcon(red), "Clock");
    tabs.addTab(new QLabel("b"), QIcon(red), "Zonas horarias");
    ZcFancyTabBar* bar = tabs.tabBar();
    QFont panelFont = bar->font();
    // Reproduces the bar's caption font (panel point size, bold) so the text widths measured here
    // match what the bar lays out.
    panelFont.setPointSizeF(panelFontPointSize());
    panelFont.setBold(true);
    const QFontMetrics metrics(panelFont);
    // The caption as a whole is wider than a 68-pixel tab, but each of its words fits, so it wraps
    // rather than widening the tab.
    QVERIFY(metrics.horizontalAdvance("Zonas horarias") > 68);
    QVERIFY(metrics.horizontalAdvance("horarias") < 60);

    // Short words keep the designed width; a caption that wraps gets its second line.
    QCOMPARE(bar->tabSizeHint(0), QSize(68, 48 + 6 + metrics.height()));
    QCOMPARE(bar->tabSizeHint(1).width(), 68);
    // The wrapped caption adds about one line spacing; the 1 pixel of slack allows for rounding
    // between height and lineSpacing.
    QVERIFY(bar->tabSizeHint(1).height() >= bar->tabSizeHint(0).height() + metrics.lineSpacing() - 1);

    // A word wider than the tab widens every tab to it.
    tabs.setTabText(0, "Bildschirmschoner");
    const int word = metrics.horizontalAdvance("Bildschirmschoner");
    QVERIFY(word > 68);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(bar->tabSizeHint(i).width() >= word);
        // All tabs take the width of the widest word, plus at most 8 pixels of padding.
        QVERIFY(bar->tabSizeHint(i).width() <= word + 8);
    }
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    // The laid-out rectangle follows the hint once the widget is shown.
    QVERIFY(bar->tabRect(0).width() >= word);
}

void TestPanelWidgets::fancyLabelLinkMode_data()
{
    QTest::addColumn<bool>("linkMode");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<int>("hoverCursor");
    // Only a left press in link mode activates; link mode also sets the pointing-hand cursor while
    // hovered.
    QTest::newRow("link, left") << true << int(Qt::LeftButton) << 1 << int(Qt::PointingHandCursor);
    QTest::newRow("link, right") << true << int(Qt::RightButton) << 0 << int(Qt::PointingHandCursor);
    QTest::newRow("caption, left") << false << int(Qt::LeftButton) << 0 << int(Qt::ArrowCursor);
}

void TestPanelWidgets::fancyLabelLinkMode()
{
    QFETCH(bool, linkMode);
    QFETCH(int, button);
    QFETCH(int, emitted);
    QFETCH(int, hoverCursor);
    ZcFancyLabel label;
    label.setText("Add alarm");
    label.setOpenExternalLinks(linkMode);
    label.resize(120, 20);
    label.show();
    QSignalSpy spy(&label, &ZcFancyLabel::linkActivated);

    // Not hovered: a press does nothing.
    QTest::mousePress(&label, Qt::MouseButton(button), {}, QPoint(5, 5));
    QCOMPARE(spy.count(), 0);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&label, &enter);
    QCOMPARE(int(label.cursor().shape()), hoverCursor);
    QTest::mousePress(&label, Qt::MouseButton(button), {}, QPoint(5, 5));
    QCOMPARE(spy.count(), emitted);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    // Leave restores the arrow in every row, including link mode.
    QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
}

void TestPanelWidgets::fancyLabelMinimumSize()
{
    ZcFancyLabel label;
    const int line = label.fontMetrics().height();
    // An empty label still asks for 2 pixels of width and one line of height.
    QCOMPARE(label.minimumSizeHint(), QSize(2, line));
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);
    label.setIcon(QIcon(pixmap));
    label.setText("Today");
    // The 16-pixel icon counts as 18 pixels, in width and as a floor on height, between a 2-pixel
    // margin on each side of the text.
    QCOMPARE(label.minimumSizeHint(),
             QSize(2 + 18 + label.fontMetrics().horizontalAdvance("Today") + 2, qMax(18, line)));
}

void TestPanelWidgets::colorText_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    // The text is '#' followed by two uppercase hex digits per channel, zero-padded: blue 16
    // becomes "10" in "#FF0010".
    QTest::newRow("black") << QColor(Qt::black) << "#000000";
    QTest::newRow("mixed") << QColor(171, 205, 239) << "#ABCDEF";
    QTest::newRow("padded") << QColor(255, 0, 16) << "#FF0010";
}

void TestPanelWidgets::colorText()
{
    QFETCH(QColor, color);
    QFETCH(QString, text);
    ZcColorLabel label;
    // A fresh swatch starts black.
    QCOMPARE(label.color(), QColor(Qt::black));
    label.setColor(color, false);
    QCOMPARE(label.colorText(), text);
}

void TestPanelWidgets::colorDialogChoice_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QColor>("choice");
    QTest::newRow("cancelled") << false << QColor(Qt::red);
    // Accepting the colour that is already set still counts as a choice: one signal and a ticked
    // buddy.
    QTest::newRow("new colour") << true << QColor(Qt::red);
    QTest::newRow("same colour") << true << QColor(10, 20, 30);
}

void TestPanelWidgets::colorDialogChoice()
{
    QFETCH(bool, accept);
    QFETCH(QColor, choice);
    QWidget container;
    auto* box = new QCheckBox(&container);
    auto* label = new ZcColorLabel(box, &container);
    label->setColor(QColor(10, 20, 30), false);
    label->resize(30, 20);
    container.show();
    QSignalSpy spy(label, &ZcColorLabel::colorChanged);

    // The answer is arranged before the press, because the press opens the dialog modally and
    // blocks until it closes.
    TestSupport::answerModal<QColorDialog>([&](QColorDialog* dialog) {
        dialog->setCurrentColor(choice);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));

    if (!accept) {
        QCOMPARE(spy.count(), 0);
        QCOMPARE(label->color(), QColor(10, 20, 30));
        QVERIFY(!box->isChecked());
        return;
    }
    QCOMPARE(spy.count(), 1);
    // colorChanged carries the old colour first and the new one second.
    QCOMPARE(spy.at(0).at(0).value<QColor>(), QColor(10, 20, 30));
    QCOMPARE(spy.at(0).at(1).value<QColor>(), choice);
    QCOMPARE(label->color(), choice);
    QVERIFY(box->isChecked());
}

// Only a true second argument ticks the buddy, and only a QCheckBox buddy.
void TestPanelWidgets::setColorTicksOnlyCheckBoxBuddy()
{
    QCheckBox box;
    ZcColorLabel ticking(&box);
    ticking.setColor(Qt::green, false);
    QVERIFY(!box.isChecked());
    ticking.setColor(Qt::green, true);
    QVERIFY(box.isChecked());

    QGroupBox group;
    group.setCheckable(true);
    group.setChecked(false);
    ZcColorLabel other(&group);
    other.setColor(Qt::green, true);
    // A checkable group box given as buddy is left unchecked.
    QVERIFY(!group.isChecked());
    ZcColorLabel lonely;
    lonely.setColor(Qt::green, true);
    // A swatch with no buddy still takes the colour.
    QCOMPARE(lonely.color(), QColor(Qt::green));
}

// Collapsing keeps the header only; expanding restores the maximum height in
// force before the first collapse, however often the box was collapsed.
void TestPanelWidgets::groupBoxCollapseHeights()
{
    for (int pixels : {10, 12, 20}) {
        ZcGroupBox box;
        QFont font = box.font();
        font.setPixelSize(pixels);
        box.setFont(font);
        box.setCheckable(true);
        box.setMaximumHeight(200);
        // The header is the font height plus 6, but never under 16: a 9-pixel font height gives 15
        // and so 16, and a 12-pixel one gives 18.
        const int header = qMax(box.fontMetrics().height() + 6, 16);
        QCOMPARE(box.headerHeight(), header);

        box.setCollapsed(true);
        QVERIFY(box.isCollapsed());
        QCOMPARE(box.maximumHeight(), header);
        // A second collapse must not store the header height as the height to restore, so 200
        // still comes back below.
        box.setCollapsed(true);
        QCOMPARE(box.maximumHeight(), header);
        box.setCollapsed(false);
        QVERIFY(!box.isCollapsed());
        QCOMPARE(box.maximumHeight(), 200);
    }
}

// Only presses on the header arrow collapse or expand the box; a collapsed box disables its
// contents.
void TestPanelWidgets::groupBoxArrowClicks()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new ZcGroupBox;
    box->setTitle("Options");
    box->setFlat(true);
    box->setCheckable(true);
    auto* inner = new QCheckBox("inner", box);
    auto* innerLayout = new QVBoxLayout(box);
    innerLayout->addWidget(inner);
    layout->addWidget(box);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy collapsedSpy(box, &ZcGroupBox::collapsed);
    QSignalSpy expandedSpy(box, &ZcGroupBox::expanded);

    // Beside the arrow: no collapse.
    const QPoint beside(box->width() / 2, box->headerHeight() / 2);
    // The move comes first so the box has tracked the pointer before the press arrives, as it
    // would on screen.
    moveMouse(box, beside);
    QTest::mousePress(box, Qt::LeftButton, {}, beside);
    QTest::mouseRelease(box, Qt::LeftButton, {}, beside);
    QVERIFY(!box->isCollapsed());
    QCOMPARE(collapsedSpy.count(), 0);

    const QPoint arrow = box->arrowRect().center();
    moveMouse(box, arrow);
    // Collapsing happens on the press itself; no release is sent.
    QTest::mousePress(box, Qt::LeftButton, {}, arrow);
    QVERIFY(box->isCollapsed());
    QVERIFY(!inner->isEnabled());
    QCOMPARE(box->maximumHeight(), box->headerHeight());
    QCOMPARE(collapsedSpy.count(), 1);
    QCOMPARE(expandedSpy.count(), 0);

    // A right press on the arrow also toggles, here expanding the box.
    QTest::mousePress(box, Qt::RightButton, {}, arrow);
    QVERIFY(!box->isCollapsed());
    QVERIFY(inner->isEnabled());
    // Before collapse the box had no maximum height of its own, so expanding restores
    // QWIDGETSIZE_MAX.
    QCOMPARE(box->maximumHeight(), QWIDGETSIZE_MAX);
    QCOMPARE(expandedSpy.count(), 1);
}

QTEST_MAIN(TestPanelWidgets)
#include "tst_panelwidgets.moc"
