/*
 * Prepares each harness process once. It makes a private home folder, in memory when /dev/shm is
 * writable, and sets the offscreen platform, settings key and test flag in the environment. It
 * then creates one application object and the crypto initializer, and silences Qt messages.
 * encrypted and enciphered turn input into the key's AES-128-CBC form, so harnesses can feed
 * encrypted files; writeFile stores bytes in that home.
 */
#include "fuzzsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtCrypto>

#include <cstdlib>

namespace {
const char kKey[] = "00112233445566778899aabbccddeeff";
}

void FuzzSupport::setUp(bool widgets)
{
    // Later calls return at once, so the first call's choice of widgets holds for the whole
    // process.
    static bool done = false;
    if (done)
        return;
    done = true;
    // In memory where it can be: the program syncs every file it saves.
    const QString memory = QStringLiteral("/dev/shm");
    static QTemporaryDir home((QFileInfo(memory).isWritable() ? memory : QDir::tempPath())
                              + QStringLiteral("/quillet-fuzz-XXXXXX"));
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUILLET_SETTINGS_KEY", kKey);
    qputenv("QUILLET_TEST", "1");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Kept for the life of the process.
    static QCoreApplication* application =
        widgets ? new QApplication(argc, argv) : new QGuiApplication(argc, argv);
    static QCA::Initializer* crypto = new QCA::Initializer;
    Q_UNUSED(application);
    Q_UNUSED(crypto);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

QByteArray FuzzSupport::encrypted(const QByteArray& text)
{
    return enciphered(qCompress(text, 1));
}

QByteArray FuzzSupport::enciphered(const QByteArray& bytes)
{
    // The decoded key also serves as the initialization vector, so equal input always gives equal
    // output.
    const QByteArray key = QByteArray::fromHex(kKey);
    QCA::Cipher cipher(QStringLiteral("aes128"), QCA::Cipher::CBC, QCA::Cipher::PKCS7, QCA::Encode,
                       QCA::SymmetricKey(key), QCA::InitializationVector(key));
    return cipher.process(bytes).toByteArray();
}

QString FuzzSupport::writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir::home().filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}
