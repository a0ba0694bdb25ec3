/*
 * Builds the birthday form: a date field with a calendar popup and a four-digit year, an e-mail
 * line, and two exclusive radio buttons that choose between the Gravatar tile and the custom
 * avatar tile. load copies a ZcBirthday into the widgets and store writes them back. Both do
 * nothing for any other alarm kind. Every date edit passes through dateEditingFinished, which
 * keeps m_keptDate as the last accepted date and sets m_afterToday when it refuses one. translate
 * reads that flag to redraw the refusal in the current language, and e-mail edits are passed on to
 * the Gravatar tile.
 */
#include "zcbirthdayform.h"

#include "zcavatarframe.h"
#include "zcbirthday.h"
#include "zcbuttongroup.h"
#include "zcdatetimefield.h"
#include "zcgravatarframe.h"
#include "zconelinevalidator.h"
#include "zctimesource.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The locale's short date format with the year widened to four digits; the
// order of day, month and year and the separators stay the locale's.
QString fourDigitYearFormat(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const QChar year(QLatin1Char('y'));
    QString widened;
    // Tracks whether the scan is inside a single-quoted literal, where a 'y' is text rather than a
    // year field.
    bool quoted = false;
    bool hasYear = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // The quote itself is still copied by the next branch; a doubled quote toggles twice and
        // leaves the state as it was.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != year) {
            widened += c;
            continue;
        }
        // Swallows the rest of a run of y's so that a run of any length becomes one "yyyy":
        // "dd.MM.yy" gives "dd.MM.yyyy", and "M/d/yyyy" stays as it is.
        while (i + 1 < format.size() && format.at(i + 1) == year)
            ++i;
        widened += QLatin1String("yyyy");
        hasYear = true;
    }
    // A format with no unquoted year field would show no year at all, so a fixed year-first
    // pattern is used instead.
    return hasYear ? widened : QStringLiteral("yyyy-MM-dd");
}

}

ZcBirthdayForm::ZcBirthdayForm(QWidget* parent)
    : ZaAlarmForm(parent)
    , m_dateLabel(new QLabel(this))
    , m_dateEdit(new ZcDateTimeField(ZcDateTimeField::DateField, this))
    , m_emailLabel(new QLabel(this))
    , m_emailEdit(new QLineEdit(this))
    , m_gravatarButton(new QRadioButton(this))
    , m_customButton(new QRadioButton(this))
    , m_sourceGroup(new ZcButtonGroup(this))
    , m_gravatarFrame(new ZcGravatarFrame(this))
    , m_avatarFrame(new ZcAvatarFrame(this))
{
    // No maximum date on the editor: it would bar stored dates after today.
    // A date after today is refused once entered.
    m_dateEdit->setObjectName(QStringLiteral("dateEdit"));
    m_dateEdit->setCalendarPopup(true);
    m_dateEdit->setFormatRule(fourDigitYearFormat);
    m_emailEdit->setValidator(new ZcOneLineValidator(m_emailEdit));
    // Exclusive, so clicking one button clears the other; setChoice lifts this briefly to allow
    // both to be off.
    m_sourceGroup->setExclusive(true);
    // The ids are ZeAvatarSource values, which typeButtonClicked reads back through checkedId.
    m_sourceGroup->addButton(m_gravatarButton, GravatarSource);
    m_sourceGroup->addButton(m_customButton, CustomSource);
    m_gravatarFrame->setFrameShadow(QFrame::Sunken);
    m_avatarFrame->setFrameShadow(QFrame::Sunken);
    // Starts disabled like its unchecked button; load and typeButtonClicked enable it when the
    // custom source is chosen.
    m_avatarFrame->setEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_dateLabel, 0, 0);
    layout->addWidget(m_dateEdit, 0, 1);
    layout->addWidget(m_dateEdit->hint(), 0, 2, 1, 2);
    layout->addWidget(m_emailLabel, 1, 0);
    layout->addWidget(m_emailEdit, 1, 1, 1, 3);
    // The Gravatar button and tile span columns 1–2 and the custom ones columns 2–3, so each pair
    // shares column 2.
    layout->addWidget(m_gravatarButton, 2, 1, 1, 2);
    layout->addWidget(m_customButton, 2, 2, 1, 2);
    layout->addWidget(m_gravatarFrame, 3, 1, 1, 2);
    layout->addWidget(m_avatarFrame, 3, 2, 1, 2);
    layout->setColumnStretch(2, 1);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(4, 1);

    connect(m_dateEdit, &QDateTimeEdit::editingFinished, this, &ZcBirthdayForm::dateEditingFinished);
    // A day picked in the popup changes the date without finishing the edit.
    connect(m_dateEdit->calendarWidget(), &QCalendarWidget::clicked, this, &ZcBirthdayForm::dateEditingFinished);
    // activated also covers a day chosen by double-click or Enter in the popup.
    connect(m_dateEdit->calendarWidget(), &QCalendarWidget::activated, this, &ZcBirthdayForm::dateEditingFinished);
    connect(m_emailEdit, &QLineEdit::editingFinished, this, &ZcBirthdayForm::emailEditingFinished);
    // textEdited fires only on user edits, so the setText in load does not send the address to the
    // tile; the tile keeps the loaded picture until the user types.
    connect(m_emailEdit, &QLineEdit::textEdited, this, &ZcBirthdayForm::emailTextEdited);
    // The clicked id is ignored; the slot reads checkedId, which also reports the case where no
    // button is checked.
    connect(m_sourceGroup, &QButtonGroup::idClicked, this, &ZcBirthdayForm::typeButtonClicked);
    translate();
}

