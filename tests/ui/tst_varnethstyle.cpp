/*
 * Tests ZcVarnethStyle by comparing what it returns for a widget on a panel with what its base
 * style returns for the same widget elsewhere. Tool bars, status bars and menu bars count as
 * panels. A tool bar marked "_q_custom_style_disabled" does not count, unless it sits inside a
 * status bar. Fixture builds a window holding one chosen panel and one widget and gives every
 * widget the style, and paintPrimitive renders a single primitive onto a transparent image whose
 * pixels the slots inspect. Each *_data slot feeds rows to the slot of the same name, and the one
 * slot that changes the application style sets Fusion again at its end.
 */
#include "panelcolors.h"
#include "panelstyle.h"
#include "zcstyleanimator.h"
#include "zcvarnethstyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Where the widget under test is placed. DisabledToolBarInStatusBar is expected to count as on a
// panel even though its tool bar is switched off, because a status bar holds it.
enum class Panel { None, ToolBar, StatusBar, MenuBar, DisabledToolBar, DisabledToolBarInStatusBar };
enum class Kind { LineEdit, ToolButton, ComboBox };

// A window with the given panel and one widget of the given kind on it (or
// straight in the window), all under `style`.
struct Fixture
{
    // Top-level parent of every widget created in the constructor, so destroying the fixture
    // destroys them all.
    QWidget window;
    // Set by the second switch, which covers each Kind, so it is non-null once the constructor
    // returns.
    QWidget* widget = nullptr;

    Fixture(QStyle* style, Panel panel, Kind kind)
    {
        // Defaults to the window, so Panel::None puts the widget straight into the window with no
        // bar around it.
        QWidget* holder = &window;
        switch (panel) {
        case Panel::None:
            break;
        case Panel::ToolBar:
            holder = new QToolBar(&window);
            break;
        case Panel::StatusBar:
            holder = new QStatusBar(&window);
            break;
        case Panel::MenuBar:
            holder = new QMenuBar(&window);
            break;
        case Panel::DisabledToolBar:
            holder = new QToolBar(&window);
            // Marking the bar this way makes panelTestAndMetrics expect its child to be off the
            // panel and to get base metrics.
            holder->setProperty("_q_custom_style_disabled", true);
            break;
        case Panel::DisabledToolBarInStatusBar: {
            auto* status = new QStatusBar(&window);
            // Nested tool bar: switched off itself but inside a status bar, which still makes its
            // child a panel widget.
            holder = new QToolBar(status);
            holder->setProperty("_q_custom_style_disabled", true);
            break;
        }
        }
        switch (kind) {
        case Kind::LineEdit: widget = new QLineEdit(holder); break;
        case Kind::ToolButton: widget = new QToolButton(holder); break;
        case Kind::ComboBox: widget = new QComboBox(holder); break;
        }
        // The style goes on the window and then, in the loop, on every descendant built above, so
        // the widget and its panel are measured and painted by `style` and not by the application
        // style.
        window.setStyle(style);
        for (QWidget* child : window.findChildren<QWidget*>())
            child->setStyle(style);
    }
};

// The image starts fully transparent, so any pixel with non-zero alpha afterwards was drawn by the
// style.
QImage paintPrimitive(QStyle* style, QStyle::PrimitiveElement element, const QStyleOption& option, QWidget* widget,
                      const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    style->drawPrimitive(element, &option, &painter, widget);
    return image;
}

}

// Registering these types lets QTest data columns and QFETCH carry them.
Q_DECLARE_METATYPE(Panel)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(QStyle::PixelMetric)

// The panel widget style: the panel test, metrics, polish, forwarding to the
// base style off the panel and the painting on it.
class TestVarnethStyle : public QObject
{
    Q_OBJECT
private slots:
    void panelTestAndMetrics_data();
    void panelTestAndMetrics();
    void polishOnPanel();
    void sizesAndHints();
    void forwardsOffPanel_data();
    void forwardsOffPanel();
    void standardPixmapsOnPanel();
    void transitionStarts_data();
    void transitionStarts();
    void arrowPlacementAndColours();
    void lineEditFocusLine_data();
    void lineEditFocusLine();
    void toolBarEdges_data();
    void toolBarEdges();
    void unknownBaseStyleFallsBack();
};

