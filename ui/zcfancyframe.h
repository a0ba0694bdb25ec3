#ifndef ZCFANCYFRAME_H
#define ZCFANCYFRAME_H

#include <QFrame>

// A frame filled with the panel gradient (light at its right edge, dark at its
// left). StyledPanel adds a light inner rectangle, HLine a light and a black
// line; the frame's own frame drawing is replaced.
class ZcFancyFrame : public QFrame
{
    Q_OBJECT
public:
    explicit ZcFancyFrame(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
