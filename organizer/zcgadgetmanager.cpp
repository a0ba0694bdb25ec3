/*
 * Keeps the desktop gadgets in two maps. Live ones are built by a creator registered for their
 * type and backed by a shared memory block per key. Held ones are those whose block could not be
 * made; they keep their type, title, data and stored settings, so they are still saved and can be
 * restored later. createGadget serves both new gadgets and loadGadgets, which reads the XML file;
 * saveGadgets writes live and held gadgets back in key order. While m_loading is set, saves do
 * nothing and hold announces nothing; loadGadgets makes one announcement at its end, and
 * takeNewlyHeld gives the titles to report.
 */
#include "zcgadgetmanager.h"

#include "zcdatafolder.h"
#include "zcsavemonitor.h"
#include "zcsharedmemory.h"
#include "zcxmlserializer.h"
#include "zigadget.h"

#include <QDir>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

static ZcGadgetManager* s_gadgetManager = nullptr;

// The parent counts only on the first call; later calls return the same object whatever they pass.
ZcGadgetManager* ZcGadgetManager::instance(QObject* parent)
{
    if (!s_gadgetManager)
        s_gadgetManager = new ZcGadgetManager(parent);
    return s_gadgetManager;
}

ZcGadgetManager::ZcGadgetManager(QObject* parent)
    : QObject(parent)
{
}

ZcGadgetManager::~ZcGadgetManager() = default;

void ZcGadgetManager::registerGadgetType(const QString& type, GadgetCreator creator)
{
    // Registering a type again replaces its creator.
    m_creators.insert(type, creator);
}

QString ZcGadgetManager::fullKey(const QString& type, const QString& key)
{
    // Prefixes the key with the type unless it already starts with it. Type "Clock" with key "2"
    // gives "Clock2", and key "Clock2" stays "Clock2", so both forms name the same gadget.
    return key.startsWith(type) ? key : type + key;
}

QString ZcGadgetManager::sharedBlockName(const QString& fullKey)
{
    return QStringLiteral("DesktopGadget_") + fullKey;
}

ZiGadget* ZcGadgetManager::createGadget(const QString& type, const QString& key, const QString& title,
                                        const QVariant& data)
{
    const GadgetCreator creator = m_creators.value(type);
    // An unknown type gives null, and so does a key that is already live.
    if (!creator)
        return nullptr;
    const QString full = fullKey(type, key);
    if (m_gadgets.contains(full))
        return nullptr; // the block is still in use by that gadget

    // The block is per user; one left behind by a run that crashed is ours
    // and is taken over, unless it is too small to hold the settings.
    const std::wstring name = sharedBlockName(full).toStdWString();
    std::unique_ptr<ZcSharedMemory> block(new ZcSharedMemory(name.c_str()));
    // Whatever keeps its block from being made (another user may fill
    // /dev/shm or take the names), the gadget stays in the file until it can be.
    auto blockFailed = [&]() -> ZiGadget* {
        const ZcSharedMemory::ZeFailure failure = block->failure();
        // A failure reported as None is stored as Other, so a held gadget always records a reason.
        hold(full, type, title, data,
             failure == ZcSharedMemory::ZeFailure::None ? ZcSharedMemory::ZeFailure::Other : failure);
        return nullptr;
    };
    // A failure here is only held; nothing is removed, since no block was made.
    if (!block->create(SharedBlockSize))
        return blockFailed();
    // From here on the block is ours: every failure removes it.
    auto discard = [&block]() -> ZiGadget* {
        block->remove();
        block->detach();
        return nullptr;
    };
    // The second create is the only retry. If it fails, or the block is still smaller than
    // SharedBlockSize, the gadget is held and the block discarded.
    if (block->size() < unsigned(SharedBlockSize)) {
        block->remove();
        block->detach();
        if (!block->create(SharedBlockSize)) {
            blockFailed();
            return discard();
        }
        if (block->size() < unsigned(SharedBlockSize)) {
            blockFailed();
            return discard();
        }
    }

    // When the creator returns null, the held record is dropped as well, so that key is neither
    // live nor saved.
    ZiGadget* gadget = creator(title, data, block.get());
    if (!gadget) {
        m_held.remove(full);
        return discard();
    }
    // From here on the unique_ptr no longer deletes the block, which outlives this call.
    block.release();
    m_gadgets.insert(full, gadget);
    // A gadget that was held gets back the settings section stored for it, and its held record is
    // dropped.
    const auto held = m_held.find(full);
    if (held != m_held.end()) {
        restoreHeld(gadget, *held);
        m_held.erase(held);
    }
    emit gadgetsMapChanged(gadget);
    return gadget;
}

void ZcGadgetManager::hold(const QString& fullKey, const QString& type, const QString& title, const QVariant& data,
                           ZcSharedMemory::ZeFailure reason)
{
    auto held = m_held.find(fullKey);
    if (held == m_held.end())
        held = m_held.insert(fullKey, ZsHeldGadget());
    held->type = type;
    held->title = title;
    held->data = data;
    held->reason = reason;
    // Each held gadget is announced once and never during a load; loadGadgets makes its own
    // announcement when it ends.
    if (!held->told && !m_loading)
        emit gadgetsHeld();
}

