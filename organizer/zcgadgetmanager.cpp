#include "zcgadgetmanager.h"

#include "zcdatafolder.h"
#include "zcxmlserializer.h"

static ZcGadgetManager* s_gadgetManager = nullptr;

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
    m_creators.insert(type, creator);
}

int ZcGadgetManager::loadGadgets()
{
    m_loading = true;
    int created = 0;
    ZcXmlSerializer document(QStringLiteral("GadgetDatabase"));
    if (document.load(ZcDataFolder::gadgetsFile(), true)) {
        // No gadget kind can re-create itself yet: the listed gadgets stay in
        // the file until one can.
    }
    m_loading = false;
    return created;
}

bool ZcGadgetManager::isLoading() const
{
    return m_loading;
}
