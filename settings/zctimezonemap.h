#ifndef ZCTIMEZONEMAP_H
#define ZCTIMEZONEMAP_H

#include <QLabel>
#include <QPixmap>
#include <QTimeLine>

// A strip of the world map that slides, eased over one second, until the
// chosen zone's band of longitude lies under the white band in its middle.
class ZcTimeZoneMap : public QLabel
{
    Q_OBJECT

public:
    explicit ZcTimeZoneMap(QWidget* parent = nullptr);

    void setTimeZone(int zoneId);
    int timeZone() const { return zone; }
    // The picture's drawing position, in pixels.
    int offset() const { return mapOffset; }
    // Where the strip comes to rest for a zone.
    int restingOffset(int zoneId) const;
    bool isSliding() const { return timeLine.state() == QTimeLine::Running; }

public slots:
    void animate(qreal value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture;
    int zone = 0;
    int mapOffset = 0;
    int start = 0;
    int distance = 0;
    QTimeLine timeLine;
};

#endif
