#ifndef ZCMESSAGEEDITDIALOG_H
#define ZCMESSAGEEDITDIALOG_H

#include <QDialog>
#include <QMap>
#include <QVariant>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class ZaTask;
class ZcColorLabel;

// Edits the parameters of a message-box task (message mode) or of a popup
// task (popup mode, with colour and hide options). OK rewrites the task's
// parameters with the six keys; Cancel leaves them untouched.
class ZcMessageEditDialog : public QDialog
{
    Q_OBJECT

public:
    ZcMessageEditDialog(ZaTask* task, bool popupMode, QWidget* parent = nullptr);
    ~ZcMessageEditDialog() override;

    // The task's editor: runs the dialog modally; 1 accepted, 0 cancelled.
    static int editTask(ZaTask* task, bool popupMode, QWidget* parent);

    // The path of the avatar last picked from the menu; empty when none.
    QString pickedAvatar() const { return m_pickedAvatar; }

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_okPushButton_clicked();
    void on_cancelPushButton_clicked();
    void onAvatarActionTriggered();

private:
    void retranslateUi();
    void fillForm();

    ZaTask* m_task = nullptr;
    bool m_popupMode = false;
    QString m_pickedAvatar;

    QLineEdit* m_titleLineEdit = nullptr;
    QToolButton* m_avatarToolButton = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_avatarLabel = nullptr;
    QLabel* m_messageLabel = nullptr;
    QPlainTextEdit* m_plainTextEdit = nullptr;
    QGroupBox* m_optionsGroupBox = nullptr;
    QLabel* m_popupColorLabel = nullptr;
    ZcColorLabel* m_popupColorViewLabel = nullptr;
    QCheckBox* m_hideAfterMoveCheckBox = nullptr;
    QCheckBox* m_hideAfterClickCheckBox = nullptr;
    QPushButton* m_okPushButton = nullptr;
    QPushButton* m_cancelPushButton = nullptr;
};

#endif
