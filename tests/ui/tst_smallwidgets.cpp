/*
 * Checks the small helpers and widgets: validators that mark blank fields and clean line breaks
 * from single-line edits, grouped actions and buttons, retranslation, the fading and busy
 * overlays, and the popup menu with its mouse hook and strip-aware placement. It also covers the
 * layout and form helpers, the frame-fitting function and the lazily loading picture label. Most
 * slots build real widgets and feed them key, mouse, drop, input-method or injected hook events,
 * then compare text, geometry or signal counts. Slots that publish a taskbar record clear it
 * through a scope guard, so later slots see the plain screen.
 */
#include "formhelpers.h"
#include "mousehook.h"
#include "testsupport.h"
#include "zcactiongroup.h"
#include "zcbusywidget.h"
#include "zcbuttongroup.h"
#include "zcfaderwidget.h"
#include "keyboard.h"
#include "shellhelpers.h"
#include "zcnotemptyvalidator.h"
#include "zconelinevalidator.h"
#include "zcpicturelabel.h"
#include "zcrowcontextmenu.h"
#include "zcsmartpopupmenu.h"
#include "zcwidget.h"
#include "zcwraprowlayout.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTimeLine>
#include <QTranslator>
#include <QtTest>

class TestSmallWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initResources(); }
    void validatorMarksBlankFields_data();
    void validatorMarksBlankFields();
    void formAcceptable();
    void oneLineFieldShowsWhatItHolds_data();
    void oneLineFieldShowsWhatItHolds();
    void cleanedPasteUndoes_data();
    void cleanedPasteUndoes();
    void checkedByValue();
    void widgetRetranslates();
    void faderFadesAndDeletesItself();
    void busyWidgetSpins();
    void popupMenuClosing_data();
    void popupMenuClosing();
    void popupMenuHookFollowsVisibility();
    void popupSubmenusMissTheStrip_data();
    void popupSubmenusMissTheStrip();
    void pressOnTheStripChoosesNothing();
    void rowMenuFollowsTheLanguage();
    void layoutHelpers();
    void wrapRowKeepsLeastWidthsAndTakesWrappedHeights();
    void fittedFrame_data();
    void fittedFrame();
    void pictureLabelReadsWhenShown_data();
    void pictureLabelReadsWhenShown();
};

// Blank means empty or whitespace only, tabs included; such input is Intermediate rather than
// Invalid, so typing can continue.
void TestSmallWidgets::validatorMarksBlankFields_data()
{
    QTest::addColumn<bool>("combo");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");
    QTest::newRow("edit, spaces") << false << "   " << int(QValidator::Intermediate);
    QTest::newRow("edit, empty") << false << "" << int(QValidator::Intermediate);
    QTest::newRow("edit, letter") << false << "  a " << int(QValidator::Acceptable);
    QTest::newRow("combo, spaces") << true << " \t" << int(QValidator::Intermediate);
    QTest::newRow("combo, letter") << true << " b" << int(QValidator::Acceptable);
}

void TestSmallWidgets::validatorMarksBlankFields()
{
    QFETCH(bool, combo);
    QFETCH(QString, input);
    QFETCH(int, state);
    QWidget* field = combo ? static_cast<QWidget*>(new QComboBox) : new QLineEdit;
    QScopedPointer<QWidget> owner(field);
    // The blue rule shows that the validator replaces the field's own style sheet instead of
    // adding to it.
    field->setStyleSheet("QWidget { color: blue; }");
    ZcNotEmptyValidator validator(field);
    int pos = 1;
    QCOMPARE(int(validator.validate(input, pos)), state);
    // Validation leaves the cursor position alone.
    QCOMPARE(pos, 1);
    const QString kind = combo ? "QComboBox" : "QLineEdit";
    if (state == QValidator::Acceptable) {
        // Acceptable input clears the whole style sheet, so the blue rule is gone too.
        QCOMPARE(field->styleSheet(), QString());
    } else {
        // The error style is keyed to the widget's class name and uses a resource icon, which must
        // exist for the mark to show.
        QCOMPARE(field->styleSheet(),
                 kind + " { background: #FFCCCC; background-image: url(:/Images/ErrorIcon_16.png); "
                        "background-position: right; background-repeat: no-repeat; }");
        QVERIFY(QFile::exists(":/Images/ErrorIcon_16.png"));
    }
}

