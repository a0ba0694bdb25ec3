/*
 * Tests reading and writing skin files. Each test writes a document with ZcXmlSerializer (groups
 * Info and TraySkin), loads it into a ZcHourpaneSkin and checks what the skin took from it: values
 * chosen by background type, defaults for missing elements, the order and variant types of the
 * elements it writes back, bounds on brush stamps and brush work, and the refusal of documents in
 * the wrong form, with another key, or with oversized pictures. The helpers build small font
 * files, brushes, stamp locations and stored values, and every file is written under a fixed name
 * in the current directory.
 */
#include "zcadobebrush.h"
#include "zsbrushlocation.h"
#include "zcglfont.h"
#include "zchourpaneskin.h"
#include "testsupport.h"
#include "zcxmlserializer.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtCrypto>
#include <QtTest>

#include <functional>
#include <limits>

namespace {

// The root element name used by every serializer here and in the document text of
// documentsAreCheckedBeforeReading.
const QString root = QStringLiteral("VarnethTraySkin");

// A one-glyph bitmap font file ("A", a 2 x 2 alpha mask) of the given size.
QByteArray fontFile(const QString& name, int size)
{
    QByteArray mask;
    QDataStream stream(&mask, QIODevice::WriteOnly);
    // The mask bytes go base64-encoded into the single glyph element U65, so the resulting font
    // has a glyph for 'A', which checkFullSkin tests with hasGlyph.
    stream << qint32(2) << qint32(2) << quint8(1) << quint8(4) << quint8(255) << quint8(0) << quint8(0);
    return QStringLiteral("<VarnethFont><Info><Name>%1</Name><Size>%2</Size><AnyColor>true</AnyColor></Info>"
                          "<Data><U65 x=\"0\" y=\"0\" w=\"3\" h=\"2\">%3</U65></Data></VarnethFont>")
        .arg(name)
        .arg(size)
        .arg(QString::fromLatin1(mask.toBase64()))
        .toUtf8();
}

QPixmap solidPixmap(int w, int h, const QColor& color)
{
    QPixmap pixmap(w, h);
    pixmap.fill(color);
    return pixmap;
}

ZcAdobeBrush::ZsBrush sampleBrush()
{
    ZcAdobeBrush::ZsBrush brush;
    brush.width = 2;
    brush.height = 2;
    // Four sample bytes for the 2 x 2 brush; checkFullSkin compares them back byte for byte.
    brush.data = QByteArray("\x00\x80\xff\x40", 4);
    return brush;
}

ZsBrushLocation location(int x, int size, const QColor& end = QColor())
{
    ZsBrushLocation result;
    // position, angle and size are derived from x, so locations built with different x differ in
    // every field; the end colour defaults to an invalid colour.
    result.position = QPoint(x, -x);
    result.size = size;
    result.angle = x * 3;
    result.startColor = QColor(10, 20, 30);
    result.endColor = end;
    return result;
}

bool sameLocation(const ZsBrushLocation& a, const ZsBrushLocation& b)
{
    // Compares the five fields that location() sets.
    return a.position == b.position && a.size == b.size && a.angle == b.angle && a.startColor == b.startColor
        && a.endColor == b.endColor;
}

// A stored value as the store writes it: a variant at stream version 12.
QByteArray storedValue(const QVariant& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Qt_4_6 is QDataStream version 12; the variant is written in that format and then
    // base64-encoded as the element text.
    stream.setVersion(QDataStream::Qt_4_6);
    stream << value;
    return bytes.toBase64();
}

// AES-128-CBC of the compressed text with another key than the configured one.
QByteArray encryptedWithOtherKey(const QByteArray& plain)
{
    const QCA::SymmetricKey key(QCA::hexToArray(QStringLiteral("00112233445566778899aabbccddeeff")));
    // A fixed key that also serves as the initialization vector; the test only needs it to differ
    // from the key the skin uses.
    QCA::Cipher cipher(QStringLiteral("aes128"), QCA::Cipher::CBC, QCA::Cipher::PKCS7, QCA::Encode, key,
                       QCA::InitializationVector(key));
    return cipher.process(qCompress(plain, 9)).toByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Element names of a group of a skin file, in file order.
QStringList elementNames(const QString& file, const QString& group)
{
    ZcXmlSerializer reader(root);
    QByteArray plain;
    // Loads with decryption and encodes back to plain XML; the placeholder entry makes a failed
    // read show up in the compared list instead of as an empty list.
    if (!reader.load(file, true) || !reader.encode(plain, false))
        return {QStringLiteral("<unreadable>")};
    QDomDocument document;
    document.setContent(plain);
    QStringList names;
    for (QDomElement e = document.documentElement().firstChildElement(group).firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

// Writes an encrypted skin file; fill adds the values of the group "TraySkin".
bool writeSkin(const QString& path, const QString& name, const std::function<void(ZcXmlSerializer&)>& fill)
{
    ZcXmlSerializer writer(root);
    writer.beginGroup(QStringLiteral("Info"));
    writer.setValue(QStringLiteral("Name"), name);
    // The second beginGroup switches directly to TraySkin, so everything fill writes lands in that
    // group.
    writer.beginGroup(QStringLiteral("TraySkin"));
    if (fill)
        fill(writer);
    // Saves encrypted; documentsAreCheckedBeforeReading uses the same flag for its encrypted form.
    return writer.save(path, true);
}

// The elements written after the background and brush ones, the same for every background type and
// in this order.
const QStringList commonTail = {
    "FrameType",         "FrameColor",        "FontData",          "FontDataMini",           "FontColor",
    "FontAllowDropShadow", "SmallFontData",   "SmallFontDataMini", "SmallFontColor",         "TimeSeparator",
    "DateSeparator",     "TimezoneNameColor", "TimezoneTimeColor", "TimezoneSplitterColor",  "AddonFontData",
    "AddonPrimaryColor", "AddonSecondaryColor", "AddonAdditionalColor"};

} // namespace

class TestSkinFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTripKeepsEveryValue_data();
    void roundTripKeepsEveryValue();
    void writtenElementsFollowTheBackgroundType_data();
    void writtenElementsFollowTheBackgroundType();
    void readerTakesOnlyValuesOfItsType();
    void infoOnlyFileGivesDefaults();
    void infoOnlyLoadLeavesTheLook();
    void missingLocationsTakeDefaults();
    void hostileStampCountsAreBounded();
    void brushWorkIsBounded();
    void documentsAreCheckedBeforeReading_data();
    void documentsAreCheckedBeforeReading();

private:
    void writeFullSkin(const QString& path, int backgroundType);
    void checkFullSkin(const ZcHourpaneSkin& skin, int backgroundType);

    // Keeps QCA initialised for the life of the test object, as the ciphers at 706 need.
    QCA::Initializer m_crypto;
    // The time, mini and addon fonts differ in size (26, 16, 9), so checkFullSkin can tell which
    // bytes became which font; m_brokenFont does not parse as a font.
    QByteArray m_timeFont = fontFile(QStringLiteral("Time"), 26);
    QByteArray m_miniFont = fontFile(QStringLiteral("Mini"), 16);
    QByteArray m_addonFont = fontFile(QStringLiteral("Addon"), 9);
    QByteArray m_brokenFont = QByteArrayLiteral("<NotAFont/>");
};

void TestSkinFile::initTestCase()
{
    // Both the encrypted saves and encryptedWithOtherKey need AES-128 in CBC mode with PKCS7
    // padding.
    QVERIFY(QCA::isSupported("aes128-cbc-pkcs7"));
    // The brush and location types must be registered before they can be stored in or read from
    // variants.
    registerBrushMetaTypes();
}

void TestSkinFile::writeFullSkin(const QString& path, int backgroundType)
{
    QRadialGradient gradient(QPointF(5, 6), 7);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);

    ZcXmlSerializer writer(root);
    writer.beginGroup(QStringLiteral("Info"));
    writer.setValue(QStringLiteral("Name"), QStringLiteral("Night"));
    writer.setValue(QStringLiteral("Version"), QStringLiteral("2.0"));
    writer.setValue(QStringLiteral("Author"), QStringLiteral("Ann"));
    writer.setValue(QStringLiteral("Company"), QStringLiteral("Firm"));
    // The screenshot, type and the other Info values are written here so checkFullSkin can check
    // them.
    writer.setValue(QStringLiteral("Screenshot"), solidPixmap(30, 10, Qt::green));
    writer.setValue(QStringLiteral("Type"), 4);
    writer.beginGroup(QStringLiteral("TraySkin"));
    writer.setValue(QStringLiteral("BackgroundFillOnlyTimeArea"), true);
    // Values for every background type are written whatever the chosen type, so the checks show
    // the reader keeps only those of the chosen type.
    writer.setValue(QStringLiteral("BackgroundType"), backgroundType);
    writer.setValue(QStringLiteral("SolidColor"), QColor(1, 2, 3, 200));
    writer.setValue(QStringLiteral("GradientColor1"), QColor(4, 5, 6));
    writer.setValue(QStringLiteral("GradientColor2"), QColor(7, 8, 9));
    writer.setValue(QStringLiteral("GradientDirection"), 3);
    writer.setValue(QStringLiteral("BackgroundImage"), solidPixmap(12, 8, Qt::yellow));
    writer.setValue(QStringLiteral("BackgroundImageAlpha"), 100);
    writer.setValue(QStringLiteral("BackgroundImageAnchor"), 4);
    writer.setValue(QStringLiteral("AdvancedGradient"), gradient);
    writer.setValue(QStringLiteral("BackgroundBrushActive"), true);
    writer.setValue(QStringLiteral("BackgroundBrush"), QVariant::fromValue(sampleBrush()));
    writer.setValue(QStringLiteral("BackgroundBrushLocationsCount"), 2);
    writer.setValue(QStringLiteral("BackgroundBrushLocation0"), QVariant::fromValue(location(1, 20)));
    writer.setValue(QStringLiteral("BackgroundBrushLocation1"), QVariant::fromValue(location(2, 30, Qt::white)));
    writer.setValue(QStringLiteral("BackgroundBrushCollection"), QStringLiteral("Leaves"));
    writer.setValue(QStringLiteral("BackgroundBrushIndex"), 7);
    writer.setValue(QStringLiteral("FrameType"), 2);
    writer.setValue(QStringLiteral("FrameColor"), QColor(11, 12, 13));
    writer.setValue(QStringLiteral("FontData"), m_timeFont);
    writer.setValue(QStringLiteral("FontDataMini"), m_miniFont);
    writer.setValue(QStringLiteral("FontColor"), QColor(14, 15, 16));
    writer.setValue(QStringLiteral("FontAllowDropShadow"), false);
    // The small font gets unparsable bytes and its mini variant an empty array, the two cases
    // checkFullSkin checks.
    writer.setValue(QStringLiteral("SmallFontData"), m_brokenFont);
    writer.setValue(QStringLiteral("SmallFontDataMini"), QByteArray());
    writer.setValue(QStringLiteral("SmallFontColor"), QColor(17, 18, 19));
    writer.setValue(QStringLiteral("TimeSeparator"), QStringLiteral("."));
    writer.setValue(QStringLiteral("DateSeparator"), QStringLiteral("/"));
    writer.setValue(QStringLiteral("TimezoneNameColor"), QColor(20, 21, 22));
    writer.setValue(QStringLiteral("TimezoneTimeColor"), QColor(23, 24, 25));
    writer.setValue(QStringLiteral("TimezoneSplitterColor"), QColor(26, 27, 28));
    writer.setValue(QStringLiteral("AddonFontData"), m_addonFont);
    writer.setValue(QStringLiteral("AddonPrimaryColor"), QColor(29, 30, 31));
    writer.setValue(QStringLiteral("AddonSecondaryColor"), QColor(32, 33, 34));
    writer.setValue(QStringLiteral("AddonAdditionalColor"), QColor(35, 36, 37));
    QVERIFY(writer.save(path, true));
}

void TestSkinFile::checkFullSkin(const ZcHourpaneSkin& skin, int backgroundType)
{
    const ZcHourpaneSkin fresh;
    QCOMPARE(skin.name(), QString("Night"));
    QCOMPARE(skin.version(), QString("2.0"));
    QCOMPARE(skin.author(), QString("Ann"));
    QCOMPARE(skin.screenshot().size(), QSize(30, 10));
    QCOMPARE(skin.type(), 4);

    QVERIFY(skin.backgroundFillOnlyTimeArea());
    QCOMPARE(skin.backgroundType(), backgroundType);
    // Values of background types other than the chosen one keep their defaults: solid (50, 50,
    // 50), gradient (20, 20, 20) to (100, 100, 100), direction 0, no image, alpha 255, anchor 0.
    QCOMPARE(skin.solidColor(), backgroundType == 1 ? QColor(1, 2, 3, 200) : QColor(50, 50, 50));
    QCOMPARE(skin.gradientColor1(), backgroundType == 2 ? QColor(4, 5, 6) : QColor(20, 20, 20));
    QCOMPARE(skin.gradientColor2(), backgroundType == 2 ? QColor(7, 8, 9) : QColor(100, 100, 100));
    QCOMPARE(skin.gradientDirection(), backgroundType == 2 ? 3 : 0);
    QCOMPARE(skin.backgroundImage().size(), backgroundType == 3 ? QSize(12, 8) : QSize(0, 0));
    if (backgroundType == 3)
        QCOMPARE(skin.backgroundImage().toImage().pixel(5, 5), QColor(Qt::yellow).rgb());
    QCOMPARE(skin.backgroundImageAlpha(), backgroundType == 3 ? 100 : 255);
    QCOMPARE(skin.backgroundImageAnchor(), backgroundType == 3 ? 4 : 0);
    if (backgroundType == 5) {
        QCOMPARE(skin.advancedGradient().type(), QGradient::RadialGradient);
        QCOMPARE(static_cast<const QRadialGradient&>(skin.advancedGradient()).radius(), 7.0);
        QCOMPARE(skin.advancedGradient().stops().size(), 2);
    } else {
        // Without type 5 the stored gradient is the default linear one, not the radial one in the
        // file.
        QCOMPARE(skin.advancedGradient().type(), QGradient::LinearGradient);
    }

    QVERIFY(skin.backgroundBrushActive());
    QCOMPARE(skin.backgroundBrush().width, 2);
    QCOMPARE(skin.backgroundBrush().data, sampleBrush().data);
    QCOMPARE(skin.backgroundBrushLocations().size(), 2);
    QVERIFY(sameLocation(skin.backgroundBrushLocations().at(0), location(1, 20)));
    QVERIFY(sameLocation(skin.backgroundBrushLocations().at(1), location(2, 30, Qt::white)));
    QCOMPARE(skin.backgroundBrushCollection(), QString("Leaves"));
    QCOMPARE(skin.backgroundBrushIndex(), 7);

    QCOMPARE(skin.frameType(), 2);
    QCOMPARE(skin.frameColor(), QColor(11, 12, 13));
    QCOMPARE(skin.fontColor(), QColor(14, 15, 16));
    QVERIFY(!skin.fontAllowDropShadow());
    QCOMPARE(skin.smallFontColor(), QColor(17, 18, 19));
    QCOMPARE(skin.timeSeparator(), QString("."));
    QCOMPARE(skin.dateSeparator(), QString("/"));
    QCOMPARE(skin.timezoneNameColor(), QColor(20, 21, 22));
    QCOMPARE(skin.timezoneTimeColor(), QColor(23, 24, 25));
    QCOMPARE(skin.timezoneSplitterColor(), QColor(26, 27, 28));
    QCOMPARE(skin.addonPrimaryColor(), QColor(29, 30, 31));
    QCOMPARE(skin.addonSecondaryColor(), QColor(32, 33, 34));
    QCOMPARE(skin.addonAdditionalColor(), QColor(35, 36, 37));

    // Embedded fonts: the bytes are kept as read, each non-empty one became
    // the role's font; a font that does not load still replaces the shared one.
    QCOMPARE(skin.fontData(), m_timeFont);
    QCOMPARE(skin.fontDataMini(), m_miniFont);
    QCOMPARE(skin.smallFontData(), m_brokenFont);
    QVERIFY(skin.smallFontDataMini().isEmpty());
    QCOMPARE(skin.addonFontData(), m_addonFont);
    QCOMPARE(skin.font()->size(), 26);
    QVERIFY(skin.font()->hasGlyph(QLatin1Char('A')));
    QCOMPARE(skin.miniFont()->size(), 16);
    QCOMPARE(skin.addonFont()->size(), 9);
    // The broken font is a new object without the 'A' glyph, while the empty mini bytes keep the
    // same small mini font a fresh skin has.
    QVERIFY(skin.smallFont() != fresh.smallFont());
    QVERIFY(!skin.smallFont()->hasGlyph(QLatin1Char('A')));
    QCOMPARE(skin.smallMiniFont(), fresh.smallMiniFont());
}

void TestSkinFile::roundTripKeepsEveryValue_data()
{
    QTest::addColumn<int>("backgroundType");
    QTest::newRow("solid") << 1;
    QTest::newRow("gradient") << 2;
    QTest::newRow("picture") << 3;
    QTest::newRow("stored gradient") << 5;
}

void TestSkinFile::roundTripKeepsEveryValue()
{
    QFETCH(int, backgroundType);
    // Each row writes with the serializer, then checks a load, a save and a second load; the last
    // save checks that saving is stable.
    writeFullSkin("full.skin", backgroundType);

    ZcHourpaneSkin skin;
    QVERIFY(skin.load("full.skin", false));
    checkFullSkin(skin, backgroundType);

    QVERIFY(skin.save("copy.skin"));
    ZcHourpaneSkin again;
    QVERIFY(again.load("copy.skin", false));
    checkFullSkin(again, backgroundType);

    // Saving the copy once more gives the same document.
    QVERIFY(again.save("copy2.skin"));
    // Both files are decrypted and compared as plain XML, so the test compares only the documents.
    ZcXmlSerializer first(root), second(root);
    QVERIFY(first.load("copy.skin", true));
    QVERIFY(second.load("copy2.skin", true));
    QByteArray a, b;
    QVERIFY(first.encode(a, false));
    QVERIFY(second.encode(b, false));
    QCOMPARE(a, b);
}

void TestSkinFile::writtenElementsFollowTheBackgroundType_data()
{
    QTest::addColumn<int>("backgroundType");
    QTest::addColumn<bool>("brush");
    QTest::addColumn<QStringList>("typeElements");
    // Type 4 has no elements of its own; the stored gradient written at 965 appears only for type
    // 5.
    QTest::newRow("none") << 0 << false << QStringList();
    QTest::newRow("solid") << 1 << false << QStringList{"SolidColor"};
    QTest::newRow("gradient") << 2 << false << QStringList{"GradientColor1", "GradientColor2", "GradientDirection"};
    QTest::newRow("picture") << 3 << false
                             << QStringList{"BackgroundImage", "BackgroundImageAlpha", "BackgroundImageAnchor"};
    QTest::newRow("unknown type") << 4 << false << QStringList();
    QTest::newRow("stored gradient") << 5 << false << QStringList{"AdvancedGradient"};
    QTest::newRow("solid with brush") << 1 << true << QStringList{"SolidColor"};
}

void TestSkinFile::writtenElementsFollowTheBackgroundType()
{
    QFETCH(int, backgroundType);
    QFETCH(bool, brush);
    QFETCH(QStringList, typeElements);
    // Every row writes the same brush data; only the active flag decides whether the saved file
    // keeps it.
    QVERIFY(writeSkin("look.skin", "Look", [&](ZcXmlSerializer& w) {
        w.setValue(QStringLiteral("BackgroundType"), backgroundType);
        w.setValue(QStringLiteral("AdvancedGradient"), QRadialGradient(QPointF(1, 2), 3));
        w.setValue(QStringLiteral("BackgroundBrushActive"), brush);
        w.setValue(QStringLiteral("BackgroundBrush"), QVariant::fromValue(sampleBrush()));
        w.setValue(QStringLiteral("BackgroundBrushLocationsCount"), 2);
        w.setValue(QStringLiteral("BackgroundBrushLocation0"), QVariant::fromValue(location(1, 10)));
        w.setValue(QStringLiteral("BackgroundBrushLocation1"), QVariant::fromValue(location(2, 12)));
    }));
    ZcHourpaneSkin skin;
    QVERIFY(skin.load("look.skin", false));
    QVERIFY(skin.save("written.skin"));

    // Expected order: fill flag, type, the type's elements, brush flag, brush elements when
    // active, then commonTail.
    QStringList expected{"BackgroundFillOnlyTimeArea", "BackgroundType"};
    expected << typeElements << "BackgroundBrushActive";
    if (brush)
        expected << "BackgroundBrush" << "BackgroundBrushLocationsCount" << "BackgroundBrushLocation0"
                 << "BackgroundBrushLocation1" << "BackgroundBrushCollection" << "BackgroundBrushIndex";
    expected << commonTail;
    QCOMPARE(elementNames("written.skin", "TraySkin"), expected);
    QCOMPARE(elementNames("written.skin", "Info"),
             (QStringList{"Name", "Version", "Author", "Company", "Screenshot", "Type"}));

    // Every value is stored as the variant type of the format.
    const QMap<QString, QByteArray> types{
        {"BackgroundFillOnlyTimeArea", "bool"},
        {"BackgroundType", "int"},
        {"SolidColor", "QColor"},
        {"GradientColor1", "QColor"},
        {"GradientColor2", "QColor"},
        {"GradientDirection", "int"},
        {"BackgroundImage", "QPixmap"},
        {"BackgroundImageAlpha", "int"},
        {"BackgroundImageAnchor", "int"},
        {"BackgroundBrushActive", "bool"},
        {"BackgroundBrush", "ZcAdobeBrush::ZsBrush"},
        {"BackgroundBrushLocationsCount", "int"},
        {"BackgroundBrushLocation0", "ZcAdobeDrawingFrame::ZsLocation"},
        {"BackgroundBrushLocation1", "ZcAdobeDrawingFrame::ZsLocation"},
        {"BackgroundBrushCollection", "QString"},
        {"BackgroundBrushIndex", "int"},
        {"FrameType", "int"},
        {"FrameColor", "QColor"},
        {"FontData", "QByteArray"},
        {"FontDataMini", "QByteArray"},
        {"FontColor", "QColor"},
        {"FontAllowDropShadow", "bool"},
        {"SmallFontData", "QByteArray"},
        {"SmallFontDataMini", "QByteArray"},
        {"SmallFontColor", "QColor"},
        {"TimeSeparator", "QString"},
        {"DateSeparator", "QString"},
        {"TimezoneNameColor", "QColor"},
        {"TimezoneTimeColor", "QColor"},
        {"TimezoneSplitterColor", "QColor"},
        {"AddonFontData", "QByteArray"},
        {"AddonPrimaryColor", "QColor"},
        {"AddonSecondaryColor", "QColor"},
        {"AddonAdditionalColor", "QColor"}};
    ZcXmlSerializer reader(root);
    QVERIFY(reader.load("written.skin", true));
    reader.beginGroup(QStringLiteral("TraySkin"));
    for (const QString& name : qAsConst(expected)) {
        // AdvancedGradient is not in the type map; it is checked by reading it back as a gradient
        // and checking its kind.
        if (name == QLatin1String("AdvancedGradient")) {
            QCOMPARE(reader.value(name, QGradient()).type(), QGradient::RadialGradient);
            continue;
        }
        QCOMPARE(QByteArray(reader.value(name).typeName()), types.value(name));
    }
    // Switches from TraySkin straight to Info to check the two Info values whose types are not
    // strings.
    reader.beginGroup(QStringLiteral("Info"));
    QCOMPARE(QByteArray(reader.value("Screenshot").typeName()), QByteArray("QPixmap"));
    QCOMPARE(QByteArray(reader.value("Type").typeName()), QByteArray("int"));
}

void TestSkinFile::readerTakesOnlyValuesOfItsType()
{
    ZcHourpaneSkin skin;
    // Loading the picture skin first gives the skin an image, so the next load must clear it.
    writeFullSkin("picture.skin", 3);
    QVERIFY(skin.load("picture.skin", false));
    QVERIFY(!skin.backgroundImage().isNull());

    // A solid skin whose file also holds values of other types and a brush
    // that is switched off.
    QVERIFY(writeSkin("solid.skin", "Solid", [](ZcXmlSerializer& w) {
        w.setValue(QStringLiteral("BackgroundType"), 1);
        w.setValue(QStringLiteral("SolidColor"), QColor(9, 9, 9));
        w.setValue(QStringLiteral("GradientColor1"), QColor(1, 1, 1));
        w.setValue(QStringLiteral("BackgroundImage"), solidPixmap(4, 4, Qt::red));
        w.setValue(QStringLiteral("BackgroundImageAlpha"), 7);
        w.setValue(QStringLiteral("BackgroundBrushActive"), false);
        w.setValue(QStringLiteral("BackgroundBrush"), QVariant::fromValue(sampleBrush()));
        w.setValue(QStringLiteral("BackgroundBrushLocationsCount"), 1);
        w.setValue(QStringLiteral("BackgroundBrushCollection"), QStringLiteral("Other"));
    }));
    QVERIFY(skin.load("solid.skin", false));
    QCOMPARE(skin.backgroundType(), 1);
    QCOMPARE(skin.solidColor(), QColor(9, 9, 9));
    // The file's GradientColor1, image and alpha 7 are ignored for a solid skin; the defaults (20,
    // 20, 20), none and 255 apply.
    QCOMPARE(skin.gradientColor1(), QColor(20, 20, 20));
    QVERIFY(skin.backgroundImage().isNull());
    QCOMPARE(skin.backgroundImageAlpha(), 255);
    QVERIFY(!skin.backgroundBrushActive());
    // With the brush switched off the brush data and the locations are cleared, even though the
    // file holds them.
    QVERIFY(skin.backgroundBrush().data.isEmpty());
    QVERIFY(skin.backgroundBrushLocations().isEmpty());
    // Not read without an active brush: the values of the earlier file stay.
    QCOMPARE(skin.backgroundBrushCollection(), QString("Leaves"));
    QCOMPARE(skin.backgroundBrushIndex(), 7);

    // A stored gradient that is missing is a gradient without a type.
    QVERIFY(writeSkin("stored.skin", "Stored", [](ZcXmlSerializer& w) {
        w.setValue(QStringLiteral("BackgroundType"), 5);
    }));
    QVERIFY(skin.load("stored.skin", false));
    // Type 5 with no AdvancedGradient element leaves a gradient of type NoGradient, not the
    // default linear one.
    QCOMPARE(skin.advancedGradient().type(), QGradient::NoGradient);
}

void TestSkinFile::infoOnlyFileGivesDefaults()
{
    ZcHourpaneSkin skin;
    writeFullSkin("full.skin", 2);
    // Loading a full skin first shows which values a nearly empty file resets and which it leaves.
    QVERIFY(skin.load("full.skin", false));

    ZcXmlSerializer writer(root);
    writer.beginGroup(QStringLiteral("Info"));
    writer.setValue(QStringLiteral("Name"), QStringLiteral("Bare"));
    QVERIFY(writer.save("bare.skin", true));
    QVERIFY(skin.load("bare.skin", false));

    const ZcHourpaneSkin fresh;
    QCOMPARE(skin.name(), QString("Bare"));
    // The author is missing, so it becomes Unknown.
    QCOMPARE(skin.author(), QString("Unknown"));
    QVERIFY(skin.screenshot().isNull());
    QVERIFY(!skin.backgroundFillOnlyTimeArea());
    QCOMPARE(skin.backgroundType(), 0);
    QCOMPARE(skin.frameType(), 0);
    QCOMPARE(skin.frameColor(), QColor(50, 50, 50));
    QCOMPARE(skin.fontColor(), QColor(Qt::white));
    QCOMPARE(skin.smallFontColor(), QColor(Qt::white));
    QCOMPARE(skin.addonAdditionalColor(), QColor(Qt::white));
    QVERIFY(skin.fontAllowDropShadow());
    QCOMPARE(skin.timeSeparator(), QString(":"));
    QCOMPARE(skin.dateSeparator(), QString("."));
    QVERIFY(skin.fontData().isEmpty());
    // Without font data the skin keeps the fonts it has: here those of the
    // earlier file, which are not the shared ones.
    QCOMPARE(skin.font()->size(), 26);

    ZcHourpaneSkin newSkin;
    QVERIFY(newSkin.load("bare.skin", false));
    // A skin that never had font data shares the very font objects of a fresh skin; pointers are
    // compared.
    QCOMPARE(newSkin.font(), fresh.font());
    QCOMPARE(newSkin.smallFont(), fresh.smallFont());
    QCOMPARE(newSkin.addonFont(), fresh.addonFont());
}

void TestSkinFile::infoOnlyLoadLeavesTheLook()
{
    writeFullSkin("full.skin", 1);
    ZcHourpaneSkin skin;
    // The second argument true loads only Info: name and screenshot come from the file, while the
    // look and font data stay at their defaults.
    QVERIFY(skin.load("full.skin", true));
    QCOMPARE(skin.name(), QString("Night"));
    QCOMPARE(skin.screenshot().size(), QSize(30, 10));
    QCOMPARE(skin.backgroundType(), 0);
    QVERIFY(skin.fontData().isEmpty());
    QVERIFY(skin.backgroundBrushLocations().isEmpty());
}

void TestSkinFile::missingLocationsTakeDefaults()
{
    QVERIFY(writeSkin("three.skin", "Three", [](ZcXmlSerializer& w) {
        w.setValue(QStringLiteral("BackgroundBrushActive"), true);
        w.setValue(QStringLiteral("BackgroundBrush"), QVariant::fromValue(sampleBrush()));
        // The count claims three stamps but two are written: the third becomes a default location,
        // and a collection that was never written stays empty.
        w.setValue(QStringLiteral("BackgroundBrushLocationsCount"), 3);
        w.setValue(QStringLiteral("BackgroundBrushLocation0"), QVariant::fromValue(location(1, 10)));
        w.setValue(QStringLiteral("BackgroundBrushLocation1"), QVariant::fromValue(location(2, 12)));
    }));
    ZcHourpaneSkin skin;
    QVERIFY(skin.load("three.skin", false));
    QCOMPARE(skin.backgroundBrushLocations().size(), 3);
    QVERIFY(sameLocation(skin.backgroundBrushLocations().at(1), location(2, 12)));
    QVERIFY(sameLocation(skin.backgroundBrushLocations().at(2), ZsBrushLocation()));
    QCOMPARE(skin.backgroundBrushCollection(), QString());
}

void TestSkinFile::hostileStampCountsAreBounded()
{
    // A count near the int range with two stamps present: reading stops at
    // a bound far below the claim and keeps the stamps that are there.
    QVERIFY(writeSkin("many.skin", "Many", [](ZcXmlSerializer& w) {
        w.setValue(QStringLiteral("BackgroundBrushActive"), true);
        w.setValue(QStringLiteral("BackgroundBrush"), QVariant::fromValue(sampleBrush()));
        // INT_MAX as the count, with only two locations written.
        w.setValue(QStringLiteral("BackgroundBrushLocationsCount"), std::numeric_limits<int>::max());
        w.setValue(QStringLiteral("BackgroundBrushLocation0"), QVariant::fromValue(location(1, 10)));
        w.setValue(QStringLiteral("BackgroundBrushLocation1"), QVariant::fromValue(location(2, 12)));
    }));
    ZcHourpaneSkin skin;
    // CPU time of this thread, so a load that walked the whole claimed count would fail the 10 s
    // limit.
    const qint64 before = TestSupport::threadCpuMsecs();
    QVERIFY(skin.load("many.skin", false));
    QVERIFY(TestSupport::threadCpuMsecs() - before < 10000);
    const QList<ZsBrushLocation>& locations = skin.backgroundBrushLocations();
    // More than the two written stamps are kept, filled with defaults, and at most 4096 in total.
    QVERIFY(locations.size() > 2);
    QVERIFY(locations.size() <= 4096);
    QVERIFY(sameLocation(locations.at(1), location(2, 12)));

    // Stamps of the largest side: the rendered area is bounded as well.
    QVERIFY(writeSkin("large.skin", "Large", [](ZcXmlSerializer& w) {
        w.setValue(QStringLiteral("BackgroundBrushActive"), true);
        w.setValue(QStringLiteral("BackgroundBrush"), QVariant::fromValue(sampleBrush()));
        w.setValue(QStringLiteral("BackgroundBrushLocationsCount"), 40);
        for (int i = 0; i < 40; ++i)
            w.setValue(QStringLiteral("BackgroundBrushLocation%1").arg(i),
                       QVariant::fromValue(location(i, ZcAdobeBrush::maxSide)));
    }));
    QVERIFY(skin.load("large.skin", false));
    QVERIFY(!skin.backgroundBrushLocations().isEmpty());
    QVERIFY(skin.backgroundBrushLocations().size() < 4);
    QVERIFY(sameLocation(skin.backgroundBrushLocations().at(0), location(0, ZcAdobeBrush::maxSide)));
}

void TestSkinFile::brushWorkIsBounded()
{
    // A 3000 x 3000 sample with 1,024 small stamps: billions of sample pixels
    // to walk for one frame. The skin is drawn without its brush.
    ZcAdobeBrush::ZsBrush big;
    big.width = 3000;
    big.height = 3000;
    // 3000 x 3000 = 9,000,000 sample bytes times 1024 stamps is about 9.2 billion sample pixels
    // for one frame.
    big.data = QByteArray(3000 * 3000, '\x80');
    QVERIFY(writeSkin("heavy.skin", "Heavy", [&big](ZcXmlSerializer& w) {
        w.setValue(QStringLiteral("BackgroundBrushActive"), true);
        w.setValue(QStringLiteral("BackgroundBrush"), QVariant::fromValue(big));
        w.setValue(QStringLiteral("BackgroundBrushLocationsCount"), 1024);
        for (int i = 0; i < 1024; ++i)
            w.setValue(QStringLiteral("BackgroundBrushLocation%1").arg(i), QVariant::fromValue(location(i % 50, 8)));
    }));
    ZcHourpaneSkin skin;
    QVERIFY(skin.load("heavy.skin", false));
    // The brush is refused: its sample and stamps are dropped, and brushRefused reports the
    // refusal.
    QVERIFY(skin.brushRefused());
    QVERIFY(skin.backgroundBrushLocations().isEmpty());
    QVERIFY(skin.backgroundBrush().data.isEmpty());
    const qint64 before = TestSupport::threadCpuMsecs();
    // Setting the height triggers drawing work; without the brush it must stay under 2 s of CPU
    // time.
    skin.setHeight(40);
    QVERIFY(TestSupport::threadCpuMsecs() - before < 2000);

    // A brush of ordinary work is kept.
    QVERIFY(writeSkin("light.skin", "Light", [](ZcXmlSerializer& w) {
        w.setValue(QStringLiteral("BackgroundBrushActive"), true);
        w.setValue(QStringLiteral("BackgroundBrush"), QVariant::fromValue(sampleBrush()));
        // The same 1024 stamps with the 2 x 2 sample is 4096 sample pixels: accepted, with every
        // stamp kept.
        w.setValue(QStringLiteral("BackgroundBrushLocationsCount"), 1024);
        for (int i = 0; i < 1024; ++i)
            w.setValue(QStringLiteral("BackgroundBrushLocation%1").arg(i), QVariant::fromValue(location(i % 50, 8)));
    }));
    QVERIFY(skin.load("light.skin", false));
    QVERIFY(!skin.brushRefused());
    QCOMPARE(skin.backgroundBrushLocations().size(), 1024);
}

void TestSkinFile::documentsAreCheckedBeforeReading_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QByteArray>("look");
    // Form 0 saves encrypted, 1 saves plain, and 2 encrypts with the key from
    // encryptedWithOtherKey.
    QTest::addColumn<int>("form"); // 0 encrypted, 1 plain, 2 another key
    QTest::addColumn<bool>("refused");

