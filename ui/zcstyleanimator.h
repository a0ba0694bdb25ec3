#ifndef ZCSTYLEANIMATOR_H
#define ZCSTYLEANIMATOR_H

#include <QBasicTimer>
#include <QList>
#include <QObject>

class ZcAnimation;
class QWidget;

// Keeps the running animations of a style, at most one per widget, and
// repaints their widgets on a 35 ms tick that runs only while one is listed.
// An animation leaves the list when it ends or its widget is destroyed,
// disabled, hidden or minimised.
class ZcStyleAnimator : public QObject
{
    Q_OBJECT
public:
    explicit ZcStyleAnimator(QObject* parent = nullptr);
    ~ZcStyleAnimator() override;

    // The widget's animation, or null (always null for a null widget).
    ZcAnimation* animationFor(const QWidget* widget) const;
    // Takes ownership; replaces the target widget's animation.
    void addAnimation(ZcAnimation* animation);
    // Deletes the widget's animation, if any.
    void removeAnimation(const QWidget* widget);

    int animationCount() const { return m_animations.size(); }
    bool isTicking() const { return m_tickTimer.isActive(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer m_tickTimer;
    QList<ZcAnimation*> m_animations;
};

#endif
