#ifndef ZCSOUNDEDITDIALOG_H
#define ZCSOUNDEDITDIALOG_H

#include <QDialog>
#include <QMap>
#include <QString>
#include <QTimer>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class ZaTask;

class ZcAudioOutput;
class ZcMediaObject;
class ZcVolumeSlider;

// Edits the parameters of a play-sound task: the system beep, a predefined
// sound of "Rings" or a file of the user's, the loop count and the volume,
// with a preview. OK writes the five keys; Cancel touches nothing. A preview
// that cannot be played is told in a notice with the reason.
class ZcSoundEditDialog : public QDialog
{
    Q_OBJECT

public:
    ZcSoundEditDialog(ZaTask* task, QWidget* parent = nullptr);
    ~ZcSoundEditDialog() override;

    // The task's editor: runs the dialog modally; 1 accepted, 0 cancelled.
    static int editTask(ZaTask* task, QWidget* parent);

    // Test seam: the file dialog's answer (an empty string for a cancel).
    void setFileChooser(const std::function<QString()>& chooser) { m_fileChooser = chooser; }

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_systemBeepRadioButton_toggled(bool checked);
    void on_predefinedSoundRadioButton_toggled(bool checked);
    void on_customSoundRadioButton_toggled(bool checked);
    void on_soundToolButton_clicked();
    void on_okPushButton_clicked();
    void on_cancelPushButton_clicked();
    void on_previewPlayToolButton_clicked();
    void on_previewStopToolButton_clicked();
    void onPreviewPlayFinished();

private:
    void retranslateUi();
    void fillForm();
    // Tells why the preview cannot be played.
    void previewFailed(bool timedOut);

    ZaTask* m_task = nullptr;
    ZcAudioOutput* m_previewOutput = nullptr;
    ZcMediaObject* m_previewMedia = nullptr;
    QMap<QString, int> m_predefinedRows;
    QString m_customSound;
    QString m_previewFile;
    QTimer m_previewStartTimer; // a preview not started by then has failed
    std::function<QString()> m_fileChooser;

    QRadioButton* m_systemBeepRadioButton = nullptr;
    QRadioButton* m_predefinedSoundRadioButton = nullptr;
    QRadioButton* m_customSoundRadioButton = nullptr;
    QComboBox* m_soundComboBox = nullptr;
    QLineEdit* m_soundLineEdit = nullptr;
    QToolButton* m_soundToolButton = nullptr;
    QGroupBox* m_optionsGroupBox = nullptr;
    QLabel* m_label = nullptr;
    QSpinBox* m_loopSoundSpinBox = nullptr;
    QLabel* m_label2 = nullptr;
    ZcVolumeSlider* m_volumeSlider = nullptr;
    QToolButton* m_previewPlayToolButton = nullptr;
    QToolButton* m_previewStopToolButton = nullptr;
    QPushButton* m_okPushButton = nullptr;
    QPushButton* m_cancelPushButton = nullptr;
};

#endif