// isFormAcceptable walks the form's validated fields, nested ones included, and skips disabled
// ones.
void TestSmallWidgets::formAcceptable()
{
    QWidget form;
    auto* name = new QLineEdit(&form);
    name->setValidator(new ZcNotEmptyValidator(name));
    auto* inner = new QWidget(&form);
    auto* disabledEmpty = new QLineEdit(inner);
    disabledEmpty->setValidator(new ZcNotEmptyValidator(disabledEmpty));
    disabledEmpty->setEnabled(false);
    auto* combo = new QComboBox(inner);
    combo->setEditable(true);
    combo->setValidator(new ZcNotEmptyValidator(combo));
    auto* later = new QLineEdit(&form);
    later->setValidator(new ZcNotEmptyValidator(later));

    name->setText("Alarm");
    name->setCursorPosition(3);
    combo->setEditText("x");
    later->setText("y");
    QVERIFY(isFormAcceptable(&form));
    // A passing walk leaves each checked edit's cursor at the start.
    QCOMPARE(name->cursorPosition(), 0);
    // The disabled empty field is neither failed nor marked.
    QVERIFY(disabledEmpty->styleSheet().isEmpty());

    // The walk stops at the first blank field: the later one stays unmarked.
    combo->setEditText(" ");
    // Editing a field validates it: start the pass with the later one clean.
    later->clear();
    later->setStyleSheet(QString());
    QVERIFY(!isFormAcceptable(&form));
    QVERIFY(combo->styleSheet().contains("#FFCCCC"));
    QVERIFY(later->styleSheet().isEmpty());
    QVERIFY(disabledEmpty->styleSheet().isEmpty());
}

void TestSmallWidgets::oneLineFieldShowsWhatItHolds_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("held");

    // Line breaks and other control characters each become one space; a separator or
    // object-replacement character does too.
    QTest::newRow("line feed, carriage return") << "1\n2\r3" << "1 2 3";
    QTest::newRow("other controls") << QStringLiteral("1\u00072\u007f3\u009f4\t5\v6") << "1 2 3 4 5 6";
    QTest::newRow("line and paragraph separators") << QStringLiteral("1\u20282\u20293") << "1 2 3";
    QTest::newRow("object replacement") << QStringLiteral("1\ufffc2") << "1 2";
    // Joiners and marks show as nothing and shape the letters: kept.
    QTest::newRow("joiners and marks kept") << QStringLiteral("\u0645\u200c\u0649 \u200fa\u00ad")
                                            << QStringLiteral("\u0645\u200c\u0649 \u200fa\u00ad");
}

// Pasted between two letters, with a required field's check as with a plain one.
void TestSmallWidgets::oneLineFieldShowsWhatItHolds()
{
    QFETCH(QString, pasted);
    QFETCH(QString, held);
    QWidget window;
    auto* plain = new QLineEdit(&window);
    plain->setValidator(new ZcOneLineValidator(plain));
    auto* required = new QLineEdit(&window);
    // A required field with the OneLine flag cleans pasted text the same way the plain one-line
    // validator does.
    required->setValidator(new ZcNotEmptyValidator(required, ZcNotEmptyValidator::OneLine));
    auto* path = new QLineEdit(&window);
    // Without OneLine the required field keeps pasted breaks, which is why it expects the pasted
    // text unchanged.
    path->setValidator(new ZcNotEmptyValidator(path));
    window.show();
    // Clipboard shortcuts need an active window and a focused edit; the paste helper relies on
    // both.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (QLineEdit* edit : {plain, required, path}) {
        edit->setText("ab");
        edit->setFocus(Qt::TabFocusReason);
        edit->setCursorPosition(1);
        TestSupport::Keyboard::paste(edit, pasted);
        const QString expected = edit == path ? pasted : held;
        QCOMPARE(edit->text(), "a" + expected + "b");
        // The cursor ends just after the cleaned text, so its length and not the pasted length
        // counts.
        QCOMPARE(edit->cursorPosition(), 1 + expected.size());
    }
    // Set by the program, as typed.
    plain->setText(pasted);
    // Text set by the program is cleaned just as a paste is.
    QCOMPARE(plain->text(), held);
}

void TestSmallWidgets::cleanedPasteUndoes_data()
{
    QTest::addColumn<QString>("road");
    // What the first Ctrl+Z leaves: an input method's text joins the typing,
    // as it does in any line edit.
    QTest::addColumn<QString>("undone");
    QTest::newRow("Ctrl+V") << "Ctrl+V" << "abc";
    QTest::newRow("Shift+Insert") << "Shift+Insert" << "abc";
    QTest::newRow("context menu") << "menu" << "abc";
    QTest::newRow("drop") << "drop" << "abc";
    // An input method's commit merges with the preceding typing in the undo history, so one Ctrl+Z
    // clears everything.
    QTest::newRow("input method") << "input" << "";
}

