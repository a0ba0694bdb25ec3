#ifndef ZCBUSYWIDGET_H
#define ZCBUSYWIDGET_H

#include <QTimer>
#include <QWidget>

// A spinner overlay of twelve dots over its parent; the dark dot moves one
// place clockwise every 100 ms. Deletes itself when closed.
class ZcBusyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZcBusyWidget(QWidget* parent);

    int step() const { return m_step; }
    // The rectangle of dot i (0 to 11) for the current size.
    QRect dotRect(int i) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void updateProgress();

private:
    QTimer m_timer;
    int m_step = 0;
};

#endif
