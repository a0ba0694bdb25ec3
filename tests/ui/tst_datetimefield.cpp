#include "keyboard.h"
#include "testsupport.h"
#include "zcdatetimefield.h"
#include "zcdatetimereader.h"
#include "zonescope.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <time.h>

class TestDateTimeField : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void stepsAfterTyping();
    void popupSettersAndEscape();
    void hintFollowsTheLanguage();
    void escapeThatPutsBackEndsThere_data();
    void escapeThatPutsBackEndsThere();
    void readsTheValueTheTextDenotes_data();
    void readsTheValueTheTextDenotes();
    void typedTextGivesTheValueItDenotes_data() { readsTheValueTheTextDenotes_data(); }
    void typedTextGivesTheValueItDenotes();
    void shownTextsReadBack();
    void refusalLastsUntilAValue_data();
    void refusalLastsUntilAValue();
    void typingEndsBeforeCodeSets_data();
    void typingEndsBeforeCodeSets();
    void typedAfterEnteringEitherWay_data();
    void typedAfterEnteringEitherWay();
    void typingOutlastsAPopupOrAnotherWindow_data();
    void typingOutlastsAPopupOrAnotherWindow();
    void followsTheLanguage_data();
    void followsTheLanguage();
    void dayWithoutMidnight_data();
    void dayWithoutMidnight();
    void dayWithoutMidnightOutlastsANewFormat_data();
    void dayWithoutMidnightOutlastsANewFormat();

private:
    // A window with the field and its hint, or the form that holds them, the
    // field focused as by Tab.
    static bool showFocused(QWidget& window, ZcDateTimeField* field)
    {
        auto* layout = new QVBoxLayout(&window);
        if (field->parentWidget() == &window) {
            layout->addWidget(field);
            layout->addWidget(field->hint());
        } else {
            layout->addWidget(field->parentWidget());
        }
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

void TestDateTimeField::escapeThatPutsBackEndsThere_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("open"); // the dialog holding the field
    QTest::addColumn<bool>("refused");

    QTest::newRow("typing, Escape") << "1/2/2030{Escape}" << true << false;
    QTest::newRow("refused, Escape") << "13/1/27\n{Escape}" << false << false; // the kept value shows
    QTest::newRow("typing, Escape twice") << "1/2/2030{Escape}{Escape}" << false << false;
    QTest::newRow("Escape alone") << "{Escape}" << false << false;
}