// "abc" typed, then a break pasted in: the cleaned paste is one undo step.
void TestSmallWidgets::cleanedPasteUndoes()
{
    QFETCH(QString, road);
    QFETCH(QString, undone);
    QWidget window;
    auto* plain = new QLineEdit(&window);
    plain->setValidator(new ZcOneLineValidator(plain));
    auto* required = new QLineEdit(&window);
    required->setValidator(new ZcNotEmptyValidator(required, ZcNotEmptyValidator::OneLine));
    window.setLayout(new QVBoxLayout);
    window.layout()->addWidget(plain);
    window.layout()->addWidget(required);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QString pasted = QStringLiteral("Line1\nLine2");
    for (QLineEdit* edit : {plain, required}) {
        edit->setFocus(Qt::TabFocusReason);
        TestSupport::Keyboard::type(edit, "abc");
        QApplication::clipboard()->setText(pasted);
        if (road == "Ctrl+V") {
            TestSupport::Keyboard::press(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (road == "Shift+Insert") {
            TestSupport::Keyboard::press(edit, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (road == "menu") {
            // The menu path opens the edit's own context menu and triggers its Paste entry; the
            // text check tolerates the shortcut suffix and mnemonic.
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(edit, &click);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* paste = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->text().startsWith("&Paste"))
                    paste = action;
            }
            QVERIFY(paste);
            paste->trigger();
            // The menu is closed explicitly, or the open popup would swallow the key presses that
            // follow.
            menu->close();
        } else if (road == "drop") {
            QMimeData data;
            data.setText(pasted);
            const QPoint end(edit->width() - 2, edit->height() / 2);
            // Dropping near the right end puts the text after "abc"; the drop has to be preceded
            // by a drag enter.
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
            QVERIFY(drop.isAccepted());
        } else {
            QInputMethodEvent input;
            input.setCommitString(pasted);
            QApplication::sendEvent(edit, &input);
        }
        // Every route leaves the same cleaned text, with the break turned into one space.
        QCOMPARE(edit->text(), "abcLine1 Line2");
        TestSupport::Keyboard::press(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), undone);
        // The second undo removes the typed "abc" in the routes where the first undo left it.
        TestSupport::Keyboard::press(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString());
    }
}

void TestSmallWidgets::checkedByValue()
{
    ZcActionGroup group(nullptr);
    group.setExclusive(false);
    QList<QAction*> actions;
    // Two actions share the value 2, so the checks below show which of them setCheckedByData
    // picks.
    for (int data : {1, 2, 2}) {
        QAction* action = group.addAction(QString::number(data));
        action->setCheckable(true);
        action->setData(data);
        actions << action;
    }
    group.setCheckedByData(2, true);
    QVERIFY(!actions[0]->isChecked());
    // Only the first action carrying value 2 is checked; the later duplicate stays off.
    QVERIFY(actions[1]->isChecked());
    QVERIFY(!actions[2]->isChecked());
    // A value no action carries does nothing.
    group.setCheckedByData(7, true);
    group.setCheckedByData(2, false);
    QVERIFY(!actions[1]->isChecked());

    QWidget holder;
    ZcButtonGroup buttons(nullptr);
    QList<QPushButton*> list;
    for (int id : {5, 6, 7}) {
        auto* button = new QPushButton(&holder);
        button->setCheckable(true);
        buttons.addButton(button, id);
        list << button;
    }
    buttons.setCheckedById(6);
    QVERIFY(list[1]->isChecked());
    // An unknown id leaves the current button checked.
    buttons.setCheckedById(99);
    QVERIFY(list[1]->isChecked());
}

void TestSmallWidgets::widgetRetranslates()
{
    ZcWidget widget;
    QSignalSpy spy(&widget, &ZcWidget::retranslateUi);
    QEvent change(QEvent::LanguageChange);
    // Only LanguageChange emits retranslateUi; a font change does not.
    QApplication::sendEvent(&widget, &change);
    QCOMPARE(spy.count(), 1);
    QEvent other(QEvent::FontChange);
    QApplication::sendEvent(&widget, &other);
    QCOMPARE(spy.count(), 1);
}

void TestSmallWidgets::faderFadesAndDeletesItself()
{
    QWidget page;
    page.resize(120, 80);
    page.show();
    // The QPointer becomes null once the fader deletes itself when the fade ends.
    QPointer<ZcFaderWidget> fader = new ZcFaderWidget(&page);
    // A new fader covers its parent and fades with the parent's window colour, over 333 ms by
    // default.
    QCOMPARE(fader->size(), page.size());
    QCOMPARE(fader->fadeBrush().color(), page.palette().color(QPalette::Window));
    QCOMPARE(fader->fadeDuration(), 333);
    // The time line starts at frame 1000.
    QCOMPARE(fader->timeLine()->currentFrame(), 1000);
    // A 60 ms fade keeps the wait for self-deletion short.
    fader->setFadeDuration(60);
    fader->start();
    QVERIFY(fader->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(fader.isNull(), 3000);
}

void TestSmallWidgets::busyWidgetSpins()
{
    QWidget list;
    list.resize(200, 160);
    list.show();
    QPointer<ZcBusyWidget> busy = new ZcBusyWidget(&list);
    QCOMPARE(busy->size(), list.size());
    // Dot 0 to the right of the centre, dot 3 below it.
    QCOMPARE(busy->dotRect(0), QRect(120, 70, 10, 10));
    QCOMPARE(busy->dotRect(3), QRect(90, 100, 10, 10));
    busy->show();
    // A step of at least 2 shows that the spinner advances on its own once shown.
    QTRY_VERIFY_WITH_TIMEOUT(busy->step() >= 2, 2000);
    busy->close();
    // Closing deletes the widget.
    QTRY_VERIFY(busy.isNull());
}

void TestSmallWidgets::popupMenuClosing_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<bool>("closes");
    // Presses outside the menus close the whole menu and remove its hook; moves and releases
    // outside do not.
    QTest::newRow("right press outside") << "outside" << unsigned(MouseHook::WM_RBUTTONDOWN) << true;
    QTest::newRow("left press outside") << "outside" << unsigned(MouseHook::WM_LBUTTONDOWN) << true;
    QTest::newRow("move outside") << "outside" << unsigned(MouseHook::WM_MOUSEMOVE) << false;
    QTest::newRow("release outside") << "outside" << unsigned(MouseHook::WM_LBUTTONUP) << false;
    QTest::newRow("press on menu") << "menu" << unsigned(MouseHook::WM_LBUTTONDOWN) << false;
    QTest::newRow("press on submenu") << "sub" << unsigned(MouseHook::WM_RBUTTONDOWN) << false;
    QTest::newRow("press on second level") << "subsub" << unsigned(MouseHook::WM_LBUTTONDOWN) << false;
    // A press on the first two submenu levels keeps the menu open, but one on the third level
    // closes it, as this row sets out.
    QTest::newRow("press on third level") << "third" << unsigned(MouseHook::WM_LBUTTONDOWN) << true;
}

void TestSmallWidgets::popupMenuClosing()
{
    QFETCH(QString, where);
    QFETCH(unsigned, message);
    QFETCH(bool, closes);
    ZcSmartPopupMenu menu;
    menu.addAction("Exit");
    QMenu* sub = menu.addMenu("Skins");
    sub->addAction("Default");
    QMenu* subsub = sub->addMenu("Folder");
    subsub->addAction("Blue");
    QMenu* third = subsub->addMenu("Deeper");
    third->addAction("Green");

    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // The submenus are popped up directly at fixed points, so each has a known geometry to press
    // on.
    sub->popup(QPoint(400, 100));
    subsub->popup(QPoint(600, 100));
    third->popup(QPoint(800, 100));
    QVERIFY(sub->isVisible() && subsub->isVisible() && third->isVisible());
    QVERIFY(menu.hasMouseHook());

    QPoint point(50, 700);
    if (where == "menu")
        point = menu.geometry().center();
    else if (where == "sub")
        point = sub->geometry().center();
    else if (where == "subsub")
        point = subsub->geometry().center();
    else if (where == "third")
        point = third->geometry().center();
    // The press is injected at the mouse-hook level, the path a click outside the application
    // would take.
    MouseHook::inject(message, point);
    QCOMPARE(!menu.isVisible(), closes);
    QCOMPARE(menu.hasMouseHook(), !closes);
    // Hiding the menu leaves no popup open for the next row.
    menu.hide();
}

void TestSmallWidgets::popupMenuHookFollowsVisibility()
{
    // Counts relative to the starting total, so hooks left by earlier slots do not affect the
    // checks.
    const int before = MouseHook::installedCount();
    {
        ZcSmartPopupMenu menu("Clock");
        menu.addAction("Exit");
        QVERIFY(!menu.hasMouseHook());
        menu.popup(QPoint(10, 10));
        QCOMPARE(ZcSmartPopupMenu::hookedMenu(), &menu);
        // Popping up installs exactly one hook and registers this menu as the hooked one; hiding
        // undoes both.
        QCOMPARE(MouseHook::installedCount(), before + 1);
        menu.hide();
        QCOMPARE(MouseHook::installedCount(), before);
        QCOMPARE(ZcSmartPopupMenu::hookedMenu(), nullptr);
        menu.popup(QPoint(10, 10));
        QCOMPARE(MouseHook::installedCount(), before + 1);
    }
    // Destroyed while shown: no hook and no menu left behind.
    QCOMPARE(MouseHook::installedCount(), before);
    QCOMPARE(ZcSmartPopupMenu::hookedMenu(), nullptr);
    // An injected press after destruction must find no menu to reach.
    MouseHook::inject(MouseHook::WM_LBUTTONDOWN, QPoint(1, 1));
}

void TestSmallWidgets::popupSubmenusMissTheStrip_data()
{
    QTest::addColumn<int>("edge");
    QTest::addColumn<QString>("submenu");
    const struct {
        const char* name;
        Qt::Alignment edge;
    } edges[] = {{"bottom", Qt::AlignBottom}, {"top", Qt::AlignTop}, {"left", Qt::AlignLeft}, {"right", Qt::AlignRight}};
    for (const auto& edge : edges) {
        for (const char* submenu : {"More settings", "Quick options", "Animation effect", "Skins", "Language", "Add",
                                    "Remind me in"})
            QTest::addRow("%s strip, %s", edge.name, submenu) << int(edge.edge) << QString::fromLatin1(submenu);
    }
}

// A menu laid out as the clock's, opened from the clock's end of the strip as
// the clock opens it, then one of its submenus as a pointer resting on its
// entry opens it: the submenu's frame lies on the work area, off the strip,
// and a right click on the strip where the submenu would lie, were it placed
// as the toolkit places it, chooses nothing and closes the menu.
void TestSmallWidgets::popupSubmenusMissTheStrip()
{
    QFETCH(int, edge);
    QFETCH(QString, submenu);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect s = screen->geometry();
    // The strip is 40 pixels tall along the bottom or top, or 60 pixels wide down a side. The
    // click is 20 pixels from the right end, or 20 pixels above the bottom of a side strip.
    QRect strip(s.left(), s.bottom() - 39, s.width(), 40);
    QPoint click(s.right() - 20, strip.center().y());
    if (edge == Qt::AlignTop) {
        strip.moveTop(s.top());
        click.setY(strip.center().y());
    } else if (edge == Qt::AlignLeft || edge == Qt::AlignRight) {
        strip = QRect(edge == Qt::AlignLeft ? s.left() : s.right() - 59, s.top(), 60, s.height());
        click = QPoint(strip.center().x(), s.bottom() - 20);
    }
    QVERIFY(publishTaskbarRecord(strip, Qt::Alignment(edge)));
    // The guard clears the published record even when a check returns early.
    const auto cleared = qScopeGuard([] { clearTaskbarRecord(); });
    const QRect area = screenWorkArea(screen);
    // The work area computed from the record must already exclude the strip.
    QVERIFY(!area.intersects(strip));

    ZcSmartPopupMenu menu;
    QList<QMenu*> submenus;
    const auto addSubmenu = [&](const char* title, int entries) {
        QMenu* sub = new QMenu(QString::fromLatin1(title), &menu);
        for (int i = 0; i < entries; ++i)
            sub->addAction(QStringLiteral("%1 entry %2").arg(title).arg(i));
        menu.addMenu(sub);
        submenus << sub;
    };
    menu.addAction("Clock settings...");
    menu.addAction("Application settings...");
    addSubmenu("More settings", 3);
    menu.addSeparator();
    for (const char* page : {"Timezones", "Alarms", "Notes", "Todo manager"})
        menu.addAction(page);
    menu.addSeparator();
    // The entry counts give the submenus different heights, so some would reach the strip if
    // placed naively.
    addSubmenu("Quick options", 12);
    addSubmenu("Animation effect", 10);
    addSubmenu("Skins", 1);
    addSubmenu("Language", 6);
    menu.addSeparator();
    addSubmenu("Add", 8);
    addSubmenu("Remind me in", 6);
    menu.addSeparator();
    menu.addAction("About...");
    menu.addSeparator();
    menu.addAction("Exit");
    QMenu* sub = nullptr;
    for (QMenu* each : qAsConst(submenus)) {
        if (each->title() == submenu)
            sub = each;
    }
    QVERIFY(sub);

    menu.popup(menuBesideStrip(click, menu.sizeHint(), Qt::Alignment(edge), area));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // Activating the entry opens its submenu as a resting pointer would, without a click.
    menu.setActiveAction(sub->menuAction());
    QTRY_VERIFY(sub->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), sub);
    const QRect frame = sub->geometry();
    const QRect top = menu.geometry();

    // Under the submenu's middle, on the strip's middle line.
    const bool across = edge == Qt::AlignBottom || edge == Qt::AlignTop;
    // Across the strip the x coordinate follows the submenu; down a side strip the y coordinate
    // does.
    const QPoint under = across ? QPoint(frame.center().x(), strip.center().y())
                                : QPoint(strip.center().x(), frame.center().y());
    QSignalSpy chosen(&menu, &QMenu::triggered);
    QWindow* window = sub->windowHandle();
    QTest::mousePress(window, Qt::RightButton, {}, sub->mapFromGlobal(under));
    // The release is sent only while the submenu is still open, since a window closed by the press
    // cannot take it.
    if (sub->isVisible())
        QTest::mouseRelease(window, Qt::RightButton, {}, sub->mapFromGlobal(under));

    // The geometry is included in the failure messages to show where the submenu was placed.
    const QString where = QStringLiteral("submenu at %1,%2 %3x%4, menu at %5,%6 %7x%8")
                              .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                              .arg(top.x()).arg(top.y()).arg(top.width()).arg(top.height());
    QVERIFY2(!frame.intersects(strip), qPrintable(where));
    QVERIFY2(area.contains(frame), qPrintable(where));
    QCOMPARE(chosen.count(), 0);
    QTRY_VERIFY(!menu.isVisible());
    QVERIFY(!sub->isVisible());
}

