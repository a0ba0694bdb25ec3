#ifndef ZCZODIACSIGN_H
#define ZCZODIACSIGN_H

#include "zszodiacentry.h"

#include <QDateTime>
#include <QList>

// The twelve signs with their pictures: one table per process, made at its
// first use and never destroyed. GUI thread only.
class ZcZodiacSign
{
public:
    static ZcZodiacSign* instance();
    virtual ~ZcZodiacSign();

    // The sign of the date part; never null.
    const ZsZodiacEntry* signForDate(const QDateTime& dateTime) const;

private:
    ZcZodiacSign();

    QList<ZsZodiacEntry*> m_entries;
};

#endif