// An Escape that puts back the kept value over typed text ends in the
// field; the dialog keeps what else was entered, and the next Escape closes it.
void TestDateTimeField::escapeThatPutsBackEndsThere()
{
    QFETCH(QString, keys);
    QFETCH(bool, open);
    QFETCH(bool, refused);

    QDialog dialog;
    auto* field = new ZcDateTimeField(ZcDateTimeField::DateField, &dialog);
    field->setDate(QDate(2026, 12, 15));
    QVERIFY(showFocused(dialog, field));
    TestSupport::Keyboard::keys(field, keys);
    QCOMPARE(dialog.isVisible(), open);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(field->text(), QStringLiteral("12/15/26"));
    QCOMPARE(field->isRefused(), refused);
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

namespace {

// The value each field keeps while a text is typed into it.
const QDateTime kKept(QDate(2026, 12, 15), QTime(10, 0));

// A field as the program makes it, in the default locale: the locale's date,
// time, or date and time (a note's); a birthday's date with a four-digit year;
// the to-do page's day.
ZcDateTimeField* makeField(const QString& kind, QWidget* parent)
{
    const ZcDateTimeField::ZeKind type = kind == QLatin1String("time") ? ZcDateTimeField::TimeField
        : kind == QLatin1String("note")                                ? ZcDateTimeField::DateTimeField
                                                                       : ZcDateTimeField::DateField;
    auto* field = new ZcDateTimeField(type, parent);
    QString format = field->displayFormat();
    if (kind == QLatin1String("birthday") && !format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    else if (kind == QLatin1String("to-do"))
        format = QStringLiteral("dd.MM.yyyy");
    field->setDisplayFormat(format);
    if (type == ZcDateTimeField::TimeField)
        field->setTime(kKept.time());
    else
        field->setDateTime(kKept);
    return field;
}

ZcDateTimeReader readerOf(const ZcDateTimeField& field, const QDateTime& shown)
{
    ZcDateTimeReader reader(field.displayFormat(), field.locale().amText(), field.locale().pmText());
    reader.setShown(shown);
    reader.setRange(field.minimumDateTime(), field.maximumDateTime());
    reader.setTimeSpec(field.timeSpec(), shown.timeZone());
    return reader;
}

// Whether value is the date, the time or the date and time expected.
bool denotes(const QDateTime& value, const QVariant& expected)
{
    switch (expected.type()) {
    case QVariant::Date:
        return value.date() == expected.toDate();
    case QVariant::Time:
        return value.time() == expected.toTime();
    default:
        return value == expected.toDateTime();
    }
}

}

void TestDateTimeField::initTestCase()
{
    // Clocks go forward at 2:00 on 29 March 2026.
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    QVERIFY(!QDateTime(QDate(2026, 3, 29), QTime(2, 30)).isValid());
}

void TestDateTimeField::readsTheValueTheTextDenotes_data()
{
    QTest::addColumn<QLocale>("locale");
    // Whose field: date, time, note, birthday or to-do.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    // A date, a time or both; none where the text is refused.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("reason");

    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale fr(QLocale::French, QLocale::France);
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    const QLocale it(QLocale::Italian, QLocale::Italy);
    const QVariant refused;
    const QString notTime = QStringLiteral("Not a time");
    const QString noDay = QStringLiteral("No such day");
    const QString shortYear = QStringLiteral("Year in four digits");
    const QString twoReadings = QStringLiteral("Type it with its separators");
    const QString gap = QStringLiteral("No such time that day");
    const QString noHalf = QStringLiteral("Type AM or PM");
    const QDateTime june15(QDate(2026, 6, 15), QTime(13, 5));
    const QDate july4(2027, 7, 4);
    const auto row = [](const char* name, const QLocale& locale, const char* kind, const QString& text,
                        const QVariant& value, const QString& reason = QString()) {
        QTest::newRow(name) << locale << QString::fromLatin1(kind) << text << value << reason;
    };
    // en: M/d/yy, h:mm AP, M/d/yy h:mm AP, M/d/yyyy
    row("en time, shown", en, "time", "1:05 PM", QTime(13, 5));
    row("en time, no separators, pm", en, "time", "105pm", QTime(13, 5));
    row("en time, no separators, am", en, "time", "130am", QTime(1, 30));
    row("en time, 12 am", en, "time", "1205am", QTime(0, 5));
    row("en time, full-width digits", en, "time", QString::fromUtf8("１３:０５"), QTime(13, 5));
    row("en time, full-width, no separators", en, "time", QString::fromUtf8("１３０５"), QTime(13, 5));
    row("en time, mixed scripts", en, "time", QString::fromUtf8("1३:30"), QTime(13, 30));
    row("en time, mixed scripts, no separators", en, "time", QString::fromUtf8("1३30"), QTime(13, 30));
    row("en time, superscript", en, "time", QString::fromUtf8("1²:30"), refused, notTime);
    // Digits of two UTF-16 units each, first and in the middle.
    row("en time, digits beyond the first plane", en, "time", QString::fromUtf8("1𝟑:05"), QTime(13, 5));
    row("en time, digits beyond the first plane, no separators", en, "time", QString::fromUtf8("𝟏𝟑𝟎𝟓"),
        QTime(13, 5));
    row("en time, letter beyond the first plane", en, "time", QString::fromUtf8("1𝐀:05"), refused, notTime);
    // AM or PM holds letters, dots and spaces only.
    row("en time, dotted pm", en, "time", "9:15 p.m.", QTime(21, 15));
    row("en time, superscript before PM", en, "time", QString::fromUtf8("3:07 ²PM"), refused, notTime);
    row("en time, numeral letter before PM", en, "time", QString::fromUtf8("4:06ⅫPM"), refused, notTime);
    row("en time, circled digit in PM", en, "time", QString::fromUtf8("1:05 P⑤M"), refused, notTime);
    // Without AM or PM an hour both halves of the day show is refused; one
    // only a 24-hour clock shows is read.
    row("en time, no AM or PM", en, "time", "9:15", refused, noHalf);
    row("en time, no AM or PM, 12", en, "time", "12:30", refused, noHalf);
    row("en time, no AM or PM, two splits", en, "time", "105", refused, noHalf);
    row("en time, no AM or PM, one split 24-hour", en, "time", "130", refused, noHalf);
    row("en time, no AM or PM, hour 0", en, "time", "0:15", QTime(0, 15));
    row("en time, no AM or PM, hour 21", en, "time", "21:15", QTime(21, 15));
    row("en note, no AM or PM", en, "note", "6/15/26 9:15", refused, noHalf);
    row("en date, shown", en, "date", "7/4/27", july4);
    row("en date, two readings", en, "date", "11500", refused, twoReadings);
    row("en date, no such day", en, "date", "2/29/27", refused, noDay);
    row("en birthday, no separators", en, "birthday", "111900", QDate(1900, 1, 1));
    row("en birthday, two-digit year", en, "birthday", "1/1/00", refused, shortYear);
    row("en note, shown", en, "note", "6/15/26 1:05 PM", june15);
    row("en note, no separators", en, "note", "61526105pm", june15);
    row("en note, clocks go forward", en, "note", "3/29/26 2:30 AM", refused, gap);
    row("en note, clocks go forward, no time separator", en, "note", "3/29/26 230am", refused, gap);
    // de: dd.MM.yy, HH:mm, dd.MM.yy HH:mm, dd.MM.yyyy
    row("de note, shown", de, "note", "15.06.26 13:05", june15);
    row("de note, no separators", de, "note", "1506261305", june15);
    row("de note, no separators, 2018", de, "note", "0701181305", QDateTime(QDate(2018, 1, 7), QTime(13, 5)));
    row("de note, no leading zeros", de, "note", "7.1.18 9:05", QDateTime(QDate(2018, 1, 7), QTime(9, 5)));
    row("de note, clocks go forward", de, "note", "2903260230", refused, gap);
    row("de date, four-digit year", de, "date", "04.07.2027", july4);
    row("de date, four-digit year, no separators", de, "date", "04072027", july4);
    row("de time, one digit before digits", de, "time", "930", refused, notTime);
    row("de time, Arabic-Indic digits", de, "time", QString::fromUtf8("١٣٠٥"), QTime(13, 5));
    row("de birthday, no separators", de, "birthday", "01011900", QDate(1900, 1, 1));
    // fr: dd/MM/yyyy, HH:mm, dd/MM/yyyy HH:mm
    row("fr note, shown", fr, "note", "15/06/2026 13:05", june15);
    row("fr note, no separators", fr, "note", "150620261305", june15);
    row("fr date, two-digit year", fr, "date", "4/7/27", refused, shortYear);
    row("fr time, no leading zero", fr, "time", "9:05", QTime(9, 5));
    // ru: dd.MM.yyyy, HH:mm, dd.MM.yyyy HH:mm
    row("ru note, no separators", ru, "note", "150620261305", june15);
    row("ru note, no separators, two-digit year", ru, "note", "1506261305", refused, shortYear);
    row("ru to-do, no separators", ru, "to-do", "04072027", july4);
    // es: d/M/yy, H:mm, d/M/yy H:mm, d/M/yyyy
    row("es date, no separators", es, "date", "31200", QDate(2000, 12, 3));
    row("es time, no separators", es, "time", "1305", QTime(13, 5));
    row("es time, two readings", es, "time", "105", refused, twoReadings);
    row("es note, shown", es, "note", "3/12/00 13:05", QDateTime(QDate(2000, 12, 3), QTime(13, 5)));
    // it: dd/MM/yy, HH:mm, dd/MM/yy HH:mm, dd/MM/yyyy
    row("it note, no separators", it, "note", "1506261305", june15);
    row("it date, no such day", it, "date", "29/02/27", refused, noDay);
    row("it date, no separators", it, "date", "290228", QDate(2028, 2, 29));
}

// Every way of reading the text is tried: the one valid value it gives is
// read, and a text that gives none or two is refused with its reason.
void TestDateTimeField::readsTheValueTheTextDenotes()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    QFETCH(QString, reason);

    QLocale::setDefault(locale);
    QWidget window;
    ZcDateTimeField* field = makeField(kind, &window);
    QDateTime read;
    const char* why = readerOf(*field, field->dateTime()).read(text, &read);
    QCOMPARE(QString::fromLatin1(why), reason);
    if (value.isValid())
        QVERIFY2(denotes(read, value), qPrintable(read.toString(Qt::ISODate)));
}

// Typed with real keys into the program's field, then Enter: the field takes
// the value the text denotes, or keeps its own and says why.
void TestDateTimeField::typedTextGivesTheValueItDenotes()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    QFETCH(QString, reason);

    QLocale::setDefault(locale);
    QWidget window;
    ZcDateTimeField* field = makeField(kind, &window);
    const QDateTime kept = field->dateTime();
    QVERIFY(showFocused(window, field));
    TestSupport::Keyboard::type(field, text + QLatin1Char('\n'));
    if (value.isValid()) {
        QVERIFY2(denotes(field->dateTime(), value), qPrintable(field->text()));
        QVERIFY(!field->hint()->isVisible());
    } else {
        QCOMPARE(field->dateTime(), kept);
        QCOMPARE(field->hint()->text(), reason);
    }
}

