// A note's stored pictures, read and shown by the note editor.
//
// The editor decodes a picture whose header promises at most 9999 pixels a
// side, up to 9999 x 9999 pixels for the note (the largest picture the insert
// dialog makes: seconds and hundreds of megabytes to decode). A note whose
// pictures within that side promise more than kRunPixels in all is left out
// here; pictures past the side go to the editor, which refuses them.
#include "fuzzsupport.h"
#include "zcnote.h"
#include "zcrichtexteditorwidget.h"
#include "zcxmlserializer.h"

#include <limits>

namespace {
const int kEditorSide = 9999;
const qint64 kRunPixels = 1024 * 1024;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(true);
    ZcNote note;
    note.setImagesData(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    qint64 promised = 0;
    for (const QByteArray& png : note.images()) {
        qint64 pixels = 0;
        if (ZcXmlSerializer::pngWithinBounds(png, kEditorSide, std::numeric_limits<qint64>::max(), &pixels))
            promised += pixels;
        if (promised > kRunPixels)
            return 0;
    }
    ZcRichTextEditorWidget editor;
    editor.setImages(note.images());
    return 0;
}
