#ifndef ZCGADGETMANAGER_H
#define ZCGADGETMANAGER_H

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class QSharedMemory;
class ZaGadget;

// Makes a gadget of one kind from its title, data and shared block; null when
// it refuses (the block then stays with the manager).
typedef ZaGadget* (*GadgetCreator)(const QString& title, const QVariant& data, QSharedMemory* block);

// The registry of gadget kinds and the gadgets on the desktop.
class ZcGadgetManager : public QObject
{
    Q_OBJECT

public:
    // The process-wide manager, created on the first call with `parent`.
    static ZcGadgetManager* instance(QObject* parent = nullptr);

    explicit ZcGadgetManager(QObject* parent = nullptr);
    ~ZcGadgetManager() override;

    // Replaces any creator registered under the same name.
    void registerGadgetType(const QString& type, GadgetCreator creator);

    // Reads the gadgets file and re-creates the gadgets it lists; returns the
    // number created, 0 when the file is missing or cannot be read.
    int loadGadgets();
    bool isLoading() const;

private:
    QMap<QString, GadgetCreator> m_creators;
    bool m_loading = false;
};

#endif
