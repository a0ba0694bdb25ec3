/*
 * Edits an avatar from a picture shown in a scrolling crop frame, with x, y, width and height spin
 * boxes, an anchor chooser and an 80 x 80 preview label. The slots are wired by object name
 * through connectSlotsByName, so each name set in setupUi must match its slot. A chosen file goes
 * to ZcPictureRead, and its loaded signal ends in showPicture. That function scales the picture,
 * sets it between the aboutToPixmapChange and pixmapChanged signals, and resets the box ranges and
 * the anchor. A crop change from the frame refreshes the preview and fills the boxes under
 * m_updating. Box edits made outside that update push a square rectangle back to the frame.
 */
#include "zcavatareditorwidget.h"

#include "formhelpers.h"
#include "zcanchorwidget.h"
#include "zcimagecropframe.h"
#include "zclazyiconengine.h"
#include "zcpictureread.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// This placeholder is shown at construction and again after Clear.
const char* const placeholderPicture = ":/Images/Background_800.jpg";

// A chosen picture is decoded only when its header promises no more pixels
// a side than this: a camera's photo, not what a forged header claims.
const int kMaxPictureSide = 8192;
// Nor is a larger file read.
const qint64 kMaxPictureBytes = qint64(256) * 1024 * 1024;

// There is one chooser for all instances, so setFileChooser affects every editor. An empty
// function falls back to QFileDialog.
ZcAvatarEditorWidget::FileChooser& fileChooser()
{
    static ZcAvatarEditorWidget::FileChooser chooser;
    return chooser;
}

}

ZcAvatarEditorWidget::ZcAvatarEditorWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
    // A square aspect and an 80 x 80 minimum match the avatar's shape and size, and the width and
    // height boxes' minimum of 80.
    imageCropFrame->setAspectRatio(1.0);
    imageCropFrame->setMinimumCropSize(QSize(80, 80));
    imageCropFrame->setPixmap(QPixmap(QLatin1String(placeholderPicture)));
    // The reader is bounded by the side and byte limits above and is owned by this widget as its
    // QObject parent.
    m_pictureRead = new ZcPictureRead(kMaxPictureSide, kMaxPictureBytes, this);
    connect(m_pictureRead, &ZcPictureRead::loaded, this,
            [this](const QString&, const QImage& image) { showPicture(image); });
}

ZcAvatarEditorWidget::~ZcAvatarEditorWidget() = default;

void ZcAvatarEditorWidget::setFileChooser(const FileChooser& chooser)
{
    fileChooser() = chooser;
}

