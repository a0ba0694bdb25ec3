#ifndef ZCGADGETMANAGER_H
#define ZCGADGETMANAGER_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "zcsharedmemory.h"

class ZcXmlSerializer;
class ZiGadget;

// Makes a gadget of one kind from its title, data and shared block; null when
// it refuses (the block then stays with the manager). A gadget it returns has
// taken the block over.
typedef ZiGadget* (*GadgetCreator)(const QString& title, const QVariant& data, ZcSharedMemory* block);

// The registry of gadget kinds and the gadgets on the desktop, and the
// gadgets file that brings them back at the next start.
class ZcGadgetManager : public QObject
{
    Q_OBJECT

public:
    enum { SharedBlockSize = 4096, MaxGadgets = 1000 };

    // The process-wide manager, created on the first call with `parent`.
    static ZcGadgetManager* instance(QObject* parent = nullptr);

    explicit ZcGadgetManager(QObject* parent = nullptr);
    ~ZcGadgetManager() override;

    // Replaces any creator registered under the same name.
    void registerGadgetType(const QString& type, GadgetCreator creator);

    // The key prefixed with the type unless it already starts with it.
    static QString fullKey(const QString& type, const QString& key);
    // The name of a gadget's shared block.
    static QString sharedBlockName(const QString& fullKey);

    // Null for an unknown type, a key in use, a block that cannot be made or
    // a creator that refuses. A gadget whose block cannot be made, for
    // whatever reason, is held (heldGadgets lists it): it stays in the gadgets
    // file as it was stored (place, size and all) and is made again by the
    // next create of its key or the next load. A held gadget that is made
    // takes its stored values back.
    ZiGadget* createGadget(const QString& type, const QString& key, const QString& title, const QVariant& data);
    // False for a held gadget too: its caller creates it again.
    bool setGadgetData(const QString& fullKey, const QVariant& data);
    void removeGadget(ZiGadget* gadget);
    // Takes a held gadget out of the file as well.
    bool removeGadget(const QString& fullKey);
    void renameGadget(ZiGadget* gadget, const QString& title);
    // Drops a gadget that is going away by itself; nothing is saved.
    void forgetGadget(ZiGadget* gadget);

    // Writes every gadget, the held ones too, into the gadgets file; the
    // number written, 0 while loading or when the file cannot be written
    // (recorded for the user; the file is left as it was and written whole at
    // the next change).
    int saveGadgets();
    // Reads the gadgets file and re-creates the gadgets it lists; returns the
    // number created, 0 when the file is missing or cannot be read.
    int loadGadgets();
    // Where the last load kept an unreadable gadgets file aside; empty when it did not.
    QString keptAsidePath() const;
    bool isLoading() const;

    int gadgetCount(const QString& prefix = QString()) const;
    ZiGadget* gadgetAt(int index) const;
    ZiGadget* gadgetAt(int index, const QString& prefix) const;
    int indexOf(ZiGadget* gadget, const QString& prefix = QString()) const;
    ZiGadget* gadget(const QString& fullKey) const;

    // The full keys of the held gadgets, in key order.
    QStringList heldGadgets() const;
    // The titles of the gadgets held since the last call whose blocks failed
    // for one reason (*reason: which), in key order: each held gadget is
    // handed out once; further calls hand out those of other reasons.
    QStringList takeNewlyHeld(ZcSharedMemory::ZeFailure* reason = nullptr);

signals:
    void gadgetsMapChanged(const ZiGadget* gadget);
    // Gadgets were held that takeNewlyHeld has not handed out: emitted once
    // at the end of a load, and by a create outside a load that holds one.
    void gadgetsHeld();

private:
    // A gadget of the file that has no block: what the file said of it.
    struct ZsHeldGadget
    {
        QString type;
        QString title;
        QVariant data;
        // Its "Gadget" section as stored.
        QList<QPair<QString, QByteArray>> section;
        // Why its block could not be made the last time.
        ZcSharedMemory::ZeFailure reason = ZcSharedMemory::ZeFailure::Other;
        bool told = false;
    };
    enum { MaxHeldValues = 64 };

    void hold(const QString& fullKey, const QString& type, const QString& title, const QVariant& data,
              ZcSharedMemory::ZeFailure reason);
    // Gives a gadget made for a held key its stored section.
    void restoreHeld(ZiGadget* gadget, const ZsHeldGadget& held);
    // Writes a held gadget's stored section into the current section of the document.
    static void writeHeldSection(ZcXmlSerializer* document, const ZsHeldGadget& held);

    QMap<QString, ZsHeldGadget> m_held;
    QString m_keptAside;
    QMap<QString, GadgetCreator> m_creators;
    QMap<QString, ZiGadget*> m_gadgets; // not owned: a gadget deletes itself
    bool m_loading = false;
};

#endif
