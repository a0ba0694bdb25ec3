/*
 * Picks a picture file, previews it, and sets the size it takes in the text and how it floats. A
 * chosen file, from the browse button or loadImageFile, disables OK and goes to the ZcPictureRead
 * made in init. Its loaded signal reaches showPicture, which keeps the pixmap and fills the
 * preview and size boxes. Its refused signal reaches refuse, which keeps whatever was shown
 * before. imageFormat turns the kept picture into a scaled PNG resource of the document, and
 * imagePng returns those bytes.
 */
#include "zcinsertimagedialog.h"

#include "formhelpers.h"
#include "formparts.h"
#include "zclazyiconengine.h"
#include "zcnote.h"
#include "zcpictureread.h"

#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A picture file is decoded only when its header promises no more pixels a
// side than the size boxes take.
const int kMaxPictureSide = 9999;
// Nor is a larger file read.
const qint64 kMaxPictureBytes = qint64(256) * 1024 * 1024;

}

ZcInsertImageDialog::ZcInsertImageDialog(QTextDocument* document, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
{
    // setupUi must come first: init checks, groups and disables widgets that setupUi creates.
    setupUi();
    init();
    setFittingFixedSize(this, QSize(430, 250));
}

ZcInsertImageDialog::~ZcInsertImageDialog() = default;

// Builds the widgets by hand with fixed object names. connectSlotsByName at the end wires the
// on_<name>_clicked slots by those names, so renaming the browse, OK or Cancel button silently
// unhooks its slot.
void ZcInsertImageDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZcInsertImageDialog"));
    setWindowIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/Editor/AddImageIcon_16.png")));

    QVBoxLayout* verticalLayout = formColumn(this, "verticalLayout_2", 0, 0);
    QGridLayout* grid = formGrid("gridLayout", 6, 9);

    imageFileLabel = new QLabel(this);
    imageFileLabel->setObjectName(QStringLiteral("imageFileLabel"));
    imageFileLabel->setMinimumWidth(60);
    grid->addWidget(imageFileLabel, 0, 0);
    imageFileNameLineEdit = new QLineEdit(this);
    imageFileNameLineEdit->setObjectName(QStringLiteral("imageFileNameLineEdit"));
    imageFileNameLineEdit->setReadOnly(true);
    grid->addWidget(imageFileNameLineEdit, 0, 1);
    browseImageFileToolButton = new QToolButton(this);
    browseImageFileToolButton->setObjectName(QStringLiteral("browseImageFileToolButton"));
    browseImageFileToolButton->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/BrowseImageIcon_16.png")));
    grid->addWidget(browseImageFileToolButton, 0, 2);

    QGridLayout* floats = new QGridLayout();
    floats->setObjectName(QStringLiteral("gridLayout_3"));
    floats->setSpacing(6);
    // Three float pictures go in columns 0 to 2, in the same order as the Left, In and Right radio
    // buttons placed under them in row 1.
    const struct {
        const char* name;
        const char* picture;
    } pictures[] = {{"floatLeftLabel", ":/Images/Editor/FloatLeftIcon_64.png"},
                    {"label_7", ":/Images/Editor/FloatInIcon_64.png"},
                    {"label_6", ":/Images/Editor/FloatRightIcon_64.png"}};
    for (int column = 0; column < 3; ++column)
        floats->addWidget(pictureLabel(this, pictures[column].name, pictures[column].picture, QSize(52, 64)), 0, column);
    leftFlowRadioButton = new QRadioButton(this);
    leftFlowRadioButton->setObjectName(QStringLiteral("leftFlowRadioButton"));
    leftFlowRadioButton->setChecked(true);
    floats->addWidget(leftFlowRadioButton, 1, 0);
    inFlowRadioButton = new QRadioButton(this);
    inFlowRadioButton->setObjectName(QStringLiteral("inFlowRadioButton"));
    floats->addWidget(inFlowRadioButton, 1, 1);
    rightFlowRadioButton = new QRadioButton(this);
    rightFlowRadioButton->setObjectName(QStringLiteral("rightFlowRadioButton"));
    floats->addWidget(rightFlowRadioButton, 1, 2);
    imagePreviewLabel = new QLabel(this);
    imagePreviewLabel->setObjectName(QStringLiteral("imagePreviewLabel"));
    imagePreviewLabel->setFixedSize(160, 160);
    imagePreviewLabel->setFrameShape(QFrame::StyledPanel);
    imagePreviewLabel->setAlignment(Qt::AlignCenter);
    // The preview takes column 3 across rows 0 to 5, beside the pictures, the buttons, both size
    // rows and the spacer.
    floats->addWidget(imagePreviewLabel, 0, 3, 6, 1);

    // These hold the addresses of the member pointers, so one loop builds the width row (i = 0,
    // grid row 2) and the height row (i = 1, grid row 3), each spanning columns 0 to 2.
    QSpinBox** boxes[] = {&widthSpinBox, &heightSpinBox};
    QLabel** labels[] = {&widthLabel, &heightLabel};
    const char* boxNames[] = {"widthSpinBox", "heightSpinBox"};
    const char* labelNames[] = {"widthLabel", "heightLabel"};
    const char* rowNames[] = {"horizontalLayout_2", "horizontalLayout_3"};
    for (int i = 0; i < 2; ++i) {
        QHBoxLayout* row = new QHBoxLayout();
        row->setObjectName(QLatin1String(rowNames[i]));
        row->setSpacing(6);
        *labels[i] = new QLabel(this);
        (*labels[i])->setObjectName(QLatin1String(labelNames[i]));
        (*labels[i])->setMinimumWidth(50);
        row->addWidget(*labels[i]);
        *boxes[i] = new QSpinBox(this);
        (*boxes[i])->setObjectName(QLatin1String(boxNames[i]));
        (*boxes[i])->setRange(1, 9999);
        (*boxes[i])->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(*boxes[i]);
        row->addStretch(1);
        floats->addLayout(row, 2 + i, 0, 1, 3);
    }
    floats->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0, 2, 3);
    grid->addLayout(floats, 1, 0, 1, 3);
    verticalLayout->addLayout(grid, 1);

    // retranslateUi and the tab order below use okPushButton and cancelPushButton, so this call
    // must set them first.
    addButtonStrip(this, verticalLayout, &okPushButton, &cancelPushButton);

    setTabOrder(imageFileNameLineEdit, browseImageFileToolButton);
    setTabOrder(browseImageFileToolButton, leftFlowRadioButton);
    setTabOrder(leftFlowRadioButton, inFlowRadioButton);
    setTabOrder(inFlowRadioButton, rightFlowRadioButton);
    setTabOrder(rightFlowRadioButton, widthSpinBox);
    setTabOrder(widthSpinBox, heightSpinBox);
    setTabOrder(heightSpinBox, okPushButton);
    setTabOrder(okPushButton, cancelPushButton);

    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

