/*
 * Tests the birthday alarm kind and its edit form: when the next occurrence falls, the age text,
 * the keys its data lookup answers, its stored document, the avatar source buttons, and entry of a
 * date of birth by keyboard or calendar popup. Today comes from ZcTimeSource, which tests fix as
 * needed, and cleanup resets that clock and the default locale after each test function so neither
 * leaks into the next. Tests that go through ZcAlarmManager use the database opened at start and
 * remove their alarm instances before they end.
 */
#include "keyboard.h"
#include "registeralarmkinds.h"
#include "testsupport.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcavatarframe.h"
#include "zcbirthday.h"
#include "zcbirthdayform.h"
#include "zcdatetimefield.h"
#include "zcgravatarframe.h"
#include "zctimesource.h"
#include "zcxmlserializer.h"
#include "zonescope.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

class TestBirthday : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup()
    {
        // Runs after each test function; a fixed clock or locale left by one test would otherwise
        // change the dates and texts of the next.
        ZcTimeSource::reset();
        QLocale::setDefault(QLocale::c());
    }
    void nextAlarm_data();
    void nextAlarm();
    void ageText_data();
    void ageText();
    void defaultsAndConstants();
    void dataKeys();
    void storedRoundTrip();
    void sourceButtonsEnableTiles();
    void pastedAddressKeepsToOneLine();
    void remindersArmedAgain();
    void dateOfBirthToCome();
    void dateShowsFourDigitYear_data();
    void dateShowsFourDigitYear();
    void typedDateOfBirth_data();
    void typedDateOfBirth();
    void pickedDayAfterTodayRefused();

private:
    static QImage filled(const QColor& color)
    {
        // A solid 80 by 80 image; tests read single pixels such as (5, 5) or the centre (40, 40)
        // to tell which picture came through.
        QImage image(80, 80, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }
    // Shows the form as the user sees it, the date field focused.
    static bool showWithDateFocused(ZcBirthdayForm& form)
    {
        form.show();
        // Focus only sticks in an exposed, active window; returning false lets the caller fail at
        // once instead of typing keys the date field never receives.
        if (!QTest::qWaitForWindowExposed(&form))
            return false;
        QApplication::setActiveWindow(&form);
        form.dateEdit()->setFocus();
        return form.dateEdit()->hasFocus();
    }
};

void TestBirthday::initTestCase()
{
    TestSupport::initResources();
    // Alarm instances made through the manager need this database; if it cannot open, a failed
    // initTestCase stops every test.
    QVERIFY(TestSupport::openDatabase(QStringLiteral("birthdays.db")));
    registerAlarmKinds(ZcAlarmManager::instance());
}

void TestBirthday::nextAlarm_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("next");

    const QDate birth(1980, 3, 15);
    // The alarm falls at midnight of the birthday only if that midnight is strictly after from: in
    // the on the day row from is exactly 2024-03-15 00:00, so the next one is a year later.
    QTest::newRow("day before") << birth << QDateTime(QDate(2024, 3, 14), QTime(10, 0))
                                << QDateTime(QDate(2024, 3, 15), QTime(0, 0));
    QTest::newRow("on the day") << birth << QDateTime(QDate(2024, 3, 15), QTime(0, 0))
                                << QDateTime(QDate(2025, 3, 15), QTime(0, 0));
    QTest::newRow("after") << birth << QDateTime(QDate(2024, 12, 31), QTime(23, 59))
                           << QDateTime(QDate(2025, 3, 15), QTime(0, 0));
    const QDate leap(2000, 2, 29);
    // A 29 February birth falls on 28 February in other years: from 2023-02-28 at noon that
    // midnight has passed, so the next is 2024-02-29, and from the leap day itself the next is
    // 2025-02-28.
    QTest::newRow("29 February, leap year") << leap << QDateTime(QDate(2024, 1, 1), QTime(0, 0))
                                            << QDateTime(QDate(2024, 2, 29), QTime(0, 0));
    QTest::newRow("29 February, other year") << leap << QDateTime(QDate(2023, 1, 1), QTime(0, 0))
                                             << QDateTime(QDate(2023, 2, 28), QTime(0, 0));
    QTest::newRow("29 February, on 28th") << leap << QDateTime(QDate(2023, 2, 28), QTime(12, 0))
                                          << QDateTime(QDate(2024, 2, 29), QTime(0, 0));
    QTest::newRow("29 February, on the leap day") << leap << QDateTime(QDate(2024, 2, 29), QTime(8, 0))
                                                  << QDateTime(QDate(2025, 2, 28), QTime(0, 0));
}

