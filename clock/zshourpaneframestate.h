#ifndef ZSHOURPANEFRAMESTATE_H
#define ZSHOURPANEFRAMESTATE_H

#include <QImage>
#include <QLinearGradient>
#include <QLocale>
#include <QSize>
#include <QString>
#include <QVector>

#include <limits>

class ZcGlFont;
class ZiHourpaneAddon;

// What the taskbar clock's drawing keeps between frames besides its cached
// pictures: the time texts of the current second, the inputs each element key
// was built from (so that an unchanged frame compares a few numbers instead of
// building texts) and scratch images that are reused instead of reallocated.
// Everything here is derived: a dropped key (empty) makes its inputs void.
// GUI thread only.
struct ZsHourpaneFrameState
{
    // draw: previous, current and next time text of one second.
    int textSecond = -1;
    QString textFormat;
    QString previousText;
    QString currentText;
    QString nextText;

    // paintTime: the text timePicture shows and each character's effect in it.
    QString drawnText;
    QVector<qint8> drawnEffects;
    // paintTime: metrics of the reflection, by font and separator.
    const ZcGlFont* metricsFont = nullptr;
    QString metricsSeparator;
    int metricsTextHeight = 0;
    // paintTime: the element before the ripple, the ripple's two passes, the
    // reflection and its band gradient.
    QImage elementImage;
    QImage rippleRows;
    QImage rippleImage;
    QImage reflection;
    QLinearGradient reflectionGradient;
    int reflectionBands = 0;
    int reflectionFade = 0;
    QSize reflectionGradientSize;

    // paintWeekday, paintDate: what each element's texts were made from
    // (language counts translators installed or removed) and its two lines,
    // compared with its key when they are made again.
    struct ZsTextInputs
    {
        qint64 day = std::numeric_limits<qint64>::min();
        int flags = -1;
        int format = 0;
        QString separator;
        QLocale locale;
        int language = -1;
    };
    ZsTextInputs weekdayInputs;
    ZsTextInputs dateInputs;
    QString line1;
    QString line2;

    // paintTimezones: the UTC minute and texts timezoneKey was built in.
    QLocale timezoneLocale;
    qint64 timezoneMinute = std::numeric_limits<qint64>::min();
    QString timezoneSeparator;

    // paintAddons: the add-ons addonKey was built from, with name and size.
    struct ZsAddonEntry
    {
        const ZiHourpaneAddon* addon = nullptr;
        QString name;
        QSize size;
    };
    QVector<ZsAddonEntry> addonEntries;
};

#endif
