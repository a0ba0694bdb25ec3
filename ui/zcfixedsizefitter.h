#ifndef ZCFIXEDSIZEFITTER_H
#define ZCFIXEDSIZEFITTER_H

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a widget's fixed size at its designed size, grown where its layout
// needs more (a longer translation, larger fonts), width and height apart.
// It fits the widget again whenever the layout's needs may have changed: a
// new language, a control shown or hidden, a form swapped.
class ZcFixedSizeFitter : public QObject
{
    Q_OBJECT
public:
    // Fits the widget now; a fitter already on the widget takes the new size.
    static void fit(QWidget* widget, const QSize& designed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ZcFixedSizeFitter(QWidget* widget, const QSize& designed);
    void apply();

    QWidget* const m_widget;
    QSize m_designed;
};

#endif
