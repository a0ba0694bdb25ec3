#ifndef ZSNOTETAG_H
#define ZSNOTETAG_H

#include <QSet>
#include <QString>

// One distinct tag text and the keys of the notes and diary entries that carry it.
struct ZsNoteTag
{
    explicit ZsNoteTag(const QString& tagName)
        : name(tagName)
    {
    }

    QString name;
    QSet<int> entryPks;
};

#endif
