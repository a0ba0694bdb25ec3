#include "keyboard.h"
#include "testsupport.h"
#include "zcdatetimefield.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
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
    void refusalLastsUntilAValue_data();
    void refusalLastsUntilAValue();
    void typingEndsBeforeCodeSets_data();
    void typingEndsBeforeCodeSets();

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
    TestSupport::Keyboard::press(field, Qt::Key_Up);
    QCOMPARE(field->time(), QTime(21, 45));

    TestSupport::Keyboard::keys(field, QStringLiteral("7:30 am{Up}"));
    QCOMPARE(field->time(), QTime(8, 30));
    QCOMPARE(field->text(), QStringLiteral("8:30 AM"));

    field->findChild<QLineEdit*>()->selectAll();
    TestSupport::Keyboard::keys(field, QStringLiteral("13:30 PM{Down}"));
    QCOMPARE(field->time(), QTime(8, 30));
    QVERIFY(field->hint()->isVisible());
    QCOMPARE(field->hint()->text(), QStringLiteral("Not a time"));
    QVERIFY(field->isRefused());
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
    TestSupport::Keyboard::type(field, QStringLiteral("13/1/27\n"));
    QCOMPARE(field->date(), QDate(2026, 12, 15));
    QCOMPARE(field->hint()->text(), QStringLiteral("Not a date"));

    QCalendarWidget* calendar = field->calendarWidget();
    auto* days = calendar->findChild<QAbstractItemView*>();
    QVERIFY(days);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 5, field->height() / 2));
    QTRY_VERIFY(calendar->isVisible());
    TestSupport::Keyboard::keys(days, QStringLiteral("{Right}{Return}"));
    QCOMPARE(field->date(), QDate(2026, 12, 16));
    QVERIFY(!field->hint()->isVisible());

    field->setFocus(Qt::TabFocusReason);
    TestSupport::Keyboard::keys(field, QStringLiteral("1/2/2030{Escape}"));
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
    TestSupport::Keyboard::type(field, QStringLiteral("29.02.2027\n"));
    QCOMPARE(field->hint()->text(), QStringLiteral("No such day"));
    QTranslator german;
    QVERIFY(german.load(TestSupport::binDir() + "/Languages/quillet_de.qm"));
    QCoreApplication::installTranslator(&german);
    QTRY_COMPARE(field->hint()->text(), QStringLiteral("Diesen Tag gibt es nicht"));
    QCoreApplication::removeTranslator(&german);
}

void TestDateTimeField::refusalLastsUntilAValue_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("refused");

    const QDate kept(2026, 12, 15);
    QTest::newRow("moved past only") << "" << kept << true;
    QTest::newRow("typed") << "1/2/27\n" << QDate(2027, 1, 2) << false;
    QTest::newRow("the kept one typed") << "12/15/26\n" << kept << false;
    QTest::newRow("refused again") << "13/1/27\n" << kept << true;
    QTest::newRow("stepped") << "{Down}" << QDate(2026, 11, 15) << false;
    QTest::newRow("Escape") << "{Escape}" << kept << false;
    QTest::newRow("typing, Escape") << "1/2{Escape}" << kept << false;
}

// A refusal stays after the focus has moved on and back: until the field
// takes a value or the kept one is put back.
void TestDateTimeField::refusalLastsUntilAValue()
{
    QFETCH(QString, keys);
    QFETCH(QDate, date);
    QFETCH(bool, refused);

    QWidget window;
    auto* field = new ZcDateTimeField(ZcDateTimeField::DateField, &window);
    field->setDate(QDate(2026, 12, 15));
    QVERIFY(showFocused(window, field));
    TestSupport::Keyboard::type(field, QStringLiteral("2/29/27\t"));
    QVERIFY(!field->hasFocus());
    QVERIFY(field->isRefused());
    field->setFocus(Qt::TabFocusReason);
    TestSupport::Keyboard::keys(field, keys);
    QCOMPARE(field->date(), date);
    QCOMPARE(field->isRefused(), refused);
    QCOMPARE(field->hint()->isVisible(), refused);
}

void TestDateTimeField::typingEndsBeforeCodeSets_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    // The dates the field took, in turn.
    QTest::addColumn<QList<QDate>>("taken");
    QTest::addColumn<bool>("refused");

    const QDate july(2027, 7, 4);
    QTest::newRow("commit") << "7/4/27" << "commit" << "7/4/27" << QList<QDate>{july} << false;
    QTest::newRow("commit, refused") << "2/29/27" << "commit" << "12/15/26" << QList<QDate>() << true;
    QTest::newRow("display format") << "7/4/27" << "format" << "04.07.2027" << QList<QDate>{july} << false;
    QTest::newRow("display format, refused") << "2/29/27" << "format" << "15.12.2026" << QList<QDate>() << true;
    QTest::newRow("date set") << "7/4/27" << "set" << "1/1/28" << QList<QDate>{july, QDate(2028, 1, 1)} << false;
}

// Code that reads or sets the field while the user types ends the typing
// first: the text typed is taken or refused, never dropped.
void TestDateTimeField::typingEndsBeforeCodeSets()
{
    QFETCH(QString, keys);
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QList<QDate>, taken);
    QFETCH(bool, refused);

    QWidget window;
    auto* field = new ZcDateTimeField(ZcDateTimeField::DateField, &window);
    field->setDate(QDate(2026, 12, 15));
    QVERIFY(showFocused(window, field));
    QSignalSpy changes(field, &QDateTimeEdit::dateChanged);
    TestSupport::Keyboard::type(field, keys);
    if (action == QLatin1String("commit"))
        QCOMPARE(field->commit(), !refused);
    else if (action == QLatin1String("format"))
        field->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    else
        field->setDate(QDate(2028, 1, 1));
    QCOMPARE(field->text(), text);
    QList<QDate> dates;
    for (const QList<QVariant>& change : changes)
        dates << change.at(0).toDate();
    QCOMPARE(dates, taken);
    QCOMPARE(field->isRefused(), refused);
    QVERIFY(field->hasFocus());
}

QTEST_MAIN(TestDateTimeField)
#include "tst_datetimefield.moc"