    // The catalogue reads the group "Info" alone: a hostile look is refused
    // when the whole skin is read.
    const QByteArray name = "<Name>" + storedValue(QStringLiteral("Evil")) + "</Name>";
    const QByteArray solid = "<BackgroundType>" + storedValue(1) + "</BackgroundType>";
    // Only the plainly encrypted document with ordinary values is accepted; the plain and
    // other-key forms are refused.
    QTest::newRow("encrypted") << name << solid << 0 << false;
    QTest::newRow("plain document") << name << solid << 1 << true;
    QTest::newRow("another key") << name << solid << 2 << true;
    // claimedPicture supplies picture bytes that claim the given size; 20000 x 20000 in Info is
    // refused, 300 x 40 is accepted.
    QTest::newRow("huge screenshot") << name + "<Screenshot>" + TestSupport::claimedPicture(20000, 20000) + "</Screenshot>"
                                     << solid << 0 << true;
    QTest::newRow("screenshot within bounds")
        << name + "<Screenshot>" + TestSupport::claimedPicture(300, 40) + "</Screenshot>" << solid << 0 << false;
    QTest::newRow("huge background picture")
        << name << "<BackgroundType>" + storedValue(3) + "</BackgroundType><BackgroundImage>"
                       + TestSupport::claimedPicture(30000, 100) + "</BackgroundImage>"
        << 0 << true;
    // The skin's bounds are tighter than the store's, inside lists too.
    QByteArray list;
    QDataStream listStream(&list, QIODevice::WriteOnly);
    // A variant list in QDataStream form: the list type id, a null flag of 0, a count of 1,
    // followed by the picture's bytes.
    listStream << quint32(QMetaType::QVariantList) << qint8(0) << quint32(1);
    list += QByteArray::fromBase64(TestSupport::claimedPicture(5000, 100));
    QTest::newRow("wide picture inside a list") << name << "<FrameColor>" + list.toBase64() + "</FrameColor>" << 0 << true;
    QTest::newRow("value split by a comment")
        << "<Name>" + storedValue(QStringLiteral("Evil")).insert(4, "<!--x-->") + "</Name>" << solid << 0 << true;
}