void ZcGadgetManager::restoreHeld(ZiGadget* gadget, const ZsHeldGadget& held)
{
    // A gadget held with no stored section keeps the place its creator gave it.
    if (held.section.isEmpty())
        return;
    ZcXmlSerializer document(QStringLiteral("GadgetDatabase"));
    document.beginSection(QStringLiteral("Gadget"));
    writeHeldSection(&document, held);
    // Placed as a load places it; its moves save nothing meanwhile.
    const bool loading = m_loading;
    m_loading = true;
    gadget->deserialize(&document);
    m_loading = loading;
}

void ZcGadgetManager::writeHeldSection(ZcXmlSerializer* document, const ZsHeldGadget& held)
{
    // As stored, but with the title it was renamed to meanwhile.
    for (const auto& value : held.section) {
        // Every other value is written back as the stored bytes it was read as.
        if (value.first == QLatin1String("Title"))
            document->setValue(value.first, held.title);
        else
            document->setStoredBytes(value.first, value.second);
    }
}

bool ZcGadgetManager::setGadgetData(const QString& fullKey, const QVariant& data)
{
    ZiGadget* gadget = m_gadgets.value(fullKey);
    // Only live gadgets take new data; a held one keeps the data it was held with.
    if (fullKey.isEmpty() || !gadget)
        return false;
    gadget->setData(data);
    return true;
}

void ZcGadgetManager::removeGadget(ZiGadget* gadget)
{
    // key gives an empty key for a gadget that is not in the map, and the overload below turns an
    // empty key down.
    if (gadget)
        removeGadget(m_gadgets.key(gadget));
}

bool ZcGadgetManager::removeGadget(const QString& fullKey)
{
    // A held gadget is simply dropped, since it has no window to close.
    if (!fullKey.isEmpty() && m_held.remove(fullKey) > 0) {
        emit gadgetsMapChanged(nullptr);
        return true;
    }
    ZiGadget* gadget = m_gadgets.value(fullKey);
    if (fullKey.isEmpty() || !gadget)
        return false;
    // The entry leaves the map and the signal fires before the gadget starts to fade out.
    m_gadgets.remove(fullKey);
    emit gadgetsMapChanged(nullptr);
    gadget->fadeOutAndClose();
    return true;
}

void ZcGadgetManager::renameGadget(ZiGadget* gadget, const QString& title)
{
    // Only a live gadget can be renamed here.
    if (!gadget || m_gadgets.key(gadget).isEmpty())
        return;
    gadget->setTitle(title);
    emit gadgetsMapChanged(gadget);
}

void ZcGadgetManager::forgetGadget(ZiGadget* gadget)
{
    // Removes every entry that points at the gadget, without closing it and without a signal.
    for (auto it = m_gadgets.begin(); it != m_gadgets.end();) {
        if (it.value() == gadget)
            it = m_gadgets.erase(it);
        else
            ++it;
    }
}

int ZcGadgetManager::saveGadgets()
{
    // Returns 0 while loading, so moves made while gadgets are being placed write nothing.
    if (m_loading)
        return 0;
    QDir().mkpath(ZcDataFolder::path());

    // The live gadgets and the held ones, in the order of their keys.
    QStringList keys = m_gadgets.keys() + m_held.keys();
    // Groups are numbered Gadget1 to GadgetN in this order, the same numbering loadGadgets reads
    // back.
    std::sort(keys.begin(), keys.end());
    ZcXmlSerializer document(QStringLiteral("GadgetDatabase"));
    document.setValue(QStringLiteral("GadgetsCount"), keys.size());
    int n = 0;
    for (const QString& key : qAsConst(keys)) {
        document.beginGroup(QStringLiteral("Gadget") + QString::number(++n));
        document.setValue(QStringLiteral("Key"), key);
        // A live gadget writes its own settings section.
        if (ZiGadget* gadget = m_gadgets.value(key)) {
            document.setValue(QStringLiteral("Type"), gadget->type());
            document.setValue(QStringLiteral("Title"), gadget->title());
            document.setValue(QStringLiteral("Data"), gadget->data());
            gadget->serialize(&document);
            continue;
        }
        const ZsHeldGadget& held = *m_held.constFind(key);
        document.setValue(QStringLiteral("Type"), held.type);
        document.setValue(QStringLiteral("Title"), held.title);
        document.setValue(QStringLiteral("Data"), held.data);
        document.beginSection(QStringLiteral("Gadget"));
        // One pinned while there was no room has no place yet: its title only.
        if (held.section.isEmpty())
            document.setValue(QStringLiteral("Title"), held.title);
        // For a held gadget with an empty section this writes nothing more.
        writeHeldSection(&document, held);
    }
    QString reason;
    const bool saved = document.save(ZcDataFolder::gadgetsFile(), true, &reason);
    // Gives the number of gadgets written only when the save monitor records success, and 0
    // otherwise.
    return ZcSaveMonitor::instance()->record(ZcSaveMonitor::GadgetsStore, saved, ZcDataFolder::gadgetsFile(), reason)
        ? n
        : 0;
}