// Over a sample of days 1900-2100 and minutes, in each language and field,
// the text the field shows reads back as its value; without its separators it
// reads back too, or is refused as having two readings: never another value.
void TestDateTimeField::shownTextsReadBack()
{
    const QList<QLocale> locales = {
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),        QLocale(QLocale::Russian, QLocale::Russia),
        QLocale(QLocale::Spanish, QLocale::Spain),        QLocale(QLocale::Italian, QLocale::Italy)};
    const QDate first(1900, 1, 1);
    const int days = first.daysTo(QDate(2100, 12, 31)) + 1;
    const QString twoReadings = QStringLiteral("Type it with its separators");
    QRandomGenerator random(20261215);
    QStringList wrong;
    int wrongCount = 0;
    int read = 0;
    int refused = 0;
    const qint64 cpu = TestSupport::threadCpuMsecs();
    for (const QLocale& locale : locales) {
        QLocale::setDefault(locale);
        for (const char* kind : {"date", "time", "note", "birthday", "to-do"}) {
            QWidget window;
            const ZcDateTimeField* field = makeField(QLatin1String(kind), &window);
            const QString format = field->displayFormat();
            for (int i = 0; i < 1500; ++i) {
                const QDate day = first.addDays(random.bounded(days));
                const QTime minute = QTime(0, 0).addSecs(60 * random.bounded(24 * 60));
                // Shown a value within ten years; a time field keeps its day.
                QDateTime shown(day.addDays(random.bounded(-3650, 3651)),
                                QTime(0, 0).addSecs(60 * random.bounded(24 * 60)));
                QDateTime value(day, minute);
                if (field->displayedSections() & QDateTimeEdit::DateSections_Mask) {
                    if (!(field->displayedSections() & QDateTimeEdit::TimeSections_Mask))
                        value.setTime(shown.time());
                } else {
                    shown.setDate(field->date());
                    value.setDate(field->date());
                }
                if (!value.isValid() || !shown.isValid())
                    continue;
                const ZcDateTimeReader reader = readerOf(*field, shown);
                const QString text = locale.toString(value, format);
                QString bare;
                for (const QChar c : text)
                    if (c.isLetterOrNumber())
                        bare += c;
                for (const QString& typed : {text, bare}) {
                    QDateTime result;
                    const char* why = reader.read(typed, &result);
                    // By the clock: a time shown twice a night may read as either.
                    if (!why && result.date() == value.date() && result.time() == value.time()) {
                        ++read;
                    } else if (typed == bare && why && QLatin1String(why) == twoReadings) {
                        ++refused;
                    } else if (++wrongCount <= 10) {
                        wrong << QStringLiteral("%1 %2 \"%3\": %4").arg(locale.name(), format, typed,
                                                                         why ? QLatin1String(why)
                                                                             : result.toString(Qt::ISODate));
                    }
                }
            }
        }
    }
    const qint64 spent = TestSupport::threadCpuMsecs() - cpu;
    qInfo("%d read back, %d refused as two readings, %lld ms", read, refused, spent);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 wrong: ").arg(wrongCount) + wrong.join(" | ")));
    QVERIFY(read > refused);
    QVERIFY2(spent < 20000, qPrintable(QString::number(spent)));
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
    // A value set by code ends the refusal, the kept one too.
    QTest::newRow("date set, refused") << "2/29/27" << "set" << "1/1/28" << QList<QDate>{QDate(2028, 1, 1)} << false;
    QTest::newRow("kept date set, refused") << "2/29/27" << "set kept" << "12/15/26" << QList<QDate>() << false;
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
    else if (action == QLatin1String("set kept"))
        field->setDate(QDate(2026, 12, 15));
    else
        field->setDate(QDate(2028, 1, 1));
    QCOMPARE(field->text(), text);
    QList<QDate> dates;
    for (const QList<QVariant>& change : changes)
        dates << change.at(0).toDate();
    QCOMPARE(dates, taken);
    QCOMPARE(field->isRefused(), refused);
    QCOMPARE(field->hint()->isVisible(), refused);
    QVERIFY(field->hasFocus());
}

