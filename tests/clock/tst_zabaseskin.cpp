/*
 * Tests the shared skin base and its instance wrapper through a small subclass whose size follows
 * a height and which keeps one value of its own in a "Look" group. Skin files are written with the
 * XML serializer, either with all Info values and the Look group or with only the name, and either
 * encrypted or plain. The tests then load those files as info only or whole, save them back and
 * check which values survive. The instance tests count calls of apply to show that the instance
 * pushes its own height into the skin before each size query and each draw, and that without a
 * skin it neither applies nor paints.
 */
#include "zabaseskin.h"
#include "zabaseskininstance.h"
#include "zcxmlserializer.h"

#include <QDateTime>
#include <QPainter>
#include <QtCrypto>
#include <QtTest>

namespace {

// A skin with one value of its own in the group "Look" and a size that
// follows its height.
class TestSkin : public ZaBaseSkin
{
public:
    // Width is always twice the height, so a height of 20 gives 40 by 20; the instance tests read
    // the applied height back through this.
    QSize size() const override { return QSize(2 * height, height); }
    QPoint offset() override { return QPoint(); }
    QPoint offset(int) override { return QPoint(); }
    bool load(const QString& fileName, bool infoOnly) override { return ZaBaseSkin::load(fileName, infoOnly); }
    bool save(const QString& fileName) override { return ZaBaseSkin::save(fileName); }
    // Paints the whole size red and reports that one rectangle, so a test can check both the
    // returned area and the pixels just inside and just outside it.
    QList<QRect> draw(const QVariant&, QPainter* painter, bool, bool) override
    {
        painter->fillRect(QRect(QPoint(), size()), Qt::red);
        return {QRect(QPoint(), size())};
    }
    bool serialize(ZcXmlSerializer* serializer) override
    {
        // The base values are written first and the Look group after them, which gives the tag
        // order checked in infoIsWrittenInOrder.
        ZaBaseSkin::serialize(serializer);
        serializer->beginGroup(QStringLiteral("Look"));
        serializer->setValue(QStringLiteral("Colour"), colour);
        return true;
    }
    bool deserialize(ZcXmlSerializer* serializer) override
    {
        ZaBaseSkin::deserialize(serializer);
        serializer->beginGroup(QStringLiteral("Look"));
        // A file without a Look group sets the colour back to "grey" rather than keeping whatever
        // an earlier load set.
        colour = serializer->value(QStringLiteral("Colour"), QStringLiteral("grey")).toString();
        return true;
    }

    QString colour = QStringLiteral("grey");
    int height = 10;
};

class TestInstance : public ZaBaseSkinInstance
{
public:
    using ZaBaseSkinInstance::ZaBaseSkinInstance;
    void apply() override
    {
        // Counted before the null check of skin(), so every call of apply shows up in the count.
        ++applied;
        if (auto* target = static_cast<TestSkin*>(skin()))
            target->height = height;
    }

    // Differs from the skin's own height of 10, so a size of 40 by 20 shows that apply ran.
    int height = 20;
    int applied = 0;
};

void checkDefaults(const ZaBaseSkin& skin)
{
    QCOMPARE(skin.name(), QString("Unnamed"));
    QCOMPARE(skin.version(), QString("1.0"));
    QCOMPARE(skin.author(), QString("Unknown"));
    QVERIFY(skin.screenshot().isNull());
    QCOMPARE(skin.type(), 0);
}

} // namespace

class TestZaBaseSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshSkinHasDefaults();
    void infoIsWrittenInOrder();
    void loadReadsInfoOrWholeSkin();
    void missingInfoValuesTakeDefaults();
    void unreadableFileChangesNothing();
    void instanceAppliesBeforeSizeAndDraw();
    void instanceWithoutSkin();

private:
    QString writeSkinFile(const QString& fileName, bool complete, bool encrypted);

    // QCA needs an Initializer alive while it is used; as a member it lasts as long as the test
    // object.
    QCA::Initializer m_crypto;
};

