#ifndef ZCBIRTHDAY_H
#define ZCBIRTHDAY_H

#include "zaalarm.h"

#include <QByteArray>
#include <QDate>

// A person's birthday: due for the whole day, every year, with an e-mail
// address and an avatar looked up by the address or chosen by the user.
// The two pictures are kept as their stored bytes and read when asked for
// (which needs the gui application); a picture never set is the default one
// of its kind.
class ZcBirthday : public ZaAlarm
{
    Q_OBJECT

public:
    explicit ZcBirthday(QObject* parent = nullptr);

    void setDefaults() override;
    void copyFrom(const ZaAlarm* other) override;
    ZaAlarm* clone() const override;
    // None while the date of birth is later than `from`'s date.
    QDateTime nextAlarm(const QDateTime& from) const override;
    // The age text, against today; empty while the date of birth is to come.
    QString description() const override;
    const QIcon& icon() const override;
    int type() const override;
    // "avatar", "e-mail", "birthday", in any letter case.
    QVariant data(const QString& key) const override;
    int lookBackSeconds() const override;
    bool autoDelete() const override;
    bool showInCalendar() const override;
    bool hasTasks() const override;
    bool serialize(ZcXmlSerializer* serializer) override;
    bool deserialize(ZcXmlSerializer* serializer) override;

    QDate date() const { return m_date; }
    // An invalid date leaves the value as it was.
    void setDate(const QDate& date);
    QString email() const { return m_email; }
    void setEmail(const QString& email) { m_email = email; }
    bool isGravatar() const { return m_isGravatar; }
    bool isCustomAvatar() const { return m_isAvatar; }
    // Both off is allowed; the looked-up avatar wins when both are asked for.
    void setChoice(bool gravatar, bool custom);
    QIcon gravatarPicture() const;
    void setGravatarPicture(const QIcon& picture);
    QIcon avatarPicture() const;
    void setAvatarPicture(const QIcon& picture);

    // The day of the birthday in `year`; 28 February for 29 February in
    // other years.
    static QDate occurrenceIn(int year, const QDate& birth);
    // The picture's 60 x 60 rendering inside the 84 x 84 avatar frame.
    static QIcon framedAvatar(const QIcon& picture);
    // The pictures shown until another is chosen.
    static QString defaultGravatarFile();
    static QString defaultAvatarFile();

private:
    QDate m_date;
    QString m_email;
    bool m_isGravatar = false;
    bool m_isAvatar = false;
    // Stored picture values; empty for the default picture.
    QByteArray m_gravatar;
    QByteArray m_avatar;
    // The framed picture of the current choice, once drawn.
    mutable QIcon m_framed;
};

#endif
