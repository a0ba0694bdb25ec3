#ifndef ZABASESKININSTANCE_H
#define ZABASESKININSTANCE_H

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>

class QPainter;
class QVariant;
class ZaBaseSkin;

// Display options bound to a skin: before every measurement and every frame
// they are pushed into the skin (apply), then the skin does the work.
// The skin is used, never owned; it may be null.
class ZaBaseSkinInstance : public QObject
{
public:
    ZaBaseSkinInstance(ZaBaseSkin* skin, QObject* parent = nullptr);
    ~ZaBaseSkinInstance() override;

    ZaBaseSkin* skin() const { return m_skin; }
    virtual void setSkin(ZaBaseSkin* skin);
    // Copies the instance's options into the skin.
    virtual void apply() = 0;

    // Invalid without a skin.
    QSize size();
    // Nothing drawn and no rectangles without a skin.
    QList<QRect> draw(const QVariant& dateTime, QPainter* painter, bool first, bool second);

private:
    ZaBaseSkin* m_skin;
};

#endif
