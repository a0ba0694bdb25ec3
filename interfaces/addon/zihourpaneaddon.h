#ifndef ZIHOURPANEADDON_H
#define ZIHOURPANEADDON_H

#include <QList>
#include <QString>
#include <QtPlugin>

class QAction;
class QColor;
class QImage;
class QSize;
class QWidget;
class ZcGlFont;

// The interface identifier shared by the host and every add-on plug-in.
#define ZiHourpaneAddon_iid "com.varneth.quillet.ZiHourpaneAddon/1.0"

// A small picture drawn beside the taskbar clock or in a calendar slot.
// Compiled into the host and into every add-on: keep the slot order.
//
// An add-on's root class derives from QObject first and from this interface
// second, with Q_INTERFACES(ZiHourpaneAddon). Every object, a plug-in's root
// object or one made by createInstance, starts in placement 1, direction 1.
class ZiHourpaneAddon
{
public:
    enum ZePlacement {
        TrayPlacement = 1,     // beside the time; the host gives one dimension
        CalendarPlacement = 2  // a calendar slot; the host gives the slot's size
    };

    enum ZeDirection {
        HorizontalDirection = 1, // the host gives the height
        VerticalDirection = 2    // the host gives the width
    };

    ZiHourpaneAddon() {}
    virtual ~ZiHourpaneAddon() {}

    // A new independent object in its initial state, owned by the caller.
    virtual ZiHourpaneAddon* createInstance() const = 0;
    // Fixed for the add-on's lifetime; the host's key for it.
    virtual const QString& name() const = 0;
    virtual const QString& description() const = 0;
    virtual void setPlacement(ZePlacement placement) = 0;
    virtual void setDirection(ZeDirection direction) = 0;
    // Placement 1, direction 1 only.
    virtual void setHeight(int height) = 0;
    // Placement 1, direction 2 only.
    virtual void setWidth(int width) = 0;
    // Placement 2 only.
    virtual void setSize(const QSize& size) = 0;
    // Always the size of the picture paint() returns.
    virtual const QSize& size() const = 0;
    // Small, small "mini" and add-on font; kept, not owned.
    virtual void setFonts(ZcGlFont* smallFont, ZcGlFont* smallMiniFont, ZcGlFont* addonFont) = 0;
    virtual void setPalette(const QColor& primary, const QColor& secondary,
                            const QColor& additional, const QColor& shadow) = 0;
    // Redraws the picture (32-bit premultiplied ARGB), clears the update flag.
    virtual const QImage& paint(bool dropShadow) = 0;
    virtual bool isForCalendar() const = 0;
    virtual bool isForTray() const = 0;
    virtual const QList<QAction*>& contextMenuActions() const = 0;
    virtual void leftButtonMouseClick(int x, int y) = 0;
    virtual bool isSettingsExists() const = 0;
    virtual const QWidget& settingsWidget() = 0;
    // True when the content changed since the last paint(); must be cheap.
    virtual bool isUpdateRequied() const = 0;
};

Q_DECLARE_INTERFACE(ZiHourpaneAddon, ZiHourpaneAddon_iid)

#endif