void TestBirthday::nextAlarm()
{
    QFETCH(QDate, birth);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, next);

    ZcBirthday birthday;
    birthday.setDefaults();
    birthday.setDate(birth);
    QCOMPARE(birthday.nextAlarm(from), next);
}

void TestBirthday::ageText_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QString>("text");

    const QDate today(2024, 3, 15);
    // The age is the one reached at the next birthday; up to 60 days ahead the gap shows in days,
    // from 61 in months: 15 March to 14 May is 60 days, 15 May is 61, and 14 March next falls 364
    // days on, at age 35, shown as 12 months.
    QTest::newRow("today") << today << QDate(1980, 3, 15) << "Turns 44 year(s) old today";
    QTest::newRow("tomorrow") << today << QDate(1980, 3, 16) << "Turns 44 year(s) old tomorrow";
    QTest::newRow("60 days") << today << QDate(1990, 5, 14) << "Turns 34 year(s) old in about 60 days";
    QTest::newRow("61 days") << today << QDate(1990, 5, 15) << "Turns 34 year(s) old in about 2 months";
    QTest::newRow("364 days") << today << QDate(1990, 3, 14) << "Turns 35 year(s) old in about 12 months";
    QTest::newRow("born today") << today << today << "Turns 0 year(s) old today";
    // A birth in a later year yields an empty text; a 29 February birth seen on 27 February 2023
    // is due the next day, the 28th.
    QTest::newRow("born in a later year: no age") << today << QDate(2030, 3, 20) << "";
    QTest::newRow("29 February in another year") << QDate(2023, 2, 27) << QDate(2000, 2, 29)
                                                 << "Turns 23 year(s) old tomorrow";
}

void TestBirthday::ageText()
{
    QFETCH(QDate, today);
    QFETCH(QDate, birth);
    QFETCH(QString, text);

    // The description reads today from the fixed clock, so the row's date, not the machine's,
    // decides the text.
    ZcTimeSource::setFixed(QDateTime(today, QTime(9, 30)));
    ZcBirthday birthday;
    birthday.setDefaults();
    birthday.setDate(birth);
    QCOMPARE(birthday.description(), text);
}

void TestBirthday::defaultsAndConstants()
{
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    ZcBirthday birthday;
    // Before setDefaults a kind has neither avatar source on, and a form loaded from it leaves the
    // custom tile disabled.
    QVERIFY(!birthday.isGravatar());
    QVERIFY(!birthday.isCustomAvatar());
    ZcBirthdayForm blankForm;
    blankForm.load(&birthday);
    QVERIFY(!blankForm.avatarFrame()->isEnabled());

    birthday.setEmail(QStringLiteral("x@y.com"));
    // setDefaults sets the date to the fixed today, clears the address set just before and turns
    // Gravatar on, which the form mirrors in its radio buttons and tiles.
    birthday.setDefaults();
    QCOMPARE(birthday.date(), QDate(2024, 6, 1));
    QVERIFY(birthday.email().isEmpty());
    QVERIFY(birthday.isGravatar());
    QVERIFY(!birthday.isCustomAvatar());
    ZcBirthdayForm form;
    form.load(&birthday);
    QVERIFY(form.gravatarButton()->isChecked());
    QVERIFY(form.gravatarFrame()->isEnabled());
    QVERIFY(!form.customButton()->isChecked());
    QVERIFY(!form.avatarFrame()->isEnabled());
    QCOMPARE(birthday.description(), QStringLiteral("Turns 0 year(s) old today"));

    QCOMPARE(birthday.type(), 10);
    QCOMPARE(birthday.lookBackSeconds(), 86400);
    QVERIFY(!birthday.autoDelete());
    QVERIFY(birthday.showInCalendar());
    QVERIFY(!birthday.hasTasks());
    QVERIFY(!birthday.icon().isNull());
}

