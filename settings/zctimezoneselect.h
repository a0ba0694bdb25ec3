#ifndef ZCTIMEZONESELECT_H
#define ZCTIMEZONESELECT_H

#include "zctimezonemap.h"

#include <QMap>
#include <QWidget>

class QComboBox;

// The zone picker: every zone of the table in a combo box above the sliding
// world map. Answers the id of the zone last chosen.
class ZcTimeZoneSelect : public QWidget
{
    Q_OBJECT

public:
    explicit ZcTimeZoneSelect(QWidget* parent = nullptr);

    // Makes the zone's item current (the first item for an unknown id).
    void setTimeZone(int zoneId);
    int timeZone() const;

    QComboBox* zonesComboBox() const { return zonesBox; }
    ZcTimeZoneMap* map() { return &mapStrip; }

private slots:
    void on_zonesBox_currentIndexChanged(int index);

private:
    ZcTimeZoneMap mapStrip;
    QComboBox* zonesBox;
    QMap<int, int> indexOfZone;
};

#endif