// Builds the cross product of 6 panels and 9 metrics, 54 rows named "panel, metric". Off a panel
// every row expects -1, which means the base style's value.
void TestVarnethStyle::panelTestAndMetrics_data()
{
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStyle::PixelMetric>("metric");
    QTest::addColumn<bool>("onPanel");
    // -1: the base style's value.
    QTest::addColumn<int>("expected");

    // onPanel is what isOnPanel must report for a widget in that place.
    const struct
    {
        const char* name;
        Panel panel;
        bool onPanel;
    } panels[] = {{"plain window", Panel::None, false},
                  {"tool bar", Panel::ToolBar, true},
                  {"status bar", Panel::StatusBar, true},
                  {"menu bar", Panel::MenuBar, true},
                  {"tool bar switched off", Panel::DisabledToolBar, false},
                  {"switched-off tool bar in a status bar", Panel::DisabledToolBarInStatusBar, true}};
    // onPanel here is the value the style must return on a panel. -1 means the base value even
    // there, as for the tool button frame and the scroll bar extent.
    const struct
    {
        const char* name;
        Kind kind;
        QStyle::PixelMetric metric;
        int onPanel;
    } metrics[] = {{"line edit frame", Kind::LineEdit, QStyle::PM_DefaultFrameWidth, 1},
                   {"tool button frame", Kind::ToolButton, QStyle::PM_DefaultFrameWidth, -1},
                   {"icon size", Kind::ToolButton, QStyle::PM_ToolBarIconSize, 16},
                   {"button shift", Kind::ToolButton, QStyle::PM_ButtonShiftHorizontal, 0},
                   {"item spacing", Kind::ComboBox, QStyle::PM_ToolBarItemSpacing, 0},
                   {"tool bar frame", Kind::ComboBox, QStyle::PM_ToolBarFrameWidth, 1},
                   {"menu bar margin", Kind::LineEdit, QStyle::PM_MenuBarVMargin, 1},
                   {"menu bar panel", Kind::LineEdit, QStyle::PM_MenuBarPanelWidth, 0},
                   {"scroll bar extent", Kind::ComboBox, QStyle::PM_ScrollBarExtent, -1}};
    // For example, "tool bar, icon size" expects 16, while "plain window, icon size" expects -1
    // and so is compared with the base style.
    for (const auto& p : panels) {
        for (const auto& m : metrics) {
            QTest::addRow("%s, %s", p.name, m.name)
                << p.panel << m.kind << m.metric << p.onPanel << (p.onPanel ? m.onPanel : -1);
        }
    }
}

void TestVarnethStyle::panelTestAndMetrics()
{
    QFETCH(Panel, panel);
    QFETCH(Kind, kind);
    QFETCH(QStyle::PixelMetric, metric);
    QFETCH(bool, onPanel);
    QFETCH(int, expected);
    ZcVarnethStyle style;
    Fixture fixture(&style, panel, kind);
    QCOMPARE(isOnPanel(fixture.widget), onPanel);
    // The base value is asked for with the same null option and widget as the style's own call, so
    // only the proxy's override can make the two differ.
    const int base = style.baseStyle()->pixelMetric(metric, nullptr, fixture.widget);
    QCOMPARE(style.pixelMetric(metric, nullptr, fixture.widget), expected < 0 ? base : expected);
}