void TestBirthday::dataKeys()
{
    ZcBirthday birthday;
    QVERIFY(!birthday.data(QStringLiteral("avatar")).isValid());
    birthday.setDefaults();
    birthday.setDate(QDate(1975, 7, 4));
    birthday.setEmail(QStringLiteral(" Mixed@Case.org"));

    // Keys match without regard to case, AVATAR and avatar giving the same picture, but E-Mail
    // needs its hyphen: email gives nothing, and the address comes back exactly as set, leading
    // space and capitals included.
    const QVariant avatar = birthday.data(QStringLiteral("AVATAR"));
    QVERIFY(avatar.canConvert<QIcon>());
    QCOMPARE(avatar.value<QIcon>().pixmap(84, 84).toImage(),
             birthday.data(QStringLiteral("avatar")).value<QIcon>().pixmap(84, 84).toImage());
    QCOMPARE(birthday.data(QStringLiteral("E-Mail")).toString(), QStringLiteral(" Mixed@Case.org"));
    QVERIFY(!birthday.data(QStringLiteral("email")).isValid());
    // The birthday key gives the date of birth as a date-time at midnight.
    QCOMPARE(birthday.data(QStringLiteral("Birthday")).toDateTime(), QDateTime(QDate(1975, 7, 4), QTime(0, 0)));
    // A date of birth whose midnight the clocks skipped is that day all the same.
    for (const TestSupport::DayWithoutMidnight& born : TestSupport::daysWithoutMidnight()) {
        const TestSupport::ZoneScope inZone(born.zone);
        birthday.setDate(born.day);
        const QDateTime value = birthday.data(QStringLiteral("birthday")).toDateTime();
        // For every listed zone the value must stay valid and keep born.day even though that day's
        // midnight does not exist there.
        QVERIFY(value.isValid());
        QCOMPARE(value.date(), born.day);
    }
    QVERIFY(!birthday.data(QStringLiteral("minutes")).isValid());

    // The custom tile's framed picture once "Custom avatar" is on.
    birthday.setAvatarPicture(QIcon(QPixmap::fromImage(filled(Qt::magenta))));
    birthday.setChoice(false, true);
    const QImage framed = birthday.data(QStringLiteral("avatar")).value<QIcon>().pixmap(84, 84).toImage();
    // With the custom choice on, the centre pixel (40, 40) of the 84 pixel rendering must be the
    // picture's magenta.
    QCOMPARE(framed.pixelColor(40, 40), QColor(Qt::magenta));
}

