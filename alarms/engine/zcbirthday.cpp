/*
 * Holds a birthday: a date of birth, an e-mail address and an optional picture, either a gravatar
 * or a custom avatar. Each picture is kept as the bytes a stored document holds for a picture
 * value, so memory, storage and reading share one encoding through a temporary document. The
 * framed avatar that data() offers is built lazily and cached in m_framed, which every change of
 * the choice or of a picture empties. The next alarm falls at midnight on the coming birthday,
 * with 29 February moved to 28 February in other years.
 */
#include "zcbirthday.h"

#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

const QString kPictureKey = QStringLiteral("Picture");

// The stored bytes of a picture value, as the document writes them.
QByteArray pictureBytes(const QIcon& picture)
{
    ZcXmlSerializer document(QStringLiteral("AlarmData"));
    document.setValue(kPictureKey, QVariant::fromValue(picture));
    return document.storedBytes(kPictureKey);
}

// Stored bytes read through the document's checked reader; the default
// picture for none.
QIcon readPicture(const QByteArray& bytes, const QString& defaultFile)
{
    // Without drawing, nothing is decoded, not even the default; empty bytes mean nothing was
    // stored and give the bundled default file.
    if (!ZaAlarm::canDrawPictures())
        return QIcon();
    if (bytes.isEmpty())
        return QIcon(QPixmap(defaultFile));
    ZcXmlSerializer document(QStringLiteral("AlarmData"));
    document.setStoredBytes(kPictureKey, bytes);
    return document.value(kPictureKey).value<QIcon>();
}

}

ZcBirthday::ZcBirthday(QObject* parent)
    : ZaAlarm(parent)
    , m_date(2000, 1, 1)
{
}

QString ZcBirthday::defaultGravatarFile() { return QStringLiteral(":/Images/DefaultGravatar_80.jpg"); }
QString ZcBirthday::defaultAvatarFile() { return QStringLiteral(":/Images/AnonAvatar_80.png"); }

void ZcBirthday::setDate(const QDate& date)
{
    if (date.isValid())
        m_date = boundedDate(date);
}

void ZcBirthday::setChoice(bool gravatar, bool custom)
{
    m_isGravatar = gravatar;
    // The gravatar wins when both are asked for, so at most one flag is set; emptying m_framed
    // makes the next data("avatar") draw the frame again.
    m_isAvatar = custom && !gravatar;
    m_framed = QIcon();
}

QIcon ZcBirthday::gravatarPicture() const { return readPicture(m_gravatar, defaultGravatarFile()); }
void ZcBirthday::setGravatarPicture(const QIcon& picture)
{
    m_gravatar = pictureBytes(picture);
    m_framed = QIcon();
}
QIcon ZcBirthday::avatarPicture() const { return readPicture(m_avatar, defaultAvatarFile()); }
void ZcBirthday::setAvatarPicture(const QIcon& picture)
{
    m_avatar = pictureBytes(picture);
    m_framed = QIcon();
}

void ZcBirthday::setDefaults()
{
    m_date = ZcTimeSource::today();
    m_email.clear();
    setChoice(true, false);
    m_gravatar.clear();
    m_avatar.clear();
    m_framed = QIcon();
}

void ZcBirthday::copyFrom(const ZaAlarm* other)
{
    const auto* source = qobject_cast<const ZcBirthday*>(other);
    if (!source || source == this)
        return;
    m_date = source->m_date;
    m_email = source->m_email;
    m_isGravatar = source->m_isGravatar;
    m_isAvatar = source->m_isAvatar;
    m_gravatar = source->m_gravatar;
    m_avatar = source->m_avatar;
    m_framed = source->m_framed;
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
    // Only 29 February can fail here: for a birth on 29 February 2000, the 2025 birthday is 28
    // February 2025.
    return day.isValid() ? day : QDate(year, 2, 28);
}