// A submenu taller than the work area cannot keep off the strip: a right
// click on the strip where its entries lie chooses none of them and closes
// the menu, and so does a press the mouse hook reports there.
void TestSmallWidgets::pressOnTheStripChoosesNothing()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect s = screen->geometry();
    const QRect strip(s.left(), s.bottom() - 39, s.width(), 40);
    QVERIFY(publishTaskbarRecord(strip, Qt::AlignBottom));
    const auto cleared = qScopeGuard([] { clearTaskbarRecord(); });
    const QRect area = screenWorkArea(screen);

    ZcSmartPopupMenu menu;
    menu.addAction("Exit");
    QMenu* sub = menu.addMenu("Skins");
    // Entries are added until the submenu is taller than the work area but, as checked next,
    // shorter than the screen, so its bottom must overlap the strip.
    while (sub->sizeHint().height() <= area.height())
        sub->addAction(QStringLiteral("Skin %1").arg(sub->actions().size()));
    QVERIFY(sub->sizeHint().height() < s.height());
    QSignalSpy chosen(&menu, &QMenu::triggered);
    // One pass uses a real press on the submenu and the other a hook-injected one; the spy is
    // shared, so zero means neither pass chose anything.
    for (bool hooked : {false, true}) {
        menu.popup(menuBesideStrip(QPoint(s.center().x(), strip.center().y()), menu.sizeHint(), Qt::AlignBottom, area));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(sub->menuAction());
        QTRY_VERIFY(sub->isVisible());
        const QRect frame = sub->geometry();
        // The top of the submenu is still kept inside the work area.
        QVERIFY(area.contains(frame.topLeft()));
        const QPoint under(frame.center().x(), frame.bottom() - 5);
        QVERIFY(strip.contains(under));
        // The point under the strip lies on an entry, so a choice would be possible if the press
        // were taken.
        QVERIFY(sub->actionAt(sub->mapFromGlobal(under)));
        if (hooked) {
            MouseHook::inject(MouseHook::WM_RBUTTONDOWN, under);
        } else {
            QTest::mousePress(sub->windowHandle(), Qt::RightButton, {}, sub->mapFromGlobal(under));
            if (sub->isVisible())
                QTest::mouseRelease(sub->windowHandle(), Qt::RightButton, {}, sub->mapFromGlobal(under));
        }
        QCOMPARE(chosen.count(), 0);
        QTRY_VERIFY(!menu.isVisible());
        QVERIFY(!sub->isVisible());
    }
}