void TestDateTimeField::typedAfterEnteringEitherWay_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

// Entered with Tab or Shift+Tab, what is typed is the whole value.
void TestDateTimeField::typedAfterEnteringEitherWay()
{
    QFETCH(bool, backwards);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* field = new ZcDateTimeField(ZcDateTimeField::DateField, &window);
    auto* after = new QLineEdit(&window);
    field->setDate(QDate(2026, 12, 15));
    layout->addWidget(before);
    layout->addWidget(field);
    layout->addWidget(field->hint());
    layout->addWidget(after);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    (backwards ? after : before)->setFocus(Qt::OtherFocusReason);
    if (backwards)
        TestSupport::Keyboard::press(after, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        TestSupport::Keyboard::press(before, Qt::Key_Tab);
    QVERIFY(field->hasFocus());
    TestSupport::Keyboard::type(field, QStringLiteral("7/4/27\n"));
    QCOMPARE(field->date(), QDate(2027, 7, 4));
    QVERIFY(!field->isRefused());
}

void TestDateTimeField::typingOutlastsAPopupOrAnotherWindow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("more");
    QTest::addColumn<QDate>("date");
    // Still typing once back.
    QTest::addColumn<bool>("typing");

    const QDate july(2027, 7, 4);
    QTest::newRow("context menu") << "7/4/2" << "menu" << "7\t" << july << true;
    QTest::newRow("another window") << "7/4/2" << "window" << "7\t" << july << true;
    // The format the text was begun in stays until it is read.
    QTest::newRow("another window, the locale changed") << "7/4/2" << "locale" << "7\t" << july << true;
    QTest::newRow("another window, back on another control") << "7/4/27" << "control" << "" << july << false;
    QTest::newRow("its calendar") << "7/4/27" << "calendar" << "" << july << false;
    // Shown again, the field shows the text typed.
    QTest::newRow("the window hidden and shown") << "7/4/2" << "hidden" << "7\t" << july << true;
    QTest::newRow("its form hidden and shown, another window active") << "7/4/2" << "form" << "7\t" << july << true;
    // The focus moves on from a form hidden: that ends the typing.
    QTest::newRow("its form hidden and shown") << "7/4/27" << "form, focused" << "" << july << false;
}

