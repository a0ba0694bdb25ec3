/*
 * Builds the brushpad window, with mode buttons and Remove above a ZcAdobeDrawingFrame and colour,
 * size and angle controls below it. The controls only call the frame's setters for new stamps and
 * mode, and all drawing state stays in the frame. Two frame signals flow back: selectionChanged
 * fills the selected-stamp label, and drawingChanged resets it and enables Remove. ColorButton
 * remembers its colour, so the gradient checkbox can read the end colour whenever it is toggled.
 */
#include "brushpadwindow.h"

#include "zcadobedrawingframe.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>

namespace {

// An invalid colour, which the gradient checkbox sends when it is off, prints as "none"; any other
// colour prints as #AARRGGBB.
QString colorText(const QColor& color)
{
    return color.isValid() ? color.name(QColor::HexArgb) : QStringLiteral("none");
}

// A button showing a colour; a click picks another, alpha included.
class ColorButton : public QPushButton
{
public:
    // The callback runs only after the user picks a colour; the initial colour is shown without
    // calling it.
    ColorButton(const QColor& color, std::function<void(const QColor&)> changed)
        : m_changed(std::move(changed))
    {
        showColor(color);
        connect(this, &QPushButton::clicked, this, [this] {
            const QColor chosen = QColorDialog::getColor(m_color, this, QStringLiteral("Stamp colour"),
                                                         QColorDialog::ShowAlphaChannel);
            // Cancelling the dialog returns an invalid colour, which leaves both the button and
            // the frame unchanged.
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

BrushPadWindow::BrushPadWindow(const ZcAdobeBrush::ZsBrush& brush, const QString& source, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("brushpad"));
    auto* layout = new QVBoxLayout(this);

    auto* stamping = new QRadioButton(QStringLiteral("&Stamp"));
    auto* editing = new QRadioButton(QStringLiteral("&Edit"));
    stamping->setObjectName(QStringLiteral("stampingButton"));
    editing->setObjectName(QStringLiteral("editingButton"));
    // The button ids are the frame's mode values, so the idClicked handler can cast an id straight
    // to ZeMode.
    stamping->setChecked(true);
    auto* modes = new QButtonGroup(this);
    modes->addButton(stamping, ZcAdobeDrawingFrame::StampingMode);
    modes->addButton(editing, ZcAdobeDrawingFrame::EditingMode);
    auto* remove = new QPushButton(QStringLiteral("Remove"));
    remove->setObjectName(QStringLiteral("removeButton"));
    remove->setShortcut(QKeySequence::Delete);
    // Remove starts disabled and is enabled by the drawingChanged handler once a stamp is
    // selected.
    remove->setEnabled(false);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(stamping);
    modeRow->addWidget(editing);
    modeRow->addStretch(1);
    modeRow->addWidget(remove);
    layout->addLayout(modeRow);

    auto* frame = new ZcAdobeDrawingFrame;
    frame->setObjectName(QStringLiteral("drawingFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setMinimumSize(480, 320);
    frame->setBrush(brush);
    // The start colour is set on the frame first, and the start button reads it back, so the two
    // agree from the start.
    frame->setStartColor(QColor(220, 60, 40));
    frame->setStampSize(48);
    layout->addWidget(frame, 1);

    auto* form = new QFormLayout;
    auto* start = new ColorButton(frame->startColor(), [frame](const QColor& c) { frame->setStartColor(c); });
    auto* gradient = new QCheckBox(QStringLiteral("to"));
    // The end button's colour reaches the frame only while "to" is checked; otherwise it is only
    // remembered for the checkbox.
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
    // The range starts at 1, so a stamp size of zero cannot be entered.
    size->setRange(1, 1000);
    // Read back from the frame, so the spin box starts at the 48 set above.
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
    // Shows the colours, size and angle of the stamp that the frame reports as selected.
    QObject::connect(frame, &ZcAdobeDrawingFrame::selectionChanged, selected,
                     [selected](const QColor& startColor, const QColor& endColor, int stampSize, int stampAngle) {
                         selected->setText(QStringLiteral("colour %1, end colour %2, size %3, angle %4°")
                                               .arg(colorText(startColor), colorText(endColor))
                                               .arg(stampSize)
                                               .arg(stampAngle));
                     });
    // Every change of the selection draws the stamps anew.
    QObject::connect(frame, &ZcAdobeDrawingFrame::drawingChanged, selected, [frame, selected, remove] {
        // currentIndex -1 means no stamp is selected, so Remove is disabled and the label goes
        // back to "none".
        remove->setEnabled(frame->currentIndex() != -1);
        if (frame->currentIndex() == -1)
            selected->setText(QStringLiteral("none"));
    });
}
