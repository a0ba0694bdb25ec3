#ifndef STOREDGADGETS_H
#define STOREDGADGETS_H

#include "zcdatafolder.h"
#include "zcxmlserializer.h"

#include <QStringList>

// The titles the gadgets file stores for its first gadget: its own and its window's.
inline QStringList storedGadgetTitles()
{
    ZcXmlSerializer file(QStringLiteral("GadgetDatabase"));
    if (!file.load(ZcDataFolder::gadgetsFile(), true))
        return {};
    file.beginGroup(QStringLiteral("Gadget1"));
    const QString title = file.value(QStringLiteral("Title")).toString();
    file.beginSection(QStringLiteral("Gadget"));
    return {title, file.value(QStringLiteral("Title")).toString()};
}

#endif
