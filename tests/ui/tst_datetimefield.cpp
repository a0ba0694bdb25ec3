#include "testsupport.h"
#include "zcdatetimefield.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

class TestDateTimeField : public QObject
{
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void stepsAfterTyping();
    void popupSettersAndEscape();
    void hintFollowsTheLanguage();

private:
    // A window with the field and its hint, the field focused as by Tab.
    static bool showFocused(QWidget& window, ZcDateTimeField* field)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(field->hint());
        layout->addWidget(new QLineEdit(&window));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        QApplication::setActiveWindow(&window);
        field->setFocus(Qt::TabFocusReason);
        return field->hasFocus();
    }
};

// The arrow keys step the value shown and the value typed; a refused entry
// is not stepped.
void TestDateTimeField::stepsAfterTyping()
{
    QWidget window;
    auto* field = new ZcDateTimeField(ZcDateTimeField::TimeField, &window);
    field->setTime(QTime(20, 45));
    QVERIFY(showFocused(window, field));
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(field->time(), QTime(21, 45));

    QTest::keyClicks(field, QStringLiteral("7:30 am"));
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(field->time(), QTime(8, 30));
    QCOMPARE(field->text(), QStringLiteral("8:30 AM"));

    field->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(field, QStringLiteral("13:30 PM"));
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(field->time(), QTime(8, 30));
    QVERIFY(field->hint()->isVisible());
    QCOMPARE(field->hint()->text(), QStringLiteral("Not a time"));
    QVERIFY(field->takeRefusal());
    QVERIFY(!field->takeRefusal());
}

// A day picked in the popup and a date set from code are taken and clear
// the hint; Escape puts back the value while typing.
void TestDateTimeField::popupSettersAndEscape()
{
    QWidget window;
    auto* field = new ZcDateTimeField(ZcDateTimeField::DateField, &window);
    field->setCalendarPopup(true);
    field->setDate(QDate(2026, 12, 15));
    QVERIFY(showFocused(window, field));
    QCOMPARE(field->text(), QStringLiteral("12/15/26"));
    QTest::keyClicks(field, QStringLiteral("13/1/27"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->date(), QDate(2026, 12, 15));
    QCOMPARE(field->hint()->text(), QStringLiteral("Not a date"));

    QCalendarWidget* calendar = field->calendarWidget();
    auto* days = calendar->findChild<QAbstractItemView*>();
    QVERIFY(days);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 5, field->height() / 2));
    QTRY_VERIFY(calendar->isVisible());
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    QCOMPARE(field->date(), QDate(2026, 12, 16));
    QVERIFY(!field->hint()->isVisible());

    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, QStringLiteral("1/2/2030"));
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(field->text(), QStringLiteral("12/16/26"));
    field->setDate(QDate(2027, 1, 2));
    QCOMPARE(field->text(), QStringLiteral("1/2/27"));
}

void TestDateTimeField::hintFollowsTheLanguage()
{
    QWidget window;
    auto* field = new ZcDateTimeField(ZcDateTimeField::DateField, &window);
    field->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    field->setDate(QDate(2026, 12, 15));
    QVERIFY(showFocused(window, field));
    QTest::keyClicks(field, QStringLiteral("29.02.2027"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->hint()->text(), QStringLiteral("No such day"));
    QTranslator german;
    QVERIFY(german.load(TestSupport::binDir() + "/Languages/quillet_de.qm"));
    QCoreApplication::installTranslator(&german);
    QTRY_COMPARE(field->hint()->text(), QStringLiteral("Diesen Tag gibt es nicht"));
    QCoreApplication::removeTranslator(&german);
}

QTEST_MAIN(TestDateTimeField)
#include "tst_datetimefield.moc"