// A context menu, another window taking the focus for a while, or its window
// or form hidden for a while leaves the typing as it is; coming back on
// another control of the window ends it, and so does opening the field's
// calendar.
void TestDateTimeField::typingOutlastsAPopupOrAnotherWindow()
{
    QFETCH(QString, typed);
    QFETCH(QString, away);
    QFETCH(QString, more);
    QFETCH(QDate, date);
    QFETCH(bool, typing);

    QWidget window;
    auto* form = new QWidget(&window);
    auto* field = new ZcDateTimeField(ZcDateTimeField::DateField, form);
    auto* formLayout = new QVBoxLayout(form);
    formLayout->addWidget(field);
    formLayout->addWidget(field->hint());
    field->setCalendarPopup(true);
    field->setDate(QDate(2026, 12, 15));
    QVERIFY(showFocused(window, field));
    auto* other = window.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(other);
    QWidget elsewhere;
    elsewhere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
    QApplication::setActiveWindow(&window);
    QVERIFY(field->hasFocus());
    TestSupport::Keyboard::type(field, typed);

    if (away == QLatin1String("menu")) {
        // The Menu key, and the context menu event the window system makes of it.
        TestSupport::Keyboard::press(field, Qt::Key_Menu);
        bool shown = false;
        QTimer::singleShot(0, field, [&shown, field] {
            QWidget* menu = QApplication::activePopupWidget();
            shown = menu != nullptr;
            TestSupport::Keyboard::press(menu ? menu : field, Qt::Key_Escape);
        });
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &menu);
        QVERIFY(shown);
    } else if (away == QLatin1String("calendar")) {
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 5, field->height() / 2));
        QTRY_VERIFY(field->calendarWidget()->isVisible());
        QCOMPARE(field->date(), date);
        TestSupport::Keyboard::press(field->calendarWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!field->calendarWidget()->isVisible());
    } else if (away == QLatin1String("hidden")) {
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        QVERIFY(field->hasFocus());
    } else if (away == QLatin1String("form, focused")) {
        form->hide();
        QVERIFY(!field->hasFocus());
        form->show();
    } else {
        QApplication::setActiveWindow(&elsewhere);
        QVERIFY(!field->hasFocus());
        if (away == QLatin1String("control"))
            other->setFocus(Qt::MouseFocusReason);
        if (away == QLatin1String("locale"))
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        if (away == QLatin1String("form")) {
            form->hide();
            form->show();
        }
        QApplication::setActiveWindow(&window);
    }
    QCOMPARE(field->isTyping(), typing);
    if (typing)
        QCOMPARE(field->text(), typed);
    TestSupport::Keyboard::keys(field, more);
    QCOMPARE(field->date(), date);
    QVERIFY(!field->isRefused());
}