QString TestZaBaseSkin::writeSkinFile(const QString& fileName, bool complete, bool encrypted)
{
    QPixmap screenshot(4, 3);
    screenshot.fill(Qt::green);
    ZcXmlSerializer writer(QStringLiteral("VarnethTraySkin"));
    writer.beginGroup(QStringLiteral("Info"));
    writer.setValue(QStringLiteral("Name"), QStringLiteral("Night"));
    // Without complete, only Info/Name is written, which lets missingInfoValuesTakeDefaults see
    // the other Info values and the colour fall back to their defaults.
    if (complete) {
        writer.setValue(QStringLiteral("Version"), QStringLiteral("2.5"));
        writer.setValue(QStringLiteral("Author"), QStringLiteral("Ann"));
        writer.setValue(QStringLiteral("Company"), QStringLiteral("Firm"));
        writer.setValue(QStringLiteral("Screenshot"), screenshot);
        writer.setValue(QStringLiteral("Type"), 3);
        writer.beginGroup(QStringLiteral("Look"));
        writer.setValue(QStringLiteral("Colour"), QStringLiteral("blue"));
    }
    if (!writer.save(fileName, encrypted))
        return QString();
    return fileName;
}

void TestZaBaseSkin::initTestCase()
{
    // The whole run stops here unless QCA offers this cipher.
    QVERIFY(QCA::isSupported("aes128-cbc-pkcs7"));
}

void TestZaBaseSkin::freshSkinHasDefaults()
{
    TestSkin skin;
    checkDefaults(skin);
    QVERIFY(qobject_cast<ZiXmlSerializeable*>(&skin));
}

void TestZaBaseSkin::infoIsWrittenInOrder()
{
    TestSkin skin;
    QVERIFY(skin.load(writeSkinFile("full.skin", true, true), false));
    QVERIFY(skin.save("copy.skin"));

    ZcXmlSerializer reader(QStringLiteral("VarnethTraySkin"));
    QVERIFY(reader.load("copy.skin", true));
    QByteArray plain;
    QVERIFY(reader.encode(plain, false));
    QStringList order;
    for (const QByteArray& line : plain.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        // Keeps only opening and self-closing tags, skipping closing tags and lines starting with
        // "<!"; mid(1, indexOf('>') - 1) takes the text between '<' and the first '>', and
        // removing '/' turns "<Name/>" into "Name".
        if (trimmed.startsWith('<') && !trimmed.startsWith("</") && !trimmed.startsWith("<!"))
            order.append(QString::fromLatin1(trimmed.mid(1, trimmed.indexOf('>') - 1)).remove('/'));
    }
    // The Default element is expected although writeSkinFile never writes one; it appears once the
    // skin itself saves.
    QCOMPARE(order, (QStringList{"VarnethTraySkin", "Default", "Info", "Name", "Version", "Author", "Company",
                                 "Screenshot", "Type", "Look", "Colour"}));
}

void TestZaBaseSkin::loadReadsInfoOrWholeSkin()
{
    const QString file = writeSkinFile("full.skin", true, true);

    TestSkin infoOnly;
    // Loading info only fills the Info values but leaves the Look colour at its "grey" default.
    QVERIFY(infoOnly.load(file, true));
    QCOMPARE(infoOnly.name(), QString("Night"));
    QCOMPARE(infoOnly.version(), QString("2.5"));
    QCOMPARE(infoOnly.author(), QString("Ann"));
    QCOMPARE(infoOnly.screenshot().size(), QSize(4, 3));
    QCOMPARE(infoOnly.type(), 3);
    QCOMPARE(infoOnly.colour, QString("grey"));

    TestSkin whole;
    QVERIFY(whole.load(file, false));
    QCOMPARE(whole.name(), QString("Night"));
    QCOMPARE(whole.colour, QString("blue"));

    // Written back and read again, nothing is lost.
    QVERIFY(whole.save("again.skin"));
    TestSkin again;
    QVERIFY(again.load("again.skin", false));
    QCOMPARE(again.version(), QString("2.5"));
    QCOMPARE(again.author(), QString("Ann"));
    QCOMPARE(again.screenshot().toImage().pixel(0, 0), QColor(Qt::green).rgb());
    QCOMPARE(again.type(), 3);
    QCOMPARE(again.colour, QString("blue"));
}

