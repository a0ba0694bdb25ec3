#ifndef ZCAESCBCCIPHER_H
#define ZCAESCBCCIPHER_H

#include <QtCrypto>

#include <nettle/aes.h>

// AES-128-CBC with PKCS#7 padding as a QCA cipher context. Input may come in
// pieces of any size; decoding holds the last block back until final(),
// which checks and strips the padding.
class ZcAesCbcCipher : public QCA::CipherContext
{
public:
    ZcAesCbcCipher(QCA::Provider* provider, const QString& type);
    ~ZcAesCbcCipher() override;

    Context* clone() const override;
    void setup(QCA::Direction direction, const QCA::SymmetricKey& key, const QCA::InitializationVector& iv,
               const QCA::AuthTag& tag) override;
    QCA::KeyLength keyLength() const override;
    int blockSize() const override;
    QCA::AuthTag tag() const override;
    bool update(const QCA::SecureArray& in, QCA::SecureArray* out) override;
    bool final(QCA::SecureArray* out) override;

private:
    // Runs whole blocks of data through the cipher, chaining the IV.
    void run(const uint8_t* data, size_t length, uint8_t* result);

    QCA::Direction m_direction = QCA::Encode;
    bool m_ready = false; // set up, and no failure or final() since
    aes128_ctx m_context = {};
    uint8_t m_iv[AES_BLOCK_SIZE] = {};
    QCA::SecureArray m_pending; // less than a block, or exactly one when decoding
};

#endif // ZCAESCBCCIPHER_H
