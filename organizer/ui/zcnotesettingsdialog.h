#ifndef ZCNOTESETTINGSDIALOG_H
#define ZCNOTESETTINGSDIALOG_H

#include <QDateTime>
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ZcDateTimeField;
class ZcNote;
class ZcRichTextEditorWidget;

// Adds or edits one note or diary entry; every field is written into the
// record at once. The dialog neither saves nor loads.
class ZcNoteSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // A null note makes a new one that the dialog owns.
    explicit ZcNoteSettingsDialog(ZcNote* note, QWidget* parent = nullptr);
    ~ZcNoteSettingsDialog() override;

    ZcNote* note() const;
    // Hands a note the dialog made over to the caller.
    ZcNote* takeNote();
    void setDiaryEntry(bool diary);

    // Runs the dialog for the note manager: the accepted note, or null.
    static ZcNote* run(ZcNote* note, bool diary, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_titleLineEdit_textChanged(const QString& text);
    void on_dateTimeEdit_dateTimeChanged(const QDateTime& dateTime);
    void on_editorWidget_textChanged(const QString& html, const QString& plain);
    void on_tagsLineEdit_textChanged(const QString& text);
    void on_pinToDesktopCheckBox_stateChanged(int state);
    void on_okPushButton_clicked();
    void on_cancelPushButton_clicked();

private:
    void setupUi();
    void retranslateUi();

    ZcNote* m_note = nullptr;
    bool m_ownsNote = false;

    QLineEdit* titleLineEdit = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* label = nullptr;
    ZcDateTimeField* dateTimeEdit = nullptr;
    ZcRichTextEditorWidget* editorWidget = nullptr;
    QLabel* tagsLabel = nullptr;
    QLineEdit* tagsLineEdit = nullptr;
    QCheckBox* pinToDesktopCheckBox = nullptr;
    QPushButton* okPushButton = nullptr;
    QPushButton* cancelPushButton = nullptr;
};

#endif
