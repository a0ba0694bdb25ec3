#include "zcbirthdayform.h"

#include "zcavatarframe.h"
#include "zcbirthday.h"
#include "zcbuttongroup.h"
#include "zcgravatarframe.h"
#include "zctimesource.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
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
    bool quoted = false;
    bool hasYear = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != year) {
            widened += c;
            continue;
        }
        while (i + 1 < format.size() && format.at(i + 1) == year)
            ++i;
        widened += QLatin1String("yyyy");
        hasYear = true;
    }
    return hasYear ? widened : QStringLiteral("yyyy-MM-dd");
}

}

ZcBirthdayForm::ZcBirthdayForm(QWidget* parent)
    : ZaAlarmForm(parent)
    , m_dateLabel(new QLabel(this))
    , m_dateEdit(new QDateEdit(this))
    , m_dateHint(new QLabel(this))
    , m_emailLabel(new QLabel(this))
    , m_emailEdit(new QLineEdit(this))
    , m_gravatarButton(new QRadioButton(this))
    , m_customButton(new QRadioButton(this))
    , m_sourceGroup(new ZcButtonGroup(this))
    , m_gravatarFrame(new ZcGravatarFrame(this))
    , m_avatarFrame(new ZcAvatarFrame(this))
{
    // No maximum date on the editor: it would rewrite the digits being typed.
    // A date after today is refused once entered.
    m_dateEdit->setCalendarPopup(true);
    m_dateEdit->setDisplayFormat(fourDigitYearFormat(QLocale()));
    m_dateEdit->installEventFilter(this);
    QPalette hintPalette = m_dateHint->palette();
    hintPalette.setColor(QPalette::WindowText, QColor(170, 0, 0));
    m_dateHint->setPalette(hintPalette);
    m_dateHint->setWordWrap(true);
    m_sourceGroup->setExclusive(true);
    m_sourceGroup->addButton(m_gravatarButton, GravatarSource);
    m_sourceGroup->addButton(m_customButton, CustomSource);
    m_gravatarFrame->setFrameShadow(QFrame::Sunken);
    m_avatarFrame->setFrameShadow(QFrame::Sunken);
    m_avatarFrame->setEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_dateLabel, 0, 0);
    layout->addWidget(m_dateEdit, 0, 1);
    layout->addWidget(m_dateHint, 0, 2, 1, 2);
    layout->addWidget(m_emailLabel, 1, 0);
    layout->addWidget(m_emailEdit, 1, 1, 1, 3);
    layout->addWidget(m_gravatarButton, 2, 1, 1, 2);
    layout->addWidget(m_customButton, 2, 2, 1, 2);
    layout->addWidget(m_gravatarFrame, 3, 1, 1, 2);
    layout->addWidget(m_avatarFrame, 3, 2, 1, 2);
    layout->setColumnStretch(2, 1);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(4, 1);

    connect(m_dateEdit, &QDateEdit::editingFinished, this, &ZcBirthdayForm::dateEditingFinished);
    // A day picked in the popup changes the date without finishing the edit.
    connect(m_dateEdit->calendarWidget(), &QCalendarWidget::clicked, this, &ZcBirthdayForm::dateEditingFinished);
    connect(m_dateEdit->calendarWidget(), &QCalendarWidget::activated, this, &ZcBirthdayForm::dateEditingFinished);
    connect(m_emailEdit, &QLineEdit::editingFinished, this, &ZcBirthdayForm::emailEditingFinished);
    connect(m_emailEdit, &QLineEdit::textEdited, this, &ZcBirthdayForm::emailTextEdited);
    connect(m_sourceGroup, &QButtonGroup::idClicked, this, &ZcBirthdayForm::typeButtonClicked);
    translate();
}

void ZcBirthdayForm::setChoice(bool gravatar, bool custom)
{
    m_sourceGroup->setExclusive(false);
    m_gravatarButton->setChecked(gravatar);
    m_customButton->setChecked(custom && !gravatar);
    m_sourceGroup->setExclusive(true);
}

void ZcBirthdayForm::load(const ZaAlarm* kind)
{
    const auto* source = qobject_cast<const ZcBirthday*>(kind);
    if (!source)
        return;
    m_dateEdit->setDate(source->date());
    m_keptDate = m_dateEdit->date();
    m_refused = false;
    m_incomplete = false;
    showRefusal(NoRefusal);
    m_emailEdit->setText(source->email());
    setChoice(source->isGravatar(), source->isCustomAvatar());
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
    target->setChoice(m_gravatarButton->isChecked(), m_customButton->isChecked());
    target->setGravatarPicture(m_gravatarFrame->icon());
    target->setAvatarPicture(m_avatarFrame->icon());
}

bool ZcBirthdayForm::takeRefusal()
{
    const bool refused = m_refused;
    m_refused = false;
    return refused;
}

void ZcBirthdayForm::dateEditingFinished()
{
    const QDate date = m_dateEdit->date();
    ZeDateRefusal refusal = NoRefusal;
    if (m_incomplete)
        refusal = IncompleteDate;
    // A stored date the user leaves alone stays, whatever it is.
    else if (date > ZcTimeSource::today() && date != m_keptDate)
        refusal = AfterToday;
    m_incomplete = false;
    if (refusal != NoRefusal)
        m_dateEdit->setDate(m_keptDate);
    else
        m_keptDate = date;
    m_refused = refusal != NoRefusal;
    showRefusal(refusal);
}

bool ZcBirthdayForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_dateEdit)
        return ZaAlarmForm::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // The editor would fill a part-typed section from the previous date.
        m_incomplete = !m_dateEdit->hasAcceptableInput();
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_incomplete = !m_dateEdit->hasAcceptableInput();
        } else if (key->text().size() == 1 && !key->text().at(0).isLetterOrNumber() && key->text().at(0).isPrint()) {
            // A separator typed right after a section filled itself and moved
            // on would skip the section the user is about to type.
            const auto* line = m_dateEdit->findChild<QLineEdit*>();
            const int section = m_dateEdit->currentSectionIndex();
            if (line && section > 0 && line->hasSelectedText()
                && line->selectedText() == m_dateEdit->sectionText(m_dateEdit->currentSection()))
                return true;
        }
    }
    return ZaAlarmForm::eventFilter(watched, event);
}

void ZcBirthdayForm::showRefusal(ZeDateRefusal refusal)
{
    m_shownRefusal = refusal;
    switch (refusal) {
    case AfterToday:
        m_dateHint->setText(ZcBirthday::tr("Not after today"));
        break;
    case IncompleteDate:
        m_dateHint->setText(ZcBirthday::tr("Year in four digits"));
        break;
    case NoRefusal:
        m_dateHint->clear();
        break;
    }
    m_dateHint->setVisible(refusal != NoRefusal);
}

void ZcBirthdayForm::emailEditingFinished()
{
    m_gravatarFrame->setEmail(m_emailEdit->text());
}

void ZcBirthdayForm::emailTextEdited(const QString& text)
{
    m_gravatarFrame->setEmail(text);
}

void ZcBirthdayForm::typeButtonClicked(int)
{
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
    m_dateEdit->setDisplayFormat(fourDigitYearFormat(QLocale()));
    showRefusal(m_shownRefusal);
    m_emailLabel->setText(ZcBirthday::tr("E-mail"));
    m_gravatarButton->setText(ZcBirthday::tr("Gravatar"));
    m_customButton->setText(ZcBirthday::tr("Custom avatar"));
}