void TestDateTimeField::followsTheLanguage_data()
{
    // date, time, note (date and time), birthday (a format by the form's
    // rule), fixed (a format set by code: M/d/yy), fixed time (h:mm ap).
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QLocale>("language");
    // Typed before the language changes and after it; after, {commit},
    // {set} (the time 9:15) and {calendar} end the typing as a form, code or
    // the calendar popup do.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    const QDate july(2027, 7, 4);
    const QDate kept = kKept.date();
    const QString noSuchDay = QStringLiteral("Diesen Tag gibt es nicht");

    // Chosen before typing: typed and shown in the new language.
    QTest::newRow("date, chosen first") << "date" << german << "" << "5.4.27\t" << QVariant(QDate(2027, 4, 5))
                                        << "05.04.27" << "";
    QTest::newRow("time, chosen first") << "time" << german << "" << "9:15\t" << QVariant(QTime(9, 15)) << "09:15"
                                        << "";
    QTest::newRow("note, chosen first") << "note" << german << "" << "5.4.27 9:15\t"
                                        << QVariant(QDateTime(QDate(2027, 4, 5), QTime(9, 15))) << "05.04.27 09:15"
                                        << "";
    QTest::newRow("birthday, chosen first") << "birthday" << german << "" << "5.4.1985\t"
                                            << QVariant(QDate(1985, 4, 5)) << "05.04.1985" << "";
    QTest::newRow("fixed, chosen first") << "fixed" << german << "" << "7/4/27\t" << QVariant(july) << "7/4/27" << "";
    // The AM/PM words follow too; the field shows them with a no-break space.
    const QString evening = QString::fromUtf8("9:15 p.\u00a0m.");
    QTest::newRow("fixed time, chosen first")
        << "fixed time" << spanish << "" << "9:15 p. m.\t" << QVariant(QTime(21, 15)) << evening << "";

    // Typed in English, ended after the change: read as typed, then shown
    // in the new language.
    QTest::newRow("date, Tab") << "date" << german << "7/4/2" << "7\t" << QVariant(july) << "04.07.27" << "";
    QTest::newRow("date, Enter") << "date" << german << "7/4/27" << "\n" << QVariant(july) << "04.07.27" << "";
    QTest::newRow("date, Up") << "date" << german << "7/4/27" << "{Up}" << QVariant(QDate(2027, 7, 5)) << "05.07.27"
                              << "";
    QTest::newRow("date, calendar") << "date" << german << "7/4/27" << "{calendar}" << QVariant(july) << "04.07.27"
                                    << "";
    QTest::newRow("date, by the form") << "date" << german << "7/4/27" << "{commit}" << QVariant(july) << "04.07.27"
                                       << "";
    QTest::newRow("note, a setter") << "note" << german << "7/4/27 8:00 PM" << "{set}"
                                    << QVariant(QDateTime(july, QTime(9, 15))) << "04.07.27 09:15" << "";
    QTest::newRow("date, Escape") << "date" << german << "7/4/2" << "{Escape}" << QVariant(kept) << "15.12.26" << "";
    QTest::newRow("date, refused") << "date" << german << "2/29/2" << "7\t" << QVariant(kept) << "15.12.26"
                                   << noSuchDay;
    QTest::newRow("time, Tab") << "time" << german << "9:15 P" << "M\t" << QVariant(QTime(21, 15)) << "21:15" << "";
    QTest::newRow("birthday, Tab") << "birthday" << german << "7/4/198" << "5\t" << QVariant(QDate(1985, 7, 4))
                                   << "04.07.1985" << "";
    QTest::newRow("fixed time, Tab") << "fixed time" << spanish << "9:15 P" << "M\t" << QVariant(QTime(21, 15))
                                     << evening << "";
    // A refusal shown at the change stays, in the new language.
    QTest::newRow("date, refused before") << "date" << german << "2/29/27\t" << "" << QVariant(kept) << "15.12.26"
                                          << noSuchDay;
}

