// A note's stored pictures, read and shown by the note editor.
#include "fuzzsupport.h"
#include "zcnote.h"
#include "zcrichtexteditorwidget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::setUp(true);
    ZcNote note;
    note.setImagesData(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    ZcRichTextEditorWidget editor;
    editor.setImages(note.images());
    return 0;
}
