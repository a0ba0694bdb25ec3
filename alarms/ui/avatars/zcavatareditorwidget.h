#ifndef ZCAVATAREDITORWIDGET_H
#define ZCAVATAREDITORWIDGET_H

#include <QPixmap>
#include <QWidget>

#include <functional>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QToolButton;
class QVBoxLayout;
class ZcAnchorWidget;
class ZcImageCropFrame;
class ZcPictureRead;

// The avatar editor's body: a picture with a square crop selection, position
// and size boxes, an anchor chooser and an 80 x 80 preview.
class ZcAvatarEditorWidget : public QWidget
{
    Q_OBJECT

public:
    // Asks for the picture file to open; an empty name for none.
    using FileChooser = std::function<QString(QWidget* parent)>;

    explicit ZcAvatarEditorWidget(QWidget* parent = nullptr);
    ~ZcAvatarEditorWidget() override;

    // The preview: the selected square scaled to fit 80 x 80.
    QPixmap pixmap() const;

    ZcImageCropFrame* cropFrame() const { return imageCropFrame; }
    ZcAnchorWidget* anchorWidget() const { return anchorEditWidget; }
    QSpinBox* spinBox(int index) const;

    // Test seam: replaces the open-file dialog; an empty function restores it.
    static void setFileChooser(const FileChooser& chooser);

signals:
    void aboutToPixmapChange(const QPixmap& pixmap);
    void pixmapChanged(const QPixmap& pixmap);

public slots:
    void on_fileOpenToolButton_clicked();
    void on_clearToolButton_clicked();
    void on_imageCropFrame_cropChanged(const QPixmap& croppedPixmap, const QRect& croppedRect);
    void on_xSpinBox_valueChanged(int value);
    void on_ySpinBox_valueChanged(int value);
    void on_widthSpinBox_valueChanged(int value);
    void on_heightSpinBox_valueChanged(int value);
    void on_anchorEditWidget_anchorEdited(int oldAnchor, int newAnchor);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    // A chosen picture read.
    void showPicture(const QImage& loaded);
    // Animates the selection to the rectangle of the four boxes.
    void applySpinBoxes();

    QGridLayout* gridLayout;
    ZcImageCropFrame* imageCropFrame;
    QHBoxLayout* horizontalLayout;
    QToolButton* fileOpenToolButton;
    QToolButton* clearToolButton;
    QGridLayout* gridLayout_2;
    QLabel* avatarPreviewLabel;
    QFrame* frame;
    QVBoxLayout* verticalLayout;
    QLabel* avatarPreviewViewLabel;
    QLabel* xLabel;
    QSpinBox* xSpinBox;
    QLabel* yLabel;
    QSpinBox* ySpinBox;
    QLabel* widthLabel;
    QSpinBox* widthSpinBox;
    QLabel* heightLabel;
    QSpinBox* heightSpinBox;
    QLabel* anchorLabel;
    ZcAnchorWidget* anchorEditWidget;

    bool m_updating = false;
    ZcPictureRead* m_pictureRead = nullptr;
};

#endif