void TestSkinFile::documentsAreCheckedBeforeReading()
{
    QFETCH(QByteArray, info);
    QFETCH(QByteArray, look);
    QFETCH(int, form);
    QFETCH(bool, refused);

    // The document has a DOCTYPE and an empty Default element before Info and TraySkin.
    const QByteArray text = "<!DOCTYPE VarnethTraySkin><VarnethTraySkin><Default/><Info>" + info
        + "</Info><TraySkin>" + look + "</TraySkin></VarnethTraySkin>";
    ZcXmlSerializer document(root);
    // decode parses the text as plain XML, without decryption.
    QVERIFY(document.decode(text, false));
    if (form == 2) {
        QByteArray plain;
        QVERIFY(document.encode(plain, false));
        QVERIFY(writeFile("refused.skin", encryptedWithOtherKey(plain)));
    } else {
        QVERIFY(document.save("refused.skin", form == 0));
    }

    // The full skin is loaded first, so after a refusal checkFullSkin shows that the failed load
    // changed nothing.
    writeFullSkin("full.skin", 2);
    ZcHourpaneSkin skin;
    QVERIFY(skin.load("full.skin", false));
    const qint64 before = TestSupport::threadCpuMsecs();
    // Encrypted rows whose Info has neither a screenshot nor a comment are refused only for their
    // look: an info-only load still succeeds.
    const bool lookOnly = refused && form == 0 && !info.contains("<!--") && !info.contains("<Screenshot>");
    QCOMPARE(skin.load("refused.skin", true), !refused || lookOnly);
    if (lookOnly) {
        QCOMPARE(skin.name(), QString("Evil"));
        // The info-only load just set the name to Evil, so the full skin is reloaded to keep the
        // check at 1281 valid.
        QVERIFY(skin.load("full.skin", false));
    }
    QCOMPARE(skin.load("refused.skin", false), !refused);
    // All loads together stay under 5 s of this thread's CPU time, refused or not.
    QVERIFY(TestSupport::threadCpuMsecs() - before < 5000);
    if (refused)
        checkFullSkin(skin, 2);
    else
        QCOMPARE(skin.name(), QString("Evil"));
}

QTEST_MAIN(TestSkinFile)
#include "tst_skinfile.moc"