void TestSmallWidgets::rowMenuFollowsTheLanguage()
{
    ZcRowContextMenu menu;
    const QList<QAction*> actions = menu.actions();
    // The menu holds Settings, a separator and Remove, in that order.
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0), menu.settingsAction());
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2), menu.removeAction());
    QCOMPARE(menu.settingsAction()->text(), QString("Settings..."));

    QTranslator russian;
    QVERIFY(russian.load(TestSupport::binDir() + "/Languages/quillet_ru.qm"));
    // Installing a translator posts language-change events; processEvents delivers them before the
    // texts are read.
    QCoreApplication::installTranslator(&russian);
    QCoreApplication::processEvents();
    QCOMPARE(menu.settingsAction()->text(), QString::fromUtf8("Настройки..."));
    QCOMPARE(menu.removeAction()->text(), QString::fromUtf8("Удалить"));
    // Removing the translator and delivering the change again returns the texts to English.
    QCoreApplication::removeTranslator(&russian);
    QCoreApplication::processEvents();
    QCOMPARE(menu.settingsAction()->text(), QString("Settings..."));
    QCOMPARE(menu.removeAction()->text(), QString("Remove"));
}

// A wrapping row narrower than an item still gives it its least width, and
// a nested row that wraps in its line takes the height it then needs.
void TestSmallWidgets::wrapRowKeepsLeastWidthsAndTakesWrappedHeights()
{
    QWidget host;
    auto* row = new ZcWrapRowLayout(&host);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const auto block = [&host](int width, int height) {
        auto* widget = new QWidget(&host);
        widget->setFixedSize(width, height);
        return widget;
    };
    // Sixty characters make the check box need more than 150 pixels, the row's whole width.
    auto* wide = new QCheckBox(QString(60, QLatin1Char('x')), &host);
    QVERIFY(wide->minimumSizeHint().width() > 150);
    row->addWidget(wide);
    auto* nested = new ZcWrapRowLayout;
    nested->setContentsMargins(0, 0, 0, 0);
    nested->setSpacing(0);
    nested->addWidget(block(100, 20));
    QWidget* second = block(100, 20);
    nested->addWidget(second);
    row->addLayout(nested);
    QWidget* after = block(50, 10);
    row->addWidget(after);
    // Setting the geometry directly lays the row out without showing the host.
    row->setGeometry(QRect(0, 0, 150, 1000));
    QCOMPARE(wide->width(), wide->minimumSizeHint().width());
    const int top = wide->height();
    // At 150 pixels the nested row cannot fit two 100-pixel blocks, so the second one wraps to 20
    // pixels below the first. The item after the nested row then starts 40 below the check box.
    QCOMPARE(second->pos(), QPoint(0, top + 20));
    QCOMPARE(after->pos(), QPoint(0, top + 40));
}

