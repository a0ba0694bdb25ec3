/*
 * A birthday kind: a birth date, an e-mail address, and an avatar taken either from the address's
 * Gravatar or from a custom image. Two radio buttons in one button group choose the source, and
 * the checked id decides which avatar frame is enabled. setChoice() lets both buttons be off by
 * lifting the group's exclusivity while they are set. Occurrences fall at midnight on the birthday
 * each year, with 29 February moved to 28 February in other years. description() turns the days
 * left and the coming age into a text.
 */
#include "zcbirthday.h"

#include "zcavatarframe.h"
#include "zcbuttongroup.h"
#include "zcgravatarframe.h"
#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

ZcBirthday::ZcBirthday(QObject* parent)
    : ZaFormAlarm(parent)
    , m_dateLabel(new QLabel(&m_form))
    , m_dateEdit(new QDateEdit(&m_form))
    , m_emailLabel(new QLabel(&m_form))
    , m_emailEdit(new QLineEdit(&m_form))
    , m_gravatarButton(new QRadioButton(&m_form))
    , m_customButton(new QRadioButton(&m_form))
    , m_sourceGroup(new ZcButtonGroup(this))
    , m_gravatarFrame(new ZcGravatarFrame(&m_form))
    , m_avatarFrame(new ZcAvatarFrame(&m_form))
{
    m_icon.addFile(QStringLiteral(":/Images/BirthdayIcon_16.png"));
    m_dateEdit->setCalendarPopup(true);
    m_sourceGroup->setExclusive(true);
    m_sourceGroup->addButton(m_gravatarButton, GravatarSource);
    m_sourceGroup->addButton(m_customButton, CustomSource);
    m_gravatarFrame->setFrameShadow(QFrame::Sunken);
    m_avatarFrame->setFrameShadow(QFrame::Sunken);
    // The custom frame starts disabled to match the default Gravatar choice.
    m_avatarFrame->setEnabled(false);

    auto* layout = new QGridLayout(&m_form);
    layout->addWidget(m_dateLabel, 0, 0);
    layout->addWidget(m_dateEdit, 0, 1);
    layout->addWidget(m_emailLabel, 1, 0);
    layout->addWidget(m_emailEdit, 1, 1, 1, 3);
    layout->addWidget(m_gravatarButton, 2, 1, 1, 2);
    layout->addWidget(m_customButton, 2, 2, 1, 2);
    layout->addWidget(m_gravatarFrame, 3, 1, 1, 2);
    layout->addWidget(m_avatarFrame, 3, 2, 1, 2);
    layout->setColumnStretch(2, 1);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(4, 1);

    // The Gravatar frame follows the address on every keystroke and again when editing ends.
    connect(m_emailEdit, &QLineEdit::editingFinished, this, &ZcBirthday::emailEditingFinished);
    connect(m_emailEdit, &QLineEdit::textEdited, this, &ZcBirthday::emailTextEdited);
    // idClicked fires only on user clicks, so setDefaults() and copyFrom() enable the frames
    // themselves.
    connect(m_sourceGroup, &QButtonGroup::idClicked, this, &ZcBirthday::typeButtonClicked);
    retranslateUi();
}

void ZcBirthday::setChoice(bool gravatar, bool custom)
{
    // An exclusive group will not let its checked button be unchecked directly, so exclusivity is
    // off while both states are set.
    m_sourceGroup->setExclusive(false);
    m_gravatarButton->setChecked(gravatar);
    // When both are requested, Gravatar wins.
    m_customButton->setChecked(custom && !gravatar);
    m_sourceGroup->setExclusive(true);
}

void ZcBirthday::setDefaults()
{
    m_dateEdit->setDate(ZcTimeSource::today());
    m_emailEdit->clear();
    setChoice(true, false);
    m_gravatarFrame->setEnabled(true);
    m_gravatarFrame->reset();
    m_avatarFrame->setEnabled(false);
    m_avatarFrame->reset();
}

void ZcBirthday::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcBirthday*>(other);
    if (!source || source == this)
        return;
    m_dateEdit->setDate(source->m_dateEdit->date());
    m_emailEdit->setText(source->m_emailEdit->text());
    setChoice(source->m_gravatarButton->isChecked(), source->m_customButton->isChecked());
    m_gravatarFrame->setEnabled(m_gravatarButton->isChecked());
    m_gravatarFrame->setIcon(source->m_gravatarFrame->icon());
    m_avatarFrame->setEnabled(m_customButton->isChecked());
    m_avatarFrame->setIcon(source->m_avatarFrame->icon());
}

ZaAlarm* ZcBirthday::clone() const
{
    auto* copy = new ZcBirthday();
    copy->copyFrom(this);
    return copy;
}

QDate ZcBirthday::occurrenceIn(int year, const QDate& birth)
{
    const QDate day(year, birth.month(), birth.day());
    // For a 29 February birth, year 2023 gives 28 February 2023.
    return day.isValid() ? day : QDate(year, 2, 28);
}

QDateTime ZcBirthday::nextAlarm(const QDateTime& from) const
{
    const QDate birth = m_dateEdit->date();
    // Without a valid `from`, today is the reference.
    const QDate fromDate = from.isValid() ? from.date() : ZcTimeSource::today();
    QDate day = occurrenceIn(fromDate.year(), birth);
    // A birthday on `from`'s own date counts as passed: with `from` on 5 May 2024 and a 5 May
    // birth, the result is midnight on 5 May 2025.
    if (day <= fromDate)
        day = occurrenceIn(fromDate.year() + 1, birth);
    return localDateTime(day, QTime(0, 0));
}

