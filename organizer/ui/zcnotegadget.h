#ifndef ZCNOTEGADGET_H
#define ZCNOTEGADGET_H

#include "zagadget.h"
#include "zcglfont.h"
#include "zcsharedmemory.h"

#include <QPixmap>
#include <QPoint>
#include <QStringList>

class ZcNote;

// A pinned note on the desktop: a paper note with the note's excerpt written
// in a handwriting bitmap font, slightly tilted.
class ZcNoteGadget : public ZaGadget
{
    Q_OBJECT

public:
    enum ZeMenuItem { EditItem = 1, UnpinItem = 2 };

    explicit ZcNoteGadget(int pk);
    ~ZcNoteGadget() override;

    // The creator of the gadget type "note": null when no note has the key
    // that the data holds (the block then stays with the caller). The sticky
    // note takes its note's stored title, not the one given.
    static ZiGadget* createNoteGadget(const QString& title, const QVariant& data, ZcSharedMemory* block);
    // Sticky notes made since start; chooses each new one's background.
    static int creationCount();
    // What the user is told of pinned notes that cannot be shown because
    // their shared blocks could not be made: their titles (the first few,
    // shortened) and why.
    static QString notShownText(const QStringList& titles,
                                ZcSharedMemory::ZeFailure reason = ZcSharedMemory::ZeFailure::NoRoom);

    QString type() const override;
    QVariant data() const override;
    void setData(const QVariant& data) override;
    void init() override;
    void save() override;
    // The window's stored settings; the title stays its note's.
    bool deserialize(ZcXmlSerializer* serializer) override;
    QSize gadgetSize() const override;
    QPoint gadgetOffset() const override;
    void paintGadget(QPainter* painter) override;

    ZcNote* note() const;
    // The note drawn on its paper, built on first paint.
    QPixmap picture();

private slots:
    void onMenuItemClicked(int index);

private:
    int m_pk;
    ZcNote* m_note = nullptr;
    QPoint m_offset;
    QPixmap m_background;
    ZcGlFont m_font;
    QPixmap m_picture;
};

#endif
