#ifndef ZCNTPSERVERSETTINGSDIALOG_H
#define ZCNTPSERVERSETTINGSDIALOG_H

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Adds or edits one NTP server: its host and UDP port. An empty host is refused.
class ZcNtpServerSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    ZcNtpServerSettingsDialog(const QString& server, int port, QWidget* parent = nullptr);

    const QString& server() const { return m_server; }
    int port() const { return m_port; }

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_okPushButton_clicked();
    void on_cancelPushButton_clicked();

private:
    void retranslateUi();

    QString m_server;
    int m_port;
    QLabel* label;
    QLabel* serverLabel;
    QLineEdit* serverLineEdit;
    QLabel* portLabel;
    QSpinBox* portSpinBox;
    QPushButton* okPushButton;
    QPushButton* cancelPushButton;
};

#endif
