/*
 * Fills a combo box with every zone name, in zone-id order as the map is iterated. Each newly
 * chosen item moves the map strip below it to that item's zone. indexOfZone turns a zone id into
 * its combo row for setTimeZone.
 */
#include "zctimezoneselect.h"

#include "zctimezone.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace {

const int kVisibleZones = 15;

}

ZcTimeZoneSelect::ZcTimeZoneSelect(QWidget* parent)
    : QWidget(parent),
      zonesBox(new QComboBox())
{
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    const QMap<int, QString> names = ZcTimeZone::timeZoneNames();
    for (auto zone = names.constBegin(); zone != names.constEnd(); ++zone) {
        indexOfZone.insert(zone.key(), zonesBox->count());
        zonesBox->addItem(zone.value(), zone.key());
    }
    zonesBox->setMaxVisibleItems(kVisibleZones);
    // Connected only now, so that filling the box does not move the map.
    connect(zonesBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZcTimeZoneSelect::on_zonesBox_currentIndexChanged);
    layout->addWidget(zonesBox);
    mapStrip.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    mapStrip.setTimeZone(0);
    layout->addWidget(&mapStrip);
}

void ZcTimeZoneSelect::setTimeZone(int zoneId)
{
    // An id whose item is already current emits no currentIndexChanged, so the map is not moved in
    // that case.
    zonesBox->setCurrentIndex(indexOfZone.value(zoneId, 0));
}

int ZcTimeZoneSelect::timeZone() const
{
    return mapStrip.timeZone();
}

void ZcTimeZoneSelect::on_zonesBox_currentIndexChanged(int index)
{
    mapStrip.setTimeZone(zonesBox->itemData(index).toInt());
}