void ZcAvatarEditorWidget::setupUi()
{
    setObjectName(QStringLiteral("ZcAvatarEditorWidget"));
    resize(644, 466);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    // The crop frame takes its picture's size (up to 800 x 600): it scrolls
    // where the screen has less room.
    auto* imageScrollArea = new QScrollArea(this);
    imageScrollArea->setObjectName(QStringLiteral("imageScrollArea"));
    imageScrollArea->setFrameShape(QFrame::NoFrame);
    imageScrollArea->setAlignment(Qt::AlignCenter);
    imageCropFrame = new ZcImageCropFrame(imageScrollArea);
    imageCropFrame->setObjectName(QStringLiteral("imageCropFrame"));
    imageCropFrame->setFrameShape(QFrame::StyledPanel);
    imageCropFrame->setFrameShadow(QFrame::Plain);
    imageScrollArea->setWidget(imageCropFrame);
    // The scroll area spans all eight rows of column 0, and setColumnStretch(0, 1) below gives it
    // the spare width.
    gridLayout->addWidget(imageScrollArea, 0, 0, 8, 1);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    fileOpenToolButton = new QToolButton(this);
    fileOpenToolButton->setObjectName(QStringLiteral("fileOpenToolButton"));
    fileOpenToolButton->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/BrowseImageIcon_16.png")));
    horizontalLayout->addWidget(fileOpenToolButton);
    clearToolButton = new QToolButton(this);
    clearToolButton->setObjectName(QStringLiteral("clearToolButton"));
    clearToolButton->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/ClearIcon_16.png")));
    horizontalLayout->addWidget(clearToolButton);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout, 0, 1, 1, 2);

    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    avatarPreviewLabel = new QLabel(this);
    avatarPreviewLabel->setObjectName(QStringLiteral("avatarPreviewLabel"));
    avatarPreviewLabel->setAlignment(Qt::AlignCenter);
    gridLayout_2->addWidget(avatarPreviewLabel, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    // The frame is 92 pixels: an 82-pixel label, a 4-pixel margin on each side and a 1-pixel box
    // line on each side.
    frame->setFixedSize(92, 92);
    fillBackground(frame, Qt::white, Qt::white);
    verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(4, 4, 4, 4);
    avatarPreviewViewLabel = new QLabel(frame);
    avatarPreviewViewLabel->setObjectName(QStringLiteral("avatarPreviewViewLabel"));
    avatarPreviewViewLabel->setFixedSize(82, 82);
    avatarPreviewViewLabel->setFrameShape(QFrame::Box);
    verticalLayout->addWidget(avatarPreviewViewLabel);
    gridLayout_2->addWidget(frame, 1, 0);
    gridLayout->addLayout(gridLayout_2, 1, 1, 1, 2);

    // Each row has its label in column 1 and its editor in column 2.
    auto addRow = [this](int row, QLabel*& label, const char* labelName, QWidget* editor) {
        label = new QLabel(this);
        label->setObjectName(QLatin1String(labelName));
        label->setAlignment(Qt::AlignCenter);
        gridLayout->addWidget(label, row, 1);
        gridLayout->addWidget(editor, row, 2);
    };
    // The upper bound of 99 only lasts until showPicture sets the maxima from a real picture.
    auto spinBox = [this](const char* name, int minimum) {
        QSpinBox* box = new QSpinBox(this);
        box->setObjectName(QLatin1String(name));
        box->setRange(minimum, 99);
        return box;
    };
    xSpinBox = spinBox("xSpinBox", 0);
    ySpinBox = spinBox("ySpinBox", 0);
    widthSpinBox = spinBox("widthSpinBox", 80);
    heightSpinBox = spinBox("heightSpinBox", 80);
    addRow(2, xLabel, "xLabel", xSpinBox);
    addRow(3, yLabel, "yLabel", ySpinBox);
    addRow(4, widthLabel, "widthLabel", widthSpinBox);
    addRow(5, heightLabel, "heightLabel", heightSpinBox);
    anchorEditWidget = new ZcAnchorWidget(this);
    anchorEditWidget->setObjectName(QStringLiteral("anchorEditWidget"));
    addRow(6, anchorLabel, "anchorLabel", anchorEditWidget);
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 1, 1, 2);
    gridLayout->setColumnStretch(0, 1);

    setTabOrder(fileOpenToolButton, clearToolButton);
    setTabOrder(clearToolButton, xSpinBox);
    setTabOrder(xSpinBox, ySpinBox);
    setTabOrder(ySpinBox, widthSpinBox);
    setTabOrder(widthSpinBox, heightSpinBox);

    retranslateUi();
    // Connection by name depends on the object names above; for example, xSpinBox's valueChanged
    // reaches on_xSpinBox_valueChanged.
    QMetaObject::connectSlotsByName(this);
}

void ZcAvatarEditorWidget::retranslateUi()
{
    setWindowTitle(tr("Avatar editor"));
    fileOpenToolButton->setToolTip(tr("Open image"));
    clearToolButton->setToolTip(tr("Clear"));
    avatarPreviewLabel->setText(tr("Avatar preview"));
    xLabel->setText(tr("X"));
    yLabel->setText(tr("Y"));
    widthLabel->setText(tr("Width"));
    heightLabel->setText(tr("Height"));
    anchorLabel->setText(tr("Anchor"));
}

void ZcAvatarEditorWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        return;
    }
    QWidget::changeEvent(event);
}

QSpinBox* ZcAvatarEditorWidget::spinBox(int index) const
{
    // Indexes 0 to 3 are x, y, width and height; any other index gives null.
    QSpinBox* const boxes[] = {xSpinBox, ySpinBox, widthSpinBox, heightSpinBox};
    return index >= 0 && index < 4 ? boxes[index] : nullptr;
}

QPixmap ZcAvatarEditorWidget::pixmap() const
{
    return avatarPreviewViewLabel->pixmap(Qt::ReturnByValue);
}

void ZcAvatarEditorWidget::showEvent(QShowEvent* event)
{
    // Every show starts centred, and the crop frame and the chooser are set together so they
    // agree.
    imageCropFrame->setCropAnchor(ZcImageCropFrame::CenterAnchor);
    anchorEditWidget->setAnchor(ZcImageCropFrame::CenterAnchor);
    QWidget::showEvent(event);
}

void ZcAvatarEditorWidget::on_fileOpenToolButton_clicked()
{
    const QString fileName = fileChooser()
        ? fileChooser()(this)
        : QFileDialog::getOpenFileName(this, tr("Select Image"), QDir::homePath(),
                                       tr("Image Files (*.jpg *.jpeg *.png)"));
    // An empty name, such as a cancelled dialog, leaves the current picture in place.
    if (fileName.isEmpty())
        return;
    m_pictureRead->read(fileName);
}

