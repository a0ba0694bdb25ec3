#ifndef ZCAVATAREDITORDIALOG_H
#define ZCAVATAREDITORDIALOG_H

#include <QDialog>
#include <QPixmap>
#include <QRect>

class QPushButton;
class QVBoxLayout;
class ZcAvatarEditorWidget;

// The avatar editor: crop a square of a picture into an 80 x 80 avatar.
// After a picture change it takes its content's size and keeps its centre.
class ZcAvatarEditorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZcAvatarEditorDialog(QWidget* parent = nullptr);
    ~ZcAvatarEditorDialog() override;

    QPixmap pixmap() const;
    ZcAvatarEditorWidget* editor() const { return avatarEditorWidget; }

public slots:
    void on_okPushButton_clicked();
    void on_cancelPushButton_clicked();
    void on_avatarEditorWidget_aboutToPixmapChange(const QPixmap& pixmap);
    void on_avatarEditorWidget_pixmapChanged(const QPixmap& pixmap);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();

    QVBoxLayout* verticalLayout;
    ZcAvatarEditorWidget* avatarEditorWidget;
    QPushButton* okPushButton;
    QPushButton* cancelPushButton;

    QRect m_rememberedGeometry;
};

#endif
