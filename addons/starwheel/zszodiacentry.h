#ifndef ZSZODIACENTRY_H
#define ZSZODIACENTRY_H

#include <QDate>
#include <QPixmap>
#include <QString>

// One sign: its name, its range of days (year 1; the last day in year 2 when
// the range runs into the next year) and its picture.
struct ZsZodiacEntry
{
    QString name;
    QDate firstDay;
    QDate lastDay;
    QPixmap image;
};

#endif