void ZcAvatarEditorWidget::showPicture(const QImage& loaded)
{
    // The picture is scaled to the largest size within 800 x 600 that keeps its shape, smaller
    // pictures included: 4000 x 3000 becomes 800 x 600, 1000 x 2000 becomes 300 x 600, and 400 x
    // 300 grows to 800 x 600.
    const QPixmap picture =
        QPixmap::fromImage(loaded.scaled(800, 600, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // The first signal comes before setPixmap so the dialog can store its geometry while the old
    // size still holds; the second comes after it, so the dialog's size hint already reflects the
    // new crop frame.
    emit aboutToPixmapChange(picture);
    imageCropFrame->setPixmap(picture);
    emit pixmapChanged(picture);

    xSpinBox->setMaximum(picture.width());
    ySpinBox->setMaximum(picture.height());
    // The crop is square, so its side is bounded by the shorter edge; for example, an 800 x 600
    // picture allows x up to 800, y up to 600 and sides up to 600.
    const int side = std::min(picture.width(), picture.height());
    widthSpinBox->setMaximum(side);
    heightSpinBox->setMaximum(side);

    // A new picture starts anchored top-left, and the chooser is set to match.
    imageCropFrame->setCropAnchor(ZcImageCropFrame::TopLeftAnchor);
    anchorEditWidget->setAnchor(ZcImageCropFrame::TopLeftAnchor);
}

void ZcAvatarEditorWidget::on_clearToolButton_clicked()
{
    // Clear restores the placeholder and the centre anchor and leaves the box maxima as the last
    // picture set them.
    imageCropFrame->setPixmap(QPixmap(QLatin1String(placeholderPicture)));
    imageCropFrame->setCropAnchor(ZcImageCropFrame::CenterAnchor);
    anchorEditWidget->setAnchor(ZcImageCropFrame::CenterAnchor);
}

void ZcAvatarEditorWidget::on_imageCropFrame_cropChanged(const QPixmap& croppedPixmap, const QRect& croppedRect)
{
    // The preview is always refreshed, but a null rectangle leaves the boxes as they are.
    avatarPreviewViewLabel->setPixmap(croppedPixmap.scaled(80, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (croppedRect.isNull())
        return;
    // While the boxes are filled, m_updating keeps their slots from sending the rectangle back to
    // the crop frame and from forcing height to equal width halfway through.
    m_updating = true;
    xSpinBox->setValue(croppedRect.x());
    ySpinBox->setValue(croppedRect.y());
    widthSpinBox->setValue(croppedRect.width());
    heightSpinBox->setValue(croppedRect.height());
    m_updating = false;
}

void ZcAvatarEditorWidget::applySpinBoxes()
{
    imageCropFrame->setCropRect(
        QRect(xSpinBox->value(), ySpinBox->value(), widthSpinBox->value(), heightSpinBox->value()));
}

void ZcAvatarEditorWidget::on_xSpinBox_valueChanged(int)
{
    if (!m_updating)
        applySpinBoxes();
}

void ZcAvatarEditorWidget::on_ySpinBox_valueChanged(int)
{
    if (!m_updating)
        applySpinBoxes();
}

void ZcAvatarEditorWidget::on_widthSpinBox_valueChanged(int value)
{
    // The x limit keeps the square inside the picture; for example, a width of 800 and a side of
    // 200 give x at most 600. It is updated even while m_updating so the limit follows the crop
    // frame's own changes.
    xSpinBox->setMaximum(imageCropFrame->pixmapWidth() - value);
    if (m_updating)
        return;
    // Height follows width to keep the square. That setValue runs the height slot, which sets
    // width to the value it already has, so no new signal fires, and it applies the rectangle as
    // well.
    heightSpinBox->setValue(value);
    applySpinBoxes();
}

void ZcAvatarEditorWidget::on_heightSpinBox_valueChanged(int value)
{
    // The y limit works like the x limit in the width slot: the picture height minus the side.
    ySpinBox->setMaximum(imageCropFrame->pixmapHeight() - value);
    if (m_updating)
        return;
    widthSpinBox->setValue(value);
    applySpinBoxes();
}

void ZcAvatarEditorWidget::on_anchorEditWidget_anchorEdited(int, int newAnchor)
{
    // Only the new anchor is used and is passed straight to the crop frame.
    imageCropFrame->setCropAnchor(newAnchor);
}