void TestBirthday::storedRoundTrip()
{
    ZcBirthday birthday;
    birthday.setDefaults();
    birthday.setDate(QDate(1969, 12, 24));
    birthday.setEmail(QStringLiteral("someone@example.com"));
    birthday.setAvatarPicture(QIcon(QPixmap::fromImage(filled(Qt::green))));
    birthday.setChoice(false, true);

    ZcXmlSerializer document(QStringLiteral("AlarmData"));
    QVERIFY(birthday.serialize(&document));
    // setChoice(false, true) turns custom on and Gravatar off, so only IsAvatar reads true and no
    // Gravatar picture is written.
    QCOMPARE(document.value(QStringLiteral("IsGravatar")).toBool(), false);
    QVERIFY(!document.value(QStringLiteral("Gravatar")).isValid());
    QCOMPARE(document.value(QStringLiteral("IsAvatar")).toBool(), true);
    QByteArray bytes;
    QVERIFY(document.encode(bytes, false));

    ZcXmlSerializer read(QStringLiteral("AlarmData"));
    QVERIFY(read.decode(bytes, false));
    ZcBirthday copy;
    QVERIFY(copy.deserialize(&read));
    QCOMPARE(copy.date(), QDate(1969, 12, 24));
    QCOMPARE(copy.email(), QStringLiteral("someone@example.com"));
    QVERIFY(!copy.isGravatar());
    QVERIFY(copy.isCustomAvatar());
    QCOMPARE(copy.avatarPicture().pixmap(80, 80).toImage().pixelColor(5, 5), QColor(Qt::green));
    // Written again, the document keeps every byte.
    ZcXmlSerializer again(QStringLiteral("AlarmData"));
    copy.serialize(&again);
    QByteArray againBytes;
    QVERIFY(again.encode(againBytes, false));
    // Encoding the deserialized copy must give the first document's bytes, so nothing read back is
    // changed, reordered or lost.
    QCOMPARE(againBytes, bytes);

    // Neither button on: neither picture is written, and no avatar is given.
    ZcBirthday blank;
    ZcXmlSerializer none(QStringLiteral("AlarmData"));
    // A kind never given defaults has both sources off, so neither the Gravatar nor the Avatar
    // picture is written.
    blank.serialize(&none);
    QVERIFY(!none.value(QStringLiteral("Gravatar")).isValid());
    QVERIFY(!none.value(QStringLiteral("Avatar")).isValid());

    // Missing keys: the date stays, the address empties, the flags read false.
    ZcXmlSerializer empty(QStringLiteral("AlarmData"));
    // Deserialize still reports success on a document with none of its keys; the date keeps the
    // copy's earlier value while the address and both flags are reset.
    QVERIFY(copy.deserialize(&empty));
    QCOMPARE(copy.date(), QDate(1969, 12, 24));
    QVERIFY(copy.email().isEmpty());
    QVERIFY(!copy.isGravatar());
    QVERIFY(!copy.isCustomAvatar());
}

void TestBirthday::sourceButtonsEnableTiles()
{
    ZcBirthday kind;
    kind.setDefaults();
    ZcBirthdayForm birthday;
    birthday.load(&kind);
    // Each radio button enables its own tile and disables the other: custom enables the avatar
    // frame, Gravatar the reverse.
    birthday.customButton()->click();
    QVERIFY(!birthday.gravatarFrame()->isEnabled());
    QVERIFY(birthday.avatarFrame()->isEnabled());
    birthday.gravatarButton()->click();
    QVERIFY(birthday.gravatarFrame()->isEnabled());
    QVERIFY(!birthday.avatarFrame()->isEnabled());

    // Copies take the choice, the tiles' states and pictures; setting the text starts no lookup.
    birthday.emailEdit()->setText(QStringLiteral("copy@example.com"));
    birthday.gravatarFrame()->setIcon(QIcon(QPixmap::fromImage(filled(Qt::blue))));
    // store carries the typed address and the Gravatar tile's picture into the kind, and the clone
    // must bring them, with the choice, to a second form.
    birthday.store(&kind);
    std::unique_ptr<ZaAlarm> clone(kind.clone());
    ZcBirthdayForm copy;
    copy.load(clone.get());
    QVERIFY(copy.gravatarButton()->isChecked());
    QVERIFY(copy.gravatarFrame()->isEnabled());
    QVERIFY(!copy.avatarFrame()->isEnabled());
    QVERIFY(!copy.gravatarFrame()->currentReciever());
    QCOMPARE(copy.emailEdit()->text(), QStringLiteral("copy@example.com"));
    QCOMPARE(copy.gravatarFrame()->icon().pixmap(80, 80).toImage().pixelColor(5, 5), QColor(Qt::blue));
}