QString ZcBirthday::description() const
{
    const QDate birth = m_dateEdit->date();
    const QDate today = ZcTimeSource::today();
    QDate next = occurrenceIn(today.year(), birth);
    // Unlike nextAlarm(), today's birthday stays in this year, so the count of days left is 0.
    if (today > next)
        next = occurrenceIn(today.year() + 1, birth);
    const qint64 days = today.daysTo(next);
    // Age at the next birthday: born in 1990 with the next birthday in 2025 gives 35.
    const int age = next.year() - birth.year();
    QString text;
    if (days == 0)
        text = tr("Turns %n year(s) old today", "", age);
    else if (days == 1)
        text = tr("Turns %n year(s) old tomorrow", "", age);
    else if (days <= 60)
        text = tr("Turns %n year(s) old in about %1 days", "", age).arg(days);
    else
        text = tr("Turns %n year(s) old in about %1 months", "", age).arg(days / 30);
    // The translator leaves %n alone for a negative count (a birth date to come).
    return text.replace(QLatin1String("%n"), QString::number(age));
}

int ZcBirthday::type() const { return Birthday; }
int ZcBirthday::lookBackSeconds() const { return 86400; }
bool ZcBirthday::autoDelete() const { return false; }
bool ZcBirthday::showInCalendar() const { return true; }
bool ZcBirthday::hasTasks() const { return false; }

QVariant ZcBirthday::data(const QString& key) const
{
    const QString name = key.toLower();
    if (name == QLatin1String("avatar")) {
        // The avatar comes from whichever source button is checked; with neither checked there is
        // no avatar.
        if (m_gravatarButton->isChecked())
            return QVariant::fromValue(m_gravatarFrame->avatarIcon());
        if (m_customButton->isChecked())
            return QVariant::fromValue(m_avatarFrame->avatarIcon());
        return QVariant();
    }
    if (name == QLatin1String("e-mail"))
        return m_emailEdit->text();
    if (name == QLatin1String("birthday"))
        return QDateTime(m_dateEdit->date(), QTime(0, 0));
    return QVariant();
}

bool ZcBirthday::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Date"), m_dateEdit->date());
    serializer->setValue(QStringLiteral("Email"), m_emailEdit->text());
    serializer->setValue(QStringLiteral("IsGravatar"), m_gravatarButton->isChecked());
    // Each source's icon is stored only while that source is chosen, so the other frame's image is
    // not kept.
    if (m_gravatarButton->isChecked())
        serializer->setValue(QStringLiteral("Gravatar"), QVariant::fromValue(m_gravatarFrame->icon()));
    serializer->setValue(QStringLiteral("IsAvatar"), m_customButton->isChecked());
    if (m_customButton->isChecked())
        serializer->setValue(QStringLiteral("Avatar"), QVariant::fromValue(m_avatarFrame->icon()));
    return true;
}

bool ZcBirthday::deserialize(ZcXmlSerializer* serializer)
{
    // A missing or invalid date leaves the editor's date in place, while a missing e-mail reads as
    // empty and clears the field.
    const QDate date = serializer->value(QStringLiteral("Date"), QVariant()).toDate();
    if (date.isValid())
        m_dateEdit->setDate(date);
    m_emailEdit->setText(serializer->value(QStringLiteral("Email"), QVariant()).toString());
    const bool gravatar = serializer->value(QStringLiteral("IsGravatar"), QVariant()).toBool();
    if (gravatar)
        m_gravatarFrame->setIcon(serializer->value(QStringLiteral("Gravatar"), QVariant()).value<QIcon>());
    const bool custom = serializer->value(QStringLiteral("IsAvatar"), QVariant()).toBool();
    if (custom)
        m_avatarFrame->setIcon(serializer->value(QStringLiteral("Avatar"), QVariant()).value<QIcon>());
    // With neither flag stored, both buttons end up off.
    setChoice(gravatar, custom);
    return true;
}

void ZcBirthday::emailEditingFinished()
{
    m_gravatarFrame->setEmail(m_emailEdit->text());
}

void ZcBirthday::emailTextEdited(const QString& text)
{
    m_gravatarFrame->setEmail(text);
}

void ZcBirthday::typeButtonClicked(int)
{
    // Reads the group's checked id rather than the clicked id, so the frames match the button that
    // is actually checked.
    switch (m_sourceGroup->checkedId()) {
    case GravatarSource:
        m_gravatarFrame->setEnabled(true);
        m_avatarFrame->setEnabled(false);
        break;
    case CustomSource:
        m_gravatarFrame->setEnabled(false);
        m_avatarFrame->setEnabled(true);
        break;
    // With no button checked, checkedId() is -1 and the frames stay as they are.
    default:
        break;
    }
}

void ZcBirthday::retranslateUi()
{
    m_dateLabel->setText(tr("Date"));
    m_emailLabel->setText(tr("E-mail"));
    m_gravatarButton->setText(tr("Gravatar"));
    m_customButton->setText(tr("Custom avatar"));
}
