#ifndef ZSNOTEENTRY_H
#define ZSNOTEENTRY_H

#include <QDateTime>
#include <QString>
#include <QStringList>

// The note manager's light copy of one note or diary entry (no text, no images).
struct ZsNoteEntry
{
    int pk = -1;
    QString title;
    QDateTime dateTime;
    QString excerpt;
    QStringList tags;
    bool pinToDesktop = false;
    bool isDiaryEntry = false;
};

#endif
