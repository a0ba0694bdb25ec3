#ifndef ZCINSERTIMAGEDIALOG_H
#define ZCINSERTIMAGEDIALOG_H

#include "zcbuttongroup.h"

#include <QByteArray>
#include <QDialog>
#include <QPair>
#include <QPixmap>
#include <QTextFrameFormat>
#include <QTextImageFormat>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTextDocument;
class QToolButton;
class ZcPictureRead;

// Chooses a picture file, its size and how it floats, for the rich-text editor.
class ZcInsertImageDialog : public QDialog
{
    Q_OBJECT

public:
    ZcInsertImageDialog(QTextDocument* document, QWidget* parent = nullptr);
    ~ZcInsertImageDialog() override;

    // Scales the picture to the chosen size, adds it to the document under the
    // hex MD5 of its PNG bytes, and gives the format naming it with the float.
    QPair<QTextImageFormat, QTextFrameFormat::Position> imageFormat();
    // The PNG bytes of the picture the last imageFormat() added.
    QByteArray imagePng() const;
    // Reads a picture file as the browse button does, away from the window:
    // imageLoaded once it is shown, or imageRefused once its refusal was
    // told. Of files given while one is read, only the latest is answered.
    void loadImageFile(const QString& fileName);

signals:
    void imageLoaded(const QString& fileName);
    void imageRefused(const QString& fileName);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_browseImageFileToolButton_clicked();
    void on_okPushButton_clicked();
    void on_cancelPushButton_clicked();

private:
    void setupUi();
    void retranslateUi();
    void init();
    // A picture read, or refused (the notice told why).
    void showPicture(const QString& fileName, const QImage& loaded);
    void refuse(const QString& fileName);

    QTextDocument* m_document;
    ZcButtonGroup m_floatGroup{nullptr};
    QPixmap m_picture;
    QByteArray m_png;
    ZcPictureRead* m_pictureRead = nullptr;

    QLabel* imageFileLabel = nullptr;
    QLineEdit* imageFileNameLineEdit = nullptr;
    QToolButton* browseImageFileToolButton = nullptr;
    QRadioButton* leftFlowRadioButton = nullptr;
    QRadioButton* inFlowRadioButton = nullptr;
    QRadioButton* rightFlowRadioButton = nullptr;
    QLabel* imagePreviewLabel = nullptr;
    QLabel* widthLabel = nullptr;
    QSpinBox* widthSpinBox = nullptr;
    QLabel* heightLabel = nullptr;
    QSpinBox* heightSpinBox = nullptr;
    QPushButton* okPushButton = nullptr;
    QPushButton* cancelPushButton = nullptr;
};

#endif
