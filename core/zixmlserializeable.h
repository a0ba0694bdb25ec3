#ifndef ZIXMLSERIALIZEABLE_H
#define ZIXMLSERIALIZEABLE_H

#include <QtPlugin>

class ZcXmlSerializer;

// An object that writes its values into a settings document and reads them back.
// Implementations write and read at the serializer's current position; they may
// first select a group or section of their own.
class ZiXmlSerializeable
{
public:
    // Writes the object's values; false means failure.
    virtual bool serialize(ZcXmlSerializer* serializer) = 0;
    // Reads them back, keeping a default for every missing value; false means failure.
    virtual bool deserialize(ZcXmlSerializer* serializer) = 0;
};

Q_DECLARE_INTERFACE(ZiXmlSerializeable, "ZiXmlSerializeable")

#endif
