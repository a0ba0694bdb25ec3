#ifndef ZCVARNETHSTYLE_H
#define ZCVARNETHSTYLE_H

#include <QProxyStyle>

class ZcStyleAnimator;
struct ZcVarnethStyleData;

// A widget style over a base style chosen by name ("Windows" when none is
// given or the name is unknown). Tool bars, status bars and menu bars and the
// widgets on them get the dark panel look: flatter metrics, hover tracking,
// white text, gradient backgrounds and cross-fading tool-button panels. Every
// request about any other widget goes to the base style unchanged.
class ZcVarnethStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit ZcVarnethStyle(const QString& baseStyleName = QString());
    ~ZcVarnethStyle() override;

    // The wrapped style.
    QStyle* baseStyle() const;
    // The cross-fades of tool-button panels.
    ZcStyleAnimator* animator() const;

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    // The overloads for the application and the palette forward unchanged.
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QPixmap standardPixmap(StandardPixmap pixmap, const QStyleOption* option = nullptr,
                           const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    void drawToolButtonPanel(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                             bool animating) const;
    void startTransition(PrimitiveElement element, const QStyleOption* option, const QWidget* widget) const;
    void drawArrow(PrimitiveElement element, const QStyleOption* option, QPainter* painter) const;
    void drawMenuBarItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawComboBoxLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawToolBar(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawToolButton(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void drawComboBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;

    ZcVarnethStyleData* d;
};

#endif