void TestZaBaseSkin::missingInfoValuesTakeDefaults()
{
    TestSkin skin;
    QVERIFY(skin.load(writeSkinFile("full.skin", true, true), false));
    // The second load replaces every value: whatever the partial file lacks returns to its default
    // instead of keeping what the full file gave.
    QVERIFY(skin.load(writeSkinFile("partial.skin", false, true), false));
    QCOMPARE(skin.name(), QString("Night"));
    QCOMPARE(skin.version(), QString("1.0"));
    QCOMPARE(skin.author(), QString("Unknown"));
    QVERIFY(skin.screenshot().isNull());
    QCOMPARE(skin.type(), 0);
    QCOMPARE(skin.colour, QString("grey"));
}

void TestZaBaseSkin::unreadableFileChangesNothing()
{
    TestSkin skin;
    QVERIFY(skin.load(writeSkinFile("full.skin", true, true), false));
    // A file saved without encryption is rejected both whole and as info only, and a missing file
    // fails as well; each failed load keeps the values from the earlier successful one.
    QVERIFY(!skin.load(writeSkinFile("plain.skin", false, false), false));
    QVERIFY(!skin.load(writeSkinFile("plain.skin", false, false), true));
    QVERIFY(!skin.load("missing.skin", true));
    QCOMPARE(skin.name(), QString("Night"));
    QCOMPARE(skin.version(), QString("2.5"));
    QCOMPARE(skin.colour, QString("blue"));

    TestSkin fresh;
    QVERIFY(!fresh.load("missing.skin", false));
    checkDefaults(fresh);
}

void TestZaBaseSkin::instanceAppliesBeforeSizeAndDraw()
{
    TestSkin skin;
    TestInstance instance(&skin, nullptr);
    QCOMPARE(instance.skin(), &skin);
    // applied ends at 3: once for each of the two size() calls and once for draw, since each
    // reflects the height set just before it; constructing the instance does not apply.
    QCOMPARE(instance.size(), QSize(40, 20));

    instance.height = 30;
    QCOMPARE(instance.size(), QSize(60, 30));

    instance.height = 5;
    QImage frame(20, 20, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    // With height 5 the skin draws 10 by 5, so pixel (9,4) is red and pixel (9,5) is still
    // transparent.
    const QList<QRect> changed = instance.draw(QDateTime::currentDateTime(), &painter, false, false);
    painter.end();
    QCOMPARE(changed, QList<QRect>{QRect(0, 0, 10, 5)});
    QCOMPARE(frame.pixel(9, 4), QColor(Qt::red).rgba());
    QCOMPARE(frame.pixel(9, 5), 0u);
    QCOMPARE(instance.applied, 3);
}

void TestZaBaseSkin::instanceWithoutSkin()
{
    TestSkin skin;
    TestInstance instance(&skin, nullptr);
    instance.setSkin(nullptr);
    QVERIFY(!instance.skin());
    // Without a skin, size is the invalid QSize(-1,-1), draw paints nothing and returns no
    // rectangles, and apply is never called.
    QCOMPARE(instance.size(), QSize(-1, -1));

    QImage frame(4, 4, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    QVERIFY(instance.draw(QDateTime::currentDateTime(), &painter, false, false).isEmpty());
    painter.end();
    QCOMPARE(frame.pixel(0, 0), 0u);
    QCOMPARE(instance.applied, 0);
    QCOMPARE(skin.height, 10); // the skin it had is left alone
}

QTEST_MAIN(TestZaBaseSkin)
#include "tst_zabaseskin.moc"