// An address pasted with a break in it is stored as the field shows it.
void TestBirthday::pastedAddressKeepsToOneLine()
{
    ZcBirthday kind;
    kind.setDefaults();
    ZcBirthdayForm form;
    form.load(&kind);
    form.show();
    // The paste goes through the focused field, so the window must be exposed and active first.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QApplication::setActiveWindow(&form);
    form.emailEdit()->setFocus(Qt::TabFocusReason);
    TestSupport::Keyboard::paste(form.emailEdit(), QStringLiteral("someone@\r\nexample.com"));
    // Each of the two break characters becomes a space, so the pasted CR LF pair shows as two
    // spaces, and store keeps that text unchanged.
    QCOMPARE(form.emailEdit()->text(), QStringLiteral("someone@  example.com"));
    form.store(&kind);
    QCOMPARE(kind.email(), QStringLiteral("someone@  example.com"));
}

void TestBirthday::remindersArmedAgain()
{
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcAlarmInstance* instance = manager->createAlarm(QStringLiteral("Ann"), ZaAlarm::Birthday);
    QVERIFY(instance);
    ZcBirthday kind;
    kind.setDefaults();
    kind.setDate(QDate(1980, 3, 15));
    manager->setAlarm(instance, &kind);
    // With both reminder switches on the instance holds two reminders, and updateReminders sets
    // each one's date-time to the next birthday midnight: from 1 March 2024 that is 15 March 2024.
    manager->setBirthdayReminders(true, true);
    QCOMPARE(instance->reminders().size(), 2);
    instance->updateReminders();
    for (ZaAlarm* reminder : instance->reminders())
        QCOMPARE(reminder->data(QStringLiteral("date-time")).toDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));

    // On the day after, the 2024 birthday has passed, so updating again moves every reminder to 15
    // March 2025.
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 3, 16), QTime(10, 0)));
    instance->updateReminders();
    for (ZaAlarm* reminder : instance->reminders())
        QCOMPARE(reminder->data(QStringLiteral("date-time")).toDateTime(), QDateTime(QDate(2025, 3, 15), QTime(0, 0)));
    // The manager is one shared instance for every test in this process, so the alarm is removed
    // before the function ends.
    manager->removeAlarm(instance);
}

// A date of birth after today stored all the same (old or damaged data)
// stays as it is in the form, fires nothing and shows no age, in the list or
// among the calendar's next birthdays.
void TestBirthday::dateOfBirthToCome()
{
    const QDateTime now(QDate(2024, 3, 15), QTime(10, 0));
    ZcTimeSource::setFixed(now);
    ZcBirthday kind;
    kind.setDefaults();
    kind.setDate(QDate(2029, 3, 15));
    ZcBirthdayForm form;
    form.load(&kind);
    // Finishing an edit on a stored future date neither resets the field to today nor shows the
    // refusal hint.
    form.dateEditingFinished();
    QCOMPARE(form.dateEdit()->date(), QDate(2029, 3, 15));
    QVERIFY(form.dateHint()->isHidden());

    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcAlarmInstance* instance = manager->createAlarm(QStringLiteral("Later"), ZaAlarm::Birthday);
    manager->setAlarm(instance, &kind);
    // No age text, no entry among the next birthdays, and a timer tick leaves the last active time
    // invalid, so nothing fired.
    QCOMPARE(instance->description(), QString());
    QVERIFY(manager->nextBirthdays(now).isEmpty());
    manager->on_alarmTimer_timeout();
    QVERIFY(!instance->e_lastActive().isValid());
    // Once born, the first birthday a year later is its first occurrence.
    QCOMPARE(instance->nextAlarm(QDateTime(QDate(2029, 3, 15), QTime(10, 0))),
             QDateTime(QDate(2030, 3, 15), QTime(0, 0)));
    manager->removeAlarm(instance);
}

