#ifndef ZCFLICKCHARM_H
#define ZCFLICKCHARM_H

#include <QObject>

class ZcFlickCharmPrivate;

// Kinetic scrolling for scroll areas without subclassing them: drag the
// content with the left button, release to let it glide (one pixel per tick
// slower, 20 ms ticks); the wheel starts the same glide. A click without
// movement still reaches the view. One charm can serve several areas.
class ZcFlickCharm : public QObject
{
    Q_OBJECT
public:
    explicit ZcFlickCharm(QObject* parent = nullptr);
    ~ZcFlickCharm() override;

    void activateOn(QWidget* widget);
    void deactivateFrom(QWidget* widget);

    bool eventFilter(QObject* object, QEvent* event) override;

    // Number of activated areas, and whether the tick timer runs.
    int activeCount() const;
    bool isTicking() const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    ZcFlickCharmPrivate* d;
};

#endif
