#ifndef ZAGADGET_H
#define ZAGADGET_H

#include "zigadget.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QTimeLine>
#include <QTimer>
#include <QWidget>

class ZcSharedMemory;

// One button of a gadget's hover menu.
struct ZsGadgetMenuItem
{
    QPixmap pixmap;
    QPixmap hoverPixmap;
    int id = 0;
    bool hovered = false;
};

// The base of every desktop gadget: a frameless, translucent tool window kept
// below the other windows that fades in and out, shows a hover menu and its
// title, can be dragged and (for resizable kinds) resized with a grip, and
// stores its window settings in a "Gadget" section.
class ZaGadget : public QWidget, public ZiGadget
{
    Q_OBJECT

public:
    enum ZeFadeMode { FadeIn = 3, FadeOut = 4, FadeOutAndClose = 5 };

    // Takes the shared block over (it may be null).
    explicit ZaGadget(ZcSharedMemory* block);
    ~ZaGadget() override;

    // Unnames and deletes a gadget's shared block.
    static void releaseBlock(ZcSharedMemory* block);
    // A position on the stored screen moved to the same relative place on the
    // current one (computed in floating point).
    static QPoint scaledPosition(const QPoint& position, const QRect& storedScreen, const QRect& currentScreen);

    // Named again here: QWidget has a member called data too.
    QString type() const override = 0;
    QVariant data() const override = 0;
    void setData(const QVariant& data) override = 0;

    virtual void init();
    virtual void save() = 0;
    virtual int currentSize() const;
    virtual void setCurrentSize(int percent);
    virtual bool showWithShadow() const;
    virtual void setShowWithShadow(bool shadow);
    void setTitle(const QString& title) override;
    const QString& title() const override;
    virtual void setShowTitle(bool show);
    virtual bool showTitle() const;
    virtual bool isResizable() const;
    virtual QSize gadgetSize() const = 0;
    virtual QPoint gadgetOffset() const = 0;
    virtual QPoint menuPosition(const QSize& menuSize) const;
    virtual void paintGadget(QPainter* painter) = 0;

    void fadeIn();
    void fadeOut();
    void fadeOutAndClose() override;
    void showMenu();
    void hideMenu();
    void addMenuItem(int id, const QPixmap& pixmap, const QPixmap& hoverPixmap);
    void smoothUpdate(int size, bool shadow);
    int innerMoveType() const;
    void setInnerMoveType(int type);
    void readSharedSettings();
    void writeSharedSettings();

    bool serialize(ZcXmlSerializer* serializer) override;
    bool deserialize(ZcXmlSerializer* serializer) override;

    // State that tests and the manager look at.
    bool isFading() const { return m_fading; }
    int fadeMode() const { return m_fadeMode; }
    double fadeLevel() const { return m_fadeLevel; }
    double menuOpacity() const { return m_menuOpacity; }
    bool isMenuShown() const { return m_menuShown; }
    int updateInterval() const { return m_updateTimer.interval(); }
    // The timers run only while something moves or the menu shows.
    bool isUpdating() const { return m_updateTimer.isActive(); }
    bool isWatchingMenu() const { return m_menuTimer.isActive(); }
    QSize menuSize() const { return m_menuSize; }
    double userOpacity() const { return m_windowOpacity; }
    bool isUnmovable() const { return m_unmovable; }
    bool limitsPosition() const { return m_limitPosition; }
    bool ignoresMouse() const { return m_ignoreMouse; }
    ZcSharedMemory* sharedBlock() const { return m_block; }

signals:
    void smoothUpdateStart();
    void smoothUpdateComplete();
    void menuItemClicked(int id);

public slots:
    void animateUpdate(int frame);
    void updateGadget();
    void updateSettings();
    void updateMenu();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void stepAnimation(bool advance);
    void setBusyInterval();
    bool mouseIgnored() const;
    QPoint keptOnDesktop(QPoint position) const;
    static QSize desktopSize();
    static QRect defaultScreenGeometry();

    QTimeLine m_timeLine;
    int m_targetSize = 100;
    bool m_targetShadow = false;
    double m_windowOpacity = 1.0;
    QPoint m_dragOffset;
    QSize m_resizeStartSize;
    QSize m_resizeCandidateSize;
    bool m_resizeInPlace = false;
    ZcSharedMemory* m_block = nullptr;
    int m_currentSize = 100;
    QString m_title;
    bool m_showTitle = true;
    bool m_showWithShadow = false;
    QTimer m_updateTimer;
    QTimer m_menuTimer;
    int m_innerMoveType = 0;
    bool m_fading = true;
    int m_fadeMode = FadeIn;
    double m_fadeLevel = 0.0;
    bool m_ignoreMouse = false;
    bool m_unmovable = false;
    bool m_limitPosition = false;
    bool m_menuShown = false;
    double m_menuOpacity = 0.01;
    QPixmap m_gripPixmap;
    bool m_gripHovered = false;
    bool m_resizing = false;
    QList<ZsGadgetMenuItem> m_menuItems;
    QSize m_menuSize;
};

#endif
