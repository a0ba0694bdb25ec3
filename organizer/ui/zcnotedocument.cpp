#include "zcnotedocument.h"

#include <QPainter>
#include <QVariant>

ZcNoteDocument::ZcNoteDocument(QObject* parent)
    : QTextDocument(parent)
{
}

ZcNoteDocument::~ZcNoteDocument() = default;

QImage ZcNoteDocument::missingPicture()
{
    static const QImage picture = [] {
        // The toolkit's own sign of a missing picture, else a grey box.
        QImage sign(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
        if (!sign.isNull())
            return sign;
        QImage box(16, 16, QImage::Format_ARGB32_Premultiplied);
        box.fill(Qt::transparent);
        QPainter painter(&box);
        painter.setPen(Qt::gray);
        painter.drawRect(box.rect().adjusted(0, 0, -1, -1));
        return box;
    }();
    return picture;
}

QVariant ZcNoteDocument::loadResource(int type, const QUrl& name)
{
    Q_UNUSED(name)
    // An image handler given nothing would read the named file itself.
    if (type == ImageResource)
        return missingPicture();
    return QVariant();
}
