#ifndef ZCCLOCKSKIN_H
#define ZCCLOCKSKIN_H

#include "zcskinchoice.h"

#include <QObject>
#include <QString>

class ZcHourpaneSkin;
class ZcHourpaneWidget;

// The taskbar clock's skin, whatever shows it: chosen in a folder of the skin
// catalogue (the choice the Clock page's browser shows and changes) or from
// the Skins menu, and given to the clock at once. The skin's twelve colours
// are edited in the clock's own skin.
class ZcClockSkin : public QObject
{
    Q_OBJECT

public:
    explicit ZcClockSkin(ZcHourpaneWidget* clock, QObject* parent = nullptr);

    // The choice a skin browser shows and changes.
    ZcSkinChoice* choice() { return &m_choice; }
    QString skin() const { return m_choice.skin(); }
    QString skinFolder() const { return m_choice.skinFolder(); }
    // The clock's skin when it is of the clock's own kind; null otherwise.
    ZcHourpaneSkin* clockSkin() const;

    // A skin of the Skins menu: its folder shown, the skin chosen there and given to the clock.
    void choose(const QString& folder, const QString& name);
    // A browser chose the skin (it changed the choice itself).
    void chosen(const QString& name);
    // The clock's skin's colours were edited.
    void colorsEdited();

    // Restoring: the stored folder (kept only within "Skins") and skin (one
    // not found or not read is "Default").
    void restoreFolder(const QString& folder);
    void restoreSkin(const QString& name);
    // The stored skin that was not found or could not be read; empty when it was.
    QString notRead() const { return m_notRead; }
    // The stored skin whose brush was left out when it was read; empty when none was.
    QString drawnWithoutBrush() const { return m_withoutBrush; }

signals:
    // The choice shows another folder.
    void folderShown();
    // The clock took the skin.
    void skinChanged(const QString& name);
    void changed();

private:
    void apply(const QString& name);

    ZcHourpaneWidget* m_clock;
    ZcSkinChoice m_choice;
    QString m_notRead;
    QString m_withoutBrush;
};

#endif
