#ifndef ZCBIRTHDAY_H
#define ZCBIRTHDAY_H

#include "zaformalarm.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class ZcAvatarFrame;
class ZcButtonGroup;
class ZcGravatarFrame;

// A person's birthday: due for the whole day, every year, with an e-mail
// address and an avatar looked up by the address or chosen by the user.
class ZcBirthday : public ZaFormAlarm
{
    Q_OBJECT

public:
    // Ids of the avatar source buttons.
    enum ZeAvatarSource {
        GravatarSource = 0,
        CustomSource = 1
    };

    explicit ZcBirthday(QObject* parent = nullptr);

    void setDefaults() override;
    void copyFrom(const ZaAlarm* other) override;
    ZaAlarm* clone() const override;
    QDateTime nextAlarm(const QDateTime& from) const override;
    // The age text, against today.
    QString description() const override;
    int type() const override;
    // "avatar", "e-mail", "birthday", in any letter case.
    QVariant data(const QString& key) const override;
    int lookBackSeconds() const override;
    bool autoDelete() const override;
    bool showInCalendar() const override;
    bool hasTasks() const override;
    bool serialize(ZcXmlSerializer* serializer) override;
    bool deserialize(ZcXmlSerializer* serializer) override;

    // The day of the birthday in `year`; 28 February for 29 February in
    // other years.
    static QDate occurrenceIn(int year, const QDate& birth);

    QDateEdit* dateEdit() const { return m_dateEdit; }
    QLineEdit* emailEdit() const { return m_emailEdit; }
    QRadioButton* gravatarButton() const { return m_gravatarButton; }
    QRadioButton* customButton() const { return m_customButton; }
    ZcGravatarFrame* gravatarFrame() const { return m_gravatarFrame; }
    ZcAvatarFrame* avatarFrame() const { return m_avatarFrame; }

public slots:
    void retranslateUi() override;
    void emailEditingFinished();
    void emailTextEdited(const QString& text);
    void typeButtonClicked(int id);

private:
    // Turns the two source buttons on or off, both off included.
    void setChoice(bool gravatar, bool custom);

    QLabel* m_dateLabel;
    QDateEdit* m_dateEdit;
    QLabel* m_emailLabel;
    QLineEdit* m_emailEdit;
    QRadioButton* m_gravatarButton;
    QRadioButton* m_customButton;
    ZcButtonGroup* m_sourceGroup;
    ZcGravatarFrame* m_gravatarFrame;
    ZcAvatarFrame* m_avatarFrame;
};

#endif
