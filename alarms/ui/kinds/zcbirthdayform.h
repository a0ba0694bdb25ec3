#ifndef ZCBIRTHDAYFORM_H
#define ZCBIRTHDAYFORM_H

#include "zaalarmform.h"

#include <QDate>

class QLabel;
class QLineEdit;
class QRadioButton;
class ZcAvatarFrame;
class ZcButtonGroup;
class ZcDateTimeField;
class ZcGravatarFrame;

// The birthday's form: the date, the e-mail address and the choice between
// the avatar looked up by the address and a custom one, with both tiles.
class ZcBirthdayForm : public ZaAlarmForm
{
    Q_OBJECT

public:
    // Ids of the avatar source buttons.
    enum ZeAvatarSource {
        GravatarSource = 0,
        CustomSource = 1
    };

    explicit ZcBirthdayForm(QWidget* parent = nullptr);

    void load(const ZaAlarm* kind) override;
    void store(ZaAlarm* kind) const override;

    ZcDateTimeField* dateEdit() const { return m_dateEdit; }
    QLabel* dateHint() const;
    QLineEdit* emailEdit() const { return m_emailEdit; }
    QRadioButton* gravatarButton() const { return m_gravatarButton; }
    QRadioButton* customButton() const { return m_customButton; }
    ZcGravatarFrame* gravatarFrame() const { return m_gravatarFrame; }
    ZcAvatarFrame* avatarFrame() const { return m_avatarFrame; }

public slots:
    // Takes the date the user typed or picked; a date of birth after today
    // is refused: the field takes back its date and the hint shows why.
    void dateEditingFinished();
    void emailEditingFinished();
    void emailTextEdited(const QString& text);
    void typeButtonClicked(int id);

protected slots:
    void translate() override;

private:
    // Turns the two source buttons on or off, both off included.
    void setChoice(bool gravatar, bool custom);

    QLabel* m_dateLabel;
    ZcDateTimeField* m_dateEdit;
    QLabel* m_emailLabel;
    QLineEdit* m_emailEdit;
    QRadioButton* m_gravatarButton;
    QRadioButton* m_customButton;
    ZcButtonGroup* m_sourceGroup;
    ZcGravatarFrame* m_gravatarFrame;
    ZcAvatarFrame* m_avatarFrame;
    // The date the field goes back to when an entry is refused.
    QDate m_keptDate;
    // The hint shows the refusal of a date after today.
    bool m_afterToday = false;
};

#endif
