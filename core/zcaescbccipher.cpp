/*
 * AES-128-CBC with PKCS#7 padding over nettle, behind QCA's cipher interface. setup() loads the
 * key and IV and arms the context. update() runs whole blocks and carries the leftover bytes in
 * m_pending. final() pads or unpads the last block and disarms the context, so each message needs
 * its own setup().
 */
#include "zcaescbccipher.h"

#include <nettle/cbc.h>

#include <cstring>
#include <string.h> // explicit_bzero

namespace {

const int kKeyBytes = AES128_KEY_SIZE;
const int kBlock = AES_BLOCK_SIZE;

// A secure array of the given bytes.
QCA::SecureArray secureBytes(const char* data, int length)
{
    QCA::SecureArray bytes(length);
    if (length > 0)
        std::memcpy(bytes.data(), data, size_t(length));
    return bytes;
}

} // namespace

ZcAesCbcCipher::ZcAesCbcCipher(QCA::Provider* provider, const QString& type)
    : QCA::CipherContext(provider, type)
{
}

ZcAesCbcCipher::~ZcAesCbcCipher()
{
    // explicit_bzero keeps the wipe of the key schedule and the chaining IV from being dropped as
    // a dead store.
    explicit_bzero(&m_context, sizeof m_context);
    explicit_bzero(m_iv, sizeof m_iv);
}

QCA::Provider::Context* ZcAesCbcCipher::clone() const
{
    // The implicit copy takes the key schedule, IV and pending bytes, so the clone continues the
    // same message.
    return new ZcAesCbcCipher(*this);
}

void ZcAesCbcCipher::setup(QCA::Direction direction, const QCA::SymmetricKey& key,
                           const QCA::InitializationVector& iv, const QCA::AuthTag&)
{
    m_direction = direction;
    m_pending.clear();
    // Pending bytes are cleared before this check, so nothing is left over from an earlier
    // message; with a wrong key or IV size, update() and final() return false until a valid
    // setup().
    if (key.size() != kKeyBytes || iv.size() != kBlock) {
        m_ready = false;
        return;
    }
    const uint8_t* keyBytes = reinterpret_cast<const uint8_t*>(key.constData());
    if (direction == QCA::Encode)
        aes128_set_encrypt_key(&m_context, keyBytes);
    else
        aes128_set_decrypt_key(&m_context, keyBytes);
    // run() advances m_iv in place, so blocks chain across update() calls.
    std::memcpy(m_iv, iv.constData(), kBlock);
    m_ready = true;
}

QCA::KeyLength ZcAesCbcCipher::keyLength() const
{
    // Minimum, maximum and step are all 16 bytes: only one key size is accepted.
    return QCA::KeyLength(kKeyBytes, kKeyBytes, 1);
}

int ZcAesCbcCipher::blockSize() const
{
    return kBlock;
}

QCA::AuthTag ZcAesCbcCipher::tag() const
{
    return QCA::AuthTag();
}

void ZcAesCbcCipher::run(const uint8_t* data, size_t length, uint8_t* result)
{
    if (m_direction == QCA::Encode)
        cbc_aes128_encrypt(&m_context, m_iv, length, result, data);
    else
        cbc_decrypt(&m_context, reinterpret_cast<nettle_cipher_func*>(aes128_decrypt), kBlock, m_iv, length,
                    result, data);
}

bool ZcAesCbcCipher::update(const QCA::SecureArray& in, QCA::SecureArray* out)
{
    if (!m_ready)
        return false;
    // Leftover bytes from the previous call go in front, so blocks may span calls.
    const QCA::SecureArray data = m_pending.isEmpty() ? in : QCA::SecureArray(m_pending).append(in);
    // For example, encoding 20 bytes keeps 4 and runs 16; decoding 32 bytes gives keep 0, raised
    // to 16, so 16 come out and 16 wait.
    int keep = data.size() % kBlock;
    if (m_direction == QCA::Decode && keep == 0 && !data.isEmpty())
        keep = kBlock; // the block that carries the padding waits for final()
    const int whole = data.size() - keep;
    QCA::SecureArray result(whole);
    if (whole > 0)
        run(reinterpret_cast<const uint8_t*>(data.constData()), size_t(whole),
            reinterpret_cast<uint8_t*>(result.data()));
    m_pending = secureBytes(data.constData() + whole, keep);
    *out = result;
    return true;
}

bool ZcAesCbcCipher::final(QCA::SecureArray* out)
{
    if (!m_ready)
        return false;
    uint8_t block[kBlock];
    if (m_direction == QCA::Encode) {
        const int used = m_pending.size();
        // When encoding, m_pending holds fewer than 16 bytes, so padding runs from 1 to 16; with
        // no pending bytes, final() emits a whole block of value 16.
        const int padding = kBlock - used;
        if (used > 0)
            std::memcpy(block, m_pending.constData(), size_t(used));
        std::memset(block + used, padding, size_t(padding));
        QCA::SecureArray result(kBlock);
        run(block, kBlock, reinterpret_cast<uint8_t*>(result.data()));
        *out = result;
    } else {
        // Exactly one held block is needed: ciphertext that is empty or not a multiple of 16 fails
        // here.
        if (m_pending.size() != kBlock) {
            m_ready = false;
            return false;
        }
        run(reinterpret_cast<const uint8_t*>(m_pending.constData()), kBlock, block);
        // For example, a last byte of 3 requires the last three bytes all to be 3; 0 or a value
        // above 16 fails.
        const int padding = block[kBlock - 1];
        bool padded = padding >= 1 && padding <= kBlock;
        for (int i = kBlock - padding; padded && i < kBlock; ++i)
            padded = block[i] == padding;
        if (!padded) {
            explicit_bzero(block, sizeof block);
            m_ready = false;
            return false;
        }
        *out = secureBytes(reinterpret_cast<const char*>(block), kBlock - padding);
    }
    explicit_bzero(block, sizeof block);
    m_pending.clear();
    m_ready = false; // a new setup() starts the next message
    return true;
}
