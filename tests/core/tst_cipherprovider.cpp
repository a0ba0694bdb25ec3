// Encrypted documents load no crypto plug-in: the program's own provider
// offers their cipher.
// A process of its own: the first cipher use of the process is the one looked at.

#include "zcxmlserializer.h"

#include <QFile>
#include <QtCrypto>
#include <QtTest>

namespace {

// The QCA plug-ins and crypto libraries mapped into this process, by file name.
QStringList mappedCryptoLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.lastIndexOf('/');
        if (slash < 0 || !(line.contains("/crypto/libqca-") || line.contains("/libcrypto.so")))
            continue;
        const QString name = QString::fromLocal8Bit(line.mid(slash + 1));
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

} // namespace

class TestCipherProvider : public QObject
{
    Q_OBJECT

private slots:
    void documentsRoundTripWithoutPlugins();

private:
    QCA::Initializer m_crypto;
};

void TestCipherProvider::documentsRoundTripWithoutPlugins()
{
    QVERIFY(ZcXmlSerializer::hasSettingsKey());
    QVERIFY(mappedCryptoLibraries().isEmpty());

    ZcXmlSerializer writer(QStringLiteral("QuilletSettings"));
    writer.setValue(QStringLiteral("Skin"), QStringLiteral("Default"));
    writer.setValue(QStringLiteral("Volume"), 42);
    QByteArray stored;
    QVERIFY(writer.encode(stored, true));
    QVERIFY(!stored.contains("Default"));

    ZcXmlSerializer reader(QStringLiteral("QuilletSettings"));
    QVERIFY(reader.decode(stored, true));
    QCOMPARE(reader.value(QStringLiteral("Skin")).toString(), QStringLiteral("Default"));
    QCOMPARE(reader.value(QStringLiteral("Volume")).toInt(), 42);

    // No plug-in of QCA's folders and no crypto library is mapped, and QCA
    // knows no other provider.
    QCOMPARE(mappedCryptoLibraries(), QStringList());
    QStringList names;
    for (const QCA::Provider* provider : QCA::providers())
        names.append(provider->name());
    QCOMPARE(names, QStringList{QStringLiteral("quillet-aes")});
    QVERIFY(qEnvironmentVariableIsEmpty("QCA_NO_PLUGINS"));
}

QTEST_GUILESS_MAIN(TestCipherProvider)
#include "tst_cipherprovider.moc"