void TestSmallWidgets::layoutHelpers()
{
    QWidget form;
    auto* outer = new QHBoxLayout(&form);
    QPointer<QLabel> label = new QLabel("a");
    outer->addWidget(label);
    auto* inner = new QHBoxLayout;
    auto* nested = new QLabel("b");
    inner->addWidget(nested);
    outer->addLayout(inner);
    form.show();
    // clearLayout empties the layout and hides its widgets, nested layouts included, but leaves
    // them parented to the form.
    clearLayout(outer);
    QCOMPARE(outer->count(), 0);
    QVERIFY(label->isHidden());
    QVERIFY(nested->isHidden());
    QCOMPARE(label->parent(), &form);

    QPointer<QObject> child = new QObject(&form);
    QPointer<QObject> grandChild = new QObject(child);
    deleteChildrenLater(&form);
    // Deletion is deferred: children still exist until DeferredDelete events are flushed.
    QVERIFY(child);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!child);
    QVERIFY(!grandChild);
    // The cleared label, still a child of the form, was deleted with the other children.
    QVERIFY(!label);

    QWidget panel;
    // The first colour fills Window and the second Base, for every colour group, as the Disabled
    // and Inactive checks show.
    fillBackground(&panel, QColor(254, 255, 183), Qt::white);
    QVERIFY(panel.autoFillBackground());
    QCOMPARE(panel.palette().color(QPalette::Disabled, QPalette::Window), QColor(254, 255, 183));
    QCOMPARE(panel.palette().color(QPalette::Inactive, QPalette::Base), QColor(Qt::white));
}