void TestBirthday::dateShowsFourDigitYear_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("shown");

    // Each row keeps its locale's order and padding of day and month for 5 March 1985 while
    // showing all four year digits.
    QTest::newRow("English") << QLocale::English << "3/5/1985";
    QTest::newRow("German") << QLocale::German << "05.03.1985";
    QTest::newRow("Russian") << QLocale::Russian << "05.03.1985";
    QTest::newRow("French") << QLocale::French << "05/03/1985";
    QTest::newRow("Italian") << QLocale::Italian << "05/03/1985";
    QTest::newRow("Spanish") << QLocale::Spanish << "5/3/1985";
}

// The locale's order of day, month and year, with the whole year.
void TestBirthday::dateShowsFourDigitYear()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, shown);

    QLocale::setDefault(QLocale(language, QLocale::AnyCountry));
    ZcBirthday kind;
    kind.setDefaults();
    kind.setDate(QDate(1985, 3, 5));
    ZcBirthdayForm form;
    form.load(&kind);
    QCOMPARE(form.dateEdit()->text(), shown);
}

void TestBirthday::typedDateOfBirth_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<bool>("wholeDate");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("commitKey");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QDate>("stored");
    QTest::addColumn<QString>("hint");

    // Today is 15 March 2024, the form's date too.
    const QDate today(2024, 3, 15);
    const QString later = QStringLiteral("Not after today");
    const QString partial = QStringLiteral("Year in four digits");
    const int enter = Qt::Key_Return;
    const int tab = Qt::Key_Tab;
    // Typing only the year keeps today's day and month, so 1985 becomes 3/15/1985; a year after
    // 2024 or a two-digit 85 is refused, the field stays at today and the hint names the reason.
    QTest::newRow("English, 1985") << QLocale::English << false << "1985" << enter << "3/15/1985"
                                   << QDate(1985, 3, 15) << "";
    QTest::newRow("English, 1950") << QLocale::English << false << "1950" << tab << "3/15/1950"
                                   << QDate(1950, 3, 15) << "";
    QTest::newRow("English, next year") << QLocale::English << false << "2025" << enter << "3/15/2024" << today
                                        << later;
    QTest::newRow("English, two digits") << QLocale::English << false << "85" << enter << "3/15/2024" << today
                                         << partial;
    // Whole-date rows start at the locale's first section and type through the separators; German
    // 1.5.1985 displays padded as 01.05.1985, while a short year or a day five days ahead is
    // refused as in the year-only rows.
    QTest::newRow("English, whole date") << QLocale::English << true << "7/4/1976" << enter << "7/4/1976"
                                         << QDate(1976, 7, 4) << "";
    QTest::newRow("English, whole date, two digits") << QLocale::English << true << "12/20/85" << tab
                                                     << "3/15/2024" << today << partial;
    QTest::newRow("English, five days ahead") << QLocale::English << true << "3/20/2024" << tab << "3/15/2024"
                                              << today << later;
    QTest::newRow("German, 1985") << QLocale::German << false << "1985" << enter << "15.03.1985"
                                  << QDate(1985, 3, 15) << "";
    QTest::newRow("German, 1950") << QLocale::German << false << "1950" << tab << "15.03.1950"
                                  << QDate(1950, 3, 15) << "";
    QTest::newRow("German, next year") << QLocale::German << false << "2025" << tab << "15.03.2024" << today
                                       << later;
    QTest::newRow("German, whole date") << QLocale::German << true << "1.5.1985" << enter << "01.05.1985"
                                        << QDate(1985, 5, 1) << "";
    QTest::newRow("German, whole date, full sections") << QLocale::German << true << "20.12.1985" << enter
                                                       << "20.12.1985" << QDate(1985, 12, 20) << "";
}