// A change of language, made as the language menu makes it, gives every
// field the new language's format and AM/PM words, but one given a format
// by code; a text being typed then is read in the format it was typed in,
// however its typing ends, and the field shows the new format after.
void TestDateTimeField::followsTheLanguage()
{
    QFETCH(QString, kind);
    QFETCH(QLocale, language);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    QTranslator translation;
    QVERIFY(translation.load(TestSupport::binDir() + "/Languages/quillet_" + language.name().left(2) + ".qm"));
    const auto english = qScopeGuard([&translation] { QCoreApplication::removeTranslator(&translation); });
    QWidget window;
    const ZcDateTimeField::ZeKind type = kind.endsWith(QLatin1String("time")) ? ZcDateTimeField::TimeField
        : kind == QLatin1String("note") ? ZcDateTimeField::DateTimeField
                                        : ZcDateTimeField::DateField;
    auto* field = new ZcDateTimeField(type, &window);
    field->setCalendarPopup(type != ZcDateTimeField::TimeField);
    if (kind == QLatin1String("birthday")) {
        field->setFormatRule([](const QLocale& locale) {
            QString format = locale.dateFormat(QLocale::ShortFormat);
            return format.contains(QLatin1String("yyyy")) ? format : format.replace(QLatin1String("yy"), "yyyy");
        });
    } else if (kind == QLatin1String("fixed")) {
        field->setDisplayFormat(QStringLiteral("M/d/yy"));
    } else if (kind == QLatin1String("fixed time")) {
        field->setDisplayFormat(QStringLiteral("h:mm ap"));
    }
    field->setDateTime(kKept);
    QVERIFY(showFocused(window, field));
    TestSupport::Keyboard::type(field, before);
    const QString typed = field->text();
    const bool typing = field->isTyping();

    // As the language menu does it: the locale, then the translation.
    QLocale::setDefault(language);
    QCoreApplication::installTranslator(&translation);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(field->isTyping(), typing);
    if (typing)
        QCOMPARE(field->text(), typed);

    if (after == QLatin1String("{commit}")) {
        field->commit();
    } else if (after == QLatin1String("{set}")) {
        field->setTime(QTime(9, 15));
    } else if (after == QLatin1String("{calendar}")) {
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 5, field->height() / 2));
        QTRY_VERIFY(field->calendarWidget()->isVisible());
        TestSupport::Keyboard::press(field->calendarWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!field->calendarWidget()->isVisible());
    } else {
        TestSupport::Keyboard::keys(field, after);
    }
    QVERIFY(!field->isTyping());
    QVERIFY2(denotes(field->dateTime(), value), qPrintable(field->dateTime().toString(Qt::ISODate)));
    QCOMPARE(field->text(), text);
    QCOMPARE(field->isRefused(), !hint.isEmpty());
    QCOMPARE(field->hint()->isVisible(), !hint.isEmpty());
    if (!hint.isEmpty())
        QCOMPARE(field->hint()->text(), hint);
    if (field->calendarPopup())
        QCOMPARE(field->calendarWidget()->locale().language(), language.language());
}

void TestDateTimeField::dayWithoutMidnight_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    // Whose field: date, birthday, to-do or note (shows the time 10:00).
    QTest::addColumn<QString>("kind");
    // typed, set (by code), picked (in the calendar, from the day before),
    // up (stepped from the day before) or down (from the day after).
    QTest::addColumn<QString>("way");

    for (const TestSupport::DayWithoutMidnight& z : TestSupport::daysWithoutMidnight()) {
        for (const char* kind : {"date", "birthday", "to-do", "note"}) {
            for (const char* way : {"typed", "set", "picked", "up", "down"})
                QTest::addRow("%s, %s, %s", z.zone, kind, way) << QByteArray(z.zone) << z.day << kind << way;
        }
    }
}

