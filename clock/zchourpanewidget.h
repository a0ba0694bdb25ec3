/*
 * Declares the clock widget. Its constructor is private, so it is reached only through instance(),
 * and it has no parent. It keeps a skin name, a context menu, a popup and a running flag, and
 * declares signals for changes of the clock's width and height.
 */
#ifndef ZCHOURPANEWIDGET_H
#define ZCHOURPANEWIDGET_H

#include <QString>
#include <QWidget>

class QMenu;

// The process-wide taskbar clock. Never shown: it renders the clock for the
// taskbar companion.
class ZcHourpaneWidget : public QWidget
{
    Q_OBJECT
public:
    static ZcHourpaneWidget* instance();

    bool startClock();
    bool stopClock();

    void setSkin(const QString& name);
    QString skinName() const { return m_skinName; }
    void setContextMenu(QMenu* menu);
    QMenu* contextMenu() const { return m_contextMenu; }
    void setPopup(QWidget* popup);
    QWidget* popup() const { return m_popup; }

    bool isRunning() const { return m_running; }

signals:
    void clockWidthUpdated();
    void clockHeightUpdated();

public slots:
    void updateSkinWidth();

private:
    ZcHourpaneWidget();

    QString m_skinName;
    QMenu* m_contextMenu = nullptr;
    QWidget* m_popup = nullptr;
    bool m_running = false;
};

#endif
