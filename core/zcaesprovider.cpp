/*
 * Exposes one context type: createContext() builds a ZcAesCbcCipher only for the feature name that
 * features() advertises, and null for any other type.
 */
#include "zcaesprovider.h"

#include "zcaescbccipher.h"

const char* ZcAesProvider::providerName()
{
    return "quillet-aes";
}

const char* ZcAesProvider::featureName()
{
    return "aes128-cbc-pkcs7";
}

int ZcAesProvider::qcaVersion() const
{
    // The QCA version of the headers this was built against.
    return QCA_VERSION;
}

QString ZcAesProvider::name() const
{
    return QLatin1String(providerName());
}

QStringList ZcAesProvider::features() const
{
    return {QLatin1String(featureName())};
}

QCA::Provider::Context* ZcAesProvider::createContext(const QString& type)
{
    if (type == QLatin1String(featureName()))
        return new ZcAesCbcCipher(this, type);
    return nullptr;
}
