#ifndef ZCDATETIMEREADER_H
#define ZCDATETIMEREADER_H

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

// Reads a typed text as a display format shows a value, with or without its
// separators and leading zeros, in digits of any script. Every way the text
// splits into the format's sections is tried: the text gives a value when
// exactly one of them gives a valid one. A section shown with two digits
// takes one only before a separator or the end; a two-digit year takes four
// only there. A 12-hour time needs its AM or PM unless its hour is one a
// 24-hour clock alone shows. A date alone is taken on any day, at the day's
// first time where the clocks skip the time kept. Reasons are untranslated,
// in the "ZcDateTimeField" context.
class ZcDateTimeReader
{
public:
    // A section of a display format (its letter and how many), or the text
    // between two sections (a null letter).
    struct Section
    {
        QChar letter;
        int count = 0;
        QString text;
    };

    // The sections of a display format; empty when it holds one typed text
    // cannot give (day or month names, milliseconds, time zone).
    static QList<Section> sections(const QString& format);

    ZcDateTimeReader(const QString& format, const QString& amText, const QString& pmText);

    // The value shown: it gives the sections the format lacks and the
    // century of a two-digit year.
    void setShown(const QDateTime& shown);
    void setRange(const QDateTime& minimum, const QDateTime& maximum);
    // The zone is used for Qt::TimeZone and Qt::OffsetFromUTC.
    void setTimeSpec(Qt::TimeSpec spec, const QTimeZone& zone = QTimeZone());

    // Null with *value set, or why not.
    const char* read(const QString& text, QDateTime* value) const;

private:
    QList<Section> m_sections;
    QString m_am;
    QString m_pm;
    QDateTime m_shown;
    QDateTime m_minimum;
    QDateTime m_maximum;
    Qt::TimeSpec m_spec = Qt::LocalTime;
    QTimeZone m_zone;
};

#endif
