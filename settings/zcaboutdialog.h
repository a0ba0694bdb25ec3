#ifndef ZCABOUTDIALOG_H
#define ZCABOUTDIALOG_H

#include <QDialog>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QWidget;

// The About box: the program's picture, its build number and a Close button.
// Fixed size, modal to its parent window.
class ZcAboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZcAboutDialog(QWidget* parent = nullptr);
    ~ZcAboutDialog() override;

    QString buildText() const;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_closePushButton_clicked();

private:
    struct Form {
        QLabel* logoLabel;
        QFrame* line;
        QWidget* widget;
        QHBoxLayout* horizontalLayout;
        QSpacerItem* horizontalSpacer;
        QPushButton* closePushButton;
        QLabel* buildLabel;

        void setupUi(QDialog* dialog);
        void retranslateUi(QDialog* dialog);
    };

    void showBuild();

    Form* ui;
};

#endif
