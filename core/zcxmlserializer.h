#ifndef ZCXMLSERIALIZER_H
#define ZCXMLSERIALIZER_H

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QGradient>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

// A small XML settings document: root -> groups -> optional sections -> values.
// Each value is a QVariant (or a gradient record) streamed at Qt_4_6 and
// base64-encoded. Documents are stored plain or encrypted (qCompress, then
// AES-128-CBC with PKCS#7 padding; the key comes from the "[Crypto] SettingsKey"
// setting or QUILLET_SETTINGS_KEY and also serves as the IV).
// Writers build a fresh serializer: setValue appends, it never replaces.
// Reading is bounded: decode refuses elements nested deeper than root, group,
// section and value; value reads only the types the program writes, and the
// pictures of one document share one budget of decoded pixels.
class QDataStream;

class ZcXmlSerializer : public QObject
{
public:
    // Variant type ids as written at stream version 12: the types the program
    // stores, the only ones value reads.
    enum StoredType : quint32 {
        StoredInvalid = 0,
        StoredBool = 1,
        StoredInt = 2,
        StoredUInt = 3,
        StoredLongLong = 4,
        StoredULongLong = 5,
        StoredDouble = 6,
        StoredChar = 7,
        StoredMap = 8,
        StoredList = 9,
        StoredString = 10,
        StoredStringList = 11,
        StoredByteArray = 12,
        StoredDate = 14,
        StoredTime = 15,
        StoredDateTime = 16,
        StoredRect = 19,
        StoredRectF = 20,
        StoredSize = 21,
        StoredSizeF = 22,
        StoredPoint = 25,
        StoredPointF = 26,
        StoredHash = 28,
        StoredPixmap = 65,
        StoredBrush = 66,
        StoredColor = 67,
        StoredPalette = 68,
        StoredIcon = 69,
        StoredImage = 70,
        StoredPolygon = 71,
        StoredBitmap = 73,
        StoredPen = 77,
        StoredUserType = 127,
        StoredByteArrayList = 146
    };

    explicit ZcXmlSerializer(const QString& rootName, QObject* parent = nullptr);
    ~ZcXmlSerializer() override;

    void beginGroup(const QString& name);
    void setGroupKey(const QString& value);
    void beginSection(const QString& name);

    void setValue(const QString& name, const QVariant& value);
    void setValue(const QString& name, const QGradient& gradient);
    QVariant value(const QString& name, const QVariant& defaultValue = QVariant()) const;
    QGradient value(const QString& name, const QGradient& defaultValue) const;
    // The stored value only when it has exactly that type; invalid otherwise.
    QVariant typedValue(const QString& name, QMetaType::Type type) const;
    // A value's stored bytes as they are, unread; empty when it is missing.
    // setStoredBytes appends such bytes unchanged under `name`.
    QByteArray storedBytes(const QString& name) const;
    void setStoredBytes(const QString& name, const QByteArray& bytes);
    // The values of the current section (or group) as stored, in order: each
    // name with its bytes, unread; at most `limit` of them.
    QList<QPair<QString, QByteArray>> storedValues(int limit) const;

    // Walks the value elements of the named groups (and their sections),
    // without reading any: false as soon as one holds anything but a single
    // text node, or check refuses its stored bytes.
    bool checkStoredValues(const QStringList& groups,
                           const std::function<bool(const QString& name, const QByteArray& stored)>& check) const;

    // Values that were there but were refused by value() since the last
    // decode (they read as their default).
    int refusedValues() const { return refused; }

    bool encode(QByteArray& out, bool encrypted) const;
    bool decode(const QByteArray& data, bool encrypted);
    bool decode(const QByteArray& data, bool encrypted, const QStringList& onlyGroups);
    // Writes the file whole: on any failure it is left as it was, and
    // *reason tells why (see WholeFile::write). A document that load would
    // refuse for its size is not written.
    bool save(const QString& fileName, bool encrypted, QString* reason = nullptr) const;
    bool load(const QString& fileName, bool encrypted);
    // Keeps only the named groups of the document (the text is still checked
    // whole); the others read as empty.
    bool load(const QString& fileName, bool encrypted, const QStringList& onlyGroups);
    // Loads an encrypted document that the program writes and reads back. A
    // file that is there and readable but holds no document of this kind
    // (damaged, cut short, too large, or not made with the configured key) is
    // kept aside as "<fileName>.damaged-<yyyyMMdd-HHmmss>", never overwritten,
    // and *keptAsidePath gets its new path. A missing file, or any file while
    // no key is configured, is left alone.
    bool loadKeepingDamaged(const QString& fileName, QString* keptAsidePath);

    // Reads the stored value at the stream's position (a seekable device) with
    // the checks of value(): only the types the program writes, counts that
    // fit the bytes left, every enum word in its range, pictures by their
    // header. Their pixels are taken from *picturePixelsLeft (no budget when
    // null). False on a refused value: the stream is then set to
    // ReadCorruptData and value is invalid.
    static bool readValue(QDataStream& stream, QVariant& value, qint64* picturePixelsLeft);

    // The pixels that the pictures of one stored record (a document, a task
    // record, a note's pictures) may decode into together.
    static qint64 recordPicturePixels();

    // The largest text a document of that root may decode into (the inflated
    // text of an encrypted one, the text of a plain one).
    static qint64 maxTextBytes(const QString& rootName);

    // A value's stored bytes: true when they are empty or a value that
    // readValue takes, with each picture in it at most maxPictureSide pixels
    // a side and maxPicturePixels in all. No picture is decoded.
    static bool valueWithinBounds(const QByteArray& stored, int maxPictureSide, qint64 maxPicturePixels);

    // True when png is one whole PNG file whose header promises at most
    // maxSide pixels a side and maxPixels in all; *pixels gets its pixel count.
    // Nothing is decoded.
    static bool pngWithinBounds(const QByteArray& png, int maxSide, qint64 maxPixels, qint64* pixels = nullptr);

    // True when the XML text parses and no element lies deeper than maxDepth
    // (the root is at depth 1). Streams through the text; builds nothing.
    static bool nestingWithinBounds(const QByteArray& text, int maxDepth);
    // The same answer from the streaming parser alone, whatever the text's shape.
    static bool parsedNestingWithinBounds(const QByteArray& text, int maxDepth);

    // A valid key for encrypted documents is configured.
    static bool hasSettingsKey();
    // The cipher of encrypted documents is set up (on the first call, which
    // changes the environment for a moment: best made before other threads
    // start). False when the crypto library is not initialised.
    static bool setUpCipher();
    // Opens encrypted documents ahead, by the root name they are read with,
    // side by side on a few threads: the decode calls that follow find their
    // text ready (and refuse what they would have refused). Kept until
    // forgetOpenedAhead().
    static void openAhead(const QMap<QString, QList<QByteArray>>& documentsByRoot);
    static void forgetOpenedAhead();
    // Where the key is looked for: quillet.ini beside the program.
    static QString settingsKeyFile();

private:
    QDomElement currentElement() const;
    static bool encodeText(const QByteArray& plain, QByteArray& out, bool encrypted);

    QDomDocument document;
    QDomElement rootElement;
    QDomElement groupElement;
    QDomElement sectionElement;
    // Pixels that values of this document may still decode into pictures.
    mutable qint64 picturePixelsLeft;
    const qint64 textCeiling;
    mutable int refused = 0;
};

#endif
