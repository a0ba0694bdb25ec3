#include "registeralarmkinds.h"
#include "testsupport.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcavatarframe.h"
#include "zcbirthday.h"
#include "zcbirthdayform.h"
#include "zcgravatarframe.h"
#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

class TestBirthday : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { ZcTimeSource::reset(); }
    void nextAlarm_data();
    void nextAlarm();
    void ageText_data();
    void ageText();
    void defaultsAndConstants();
    void dataKeys();
    void storedRoundTrip();
    void sourceButtonsEnableTiles();
    void remindersArmedAgain();
    void dateOfBirthToCome();

private:
    static QImage filled(const QColor& color)
    {
        QImage image(80, 80, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }
};

void TestBirthday::initTestCase()
{
    TestSupport::initResources();
    QVERIFY(TestSupport::openDatabase(QStringLiteral("birthdays.db")));
    registerAlarmKinds(ZcAlarmManager::instance());
}

void TestBirthday::nextAlarm_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("next");

    const QDate birth(1980, 3, 15);
    QTest::newRow("day before") << birth << QDateTime(QDate(2024, 3, 14), QTime(10, 0))
                                << QDateTime(QDate(2024, 3, 15), QTime(0, 0));
    QTest::newRow("on the day") << birth << QDateTime(QDate(2024, 3, 15), QTime(0, 0))
                                << QDateTime(QDate(2025, 3, 15), QTime(0, 0));
    QTest::newRow("after") << birth << QDateTime(QDate(2024, 12, 31), QTime(23, 59))
                           << QDateTime(QDate(2025, 3, 15), QTime(0, 0));
    const QDate leap(2000, 2, 29);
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
    QTest::newRow("today") << today << QDate(1980, 3, 15) << "Turns 44 year(s) old today";
    QTest::newRow("tomorrow") << today << QDate(1980, 3, 16) << "Turns 44 year(s) old tomorrow";
    QTest::newRow("60 days") << today << QDate(1990, 5, 14) << "Turns 34 year(s) old in about 60 days";
    QTest::newRow("61 days") << today << QDate(1990, 5, 15) << "Turns 34 year(s) old in about 2 months";
    QTest::newRow("364 days") << today << QDate(1990, 3, 14) << "Turns 35 year(s) old in about 12 months";
    QTest::newRow("born today") << today << today << "Turns 0 year(s) old today";
    QTest::newRow("born in a later year: no age") << today << QDate(2030, 3, 20) << "";
    QTest::newRow("29 February in another year") << QDate(2023, 2, 27) << QDate(2000, 2, 29)
                                                 << "Turns 23 year(s) old tomorrow";
}

void TestBirthday::ageText()
{
    QFETCH(QDate, today);
    QFETCH(QDate, birth);
    QFETCH(QString, text);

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
    QVERIFY(!birthday.isGravatar());
    QVERIFY(!birthday.isCustomAvatar());
    ZcBirthdayForm blankForm;
    blankForm.load(&birthday);
    QVERIFY(!blankForm.avatarFrame()->isEnabled());

    birthday.setEmail(QStringLiteral("x@y.com"));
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

    const QVariant avatar = birthday.data(QStringLiteral("AVATAR"));
    QVERIFY(avatar.canConvert<QIcon>());
    QCOMPARE(avatar.value<QIcon>().pixmap(84, 84).toImage(),
             birthday.data(QStringLiteral("avatar")).value<QIcon>().pixmap(84, 84).toImage());
    QCOMPARE(birthday.data(QStringLiteral("E-Mail")).toString(), QStringLiteral(" Mixed@Case.org"));
    QVERIFY(!birthday.data(QStringLiteral("email")).isValid());
    QCOMPARE(birthday.data(QStringLiteral("Birthday")).toDateTime(), QDateTime(QDate(1975, 7, 4), QTime(0, 0)));
    QVERIFY(!birthday.data(QStringLiteral("minutes")).isValid());

    // The custom tile's framed picture once "Custom avatar" is on.
    birthday.setAvatarPicture(QIcon(QPixmap::fromImage(filled(Qt::magenta))));
    birthday.setChoice(false, true);
    const QImage framed = birthday.data(QStringLiteral("avatar")).value<QIcon>().pixmap(84, 84).toImage();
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
    QCOMPARE(againBytes, bytes);

    // Neither button on: neither picture is written, and no avatar is given.
    ZcBirthday blank;
    ZcXmlSerializer none(QStringLiteral("AlarmData"));
    blank.serialize(&none);
    QVERIFY(!none.value(QStringLiteral("Gravatar")).isValid());
    QVERIFY(!none.value(QStringLiteral("Avatar")).isValid());

    // Missing keys: the date stays, the address empties, the flags read false.
    ZcXmlSerializer empty(QStringLiteral("AlarmData"));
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
    birthday.customButton()->click();
    QVERIFY(!birthday.gravatarFrame()->isEnabled());
    QVERIFY(birthday.avatarFrame()->isEnabled());
    birthday.gravatarButton()->click();
    QVERIFY(birthday.gravatarFrame()->isEnabled());
    QVERIFY(!birthday.avatarFrame()->isEnabled());

    // Copies take the choice, the tiles' states and pictures; setting the text starts no lookup.
    birthday.emailEdit()->setText(QStringLiteral("copy@example.com"));
    birthday.gravatarFrame()->setIcon(QIcon(QPixmap::fromImage(filled(Qt::blue))));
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
    manager->setBirthdayReminders(true, true);
    QCOMPARE(instance->reminders().size(), 2);
    instance->updateReminders();
    for (ZaAlarm* reminder : instance->reminders())
        QCOMPARE(reminder->data(QStringLiteral("date-time")).toDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));

    ZcTimeSource::setFixed(QDateTime(QDate(2024, 3, 16), QTime(10, 0)));
    instance->updateReminders();
    for (ZaAlarm* reminder : instance->reminders())
        QCOMPARE(reminder->data(QStringLiteral("date-time")).toDateTime(), QDateTime(QDate(2025, 3, 15), QTime(0, 0)));
    manager->removeAlarm(instance);
}

// The form takes no date of birth after today; one stored all the same (old
// or damaged data) fires nothing and shows no age, in the list or among the
// calendar's next birthdays.
void TestBirthday::dateOfBirthToCome()
{
    const QDateTime now(QDate(2024, 3, 15), QTime(10, 0));
    ZcTimeSource::setFixed(now);
    ZcBirthday kind;
    kind.setDefaults();
    ZcBirthdayForm form;
    form.load(&kind);
    form.dateEdit()->setDate(QDate(2029, 3, 15));
    QCOMPARE(form.dateEdit()->date(), now.date());
    form.dateEdit()->setDate(QDate(1990, 7, 1));
    QCOMPARE(form.dateEdit()->date(), QDate(1990, 7, 1));

    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcAlarmInstance* instance = manager->createAlarm(QStringLiteral("Later"), ZaAlarm::Birthday);
    kind.setDate(QDate(2029, 3, 15));
    manager->setAlarm(instance, &kind);
    QCOMPARE(instance->description(), QString());
    QVERIFY(manager->nextBirthdays(now).isEmpty());
    manager->on_alarmTimer_timeout();
    QVERIFY(!instance->e_lastActive().isValid());
    // Once born, the first birthday a year later is its first occurrence.
    QCOMPARE(instance->nextAlarm(QDateTime(QDate(2029, 3, 15), QTime(10, 0))),
             QDateTime(QDate(2030, 3, 15), QTime(0, 0)));
    manager->removeAlarm(instance);
}

QTEST_MAIN(TestBirthday)
#include "tst_birthday.moc"
