#ifndef ZCFADERWIDGET_H
#define ZCFADERWIDGET_H

#include <QBrush>
#include <QWidget>

class QTimeLine;

// A cross-fade overlay: covers its parent with the parent's window colour and
// fades away in 333 ms, so a freshly shown page fades in. Deletes itself when
// the fade ends.
class ZcFaderWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QBrush fadeBrush READ fadeBrush WRITE setFadeBrush)
    Q_PROPERTY(int fadeDuration READ fadeDuration WRITE setFadeDuration)
public:
    explicit ZcFaderWidget(QWidget* parent);

    QBrush fadeBrush() const { return m_fadeBrush; }
    void setFadeBrush(const QBrush& brush) { m_fadeBrush = brush; }
    int fadeDuration() const;
    void setFadeDuration(int milliseconds);
    QTimeLine* timeLine() const { return m_timeLine; }

    void start();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimeLine* m_timeLine;
    QBrush m_fadeBrush;
};

#endif
