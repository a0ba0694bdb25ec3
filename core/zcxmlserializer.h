#ifndef ZCXMLSERIALIZER_H
#define ZCXMLSERIALIZER_H

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QGradient>
#include <QObject>
#include <QString>
#include <QVariant>

// A small XML settings document: root -> groups -> optional sections -> values.
// Each value is a QVariant (or a gradient record) streamed at Qt_4_6 and
// base64-encoded. Documents are stored plain or encrypted (qCompress, then
// AES-128-CBC with PKCS#7 padding; the key comes from the "[Crypto] SettingsKey"
// setting or QUILLET_SETTINGS_KEY and also serves as the IV).
// Writers build a fresh serializer: setValue appends, it never replaces.
class QDataStream;

class ZcXmlSerializer : public QObject
{
public:
    explicit ZcXmlSerializer(const QString& rootName, QObject* parent = nullptr);
    ~ZcXmlSerializer() override;

    void beginGroup(const QString& name);
    void setGroupKey(const QString& value);
    void beginSection(const QString& name);

    void setValue(const QString& name, const QVariant& value);
    void setValue(const QString& name, const QGradient& gradient);
    QVariant value(const QString& name, const QVariant& defaultValue = QVariant()) const;
    QGradient value(const QString& name, const QGradient& defaultValue) const;

    bool encode(QByteArray& out, bool encrypted) const;
    bool decode(const QByteArray& data, bool encrypted);
    bool save(const QString& fileName, bool encrypted) const;
    bool load(const QString& fileName, bool encrypted);

    // The picture after a picture variant's header (a null marker, or an
    // image file): true when it is absent or its header promises at most
    // maxSide pixels a side and maxPixels in all. Nothing is decoded.
    static bool pictureWithinBounds(QDataStream& stream, int maxSide, qint64 maxPixels);

    // A valid key for encrypted documents is configured.
    static bool hasSettingsKey();
    // Where the key is looked for: quillet.ini beside the program.
    static QString settingsKeyFile();

private:
    QDomElement currentElement() const;

    QDomDocument document;
    QDomElement rootElement;
    QDomElement groupElement;
    QDomElement sectionElement;
};

#endif