int ZcGadgetManager::loadGadgets()
{
    m_loading = true;
    ZcXmlSerializer document(QStringLiteral("GadgetDatabase"));
    // A file that cannot be loaded gives no gadgets. m_keptAside is filled by loadKeepingDamaged
    // and read back through keptAsidePath.
    if (!document.loadKeepingDamaged(ZcDataFolder::gadgetsFile(), &m_keptAside)) {
        m_loading = false;
        return 0;
    }
    // A damaged count cannot keep the start waiting: no desktop holds more.
    const int count = qMin(document.value(QStringLiteral("GadgetsCount"), 0).toInt(), int(MaxGadgets));
    int created = 0;
    for (int n = 1; n <= count; ++n) {
        document.beginGroup(QStringLiteral("Gadget") + QString::number(n));
        const QString key = document.value(QStringLiteral("Key")).toString();
        const QString type = document.value(QStringLiteral("Type")).toString();
        const QString title = document.value(QStringLiteral("Title")).toString();
        const QVariant data = document.value(QStringLiteral("Data"));
        // createGadget returns null for an unknown type, for a key that is already live, or when
        // the gadget was held because its block failed.
        if (ZiGadget* gadget = createGadget(type, key, title, data)) {
            gadget->deserialize(&document);
            ++created;
            continue;
        }
        // Held: it keeps its section as stored.
        const auto held = m_held.find(fullKey(type, key));
        // Only a held record of the same type with no section yet takes the stored values, up to
        // MaxHeldValues of them; a later group with the same key does not replace them.
        if (held != m_held.end() && held->type == type && held->section.isEmpty()) {
            document.beginSection(QStringLiteral("Gadget"));
            held->section = document.storedValues(MaxHeldValues);
        }
    }
    m_loading = false;
    // A single announcement covers every held gadget that has not been told.
    for (const ZsHeldGadget& held : qAsConst(m_held)) {
        if (!held.told) {
            emit gadgetsHeld();
            break;
        }
    }
    return created;
}

QString ZcGadgetManager::keptAsidePath() const
{
    return m_keptAside;
}

bool ZcGadgetManager::isLoading() const
{
    return m_loading;
}

int ZcGadgetManager::gadgetCount(const QString& prefix) const
{
    int count = 0;
    for (auto it = m_gadgets.constBegin(); it != m_gadgets.constEnd(); ++it)
        count += it.key().startsWith(prefix) ? 1 : 0;
    return count;
}

ZiGadget* ZcGadgetManager::gadgetAt(int index) const
{
    if (index < 0 || index >= m_gadgets.size())
        return nullptr;
    // The index-th gadget in the map's order, reached by stepping through the map.
    return *std::next(m_gadgets.constBegin(), index);
}

ZiGadget* ZcGadgetManager::gadgetAt(int index, const QString& prefix) const
{
    // The index counts over all gadgets, not only the prefixed ones; if the entry at that place
    // lacks the prefix, the result is null.
    if (index < 0 || index >= m_gadgets.size())
        return nullptr;
    const auto it = std::next(m_gadgets.constBegin(), index);
    return it.key().startsWith(prefix) ? it.value() : nullptr;
}

int ZcGadgetManager::indexOf(ZiGadget* gadget, const QString& prefix) const
{
    int index = 0;
    for (auto it = m_gadgets.constBegin(); it != m_gadgets.constEnd(); ++it, ++index) {
        if (it.value() == gadget && it.key().startsWith(prefix))
            return index;
    }
    // A gadget that is not found also gives 0, the same as the first entry.
    return 0;
}

ZiGadget* ZcGadgetManager::gadget(const QString& fullKey) const
{
    return m_gadgets.value(fullKey);
}

QStringList ZcGadgetManager::heldGadgets() const
{
    return m_held.keys();
}

// Collects the titles of held gadgets not yet told that share the reason of the first one found,
// and marks them as told; the rest wait for a later call. With untold A (reason X), B (reason Y)
// and C (reason X) in that order, this call gives A and C with X, and the next call gives B with
// Y.
QStringList ZcGadgetManager::takeNewlyHeld(ZcSharedMemory::ZeFailure* reason)
{
    QStringList titles;
    ZcSharedMemory::ZeFailure first = ZcSharedMemory::ZeFailure::None;
    for (ZsHeldGadget& held : m_held) {
        if (held.told || (!titles.isEmpty() && held.reason != first))
            continue;
        first = held.reason;
        titles << held.title;
        held.told = true;
    }
    if (reason)
        *reason = first;
    return titles;
}
