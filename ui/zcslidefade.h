#ifndef ZCSLIDEFADE_H
#define ZCSLIDEFADE_H

#include <QObject>
#include <QTimeLine>

class QWidget;

// The slide and fade of a popup window: one eased time line (InOutQuad) that
// runs either as an appearance or as a disappearance. The window connects the
// time line's valueChanged to its own step, places itself by share() and ends
// the step with finishStep(), which sets the opacity and, at the end of a
// disappearance, closes the window.
class ZcSlideFade : public QObject
{
    Q_OBJECT
public:
    enum ZeStep {
        Sliding,
        Appeared,
        Disappeared
    };

    ZcSlideFade(QWidget* window, int msecs, int frames);

    QTimeLine* timeLine() { return &m_timeLine; }
    bool isAppearing() const { return m_appearing; }
    bool isHiding() const { return m_hiding; }

    // Starts the appearance from 0.
    void appear();
    // Starts the disappearance from 0; false (nothing done) while hiding.
    bool disappear();
    // Stops and forgets a slide in progress.
    void reset();

    // How far out the window is for a step's value: 1 at rest.
    qreal share(qreal value) const { return m_appearing ? value : 1 - value; }
    ZeStep finishStep(qreal value);

private:
    QWidget* m_window;
    QTimeLine m_timeLine;
    bool m_appearing = false;
    bool m_hiding = false;
};

#endif
