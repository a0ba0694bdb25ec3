#ifndef ZCNTPSERVERSETTINGSDIALOG_H
#define ZCNTPSERVERSETTINGSDIALOG_H

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Adds or edits one NTP server: its host and UDP port. An empty host is
// refused, and so is a port typed outside 1 to 65535: the field keeps showing
// what was typed (leaving it puts back no other value) and OK, or Enter in
// the field, says why and stays open.
class ZcNtpServerSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    ZcNtpServerSettingsDialog(const QString& server, int port, QWidget* parent = nullptr);

    const QString& server() const { return m_server; }
    int port() const { return m_port; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_okPushButton_clicked();
    void on_cancelPushButton_clicked();

private:
    void retranslateUi();
    // True when the port field holds a port; otherwise says why and puts the focus there.
    bool portAccepted();

    QString m_server;
    int m_port;
    // The port field's own leaving is under way.
    bool m_leavingPort = false;
    QLabel* label;
    QLabel* serverLabel;
    QLineEdit* serverLineEdit;
    QLabel* portLabel;
    QSpinBox* portSpinBox;
    QPushButton* okPushButton;
    QPushButton* cancelPushButton;
};

#endif