// Key by key into the year (or the whole date from its first section) of the real form: the date
// is kept as typed; one after today is refused and the field keeps its date.
void TestBirthday::typedDateOfBirth()
{
    QFETCH(QLocale::Language, language);
    QFETCH(bool, wholeDate);
    QFETCH(QString, keys);
    QFETCH(int, commitKey);
    QFETCH(QString, shown);
    QFETCH(QDate, stored);
    QFETCH(QString, hint);

    QLocale::setDefault(QLocale(language, QLocale::AnyCountry));
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    ZcBirthday kind;
    kind.setDefaults();
    ZcBirthdayForm form;
    form.load(&kind);
    QVERIFY(showWithDateFocused(form));
    QDateTimeEdit* date = form.dateEdit();
    // sectionAt(0) is the locale's first displayed section, the month in English and the day in
    // German, so a whole date is typed in its displayed order.
    if (wholeDate)
        date->setSelectedSection(date->sectionAt(0));
    else
        date->setSelectedSection(QDateTimeEdit::YearSection);
    TestSupport::Keyboard::type(date, keys);
    // The commit key, Return or Tab, makes the field take or refuse the typed value.
    TestSupport::Keyboard::press(date, Qt::Key(commitKey));

    QCOMPARE(date->text(), shown);
    QCOMPARE(date->date(), stored);
    QCOMPARE(form.dateHint()->isVisible(), !hint.isEmpty());
    QCOMPARE(form.dateHint()->text(), hint);
    // The refusal holds until a value is taken.
    QCOMPARE(form.holdsRefusal(), !hint.isEmpty());
    QCOMPARE(form.holdsRefusal(), !hint.isEmpty());
    // A refused row stores the date the field kept, today, not the typed one.
    form.store(&kind);
    QCOMPARE(kind.date(), stored);

    // Typed again in the past, the date is taken and the hint goes.
    date->setFocus();
    date->setSelectedSection(QDateTimeEdit::YearSection);
    // The trailing newline commits; the new year keeps the month and day the row left in the
    // field.
    TestSupport::Keyboard::type(date, QStringLiteral("1999\n"));
    QCOMPARE(date->date(), QDate(1999, stored.month(), stored.day()));
    QVERIFY(!form.dateHint()->isVisible());
    QVERIFY(!form.holdsRefusal());
}

// The calendar popup: a day after today is refused as a typed one is, an
// earlier day is taken.
void TestBirthday::pickedDayAfterTodayRefused()
{
    const QDate today(2024, 3, 15);
    ZcTimeSource::setFixed(QDateTime(today, QTime(10, 0)));
    ZcBirthday kind;
    kind.setDefaults();
    ZcBirthdayForm form;
    form.load(&kind);
    QVERIFY(showWithDateFocused(form));
    QDateTimeEdit* date = form.dateEdit();
    QCalendarWidget* calendar = date->calendarWidget();
    QVERIFY(calendar);
    auto* days = calendar->findChild<QAbstractItemView*>();
    QVERIFY(days);

    // A click five pixels in from the right edge at mid height opens the calendar, which appears
    // only later, hence the waiting check.
    const QPoint arrow(date->width() - 5, date->height() / 2);
    QTest::mouseClick(date, Qt::LeftButton, Qt::NoModifier, arrow);
    QTRY_VERIFY(calendar->isVisible());
    // Right then Return picks the day after the fixed today: the field keeps today and shows the
    // hint, as for a typed later date.
    TestSupport::Keyboard::keys(days, QStringLiteral("{Right}{Return}"));
    QCOMPARE(date->date(), today);
    QVERIFY(form.dateHint()->isVisible());

    QTest::mouseClick(date, Qt::LeftButton, Qt::NoModifier, arrow);
    QTRY_VERIFY(calendar->isVisible());
    // Left then Return picks the day before today, which the field takes, hiding the hint, and
    // store passes on.
    TestSupport::Keyboard::keys(days, QStringLiteral("{Left}{Return}"));
    QCOMPARE(date->date(), today.addDays(-1));
    QVERIFY(!form.dateHint()->isVisible());
    form.store(&kind);
    QCOMPARE(kind.date(), today.addDays(-1));
}

QTEST_MAIN(TestBirthday)
#include "tst_birthday.moc"