QIcon ZcBirthday::framedAvatar(const QIcon& picture)
{
    // The frame is read once for the process; without it the canvas is 84 by 84 and only the
    // picture is drawn.
    static const QImage frame(QStringLiteral(":/Images/AvatarFrame_84.png"));
    QImage image(frame.isNull() ? QSize(84, 84) : frame.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The picture is scaled to 60 by 60 and placed 10 pixels in, and the frame drawn afterwards
    // covers it wherever the frame is opaque.
    if (!picture.isNull())
        painter.drawPixmap(10, 10, picture.pixmap(60, 60, QIcon::Normal, QIcon::Off));
    painter.drawImage(0, 0, frame);
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

QDateTime ZcBirthday::nextAlarm(const QDateTime& from) const
{
    const QDate fromDate = from.isValid() ? from.date() : ZcTimeSource::today();
    // A date of birth still to come has no birthday yet.
    if (m_date > fromDate)
        return QDateTime();
    // The birthday on or after `date`: this year's if it is not yet past, otherwise next year's.
    // From 10 June, a birth on 3 March gives 3 March of the next year.
    const auto dayFrom = [this](const QDate& date) {
        const QDate day = occurrenceIn(date.year(), m_date);
        return day >= date ? day : occurrenceIn(date.year() + 1, m_date);
    };
    if (!from.isValid())
        return occurrenceOn(dayFrom(fromDate.addDays(1)), QTime(0, 0));
    return earliestOnDates(from, false, 366, dayFrom,
                           [this](const QDate& date) { return occurrenceOn(date, QTime(0, 0)); });
}

QString ZcBirthday::description() const
{
    const QDate today = ZcTimeSource::today();
    if (m_date > today)
        return QString();
    // Example: for a birth on 3 March 1990 and today 1 January 2025, next is 3 March 2025, 61 days
    // away, at age 35, so the text says about 2 months (61 / 30).
    QDate next = occurrenceIn(today.year(), m_date);
    if (today > next)
        next = occurrenceIn(today.year() + 1, m_date);
    const qint64 days = today.daysTo(next);
    const int age = next.year() - m_date.year();
    if (days == 0)
        return tr("Turns %n year(s) old today", "", age);
    if (days == 1)
        return tr("Turns %n year(s) old tomorrow", "", age);
    if (days <= 60)
        return tr("Turns %n year(s) old in about %1 days", "", age).arg(days);
    return tr("Turns %n year(s) old in about %1 months", "", age).arg(days / 30);
}

const QIcon& ZcBirthday::icon() const
{
    return iconFrom(QStringLiteral(":/Images/BirthdayIcon_16.png"));
}

int ZcBirthday::type() const { return Birthday; }
int ZcBirthday::lookBackSeconds() const { return 86400; }
bool ZcBirthday::autoDelete() const { return false; }
bool ZcBirthday::showInCalendar() const { return true; }
bool ZcBirthday::hasTasks() const { return false; }

QVariant ZcBirthday::data(const QString& key) const
{
    // Keys are matched in lower case, so "Avatar" and "avatar" read the same value.
    const QString name = key.toLower();
    if (name == QLatin1String("avatar")) {
        if (!m_isGravatar && !m_isAvatar)
            return QVariant();
        // The frame is drawn on the first request and kept in the mutable cache; where pictures
        // cannot be drawn, the empty icon is returned.
        if (m_framed.isNull() && canDrawPictures())
            m_framed = framedAvatar(m_isGravatar ? gravatarPicture() : avatarPicture());
        return QVariant::fromValue(m_framed);
    }
    if (name == QLatin1String("e-mail"))
        return m_email;
    // The day's first moment: on a day whose midnight the clocks skip, 1:00.
    if (name == QLatin1String("birthday"))
        return m_date.startOfDay();
    return QVariant();
}

bool ZcBirthday::serialize(ZcXmlSerializer* serializer)
{
    serializer->setValue(QStringLiteral("Date"), m_date);
    serializer->setValue(QStringLiteral("Email"), m_email);
    serializer->setValue(QStringLiteral("IsGravatar"), m_isGravatar);
    // A flag with no bytes yet stores the picture shown for it, which is the default file wherever
    // pictures can be drawn.
    if (m_isGravatar)
        serializer->setStoredBytes(QStringLiteral("Gravatar"),
                                   m_gravatar.isEmpty() ? pictureBytes(gravatarPicture()) : m_gravatar);
    serializer->setValue(QStringLiteral("IsAvatar"), m_isAvatar);
    if (m_isAvatar)
        serializer->setStoredBytes(QStringLiteral("Avatar"),
                                   m_avatar.isEmpty() ? pictureBytes(avatarPicture()) : m_avatar);
    return true;
}

bool ZcBirthday::deserialize(ZcXmlSerializer* serializer)
{
    setDate(serializer->value(QStringLiteral("Date")).toDate());
    m_email = serializer->value(QStringLiteral("Email")).toString();
    const bool gravatar = serializer->value(QStringLiteral("IsGravatar")).toBool();
    // A flag without its picture leaves no picture, not the default one.
    m_framed = QIcon();
    // Where pictures can be drawn, each is read once through the checked
    // reader, so a refused one counts against the document.
    const auto check = [serializer](const QString& key) {
        if (ZaAlarm::canDrawPictures())
            serializer->value(key);
    };
    if (gravatar) {
        check(QStringLiteral("Gravatar"));
        m_gravatar = serializer->storedBytes(QStringLiteral("Gravatar"));
        if (m_gravatar.isEmpty())
            m_gravatar = pictureBytes(QIcon());
    }
    const bool custom = serializer->value(QStringLiteral("IsAvatar")).toBool();
    if (custom) {
        check(QStringLiteral("Avatar"));
        m_avatar = serializer->storedBytes(QStringLiteral("Avatar"));
        if (m_avatar.isEmpty())
            m_avatar = pictureBytes(QIcon());
    }
    // Setting the choice last also empties the cache and drops the custom flag when the gravatar
    // flag is set.
    setChoice(gravatar, custom);
    return true;
}