// Installs the style application-wide so polishing runs when the window is shown, then checks what
// it did to widgets on a tool bar and a status bar and what it left alone on a plain line edit.
void TestVarnethStyle::polishOnPanel()
{
    // The application owns its style.
    auto* style = new ZcVarnethStyle;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new QToolBar;
    auto* onBar = new QLineEdit;
    auto* combo = new QComboBox;
    auto* label = new QLabel(QStringLiteral("caption"));
    auto* button = new QToolButton;
    bar->addWidget(onBar);
    bar->addWidget(combo);
    bar->addWidget(label);
    bar->addWidget(button);
    auto* status = new QStatusBar;
    auto* plain = new QLineEdit;
    layout->addWidget(bar);
    layout->addWidget(plain);
    layout->addWidget(status);
    // Read before the style is installed so the plain line edit's maximum can be shown unchanged
    // by polishing.
    const int plainMaximum = plain->maximumHeight();
    QApplication::setStyle(style);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Line edits and combo boxes on the panel are capped at 22 pixels high, and they and tool
    // buttons get hover events.
    QCOMPARE(onBar->maximumHeight(), 22);
    QVERIFY(onBar->testAttribute(Qt::WA_Hover));
    QCOMPARE(combo->maximumHeight(), 22);
    QVERIFY(combo->testAttribute(Qt::WA_Hover));
    QVERIFY(button->testAttribute(Qt::WA_Hover));
    // Labels on the panel get white text when active and white at alpha 100 when disabled.
    QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(label->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(255, 255, 255, 100));
    QVERIFY(bar->minimumHeight() >= 24);
    // The status bar is fixed at 26 pixels: its height and its maximum are both 26.
    QCOMPARE(status->height(), 26);
    QCOMPARE(status->maximumHeight(), 26);
    // Off the panel: the base style's polish only.
    QCOMPARE(plain->maximumHeight(), plainMaximum);
    QVERIFY(!plain->testAttribute(Qt::WA_Hover));

    // Unpolishing removes the hover attribute but leaves the 22-pixel cap in place.
    style->unpolish(combo);
    QVERIFY(!combo->testAttribute(Qt::WA_Hover));
    QCOMPARE(combo->maximumHeight(), 22);
    window.hide();
    // Puts a different application style back so later slots do not run under this one.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// On a tool bar a combo box is 14 pixels wider than under the base style; off a panel it is
// exactly the base size.
void TestVarnethStyle::sizesAndHints()
{
    ZcVarnethStyle style;
    QStyleOptionComboBox option;
    const QSize contents(50, 16);
    Fixture onPanel(&style, Panel::ToolBar, Kind::ComboBox);
    Fixture offPanel(&style, Panel::None, Kind::ComboBox);
    const QSize base = style.baseStyle()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, onPanel.widget);
    QCOMPARE(style.sizeFromContents(QStyle::CT_ComboBox, &option, contents, onPanel.widget), base + QSize(14, 0));
    QCOMPARE(style.sizeFromContents(QStyle::CT_ComboBox, &option, contents, offPanel.widget), base);

    // A mini splitter, on a panel or not.
    for (Panel panel : {Panel::None, Panel::ToolBar}) {
        Fixture fixture(&style, panel, Kind::LineEdit);
        // The splitter's parent is the tool bar or the window. With "minisplitter" set it is 1
        // pixel wide and sizes to 1 x 1 whatever it contains, panel or not.
        auto* splitter = new QSplitter(fixture.widget->parentWidget());
        splitter->setProperty("minisplitter", true);
        QCOMPARE(style.pixelMetric(QStyle::PM_SplitterWidth, nullptr, splitter), 1);
        QCOMPARE(style.sizeFromContents(QStyle::CT_Splitter, nullptr, QSize(5, 5), splitter), QSize(1, 1));
    }

    // Disabled text is not etched on a panel.
    QCOMPARE(style.styleHint(QStyle::SH_EtchDisabledText, nullptr, onPanel.widget), 0);
    QWidget view;
    // A widget carrying "AlternateEmpty" gets alternating row colours in its empty area.
    view.setProperty("AlternateEmpty", true);
    QCOMPARE(style.styleHint(QStyle::SH_ItemView_PaintAlternatingRowColorsForEmptyArea, nullptr, &view), 1);
}

