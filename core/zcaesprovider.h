#ifndef ZCAESPROVIDER_H
#define ZCAESPROVIDER_H

#include <QtCrypto>

// A QCA provider of the documents' cipher alone, AES-128 in CBC mode with
// PKCS#7 padding, over nettle. Part of the program, so no crypto plug-in (nor
// the library behind it) is loaded for the documents.
class ZcAesProvider : public QCA::Provider
{
public:
    static const char* providerName();
    static const char* featureName();

    int qcaVersion() const override;
    QString name() const override;
    QStringList features() const override;
    Context* createContext(const QString& type) override;
};

#endif // ZCAESPROVIDER_H
