#ifndef ZCDATETIMEFRAME_H
#define ZCDATETIMEFRAME_H

#include <QFrame>
#include <QTimer>

#include <memory>

class ZcHourpaneSkin;

// A clock preview: its own instance of the skin "Default" showing the local
// time plus an offset, repainted every 333 ms while it is shown.
class ZcDateTimeFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ZcDateTimeFrame(QWidget* parent = nullptr);
    ~ZcDateTimeFrame() override;

    qint64 offset() const { return m_offset; }
    void setOffset(qint64 msecs);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onTimerTimeout();

private:
    qint64 m_offset = 0;
    std::unique_ptr<ZcHourpaneSkin> m_skin;
    QTimer m_timer;
};

#endif