// One row per widget class. The last row reaches the final else in make and builds a switched-off
// tool bar.
void TestVarnethStyle::forwardsOffPanel_data()
{
    QTest::addColumn<QString>("className");
    QTest::newRow("push button") << "QPushButton";
    QTest::newRow("line edit") << "QLineEdit";
    QTest::newRow("combo box") << "QComboBox";
    QTest::newRow("tool button") << "QToolButton";
    QTest::newRow("check box") << "QCheckBox";
    QTest::newRow("switched-off tool bar") << "QToolBar";
}

// Builds the same widget twice, once under the proxy and once under a freshly created Windows
// style, then compares metrics, hints, size hints, standard pixmaps and grabbed pixels.
void TestVarnethStyle::forwardsOffPanel()
{
    QFETCH(QString, className);
    ZcVarnethStyle style;
    QScopedPointer<QStyle> base(QStyleFactory::create(QStringLiteral("Windows")));

    // The same widget under each style, the proxy's off any styled panel.
    auto make = [&](QStyle* s) {
        // A new top-level window for each call. It is deleted at the end through the returned
        // widget's window().
        auto* window = new QWidget;
        window->setStyle(s);
        QWidget* widget = nullptr;
        if (className == "QPushButton")
            widget = new QPushButton(QStringLiteral("Push"), window);
        else if (className == "QLineEdit")
            widget = new QLineEdit(QStringLiteral("text"), window);
        else if (className == "QComboBox") {
            auto* combo = new QComboBox(window);
            combo->addItems({QStringLiteral("one"), QStringLiteral("two")});
            widget = combo;
        } else if (className == "QToolButton") {
            auto* tool = new QToolButton(window);
            tool->setText(QStringLiteral("Tool"));
            tool->setPopupMode(QToolButton::MenuButtonPopup);
            widget = tool;
        } else if (className == "QCheckBox") {
            widget = new QCheckBox(QStringLiteral("Check"), window);
        } else {
            // The bar is switched off, and it holds an action and a combo box so that its children
            // are off the panel too.
            auto* bar = new QToolBar(window);
            bar->setProperty("_q_custom_style_disabled", true);
            bar->addAction(QStringLiteral("Action"));
            bar->addWidget(new QComboBox);
            widget = bar;
        }
        for (QWidget* child : window->findChildren<QWidget*>())
            child->setStyle(s);
        // At least 80 x 24 so that the grabs cover a real area. The later sizeHint comparison
        // still checks both copies alike.
        widget->resize(widget->sizeHint().expandedTo(QSize(80, 24)));
        return widget;
    };
    QWidget* mine = make(&style);
    QWidget* theirs = make(base.data());
    // Precondition: if the widget counted as on a panel, differences from the base style would be
    // expected and the comparisons would mean nothing.
    QVERIFY(!isOnPanel(mine));

    // One option, built from the proxy's widget, is passed to both styles so that only the style
    // differs between the calls.
    QStyleOption option;
    option.initFrom(mine);
    // Walks every PixelMetric value from PM_ButtonMargin through PM_TitleBarButtonSize by enum
    // order; the hint loop below does the same for StyleHint.
    for (int m = QStyle::PM_ButtonMargin; m <= int(QStyle::PM_TitleBarButtonSize); ++m) {
        const auto metric = QStyle::PixelMetric(m);
        QCOMPARE(style.pixelMetric(metric, &option, mine), base->pixelMetric(metric, &option, theirs));
    }
    for (int h = QStyle::SH_EtchDisabledText; h <= int(QStyle::SH_SpinBox_StepModifier); ++h) {
        const auto hint = QStyle::StyleHint(h);
        QCOMPARE(style.styleHint(hint, &option, mine), base->styleHint(hint, &option, theirs));
    }
    QCOMPARE(mine->sizeHint(), theirs->sizeHint());
    // A non-zero cache key on one side and !isNull on the other both mean a pixmap was returned.
    QCOMPARE(style.standardPixmap(QStyle::SP_TitleBarCloseButton, nullptr, mine).cacheKey() != 0,
             !base->standardPixmap(QStyle::SP_TitleBarCloseButton, nullptr, theirs).isNull());
    QCOMPARE(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, mine).isNull(),
             base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, theirs).isNull());
    // Hover and focus as well as the plain look paint the same pixels.
    for (bool hovered : {false, true}) {
        // WA_UnderMouse makes the next paint treat each widget as hovered, so both the hovered and
        // the plain look are compared pixel for pixel.
        mine->setAttribute(Qt::WA_UnderMouse, hovered);
        theirs->setAttribute(Qt::WA_UnderMouse, hovered);
        QCOMPARE(mine->grab().toImage(), theirs->grab().toImage());
    }
    // Deleting each top-level window also deletes the widget and all its children.
    delete mine->window();
    delete theirs->window();
}

