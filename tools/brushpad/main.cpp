// brushpad: the brush drawing frame in a small window, for skin makers (not
// part of the program).
//
//   brushpad [SKIN]
//
// Stamps the brush of the skin SKIN in Skins/ of the program's folder (without
// one: "Default" when it carries a brush, else the first skin that does). In
// stamping mode a press stamps the brush with the settings below the frame; in
// editing mode a press selects a stamp (its settings are shown) and a drag
// moves it; Remove (Delete) takes the selected stamp away.

#include "skinbrush.h"
#include "zcadobedrawingframe.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtCrypto>

#include <cstdio>
#include <functional>

namespace {

QString colorText(const QColor& color)
{
    return color.isValid() ? color.name(QColor::HexArgb) : QStringLiteral("none");
}

// A button showing a colour; a click picks another, alpha included.
class ColorButton : public QPushButton
{
public:
    ColorButton(const QColor& color, std::function<void(const QColor&)> changed)
        : m_changed(std::move(changed))
    {
        showColor(color);
        connect(this, &QPushButton::clicked, this, [this] {
            const QColor chosen = QColorDialog::getColor(m_color, this, QStringLiteral("Stamp colour"),
                                                         QColorDialog::ShowAlphaChannel);
            if (chosen.isValid()) {
                showColor(chosen);
                m_changed(chosen);
            }
        });
    }

    const QColor& color() const { return m_color; }

private:
    void showColor(const QColor& color)
    {
        m_color = color;
        QPixmap swatch(24, 14);
        swatch.fill(color);
        setIcon(swatch);
        setText(colorText(color));
    }

    QColor m_color;
    std::function<void(const QColor&)> m_changed;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCA::Initializer crypto;
    const QStringList args = app.arguments().mid(1);
    if (args.size() > 1 || args.contains(QStringLiteral("--help"))) {
        std::fprintf(stderr, "usage: brushpad [SKIN]\n");
        return 2;
    }

    ZcAdobeBrush::ZsBrush brush;
    QString source;
    QString error;
    if (!SkinBrush::load(args.value(0), &brush, &source, &error)) {
        std::fprintf(stderr, "brushpad: %s\n", qPrintable(error));
        return 1;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("brushpad"));
    auto* layout = new QVBoxLayout(&window);

    auto* stamping = new QRadioButton(QStringLiteral("&Stamp"));
    auto* editing = new QRadioButton(QStringLiteral("&Edit"));
    stamping->setChecked(true);
    auto* modes = new QButtonGroup(&window);
    modes->addButton(stamping, ZcAdobeDrawingFrame::StampingMode);
    modes->addButton(editing, ZcAdobeDrawingFrame::EditingMode);
    auto* remove = new QPushButton(QStringLiteral("Remove"));
    remove->setShortcut(QKeySequence::Delete);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(stamping);
    modeRow->addWidget(editing);
    modeRow->addStretch(1);
    modeRow->addWidget(remove);
    layout->addLayout(modeRow);

    auto* frame = new ZcAdobeDrawingFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setMinimumSize(480, 320);
    frame->setBrush(brush);
    frame->setStartColor(QColor(220, 60, 40));
    frame->setStampSize(48);
    layout->addWidget(frame, 1);

    auto* form = new QFormLayout;
    auto* start = new ColorButton(frame->startColor(), [frame](const QColor& c) { frame->setStartColor(c); });
    auto* gradient = new QCheckBox(QStringLiteral("to"));
    auto* end = new ColorButton(QColor(250, 220, 60), [frame, gradient](const QColor& c) {
        if (gradient->isChecked())
            frame->setEndColor(c);
    });
    auto* colours = new QHBoxLayout;
    colours->addWidget(start);
    colours->addWidget(gradient);
    colours->addWidget(end);
    colours->addStretch(1);
    form->addRow(QStringLiteral("New stamps:"), colours);
    auto* size = new QSpinBox;
    size->setRange(1, 1000);
    size->setValue(frame->stampSize());
    form->addRow(QStringLiteral("Size:"), size);
    auto* angle = new QSpinBox;
    angle->setRange(-360, 360);
    angle->setSuffix(QStringLiteral("°"));
    form->addRow(QStringLiteral("Angle:"), angle);
    auto* selected = new QLabel(QStringLiteral("none"));
    form->addRow(QStringLiteral("Selected stamp:"), selected);
    layout->addLayout(form);
    auto* status = new QLabel(QStringLiteral("Brush from %1, %2 x %3 samples.").arg(source).arg(brush.width).arg(brush.height));
    layout->addWidget(status);

    QObject::connect(modes, &QButtonGroup::idClicked, frame,
                     [frame](int id) { frame->setMode(ZcAdobeDrawingFrame::ZeMode(id)); });
    QObject::connect(remove, &QPushButton::clicked, frame, &ZcAdobeDrawingFrame::removeCurrent);
    QObject::connect(gradient, &QCheckBox::toggled, frame,
                     [frame, end](bool on) { frame->setEndColor(on ? end->color() : QColor()); });
    QObject::connect(size, QOverload<int>::of(&QSpinBox::valueChanged), frame, &ZcAdobeDrawingFrame::setStampSize);
    QObject::connect(angle, QOverload<int>::of(&QSpinBox::valueChanged), frame, &ZcAdobeDrawingFrame::setAngle);
    QObject::connect(frame, &ZcAdobeDrawingFrame::selectionChanged, selected,
                     [selected](const QColor& startColor, const QColor& endColor, int stampSize, int stampAngle) {
                         selected->setText(QStringLiteral("colour %1, end colour %2, size %3, angle %4°")
                                               .arg(colorText(startColor), colorText(endColor))
                                               .arg(stampSize)
                                               .arg(stampAngle));
                     });
    QObject::connect(frame, &ZcAdobeDrawingFrame::drawingChanged, selected, [frame, selected] {
        if (frame->currentIndex() == -1)
            selected->setText(QStringLiteral("none"));
    });

    window.show();
    return app.exec();
}
