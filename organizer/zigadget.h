#ifndef ZIGADGET_H
#define ZIGADGET_H

#include "zixmlserializeable.h"

#include <QString>
#include <QVariant>

// What the gadget manager needs of a desktop gadget. The widget behind it
// lives in the ui layer; it deletes itself once closed.
class ZiGadget : public ZiXmlSerializeable
{
public:
    virtual ~ZiGadget() = default;

    // The kind's type name: the key of its creator in the manager.
    virtual QString type() const = 0;
    // The kind's data, stored as "Data" in the gadgets file.
    virtual QVariant data() const = 0;
    virtual void setData(const QVariant& data) = 0;
    virtual const QString& title() const = 0;
    virtual void setTitle(const QString& title) = 0;
    // Fades the window out, then closes and deletes it.
    virtual void fadeOutAndClose() = 0;
};

#endif