void TestVarnethStyle::standardPixmapsOnPanel()
{
    // With no widget the close-button pixmap is null while the base style has one. On a panel the
    // extension button's pixmap and icon are also null.
    ZcVarnethStyle style;
    // No widget, or one on a panel: the style's own pictures, absent here.
    QVERIFY(style.standardPixmap(QStyle::SP_TitleBarCloseButton).isNull());
    QVERIFY(!style.baseStyle()->standardPixmap(QStyle::SP_TitleBarCloseButton).isNull());
    Fixture onPanel(&style, Panel::ToolBar, Kind::ToolButton);
    QVERIFY(style.standardPixmap(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, onPanel.widget).isNull());
    QVERIFY(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, onPanel.widget).isNull());
    // Any other pixmap is the base style's.
    QVERIFY(!style.standardPixmap(QStyle::SP_ArrowUp, nullptr, onPanel.widget).isNull());
    QVERIFY(!style.standardIcon(QStyle::SP_DialogOkButton, nullptr, onPanel.widget).isNull());
}

void TestVarnethStyle::transitionStarts_data()
{
    // Each row gives the state of a second paint after a first paint in State_Enabled, whether the
    // button is resized in between, and whether a transition must start.
    QTest::addColumn<int>("secondState");
    QTest::addColumn<bool>("resized");
    QTest::addColumn<bool>("starts");
    const int enabled = QStyle::State_Enabled;
    QTest::newRow("same state") << enabled << false << false;
    QTest::newRow("hover") << (enabled | QStyle::State_MouseOver) << false << true;
    QTest::newRow("switched on") << (enabled | QStyle::State_On) << false << true;
    // State_Sunken alone does not start a transition, and neither does a hover change once the
    // widget's size has changed.
    QTest::newRow("pressed alone") << (enabled | QStyle::State_Sunken) << false << false;
    QTest::newRow("hover after a resize") << (enabled | QStyle::State_MouseOver) << true << false;
}

void TestVarnethStyle::transitionStarts()
{
    QFETCH(int, secondState);
    QFETCH(bool, resized);
    QFETCH(bool, starts);
    ZcVarnethStyle style;
    Fixture fixture(&style, Panel::ToolBar, Kind::ToolButton);
    QWidget* button = fixture.widget;
    // 30 x 20 matches the option rect and the painted image.
    button->resize(30, 20);
    ZcStyleAnimator* animator = style.animator();
    QStyleOption option;
    option.rect = QRect(0, 0, 30, 20);
    option.state = QStyle::State_Enabled;

    // The first painting only records the state.
    const QImage plain = paintPrimitive(&style, QStyle::PE_PanelButtonTool, option, button, QSize(30, 20));
    QCOMPARE(animator->animationFor(button), nullptr);
    // The first paint stores the painted state in the widget's "_q_stylestate" property, which
    // later paints compare against.
    QCOMPARE(button->property("_q_stylestate").toInt(), int(option.state));

    if (resized)
        button->resize(40, 20);
    option.state = QStyle::State(secondState);
    // Timing the second paint lets the alpha bound below allow for how far the fade ran while it
    // painted.
    QElapsedTimer painting;
    painting.start();
    const QImage second = paintPrimitive(&style, QStyle::PE_PanelButtonTool, option, button, QSize(30, 20));
    const qint64 paintMsecs = painting.elapsed();
    QCOMPARE(animator->animationFor(button) != nullptr, starts);
    QCOMPARE(animator->isTicking(), starts);
    if (starts) {
        // The painting that starts it draws the blend at its start: the old
        // look (clear), not the new one (hover: white at alpha 37, pressed:
        // alpha 40), but for what the 130 ms fade moved on while it painted.
        QCOMPARE(qAlpha(plain.pixel(10, 10)), 0);
        // Allows 3 plus the share of alpha 40 that has passed over 130 ms. For example a 13 ms
        // paint gives 3 + 40 * 13 / 130 = 7 as the largest alpha.
        QVERIFY2(qAlpha(second.pixel(10, 10)) <= 3 + 40 * paintMsecs / 130,
                 qPrintable(QStringLiteral("alpha %1 after %2 ms").arg(qAlpha(second.pixel(10, 10))).arg(paintMsecs)));
        // A resize drops a running transition.
        button->resize(50, 20);
        paintPrimitive(&style, QStyle::PE_PanelButtonTool, option, button, QSize(30, 20));
        // Changing the size from 40 to 50 and painting again removes the animation for the button.
        QCOMPARE(animator->animationFor(button), nullptr);
    }
}

