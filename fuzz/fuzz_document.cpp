// Documents: decoding (plain, or compressed and encrypted) and every value in them.
#include "fuzzsupport.h"
#include "zcxmlserializer.h"

#include <QXmlStreamReader>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(false);
    // The first byte chooses plain or encrypted (its lowest bit); the rest is the document, so an
    // empty input has nothing to choose with.
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const bool encrypted = data[0] & 1;
    ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
    // A refused document ends the run; values are read only from one that decode accepted.
    if (!document.decode(encrypted ? FuzzSupport::encrypted(input) : input, encrypted))
        return 0;
    // Reads every value by its group, section and name.
    QByteArray text;
    // The accepted document, encoded back as plain text, gives the walk below every group, section
    // and value name in order.
    document.encode(text, false);
    QXmlStreamReader xml(text);
    int depth = 0;
    QString group, section;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QString name = xml.name().toString();
            // Depth 2 is a group. An element at depth 3 may be a value or a section, so it is read
            // as a value first and then kept as the section; depth 4 is a value inside that
            // section.
            if (depth == 2) {
                group = name;
                section.clear();
                document.beginGroup(group);
            } else if (depth >= 3) {
                // The group and section are selected again before each read, so every read looks
                // under the element its name lies in.
                document.beginGroup(group);
                if (!section.isEmpty())
                    document.beginSection(section);
                document.value(name);
                document.value(name, QGradient());
                if (depth == 3)
                    section = name;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // Leaving a depth-3 element ends its section.
            if (depth == 3)
                section.clear();
            --depth;
        }
    }
    return 0;
}
