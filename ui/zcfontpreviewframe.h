#ifndef ZCFONTPREVIEWFRAME_H
#define ZCFONTPREVIEWFRAME_H

#include <QColor>
#include <QFont>
#include <QFrame>

// A frame showing the sample text "1234567890:.-ABC" in Arial, scaled on each
// resize to the largest pixel size that keeps a 6-pixel margin on every side,
// with a grey shadow one pixel down and right.
class ZcFontPreviewFrame : public QFrame
{
    Q_OBJECT
public:
    explicit ZcFontPreviewFrame(QWidget* parent = nullptr);

    // The pixel size chosen by the last resize; -1 before the first.
    int pixelSize() const { return m_pixelSize; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_sampleText;
    QFont m_font;
    int m_pixelSize = -1;
    QColor m_textColor;
};

#endif