void TestVarnethStyle::arrowPlacementAndColours()
{
    ZcVarnethStyle style;
    Fixture fixture(&style, Panel::ToolBar, Kind::ToolButton);
    QStyleOption option;
    option.rect = QRect(0, 0, 16, 10);
    option.state = QStyle::State_Enabled;
    QImage image = paintPrimitive(&style, QStyle::PE_IndicatorArrowDown, option, fixture.widget, QSize(16, 10));
    // The sentinels stay in place if nothing is drawn; that case passes the bounds checks but
    // fails the white and shadow checks.
    int left = 16, right = -1;
    bool white = false, shadow = false;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() == 0)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            // Whitish pixels (red above 200, alpha above 150) are the arrow itself, and darkish
            // ones (red below 40, alpha above 60) are its shadow.
            white |= c.red() > 200 && c.alpha() > 150;
            shadow |= c.red() < 40 && c.alpha() > 60;
        }
    }
    // A 10 x 10 arrow centred at (3, 0).
    QVERIFY(left >= 3);
    // Everything drawn lies in columns 3 to 12.
    QVERIFY(right < 13);
    QVERIFY(white);
    QVERIFY(shadow);

    // Disabled: one triangle in the palette's mid colour.
    option.state = QStyle::State_None;
    // Mid is set to pure green, so each drawn pixel must have zero red and zero blue, and at least
    // one must be exactly that green.
    option.palette.setColor(QPalette::Mid, QColor(0, 200, 0));
    image = paintPrimitive(&style, QStyle::PE_IndicatorArrowDown, option, fixture.widget, QSize(16, 10));
    bool green = false;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            QVERIFY(c.alpha() == 0 || (c.red() == 0 && c.blue() == 0));
            green |= c == QColor(0, 200, 0);
        }
    }
    QVERIFY(green);

    // Too thin: nothing.
    option.rect = QRect(0, 0, 16, 1);
    image = paintPrimitive(&style, QStyle::PE_IndicatorArrowDown, option, fixture.widget, QSize(16, 10));
    QImage empty(16, 10, QImage::Format_ARGB32_Premultiplied);
    empty.fill(0);
    QCOMPARE(image, empty);
}

void TestVarnethStyle::lineEditFocusLine_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("alpha");
    const int enabled = QStyle::State_Enabled;
    // The line's alpha is 100 with focus, 50 on hover, and 0 otherwise.
    QTest::newRow("focus") << (enabled | QStyle::State_HasFocus) << 100;
    QTest::newRow("hover") << (enabled | QStyle::State_MouseOver) << 50;
    QTest::newRow("neither") << enabled << 0;
}