void TestSmallWidgets::fittedFrame_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QRect>("fitted");

    // Two screens side by side: a 1600 × 860 area and a 1920 × 1040 one starting at x 1600.
    const QRect small(0, 0, 1600, 860);
    const QRect right(1600, 0, 1920, 1040);
    const QList<QRect> one = {small};
    const QList<QRect> two = {small, right};
    QTest::newRow("fits") << QRect(100, 100, 800, 600) << QSize(400, 300) << one << QRect(100, 100, 800, 600);
    QTest::newRow("larger than the screen") << QRect(0, 0, 16384, 16384) << QSize(400, 300) << one << small;
    // Moved back so its edges meet the screen's: x = 1600 − 936 = 664 and y = 860 − 757 = 103.
    QTest::newRow("far past the corner") << QRect(16000, 16000, 936, 757) << QSize(400, 300) << one
                                         << QRect(664, 103, 936, 757);
    QTest::newRow("before the origin") << QRect(-16384, -16384, 16384, 16384) << QSize(400, 300) << one << small;
    // The right edge 2000 exceeds 1600, so x becomes 800; the negative y is clamped to 0.
    QTest::newRow("partly past the edge") << QRect(1200, -5, 800, 600) << QSize(400, 300) << one
                                          << QRect(800, 0, 800, 600);
    // The minimum width of 2000 beats the screen's 1600, so the frame grows to it and starts at x
    // 0; y 50 stays because 50 + 700 fits within 860.
    QTest::newRow("needs more than the screen") << QRect(500, 50, 800, 600) << QSize(2000, 700) << one
                                                << QRect(0, 50, 2000, 700);
    QTest::newRow("on the second screen") << QRect(2000, 100, 800, 600) << QSize(400, 300) << two
                                          << QRect(2000, 100, 800, 600);
    // Most of the frame overlaps the second screen, so it is pulled onto that one at x 1600.
    QTest::newRow("mostly on the second") << QRect(1500, 100, 800, 600) << QSize(400, 300) << two
                                          << QRect(1600, 100, 800, 600);
    // Off every screen, the nearest one is the second: x = 3520 − 800 = 2720.
    QTest::newRow("nearest screen") << QRect(5000, 100, 800, 600) << QSize(400, 300) << two
                                    << QRect(2720, 100, 800, 600);
    // A 1700 × 900 minimum does not fit the 1600 × 860 screen, so the frame moves to the second
    // one.
    QTest::newRow("too large for the screen it is on") << QRect(100, 100, 800, 600) << QSize(1700, 900) << two
                                                       << QRect(1600, 100, 1700, 900);
    QTest::newRow("too large for the screen it is nearest") << QRect(-3000, 100, 800, 600) << QSize(1700, 900) << two
                                                            << QRect(1600, 100, 1700, 900);
    const QList<QRect> smallSecond = {QRect(0, 0, 1600, 860), QRect(1600, 0, 800, 560)};
    // The minimum does not fit the 800 × 560 second screen, so the frame moves to the first: x =
    // 1600 − 900 = 700.
    QTest::newRow("too large for the smaller second") << QRect(1700, 50, 700, 500) << QSize(900, 700) << smallSecond
                                                      << QRect(700, 50, 900, 700);
    // When no screen holds the minimum, the frame is placed at the top-left of the screen it was
    // on.
    QTest::newRow("too large for every screen") << QRect(1700, 50, 700, 500) << QSize(2000, 1100) << smallSecond
                                                << QRect(1600, 0, 2000, 1100);
    // With no screen areas the frame comes back unchanged.
    QTest::newRow("no screen") << QRect(5000, 100, 800, 600) << QSize(400, 300) << QList<QRect>()
                               << QRect(5000, 100, 800, 600);
}

