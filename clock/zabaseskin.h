#ifndef ZABASESKIN_H
#define ZABASESKIN_H

#include "zixmlserializeable.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>

class QPainter;
class ZcXmlSerializer;

// A clock's look: named and versioned, read from and written to a skin file
// (an encrypted "VarnethTraySkin" document), able to measure itself and draw
// one frame. The description lives in the file's group "Info".
class ZaBaseSkin : public QObject, public ZiXmlSerializeable
{
    Q_OBJECT
    Q_INTERFACES(ZiXmlSerializeable)
public:
    explicit ZaBaseSkin(QObject* parent = nullptr);
    ~ZaBaseSkin() override;

    const QString& name() const { return m_name; }
    const QString& version() const { return m_version; }
    const QString& author() const { return m_author; }
    const QPixmap& screenshot() const { return m_screenshot; }
    int type() const { return m_type; }

    // The size of the whole clock at the skin's current settings.
    virtual QSize size() const = 0;
    virtual QPoint offset() = 0;
    virtual QPoint offset(int index) = 0;
    // Pure, with the common reading and writing of skin files as their
    // bodies: a concrete skin calls ZaBaseSkin::load / ZaBaseSkin::save.
    // load reads the file encrypted; infoOnly reads the group "Info" alone,
    // otherwise the whole skin through deserialize. A file that cannot be
    // read changes nothing and gives false.
    virtual bool load(const QString& fileName, bool infoOnly) = 0;
    virtual bool save(const QString& fileName) = 0;
    // Draws one frame for the QDateTime in dateTime with the clock's top-left
    // corner at the painter's origin; answers the rectangles it changed.
    virtual QList<QRect> draw(const QVariant& dateTime, QPainter* painter, bool, bool) = 0;

    // The group "Info": "Name", "Version", "Author", "Company", "Screenshot",
    // "Type". A concrete skin calls these first.
    bool serialize(ZcXmlSerializer* serializer) override;
    bool deserialize(ZcXmlSerializer* serializer) override;

protected:
    // Checks a decrypted skin document before any value is read from it.
    typedef bool (*DocumentCheck)(const ZcXmlSerializer& document);
    // load's reading, with an optional check between decrypting and reading.
    bool loadDocument(const QString& fileName, bool infoOnly, DocumentCheck check);

private:
    QString m_name;
    QString m_version;
    QString m_author;
    QString m_company;
    QPixmap m_screenshot;
    int m_type;
};

#endif