void TestVarnethStyle::lineEditFocusLine()
{
    QFETCH(int, state);
    QFETCH(int, alpha);
    ZcVarnethStyle style;
    Fixture fixture(&style, Panel::ToolBar, Kind::LineEdit);
    QStyleOption option;
    option.rect = QRect(0, 0, 40, 20);
    option.state = QStyle::State(state);
    QImage image = paintPrimitive(&style, QStyle::PE_PanelLineEdit, option, fixture.widget, QSize(40, 20));
    // Converted to plain ARGB32 before its channels are read, so that they can be compared with
    // the straight colour of panelBaseColor.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // No frame picture (absent); the line one pixel inside, in the base colour.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // Column 1, halfway down the 20-pixel-high rect: the line runs one pixel inside the left edge.
    const QColor line = QColor::fromRgba(image.pixel(1, 10));
    QCOMPARE(line.alpha(), alpha);
    if (alpha)
        QVERIFY(qAbs(line.red() - panelBaseColor().red()) <= 2);
}

void TestVarnethStyle::toolBarEdges_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<bool>("topBorder");
    QTest::newRow("horizontal") << Qt::Horizontal << false;
    QTest::newRow("horizontal, top border") << Qt::Horizontal << true;
    QTest::newRow("vertical") << Qt::Vertical << false;
}

void TestVarnethStyle::toolBarEdges()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(bool, topBorder);
    ZcVarnethStyle style;
    QToolBar bar;
    bar.setStyle(&style);
    bar.setOrientation(orientation);
    bar.setProperty("topBorder", topBorder);
    // Horizontal bars are 120 x 30 and vertical bars are 30 x 120.
    bar.resize(orientation == Qt::Horizontal ? QSize(120, 30) : QSize(30, 120));
    QStyleOptionToolBar option;
    option.initFrom(&bar);
    option.rect = bar.rect();
    if (orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    const QRgb edge = panelEdgeColor().rgb();
    // Twice: through a new cache entry, then directly.
    for (int round = 0; round < 2; ++round) {
        QImage image(bar.size(), QImage::Format_ARGB32);
        // Filled with red first, so the check at the end shows that the style painted the middle
        // of the bar.
        image.fill(Qt::red);
        QPainter painter(&image);
        style.drawControl(QStyle::CE_ToolBar, &option, &painter, &bar);
        painter.end();
        const int w = bar.width();
        const int h = bar.height();
        if (orientation == Qt::Vertical) {
            // A vertical bar has the edge colour in its first and last columns.
            QCOMPARE(image.pixel(0, h / 2), edge);
            QCOMPARE(image.pixel(w - 1, h / 2), edge);
        } else if (topBorder) {
            QCOMPARE(image.pixel(w / 2, 0), edge);
            // With topBorder set, the edge runs along the top row, a brighter row sits just below
            // it, and the bottom row is not edge-coloured.
            QVERIFY(QColor(image.pixel(w / 2, 1)).value() > QColor(image.pixel(w / 2, 2)).value());
            QVERIFY(image.pixel(w / 2, h - 1) != edge);
        } else {
            // Without topBorder, the edge runs along the bottom row and the top row is brighter
            // than the row below it.
            QCOMPARE(image.pixel(w / 2, h - 1), edge);
            QVERIFY(QColor(image.pixel(w / 2, 0)).value() > QColor(image.pixel(w / 2, 1)).value());
        }
        QVERIFY(QColor(image.pixel(w / 2, h / 2)) != QColor(Qt::red));
    }
}

void TestVarnethStyle::unknownBaseStyleFallsBack()
{
    // An unknown name still gives a base style, the one named windows. A known name such as Fusion
    // is used as given, and the names are lowered before they are compared.
    ZcVarnethStyle unknown(QStringLiteral("no such style"));
    QVERIFY(unknown.baseStyle());
    QCOMPARE(unknown.baseStyle()->objectName().toLower(), QStringLiteral("windows"));
    ZcVarnethStyle fusion(QStringLiteral("Fusion"));
    QCOMPARE(fusion.baseStyle()->objectName().toLower(), QStringLiteral("fusion"));
}

QTEST_MAIN(TestVarnethStyle)
#include "tst_varnethstyle.moc"