void TestSmallWidgets::fittedFrame()
{
    QFETCH(QRect, frame);
    QFETCH(QSize, minimum);
    QFETCH(QList<QRect>, areas);
    QFETCH(QRect, fitted);
    QCOMPARE(::fittedFrame(frame, minimum, areas), fitted);
}

QTEST_MAIN(TestSmallWidgets)
void TestSmallWidgets::pictureLabelReadsWhenShown_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QSize>("size");
    // The picture is 28 × 28; the last row gives the label a smaller fixed size than that.
    QTest::newRow("shown") << true << QSize(28, 28);
    QTest::newRow("grabbed hidden") << false << QSize(28, 28);
    QTest::newRow("smaller than its picture") << true << QSize(20, 16);
}

// Nothing is read as the label is made; shown or grabbed, it draws as a plain
// label with the picture does, at its fixed size.
void TestSmallWidgets::pictureLabelReadsWhenShown()
{
    QFETCH(bool, shown);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString file = dir.filePath("picture.png");
    // Each pixel differs in colour and alpha, so any scaling or blending difference from a plain
    // label shows in the comparison.
    QImage picture(28, 28, QImage::Format_ARGB32);
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 28; ++x)
            picture.setPixel(x, y, qRgba(x * 9, y * 9, 120, 40 + x * 7));
    QVERIFY(picture.save(file));

    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* lazy = new ZcPictureLabel(file, size, &window);
    layout->addWidget(lazy);
    // Building the label reads nothing, yet it takes the fixed size at once.
    QVERIFY(!lazy->isLoaded());
    QVERIFY(!lazy->pixmap() || lazy->pixmap()->isNull());
    QCOMPARE(lazy->minimumSize(), size);
    QCOMPARE(lazy->maximumSize(), size);

    QLabel plain;
    plain.setFixedSize(size);
    plain.setPixmap(QPixmap(file));
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(lazy->isLoaded());
    }
    // Grabbing a label that has never been shown also makes it read the file.
    const QImage drawn = lazy->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(lazy->isLoaded());
    QCOMPARE(lazy->size(), size);
    // The grab must equal that of a plain fixed-size QLabel showing the same file, pixel for
    // pixel.
    QCOMPARE(drawn, plain.grab().toImage().convertToFormat(QImage::Format_ARGB32));
}

#include "tst_smallwidgets.moc"
