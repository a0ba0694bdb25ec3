#ifndef ZCFOREIGNADDON_H
#define ZCFOREIGNADDON_H

#include <QObject>

// A plug-in of another interface: the host must skip it without making its
// root object (which would set FOREIGN_ADDON_CONSTRUCTED).
class ZcForeignAddon : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.Foreign/1.0")
public:
    ZcForeignAddon();
};

#endif
