// Document files as they lie on disk: the file's bytes through the cipher, the
// decompression and the XML reader, as the program loads its documents.
#include "fuzzsupport.h"
#include "zcdatafolder.h"
#include "zcxmlserializer.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    if (size == 0)
        return 0;
    static const char* const kRoots[] = {"QuilletSettings", "GadgetDatabase", "AlarmData",
                                         "TasksData",       "RemindersData",  "VarnethTraySkin"};
    static const QString file = [] {
        ZcDataFolder::create();
        return ZcDataFolder::filePath(QStringLiteral("\\document-b"));
    }();
    // First byte: bits 0-2 the root, 3-5 bytes cut off the end, 6-7 how much
    // of the file the input is.
    const QString root = QLatin1String(kRoots[(data[0] & 7) % 6]);
    const int cut = (data[0] >> 3) & 7;
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QByteArray bytes;
    switch (data[0] >> 6) {
    case 0:
        bytes = input;  // the whole file
        break;
    case 1:
        bytes = FuzzSupport::enciphered(input);  // the length field and the zlib stream
        break;
    case 2:
        bytes = FuzzSupport::encrypted(input);  // the text
        break;
    default:
        bytes = FuzzSupport::enciphered(input);  // a damaged end of the cipher text
        bytes.chop(cut);
        break;
    }
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return 0;
    out.close();

    ZcXmlSerializer document(root);
    QString keptAside;
    if (document.loadKeepingDamaged(file, &keptAside)) {
        QByteArray text;
        document.encode(text, false);
    }
    if (!keptAside.isEmpty())
        QFile::remove(keptAside);
    return 0;
}
