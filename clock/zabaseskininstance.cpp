/*
 * Forwards measuring and drawing to the bound skin after apply has copied this instance's options
 * into it, so several instances can share one skin.
 */
#include "zabaseskininstance.h"

#include "zabaseskin.h"

ZaBaseSkinInstance::ZaBaseSkinInstance(ZaBaseSkin* skin, QObject* parent)
    : QObject(parent)
    , m_skin(skin)
{
}

ZaBaseSkinInstance::~ZaBaseSkinInstance() = default;

void ZaBaseSkinInstance::setSkin(ZaBaseSkin* skin)
{
    m_skin = skin;
}

QSize ZaBaseSkinInstance::size()
{
    if (!m_skin)
        return QSize();
    // apply runs before every call because another instance may have changed the shared skin
    // since.
    apply();
    return m_skin->size();
}

QList<QRect> ZaBaseSkinInstance::draw(const QVariant& dateTime, QPainter* painter, bool first, bool second)
{
    if (!m_skin)
        return QList<QRect>();
    apply();
    return m_skin->draw(dateTime, painter, first, second);
}