void ZcBirthdayForm::setChoice(bool gravatar, bool custom)
{
    // An exclusive group cannot be brought to a state with no button checked, so exclusivity is
    // off while the states are set.
    m_sourceGroup->setExclusive(false);
    m_gravatarButton->setChecked(gravatar);
    // If both flags are set, Gravatar wins: (true, true) leaves only the Gravatar button checked.
    m_customButton->setChecked(custom && !gravatar);
    // Turning exclusivity back on checks nothing, so (false, false) keeps both buttons off.
    m_sourceGroup->setExclusive(true);
}

void ZcBirthdayForm::load(const ZaAlarm* kind)
{
    const auto* source = qobject_cast<const ZcBirthday*>(kind);
    if (!source)
        return;
    m_dateEdit->setDate(source->date());
    // Read back from the field, so the date restored on a refusal is exactly what the field held
    // after loading.
    m_keptDate = m_dateEdit->date();
    // A fresh load clears any earlier refusal, so translate stops redrawing its hint.
    m_afterToday = false;
    m_emailEdit->setText(source->email());
    setChoice(source->isGravatar(), source->isCustomAvatar());
    // Each tile's enabled state follows its button as setChoice left it, so with neither source
    // chosen both tiles are disabled.
    m_gravatarFrame->setEnabled(m_gravatarButton->isChecked());
    m_gravatarFrame->setIcon(source->gravatarPicture());
    m_avatarFrame->setEnabled(m_customButton->isChecked());
    m_avatarFrame->setIcon(source->avatarPicture());
}

void ZcBirthdayForm::store(ZaAlarm* kind) const
{
    auto* target = qobject_cast<ZcBirthday*>(kind);
    if (!target)
        return;
    target->setDate(m_dateEdit->date());
    target->setEmail(m_emailEdit->text());
    // Both states go through; setChoice in load keeps them from both being true.
    target->setChoice(m_gravatarButton->isChecked(), m_customButton->isChecked());
    target->setGravatarPicture(m_gravatarFrame->icon());
    target->setAvatarPicture(m_avatarFrame->icon());
}

QLabel* ZcBirthdayForm::dateHint() const
{
    return m_dateEdit->hint();
}

void ZcBirthdayForm::dateEditingFinished()
{
    const QDate date = m_dateEdit->date();
    // A stored date the user leaves alone stays, whatever it is.
    if (date > ZcTimeSource::today() && date != m_keptDate) {
        // Puts back the last accepted date. If it was last week and the user types tomorrow, the
        // field shows last week again.
        m_dateEdit->setDate(m_keptDate);
        m_dateEdit->refuse(ZcBirthday::tr("Not after today"));
        // Lets translate redraw the "Not after today" hint if the language changes while it is
        // showing.
        m_afterToday = true;
        // m_keptDate stays unchanged, so a second refusal restores the same date.
        return;
    }
    m_afterToday = false;
    // Any accepted date, including a future date that was already stored, becomes the date a later
    // refusal goes back to.
    m_keptDate = date;
}

void ZcBirthdayForm::emailEditingFinished()
{
    // Sends the final text once editing ends, in addition to the per-keystroke updates from
    // emailTextEdited.
    m_gravatarFrame->setEmail(m_emailEdit->text());
}

void ZcBirthdayForm::emailTextEdited(const QString& text)
{
    m_gravatarFrame->setEmail(text);
}

void ZcBirthdayForm::typeButtonClicked(int)
{
    // With no button checked, checkedId gives -1 and the default case leaves both tiles as they
    // are.
    switch (m_sourceGroup->checkedId()) {
    case GravatarSource:
        m_gravatarFrame->setEnabled(true);
        m_avatarFrame->setEnabled(false);
        break;
    case CustomSource:
        m_gravatarFrame->setEnabled(false);
        m_avatarFrame->setEnabled(true);
        break;
    default:
        break;
    }
}

void ZcBirthdayForm::translate()
{
    m_dateLabel->setText(ZcBirthday::tr("Date"));
    // Only rewrites the hint while a refusal is actually shown; otherwise the hint keeps whatever
    // the field put there.
    if (m_afterToday && dateHint()->isVisible())
        dateHint()->setText(ZcBirthday::tr("Not after today"));
    m_emailLabel->setText(ZcBirthday::tr("E-mail"));
    m_gravatarButton->setText(ZcBirthday::tr("Gravatar"));
    m_customButton->setText(ZcBirthday::tr("Custom avatar"));
}
