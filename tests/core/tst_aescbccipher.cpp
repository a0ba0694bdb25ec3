// The program's AES-128-CBC/PKCS#7 provider against OpenSSL's, through QCA.

#include "zcaesprovider.h"

#include <QtCrypto>
#include <QtTest>

namespace {

const char kOurs[] = "quillet-aes";
const char kReference[] = "qca-ossl";

// Gives deterministic bytes from the index and the seed, so every run compares the same input. For
// example, i = 8 and seed = 1 give 8*131 + 17 + 1 = 1066, and 1066 & 0xff = 42.
QByteArray pattern(int length, int seed)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        bytes[i] = char((i * 131 + seed * 17 + (i >> 3)) & 0xff);
    return bytes;
}

// The input fed to a cipher in pieces of at most `piece` bytes (0: at once).
QByteArray run(const QString& provider, QCA::Direction direction, const QByteArray& key, const QByteArray& input,
               int piece, bool* ok)
{
    // Both providers get the same key and the same chaining start, so their outputs can be
    // compared byte for byte.
    QCA::Cipher cipher(QStringLiteral("aes128"), QCA::Cipher::CBC, QCA::Cipher::PKCS7, direction,
                       QCA::SymmetricKey(key), QCA::InitializationVector(key), provider);
    QByteArray out;
    // A zero piece means process() handles update and final together in one call.
    if (piece <= 0) {
        out = cipher.process(input).toByteArray();
    } else {
        // ok() means nothing before the first call
        bool good = true;
        // The loop stops feeding after the first failed update. The last piece may be short: 17
        // bytes in pieces of 7 go in as 7, 7 and 3.
        for (int at = 0; at < input.size() && good; at += piece) {
            out += cipher.update(input.mid(at, piece)).toByteArray();
            good = cipher.ok();
        }
        // final() runs only after good updates. On decode, final() is where the padding is
        // checked, so it decides ok.
        if (good)
            out += cipher.final().toByteArray();
    }
    *ok = cipher.ok();
    return out;
}

} // namespace

class TestAesCbcCipher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsReference_data();
    void sameAsReference();
    void damagedInputFails_data();
    void damagedInputFails();
    void reusedAfterFailure();

private:
    // The QCA initializer is a member, so QCA is set up before initTestCase registers the provider
    // and stays set up for every test.
    QCA::Initializer m_crypto;
    QByteArray m_key = QByteArray::fromHex("00112233445566778899aabbccddeeff");
};

void TestAesCbcCipher::initTestCase()
{
    // Every cipher in these tests names its provider explicitly, so the insertion priority does
    // not decide which implementation runs.
    QVERIFY(QCA::insertProvider(new ZcAesProvider, 0));
    QVERIFY(QCA::isSupported("aes128-cbc-pkcs7", QLatin1String(kOurs)));
    // QFAIL rather than QSKIP, so a missing reference fails the whole run.
    if (!QCA::isSupported("aes128-cbc-pkcs7", QLatin1String(kReference)))
        QFAIL("OpenSSL's QCA provider is missing (libqca-qt5-2-plugins)");
}

void TestAesCbcCipher::sameAsReference_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("piece");
    for (int length : {0, 1, 15, 16, 17, 31, 32, 33, 100, 4096 + 5}) {
        for (int piece : {0, 1, 7, 16, 33}) {
            // Only the 4101-byte length is left out for one-byte pieces, which leaves 49 rows.
            if (piece == 1 && length > 100)
                continue;
            QTest::addRow("%d bytes in %d", length, piece) << length << piece;
        }
    }
}

