#ifndef ZCRICHTEXTEDITORWIDGET_H
#define ZCRICHTEXTEDITORWIDGET_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QWidget>

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QGridLayout;
class QLabel;
class QTextBlockFormat;
class QTextCharFormat;
class QTextDocument;
class QTextEdit;
class QToolBar;
class ZcColorLabel;

// The formatted-text editor of notes: a text area with tool bars for editing,
// character and paragraph formats, font, size and colours. Reports its HTML
// and a plain form after every change.
class ZcRichTextEditorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZcRichTextEditorWidget(QWidget* parent = nullptr);
    ~ZcRichTextEditorWidget() override;

    // The plain form of a document: paragraphs and list items joined by " \n ",
    // list items led by "- ".
    static QString plainText(const QTextDocument* document);
    // The family of new text: Arial, else the installed family standing in for it.
    static QString textFamily();

    QTextEdit* textEdit() const { return m_textEdit; }

    // The pictures of the document (name -> PNG bytes): those it shows and
    // whose bytes the editor was given or inserted.
    QMap<QString, QByteArray> images() const;
    // Gives the document the pictures its HTML names; call before setHtml.
    void setImages(const QMap<QString, QByteArray>& images);

public slots:
    QString html() const;
    void setHtml(const QString& html);

signals:
    void textChanged(const QString& html, const QString& plain);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_actionEditCopy_triggered(bool checked = false);
    void on_actionEditCut_triggered(bool checked = false);
    void on_actionEditPaste_triggered(bool checked = false);
    void on_actionEditUndo_triggered(bool checked = false);
    void on_actionEditRedo_triggered(bool checked = false);
    void on_actionFormatBold_triggered(bool checked = false);
    void on_actionFormatItalic_triggered(bool checked = false);
    void on_actionFormatUnderline_triggered(bool checked = false);
    void on_actionFormatStrikethrough_triggered(bool checked = false);
    void on_actionFormatSubscript_triggered(bool checked = false);
    void on_actionFormatSuperscript_triggered(bool checked = false);
    void on_actionFormatAlignLeft_triggered(bool checked = false);
    void on_actionFormatAlignCenter_triggered(bool checked = false);
    void on_actionFormatAlignRight_triggered(bool checked = false);
    void on_actionFormatAlignJustify_triggered(bool checked = false);
    void on_actionFormatIncreaseIndent_triggered(bool checked = false);
    void on_actionFormatDecreaseIndent_triggered(bool checked = false);
    void on_actionFormatNumberedList_triggered(bool checked = false);
    void on_actionFormatBulletedList_triggered(bool checked = false);
    void on_actionFormatParagraph_triggered(bool checked = false);
    void on_actionInsertImage_triggered(bool checked = false);
    void fontSelectBoxCurrentFontChanged(const QFont& font);
    void fontSizeBoxTextEdited(const QString& text);
    void foregroundColorChanged(const QColor& oldColor, const QColor& newColor);
    void backgroundColorChanged(const QColor& oldColor, const QColor& newColor);
    void on_textEdit_copyAvailable(bool available);
    void on_textEdit_undoAvailable(bool available);
    void on_textEdit_redoAvailable(bool available);
    void on_textEdit_cursorPositionChanged();
    void on_textEdit_textChanged();
    void clipboardDataChanged();

private:
    void setupUi();
    void retranslateUi();
    void init();
    // Merges format into the selection and the typing format; focusText
    // hands the focus to the text.
    void applyCharFormat(const QTextCharFormat& format, bool focusText = true);
    // Applies a whole number of points the size box takes; ignores any other text.
    void applyFontSize(const QString& text, bool focusText);
    // Applies the family typed into the font box, if one is installed.
    void applyTypedFamily();
    void applyBlockFormat(const QTextBlockFormat& format);
    void keepToolBarsWhole();
    void insertList(int style);
    QAction* makeAction(const char* name, const char* icon, bool checkable);

    QGridLayout* m_grid = nullptr;
    QTextEdit* m_textEdit = nullptr;
    QToolBar* m_editToolBar = nullptr;
    QToolBar* m_formatToolBar = nullptr;
    QToolBar* m_fontToolBar = nullptr;
    QFontComboBox* m_fontBox = nullptr;
    QComboBox* m_sizeBox = nullptr;
    ZcColorLabel* m_textColor = nullptr;
    ZcColorLabel* m_backgroundColor = nullptr;
    QActionGroup* m_alignGroup = nullptr;
    QActionGroup* m_listGroup = nullptr;
    QLabel* m_fontLabel = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QLabel* m_brushLabel = nullptr;
    QMap<QString, QByteArray> m_images;
    // A typed size is being applied: following the cursor leaves the box alone.
    bool m_typingSize = false;

    QAction* actionEditCut = nullptr;
    QAction* actionEditCopy = nullptr;
    QAction* actionEditPaste = nullptr;
    QAction* actionEditUndo = nullptr;
    QAction* actionEditRedo = nullptr;
    QAction* actionFormatBold = nullptr;
    QAction* actionFormatItalic = nullptr;
    QAction* actionFormatUnderline = nullptr;
    QAction* actionFormatStrikethrough = nullptr;
    QAction* actionFormatAlignLeft = nullptr;
    QAction* actionFormatAlignCenter = nullptr;
    QAction* actionFormatAlignRight = nullptr;
    QAction* actionFormatAlignJustify = nullptr;
    QAction* actionFormatIncreaseIndent = nullptr;
    QAction* actionFormatDecreaseIndent = nullptr;
    QAction* actionFormatNumberedList = nullptr;
    QAction* actionFormatBulletedList = nullptr;
    QAction* actionFormatParagraph = nullptr;
    QAction* actionFormatSubscript = nullptr;
    QAction* actionFormatSuperscript = nullptr;
    QAction* actionInsertImage = nullptr;
};

#endif