// Sets every visible text. changeEvent calls it again on a language change, so a text set only in
// setupUi would stay untranslated.
void ZcInsertImageDialog::retranslateUi()
{
    setWindowTitle(tr("Insert image"));
    imageFileLabel->setText(tr("Image file"));
    leftFlowRadioButton->setText(tr("Left"));
    inFlowRadioButton->setText(tr("In"));
    rightFlowRadioButton->setText(tr("Right"));
    widthLabel->setText(tr("Width"));
    heightLabel->setText(tr("Height"));
    okPushButton->setText(tr("OK"));
    cancelPushButton->setText(tr("Cancel"));
}

void ZcInsertImageDialog::init()
{
    leftFlowRadioButton->setChecked(true);
    // The group ids are QTextFrameFormat::Position values, so imageFormat reads the float straight
    // from checkedId.
    m_floatGroup.addButton(leftFlowRadioButton, QTextFrameFormat::FloatLeft);
    m_floatGroup.addButton(rightFlowRadioButton, QTextFrameFormat::FloatRight);
    m_floatGroup.addButton(inFlowRadioButton, QTextFrameFormat::InFlow);
    // OK and the size boxes stay off until showPicture has a picture to size.
    okPushButton->setEnabled(false);
    widthSpinBox->setEnabled(false);
    heightSpinBox->setEnabled(false);
    // Parented to the dialog, so it is deleted with it; it is given the side and byte limits from
    // above.
    m_pictureRead = new ZcPictureRead(kMaxPictureSide, kMaxPictureBytes, this);
    connect(m_pictureRead, &ZcPictureRead::loaded, this, &ZcInsertImageDialog::showPicture);
    connect(m_pictureRead, &ZcPictureRead::refused, this, &ZcInsertImageDialog::refuse);
}

void ZcInsertImageDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        return;
    }
    QDialog::changeEvent(event);
}

void ZcInsertImageDialog::on_browseImageFileToolButton_clicked()
{
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Select Image"), QDir::homePath(),
                                                          tr("Image Files (*.jpg *.jpeg *.png)"));
    // An empty name means the file dialog was cancelled, and the current picture stays.
    if (!fileName.isEmpty())
        loadImageFile(fileName);
}

void ZcInsertImageDialog::loadImageFile(const QString& fileName)
{
    // Of choices made while one is read, only the latest is answered, and OK
    // waits for it.
    okPushButton->setEnabled(false);
    m_pictureRead->read(fileName);
}

// OK comes back only if an earlier picture was shown. imageRefused lets a caller without the
// window learn the outcome.
void ZcInsertImageDialog::refuse(const QString& fileName)
{
    // The picture shown before stays.
    okPushButton->setEnabled(!m_picture.isNull());
    emit imageRefused(fileName);
}

// Keeps the full-size pixmap for imageFormat and shows a copy fitted to the 160 by 160 preview,
// keeping its shape. For example, a 3200 by 1800 picture previews at 160 by 90, while the boxes
// read 3200 and 1800.
void ZcInsertImageDialog::showPicture(const QString& fileName, const QImage& loaded)
{
    const QPixmap picture = QPixmap::fromImage(loaded);
    m_picture = picture;
    imagePreviewLabel->setPixmap(
        picture.scaled(imagePreviewLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imageFileNameLineEdit->setText(fileName);
    widthSpinBox->setValue(qMin(picture.width(), 9999));
    heightSpinBox->setValue(qMin(picture.height(), 9999));
    okPushButton->setEnabled(true);
    widthSpinBox->setEnabled(true);
    heightSpinBox->setEnabled(true);
    emit imageLoaded(fileName);
}

// Width and height always come from the boxes, but a resource is added only when there is both a
// document and a picture. The picture is scaled to exactly those sizes, ignoring its shape, then
// encoded as PNG. It is added under ZcNote::imageKey of those bytes, and the format names it. Each
// call encodes and adds again.
QPair<QTextImageFormat, QTextFrameFormat::Position> ZcInsertImageDialog::imageFormat()
{
    QTextImageFormat format;
    format.setWidth(widthSpinBox->value());
    format.setHeight(heightSpinBox->value());
    if (m_document && !m_picture.isNull()) {
        const QImage scaled = m_picture.toImage().scaled(widthSpinBox->value(), heightSpinBox->value(),
                                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        scaled.save(&buffer, "PNG");
        const QString name = ZcNote::imageKey(png);
        m_document->addResource(QTextDocument::ImageResource, QUrl(name), scaled);
        format.setName(name);
        m_png = png;
    }
    // checkedId is negative when no button is checked, and qMax turns that into 0, which is
    // InFlow.
    return qMakePair(format, QTextFrameFormat::Position(qMax(0, m_floatGroup.checkedId())));
}

QByteArray ZcInsertImageDialog::imagePng() const
{
    return m_png;
}

void ZcInsertImageDialog::on_okPushButton_clicked()
{
    accept();
}

void ZcInsertImageDialog::on_cancelPushButton_clicked()
{
    reject();
}
