#ifndef ZCTIMEZONESETTINGSDIALOG_H
#define ZCTIMEZONESETTINGSDIALOG_H

#include <QDialog>
#include <QPair>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class ZcTimeZoneSelect;

// Adds or edits one time-zone line: its label and its zone. The entry is the
// pair (label, zone id); an empty label means a new line.
class ZcTimezoneSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZcTimezoneSettingsDialog(const QPair<QString, int>& entry, QWidget* parent = nullptr);
    ~ZcTimezoneSettingsDialog() override;

    // After Accepted: the trimmed label and the chosen zone.
    QPair<QString, int> entry() const { return m_entry; }

    QLineEdit* nameLineEdit() const;
    ZcTimeZoneSelect* zoneSelect() const;

private slots:
    void on_okPushButton_clicked();
    void on_cancelPushButton_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Form;
    void retranslateUi();

    Form* ui;
    QPair<QString, int> m_entry;
    // The label the dialog was opened with, for its title.
    QString openedLabel;
};

#endif
