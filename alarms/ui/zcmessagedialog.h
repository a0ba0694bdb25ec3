#ifndef ZCMESSAGEDIALOG_H
#define ZCMESSAGEDIALOG_H

#include <QDialog>
#include <QPixmap>

class QLabel;
class ZcTaskPicture;
class QPlainTextEdit;
class QPushButton;

// The alarm's message window: title, text, picture, and the three answers
// OK (0), "Snooze! (5 min)" (1) and "Snooze! (10 min)" (2).
class ZcMessageDialog : public QDialog
{
    Q_OBJECT

public:
    ZcMessageDialog(const QString& title, const QString& message, const QPixmap& picture,
                    QWidget* parent = nullptr);
    ~ZcMessageDialog() override;

    // The real message box: application-modal and on top of every window;
    // a picture still being read is shown when it arrives.
    static int showAlarmMessage(const QString& title, const QString& message, const ZcTaskPicture* picture);

    void setPicture(const QPixmap& picture);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_okPushButton_clicked();
    void on_snoozePushButton_clicked();
    void on_snooze10PushButton_clicked();

private:
    void retranslateUi();

    QLabel* m_avatarLabel = nullptr;
    QPlainTextEdit* m_messagePlainTextEdit = nullptr;
    QPushButton* m_snooze10PushButton = nullptr;
    QPushButton* m_snoozePushButton = nullptr;
    QPushButton* m_okPushButton = nullptr;
};

#endif
