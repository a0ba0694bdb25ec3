#ifndef ZCINSTANCEMESSAGE_H
#define ZCINSTANCEMESSAGE_H

#include <QString>
#include <QtGlobal>

class QIODevice;

// A message to the running instance on the wire: its UTF-8 length as four
// big-endian bytes, then the UTF-8 text, at most MaxBytes of it.
class ZcInstanceMessage
{
public:
    enum ZeFrame { Incomplete, Complete, Refused };

    static constexpr quint32 MaxBytes = 64 * 1024;
    static constexpr int LengthBytes = 4;

    // Reads one message from what the device holds. Incomplete reads nothing;
    // Complete takes the message from the device; Refused (a length over
    // MaxBytes) reads nothing either.
    static ZeFrame read(QIODevice* device, QString* message);
};

#endif