// Encoding gives OpenSSL's bytes; both decode each other's, in any pieces.
void TestAesCbcCipher::sameAsReference()
{
    QFETCH(int, length);
    QFETCH(int, piece);
    // The seed is the piece size, so rows of the same length encrypt different bytes.
    const QByteArray plain = pattern(length, piece);
    bool ok = false;
    const QByteArray reference = run(QLatin1String(kReference), QCA::Encode, m_key, plain, 0, &ok);
    QVERIFY(ok);
    // PKCS#7 always adds 1 to 16 bytes. So 0 and 15 bytes encrypt to 16 bytes, and 16 bytes
    // encrypt to 32.
    QCOMPARE(reference.size(), (length / 16 + 1) * 16);

    QCOMPARE(run(QLatin1String(kOurs), QCA::Encode, m_key, plain, piece, &ok), reference);
    QVERIFY(ok);
    QCOMPARE(run(QLatin1String(kOurs), QCA::Decode, m_key, reference, piece, &ok), plain);
    QVERIFY(ok);
}

void TestAesCbcCipher::damagedInputFails_data()
{
    QTest::addColumn<QByteArray>("cipherText");
    QTest::addColumn<bool>("otherKey");
    bool ok = false;
    // 40 bytes of input give 48 bytes of ciphertext, which is three blocks.
    const QByteArray good = run(QLatin1String(kReference), QCA::Encode, m_key, pattern(40, 3), 0, &ok);
    QVERIFY(ok);

    // The last block deciphering to a given plain block.
    const auto lastBlockOf = [this, &good](const QByteArray& plainBlock) {
        QCA::Cipher last(QStringLiteral("aes128"), QCA::Cipher::CBC, QCA::Cipher::NoPadding, QCA::Encode,
                        QCA::SymmetricKey(m_key), QCA::InitializationVector(good.mid(good.size() - 32, 16)),
                        QLatin1String(kReference));
        // In CBC, a plain block is the deciphered block XOR the previous cipher block. Encrypting
        // the wanted block unpadded, chained from the second-to-last block, gives a last block
        // that deciphers to exactly that block.
        return good.left(good.size() - 16) + last.process(plainBlock).toByteArray();
    };
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not whole blocks") << good.left(good.size() - 1) << false;
    QTest::newRow("one byte more") << good + 'x' << false;
    // A pad value of 0 is never valid, and 17 is more than a block holds.
    QTest::newRow("padding of 0") << lastBlockOf(QByteArray(16, '\0')) << false;
    QTest::newRow("padding of 17") << lastBlockOf(QByteArray(16, char(17))) << false;
    // The last byte claims four padding bytes, but the fourth byte from the end is 03.
    QTest::newRow("padding bytes differ")
        << lastBlockOf(QByteArray(12, 'a') + QByteArray::fromHex("03040404")) << false;
    QTest::newRow("other key") << good << true;
}

void TestAesCbcCipher::damagedInputFails()
{
    QFETCH(QByteArray, cipherText);
    QFETCH(bool, otherKey);
    const QByteArray key = otherKey ? QByteArray::fromHex("ffeeddccbbaa99887766554433221100") : m_key;
    for (const char* provider : {kReference, kOurs}) {
        // ok starts true, so the check passes only if the provider reports a failure.
        bool ok = true;
        run(QLatin1String(provider), QCA::Decode, key, cipherText, 0, &ok);
        QVERIFY2(!ok, provider);
    }
}

// A kept cipher set up again after a failure works like a new one.
void TestAesCbcCipher::reusedAfterFailure()
{
    QCA::Cipher cipher(QStringLiteral("aes128"), QCA::Cipher::CBC, QCA::Cipher::PKCS7, QCA::Decode,
                       QCA::SymmetricKey(m_key), QCA::InitializationVector(m_key), QLatin1String(kOurs));
    cipher.process(QByteArray(32, 'x'));
    QVERIFY(!cipher.ok());
    bool ok = false;
    const QByteArray plain = pattern(50, 9);
    const QByteArray encoded = run(QLatin1String(kReference), QCA::Encode, m_key, plain, 0, &ok);
    // setup() with the same key and IV must clear the failed state left by the bad process() call.
    cipher.setup(QCA::Decode, QCA::SymmetricKey(m_key), QCA::InitializationVector(m_key));
    QCOMPARE(cipher.process(encoded).toByteArray(), plain);
    QVERIFY(cipher.ok());
}

QTEST_GUILESS_MAIN(TestAesCbcCipher)
#include "tst_aescbccipher.moc"