// A day is taken in a date field however it is entered, whatever the zone
// did at its midnight.
void TestDateTimeField::dayWithoutMidnight()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(QString, kind);
    QFETCH(QString, way);

    const TestSupport::ZoneScope inZone(zone);
    QVERIFY(!QDateTime(day, QTime(0, 0)).isValid());
    const bool note = kind == QLatin1String("note");
    QWidget window;
    auto* field = new ZcDateTimeField(note ? ZcDateTimeField::DateTimeField : ZcDateTimeField::DateField, &window);
    field->setCalendarPopup(true);
    if (kind == QLatin1String("birthday"))
        field->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    else if (kind == QLatin1String("to-do"))
        field->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    const QTime time = note ? QTime(10, 0) : field->time();
    const QDate from = way == QLatin1String("down") ? day.addDays(1) : day.addDays(-1);
    if (way != QLatin1String("set"))
        field->setDateTime(QDateTime(from, time));
    QVERIFY(showFocused(window, field));
    QSignalSpy changes(field, &QDateTimeEdit::dateChanged);
    if (way == QLatin1String("typed")) {
        const QString text = note ? field->locale().toString(QDateTime(day, time), field->displayFormat())
                                  : field->locale().toString(day, field->displayFormat());
        TestSupport::Keyboard::type(field, text + QLatin1Char('\n'));
    } else if (way == QLatin1String("set")) {
        field->setDate(day);
        if (note)
            field->setTime(time);
    } else if (way == QLatin1String("picked")) {
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 5, field->height() / 2));
        QTRY_VERIFY(field->calendarWidget()->isVisible());
        TestSupport::Keyboard::keys(field, QStringLiteral("{Right}{Return}"));
    } else {
        field->setSelectedSection(QDateTimeEdit::DaySection);
        TestSupport::Keyboard::press(field, way == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
    }
    QCOMPARE(field->date(), day);
    QVERIFY(!field->isRefused());
    QVERIFY(field->dateTime().isValid());
    if (note)
        QCOMPARE(field->time(), time);
    // Through no other day.
    QVERIFY(!changes.isEmpty());
    for (const QList<QVariant>& change : changes)
        QCOMPARE(change.at(0).toDate(), day);
}

void TestDateTimeField::dayWithoutMidnightOutlastsANewFormat_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    // language: German chosen as the menu does it, to a date field or one
    // with a rule (a birthday's); format: a format set by code.
    QTest::addColumn<QString>("road");

    for (const TestSupport::DayWithoutMidnight& z : TestSupport::daysWithoutMidnight()) {
        for (const char* road : {"language", "language, rule", "format"})
            QTest::addRow("%s, %s", z.zone, road) << QByteArray(z.zone) << z.day << road;
    }
}

// A day whose midnight the clocks skip stays the field's day when the field
// takes another format.
void TestDateTimeField::dayWithoutMidnightOutlastsANewFormat()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(QString, road);

    const TestSupport::ZoneScope inZone(zone);
    QTranslator german;
    QVERIFY(german.load(TestSupport::binDir() + "/Languages/quillet_de.qm"));
    const auto english = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    QWidget window;
    auto* field = new ZcDateTimeField(ZcDateTimeField::DateField, &window);
    if (road == QLatin1String("language, rule"))
        field->setFormatRule([](const QLocale& locale) { return locale.dateFormat(QLocale::LongFormat); });
    field->setDate(day);
    QVERIFY(showFocused(window, field));
    QSignalSpy changes(field, &QDateTimeEdit::dateChanged);
    QString format = QStringLiteral("dd.MM.yyyy");
    if (road == QLatin1String("format")) {
        field->setDisplayFormat(format);
    } else {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCoreApplication::installTranslator(&german);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        format = road == QLatin1String("language") ? QLocale().dateFormat(QLocale::ShortFormat)
                                                   : QLocale().dateFormat(QLocale::LongFormat);
    }
    QCOMPARE(field->displayFormat(), format);
    QCOMPARE(field->date(), day);
    QCOMPARE(field->text(), field->locale().toString(day, format));
    QVERIFY(changes.isEmpty());
}

QTEST_MAIN(TestDateTimeField)
#include "tst_datetimefield.moc"
