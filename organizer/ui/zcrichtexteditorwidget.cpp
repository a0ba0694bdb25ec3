/*
 * A rich-text editor panel: a QTextEdit holding a ZcNoteDocument, with three tool bars for
 * editing, formatting, and font, size and colours laid in a grid above it, plus a store of PNG
 * bytes by image name. Actions and the text edit are wired by object name through
 * connectSlotsByName in setupUi, so their names must match the on_… slots. The boxes and colour
 * labels made later in init are connected by hand. Each action builds a format and merges it at
 * the cursor. Cursor moves and text changes feed back into the toggles and the boxes, and
 * textChanged carries the HTML and the plain text. setImages decodes stored pictures within a
 * shared pixel budget; images() returns the bytes of the pictures still in the text.
 */
#include "zcrichtexteditorwidget.h"

#include "zclazyiconengine.h"
#include "zcxmlserializer.h"

#include "zccolorlabel.h"
#include "zcinsertimagedialog.h"
#include "zcnotedocument.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A stored picture is decoded only when its header promises a sane size, and
// the pictures of one note together no more than the largest one the insert
// dialog makes.
const int maxPictureSide = 9999;
// One picture of the largest side fills the whole budget, and that budget is shared by every
// picture of a note.
const qint64 notePicturePixels = qint64(maxPictureSide) * maxPictureSide;

// The largest point size the size box takes.
const int kLargestFontSize = 300;

// The point size a text of the size box gives: a whole number up to the
// largest, else 0. Small sizes count too: a 3 typed on the way to 36.
int fontSizeOf(const QString& text)
{
    // Traced: "36" gives 36, "007" gives 7, "301" and "0" give 0, and an empty text fails toInt
    // and gives 0.
    bool ok = false;
    const int size = text.toInt(&ok);
    return ok && size > 0 && size <= kLargestFontSize ? size : 0;
}

// The picture, when its header fits the pixels left (then taken from them,
// whether or not its data decodes).
QImage decodedPicture(const QByteArray& png, qint64* pixelsLeft)
{
    qint64 pixels = 0;
    // When the header check fails, the budget is left untouched and a null image is returned.
    if (!ZcXmlSerializer::pngWithinBounds(png, maxPictureSide, *pixelsLeft, &pixels))
        return QImage();
    *pixelsLeft -= pixels;
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    // The reader is held to PNG rather than guessing the format from the data.
    QImageReader reader(&buffer, "PNG");
    return reader.read();
}

}

QString ZcRichTextEditorWidget::textFamily()
{
    // Arial, or what stands in for it here; looked up once.
    static const QString family = [] {
        const QString wanted = QStringLiteral("Arial");
        const QStringList installed = QFontDatabase().families();
        if (installed.contains(wanted))
            return wanted;
        for (const QString& substitute : QFont::substitutes(wanted))
            if (installed.contains(substitute))
                return substitute;
        // With no installed match, QFontInfo gives the family the font system actually resolved
        // for Arial, and an empty answer falls back to the default font's family.
        const QString matched = QFontInfo(QFont(wanted)).family();
        return matched.isEmpty() ? QFont().family() : matched;
    }();
    return family;
}

ZcRichTextEditorWidget::ZcRichTextEditorWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
    init();
}

ZcRichTextEditorWidget::~ZcRichTextEditorWidget() = default;

QAction* ZcRichTextEditorWidget::makeAction(const char* name, const char* icon, bool checkable)
{
    // Parented to the widget, so the action is one of its children and is found by
    // connectSlotsByName.
    QAction* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    action->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/Editor/") + QLatin1String(icon)));
    action->setCheckable(checkable);
    return action;
}

void ZcRichTextEditorWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZcRichTextEditorWidget"));
    resize(400, 300);
    QVBoxLayout* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // The tool bar grid is added before the text edit, so the bars sit above the text.
    m_grid = new QGridLayout();
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setSpacing(0);
    verticalLayout->addLayout(m_grid);
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    // Before the font: the text edit hands its font to its document.
    m_textEdit->setDocument(new ZcNoteDocument(m_textEdit));
    // The editor starts at 12 points, which matches the size box's starting entry.
    m_textEdit->setFont(QFont(textFamily(), 12));
    m_textEdit->setFrameShape(QFrame::NoFrame);
    verticalLayout->addWidget(m_textEdit);

    // These object names are what connectSlotsByName matches to the on_…_triggered slots below.
    actionEditCut = makeAction("actionEditCut", "CutIcon_16.png", false);
    actionEditCopy = makeAction("actionEditCopy", "CopyIcon_16.png", false);
    actionEditPaste = makeAction("actionEditPaste", "PasteIcon_16.png", false);
    actionEditUndo = makeAction("actionEditUndo", "UndoIcon_16.png", false);
    actionEditRedo = makeAction("actionEditRedo", "RedoIcon_16.png", false);
    actionFormatBold = makeAction("actionFormatBold", "FormatBoldIcon_16.png", true);
    actionFormatItalic = makeAction("actionFormatItalic", "FormatItalicIcon_16.png", true);
    actionFormatUnderline = makeAction("actionFormatUnderline", "FormatUnderlineIcon_16.png", true);
    actionFormatStrikethrough = makeAction("actionFormatStrikethrough", "FormatStrikethroughIcon_16.png", true);
    actionFormatAlignLeft = makeAction("actionFormatAlignLeft", "AlignLeftIcon_16.png", true);
    actionFormatAlignCenter = makeAction("actionFormatAlignCenter", "AlignCenterIcon_16.png", true);
    actionFormatAlignRight = makeAction("actionFormatAlignRight", "AlignRightIcon_16.png", true);
    actionFormatAlignJustify = makeAction("actionFormatAlignJustify", "AlignJustifyIcon_16.png", true);
    actionFormatIncreaseIndent = makeAction("actionFormatIncreaseIndent", "IncreaseIndentIcon_16.png", false);
    actionFormatDecreaseIndent = makeAction("actionFormatDecreaseIndent", "DecreaseIndentIcon_16.png", false);
    actionFormatNumberedList = makeAction("actionFormatNumberedList", "ListNumbersIcon_16.png", true);
    actionFormatBulletedList = makeAction("actionFormatBulletedList", "ListBulletsIcon_16.png", true);
    actionFormatParagraph = makeAction("actionFormatParagraph", "ParagraphIcon_16.png", false);
    actionFormatSubscript = makeAction("actionFormatSubscript", "FormatSubscriptIcon_16.png", true);
    actionFormatSuperscript = makeAction("actionFormatSuperscript", "FormatSuperscriptIcon_16.png", true);
    actionInsertImage = makeAction("actionInsertImage", "AddImageIcon_16.png", false);

    // The labels have no parent yet; they are placed on the font tool bar in init.
    m_fontLabel = new QLabel();
    m_sizeLabel = new QLabel();
    m_textLabel = new QLabel();
    m_brushLabel = new QLabel();

    // The texts are set before the connection; the same method runs again on each language change.
    retranslateUi();
    // Only objects that exist at this point and carry matching names are connected, which are the
    // actions and textEdit.
    QMetaObject::connectSlotsByName(this);
}

void ZcRichTextEditorWidget::retranslateUi()
{
    actionEditCut->setText(tr("Cut"));
    actionEditCopy->setText(tr("Copy"));
    actionEditPaste->setText(tr("Paste"));
    actionEditUndo->setText(tr("Undo"));
    actionEditRedo->setText(tr("Redo"));
    actionFormatBold->setText(tr("Bold"));
    actionFormatItalic->setText(tr("Italic"));
    actionFormatUnderline->setText(tr("Underline"));
    actionFormatStrikethrough->setText(tr("Strikethrough"));
    actionFormatAlignLeft->setText(tr("Align left"));
    actionFormatAlignCenter->setText(tr("Align center"));
    actionFormatAlignRight->setText(tr("Align right"));
    actionFormatAlignJustify->setText(tr("Align justify"));
    actionFormatIncreaseIndent->setText(tr("Indent"));
    actionFormatIncreaseIndent->setToolTip(tr("Indent"));
    actionFormatDecreaseIndent->setText(tr("Outdent"));
    actionFormatDecreaseIndent->setToolTip(tr("Outdent"));
    actionFormatNumberedList->setText(tr("Ordered list"));
    actionFormatNumberedList->setToolTip(tr("Ordered list"));
    actionFormatBulletedList->setText(tr("Unordered list"));
    actionFormatBulletedList->setToolTip(tr("Unordered list"));
    actionFormatParagraph->setText(tr("Paragraph"));
    actionFormatSubscript->setText(tr("Subscript"));
    actionFormatSuperscript->setText(tr("Superscript"));
    actionInsertImage->setText(tr("Insert image"));
    actionInsertImage->setToolTip(tr("Insert image"));
    m_fontLabel->setText(tr("   Font:   "));
    m_sizeLabel->setText(tr("   Size:   "));
    m_textLabel->setText(tr("   Text:   "));
    m_brushLabel->setText(tr("   Brush:   "));
}

void ZcRichTextEditorWidget::init()
{
    // The paste action follows the clipboard for as long as the widget lives.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &ZcRichTextEditorWidget::clipboardDataChanged);

    // Pasted or dropped rich text comes in as plain text. AutoAll lets typing start a bulleted
    // list on its own.
    m_textEdit->setAcceptRichText(false);
    m_textEdit->setAutoFormatting(QTextEdit::AutoAll);

    m_editToolBar = new QToolBar();
    m_editToolBar->setIconSize(QSize(16, 16));
    m_editToolBar->addAction(actionEditCopy);
    m_editToolBar->addAction(actionEditCut);
    m_editToolBar->addAction(actionEditPaste);
    m_editToolBar->addSeparator();
    m_editToolBar->addAction(actionEditUndo);
    m_editToolBar->addAction(actionEditRedo);
    // These stay off until the text edit reports a selection or an undo or redo step.
    actionEditCopy->setEnabled(false);
    actionEditCut->setEnabled(false);
    actionEditUndo->setEnabled(false);
    actionEditRedo->setEnabled(false);
    actionEditPaste->setEnabled(m_textEdit->canPaste());
    m_grid->addWidget(m_editToolBar, 0, 0);

    m_formatToolBar = new QToolBar();
    m_formatToolBar->setIconSize(QSize(16, 16));
    for (QAction* action : {actionFormatBold, actionFormatItalic, actionFormatUnderline, actionFormatStrikethrough})
        m_formatToolBar->addAction(action);
    m_formatToolBar->addSeparator();
    m_formatToolBar->addAction(actionFormatSubscript);
    m_formatToolBar->addAction(actionFormatSuperscript);
    m_formatToolBar->addSeparator();
    // An action group is exclusive by default, so only one alignment can be checked at a time.
    m_alignGroup = new QActionGroup(this);
    for (QAction* action :
         {actionFormatAlignLeft, actionFormatAlignCenter, actionFormatAlignRight, actionFormatAlignJustify}) {
        m_alignGroup->addAction(action);
        m_formatToolBar->addAction(action);
    }
    m_formatToolBar->addSeparator();
    m_formatToolBar->addAction(actionFormatIncreaseIndent);
    m_formatToolBar->addAction(actionFormatDecreaseIndent);
    m_formatToolBar->addSeparator();
    m_listGroup = new QActionGroup(this);
    // The list group is likewise exclusive, so numbered and bulleted cannot both be checked.
    for (QAction* action : {actionFormatNumberedList, actionFormatBulletedList}) {
        m_listGroup->addAction(action);
        m_formatToolBar->addAction(action);
    }
    m_formatToolBar->addSeparator();
    m_formatToolBar->addAction(actionFormatParagraph);
    m_grid->addWidget(m_formatToolBar, 0, 1);
    // Column 2 takes the spare width, so the tool bars stay packed to the left.
    m_grid->setColumnStretch(2, 1);

    m_fontToolBar = new QToolBar();
    m_fontToolBar->setIconSize(QSize(16, 16));
    m_fontBox = new QFontComboBox();
    m_fontBox->setInsertPolicy(QComboBox::NoInsert);
    m_fontBox->setMaxVisibleItems(20);
    // Long family names must not push the size box off the tool bar.
    m_fontBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_fontBox->setMinimumContentsLength(12);
    // Connected before the start font is set: if that font differs from the box's own first font,
    // the signal applies the family to the text.
    connect(m_fontBox, &QFontComboBox::currentFontChanged, this,
            &ZcRichTextEditorWidget::fontSelectBoxCurrentFontChanged);
    m_fontBox->setCurrentFont(QFont(textFamily()));
    // The filter catches Enter; see eventFilter.
    m_fontBox->installEventFilter(this);

    m_sizeBox = new QComboBox();
    m_sizeBox->setEditable(true);
    m_sizeBox->setInsertPolicy(QComboBox::NoInsert);
    m_sizeBox->setMaxVisibleItems(20);
    m_sizeBox->setMinimumWidth(48);
    // Only digits, and no number above the largest size: a keystroke that
    // would make anything else is refused (301 stays 30).
    m_sizeBox->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("0*([0-9]{0,2}|[12][0-9]{2}|300)")), m_sizeBox));
    // What the box shows is what it applied: no completion of a typed prefix.
    m_sizeBox->setCompleter(nullptr);
    // Room for the widest size it shows, as 300 or 10.5.
    m_sizeBox->setMinimumContentsLength(4);
    // Connected before the items are added. The first item added becomes current and applies 8
    // points, then setCurrentIndex(4) applies 12.
    connect(m_sizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { applyFontSize(m_sizeBox->itemText(index), true); });
    // textEdited fires only for the user's typing, not for setEditText, so following the cursor
    // does not apply a size.
    connect(m_sizeBox->lineEdit(), &QLineEdit::textEdited, this, &ZcRichTextEditorWidget::fontSizeBoxTextEdited);
    m_sizeBox->installEventFilter(this);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        m_sizeBox->addItem(QString::number(size));
    // Index 4 is the entry "12".
    m_sizeBox->setCurrentIndex(4);

    m_textColor = new ZcColorLabel(nullptr, nullptr);
    m_textColor->setFixedSize(16, 16);
    m_textColor->setColor(Qt::black, false);
    // Both colour slots ignore the old colour and apply the new one.
    connect(m_textColor, &ZcColorLabel::colorChanged, this, &ZcRichTextEditorWidget::foregroundColorChanged);
    m_backgroundColor = new ZcColorLabel(nullptr, nullptr);
    m_backgroundColor->setFixedSize(16, 16);
    m_backgroundColor->setColor(Qt::white, false);
    connect(m_backgroundColor, &ZcColorLabel::colorChanged, this, &ZcRichTextEditorWidget::backgroundColorChanged);

    m_fontToolBar->addWidget(m_fontLabel);
    m_fontToolBar->addWidget(m_fontBox);
    m_fontToolBar->addWidget(m_sizeLabel);
    m_fontToolBar->addWidget(m_sizeBox);
    m_fontToolBar->addWidget(m_textLabel);
    m_fontToolBar->addWidget(m_textColor);
    m_fontToolBar->addWidget(m_brushLabel);
    m_fontToolBar->addWidget(m_backgroundColor);
    // The font bar spans both columns of row 1, beneath the edit and format bars.
    m_grid->addWidget(m_fontToolBar, 1, 0, 1, 2);
    // Called after every item is in place, so each size hint covers its full contents.
    keepToolBarsWhole();

    QTextCursor cursor = m_textEdit->textCursor();
    QTextCharFormat size;
    size.setFontPointSize(12.0);
    // The empty first block gets 12 points, so the first typed text is that size.
    cursor.mergeBlockCharFormat(size);
    m_textEdit->setTextCursor(cursor);

    // The group is exclusive, so this one check marks left as the current alignment.
    actionFormatAlignLeft->setChecked(true);
}

QString ZcRichTextEditorWidget::plainText(const QTextDocument* document)
{
    const QString lineBreak = QStringLiteral(" \n ");
    QString plain;
    bool inList = false;
    bool first = true;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.textList()) {
            if (!inList)
                plain += lineBreak;
            plain += QStringLiteral(" \n - ") + block.text();
            inList = true;
        } else {
            // Paragraphs never run together: each starts on a line of its own.
            if (inList || !first)
                plain += lineBreak;
            inList = false;
            plain += block.text();
        }
        first = false;
    }
    return plain;
}

QMap<QString, QByteArray> ZcRichTextEditorWidget::images() const
{
    // Only pictures still in the text and with stored bytes are returned. A picture deleted from
    // the text drops out, and one shown twice appears once, since the map is keyed by name.
    QMap<QString, QByteArray> shown;
    for (QTextBlock block = m_textEdit->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            const auto stored = m_images.constFind(name);
            if (stored != m_images.constEnd())
                shown.insert(name, stored.value());
        }
    }
    return shown;
}

void ZcRichTextEditorWidget::setImages(const QMap<QString, QByteArray>& images)
{
    // The budget restarts on each call. Bytes already held under other names stay in m_images.
    qint64 pixelsLeft = notePicturePixels;
    for (auto it = images.constBegin(); it != images.constEnd(); ++it) {
        // A picture over the budget is not shown, but its bytes are kept.
        const QImage picture = decodedPicture(it.value(), &pixelsLeft);
        // A picture that cannot be decoded gets no resource, yet its bytes are still kept below.
        if (!picture.isNull())
            m_textEdit->document()->addResource(QTextDocument::ImageResource, QUrl(it.key()), picture);
        m_images.insert(it.key(), it.value());
    }
}

QString ZcRichTextEditorWidget::html() const
{
    return m_textEdit->toHtml();
}

void ZcRichTextEditorWidget::setHtml(const QString& html)
{
    m_textEdit->setHtml(html);
}

void ZcRichTextEditorWidget::changeEvent(QEvent* event)
{
    // A language change is handled here in full: new label and action texts change the bars'
    // widths, so they are measured again.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        keepToolBarsWhole();
        return;
    }
    QWidget::changeEvent(event);
}

// Each tool bar keeps the width that shows all it holds, so that none folds
// its actions or boxes away behind its extension button.
void ZcRichTextEditorWidget::keepToolBarsWhole()
{
    for (QToolBar* bar : {m_editToolBar, m_formatToolBar, m_fontToolBar})
        bar->setMinimumWidth(bar->sizeHint().width());
}

void ZcRichTextEditorWidget::applyCharFormat(const QTextCharFormat& format, bool focusText)
{
    // The cursor is a copy but works on the same document, so the merge formats the selection. The
    // edit's current format covers a caret with no selection, so the next typed text takes the
    // format.
    QTextCursor cursor = m_textEdit->textCursor();
    cursor.mergeCharFormat(format);
    m_textEdit->mergeCurrentCharFormat(format);
    // The size box passes false while the user types in it, so the focus stays there.
    if (focusText)
        m_textEdit->setFocus();
}

void ZcRichTextEditorWidget::applyBlockFormat(const QTextBlockFormat& format)
{
    QTextCursor cursor = m_textEdit->textCursor();
    cursor.mergeBlockFormat(format);
    // The cursor is set back on the edit so that it keeps the merged block.
    m_textEdit->setTextCursor(cursor);
    m_textEdit->setFocus();
}

void ZcRichTextEditorWidget::on_actionEditCopy_triggered(bool) { m_textEdit->copy(); }
void ZcRichTextEditorWidget::on_actionEditCut_triggered(bool) { m_textEdit->cut(); }
void ZcRichTextEditorWidget::on_actionEditPaste_triggered(bool) { m_textEdit->paste(); }
void ZcRichTextEditorWidget::on_actionEditUndo_triggered(bool) { m_textEdit->undo(); }
void ZcRichTextEditorWidget::on_actionEditRedo_triggered(bool) { m_textEdit->redo(); }

void ZcRichTextEditorWidget::on_actionFormatBold_triggered(bool checked)
{
    QTextCharFormat format;
    format.setFontWeight(checked ? QFont::Bold : QFont::Normal);
    applyCharFormat(format);
}

void ZcRichTextEditorWidget::on_actionFormatItalic_triggered(bool checked)
{
    QTextCharFormat format;
    format.setFontItalic(checked);
    applyCharFormat(format);
}

void ZcRichTextEditorWidget::on_actionFormatUnderline_triggered(bool checked)
{
    QTextCharFormat format;
    format.setFontUnderline(checked);
    applyCharFormat(format);
}

void ZcRichTextEditorWidget::on_actionFormatStrikethrough_triggered(bool checked)
{
    QTextCharFormat format;
    format.setFontStrikeOut(checked);
    applyCharFormat(format);
}

void ZcRichTextEditorWidget::on_actionFormatSubscript_triggered(bool checked)
{
    QTextCharFormat format;
    // Turning either script off sets the alignment back to normal, which clears subscript and
    // superscript alike.
    format.setVerticalAlignment(checked ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
    applyCharFormat(format);
}

void ZcRichTextEditorWidget::on_actionFormatSuperscript_triggered(bool checked)
{
    QTextCharFormat format;
    format.setVerticalAlignment(checked ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
    applyCharFormat(format);
}

void ZcRichTextEditorWidget::on_actionFormatAlignLeft_triggered(bool)
{
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignLeft);
    applyBlockFormat(format);
}

void ZcRichTextEditorWidget::on_actionFormatAlignCenter_triggered(bool)
{
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignCenter);
    applyBlockFormat(format);
}

void ZcRichTextEditorWidget::on_actionFormatAlignRight_triggered(bool)
{
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignRight);
    applyBlockFormat(format);
}

void ZcRichTextEditorWidget::on_actionFormatAlignJustify_triggered(bool)
{
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignJustify);
    applyBlockFormat(format);
}

void ZcRichTextEditorWidget::on_actionFormatIncreaseIndent_triggered(bool)
{
    QTextBlockFormat format;
    // One level deeper than the current block. The level comes from the block under the cursor,
    // not from each block of a selection.
    format.setIndent(m_textEdit->textCursor().blockFormat().indent() + 1);
    applyBlockFormat(format);
}

void ZcRichTextEditorWidget::on_actionFormatDecreaseIndent_triggered(bool)
{
    const int indent = m_textEdit->textCursor().blockFormat().indent();
    // At level 0 there is nothing to outdent.
    if (indent == 0)
        return;
    QTextBlockFormat format;
    format.setIndent(indent - 1);
    applyBlockFormat(format);
}

void ZcRichTextEditorWidget::insertList(int style)
{
    QTextCursor cursor = m_textEdit->textCursor();
    // Inside a list, the whole list takes the new style: a numbered list turns into bullets when
    // bulleted is chosen. Choosing the same style again leaves the list as it is.
    if (QTextList* list = cursor.currentList()) {
        QTextListFormat format = list->format();
        format.setStyle(QTextListFormat::Style(style));
        list->setFormat(format);
    } else {
        // Otherwise the current block becomes the first item of a new list.
        cursor.insertList(QTextListFormat::Style(style));
        m_textEdit->setTextCursor(cursor);
    }
    m_textEdit->setFocus();
}

void ZcRichTextEditorWidget::on_actionFormatNumberedList_triggered(bool)
{
    insertList(QTextListFormat::ListDecimal);
}

void ZcRichTextEditorWidget::on_actionFormatBulletedList_triggered(bool)
{
    insertList(QTextListFormat::ListDisc);
}

void ZcRichTextEditorWidget::on_actionFormatParagraph_triggered(bool)
{
    QTextCursor cursor = m_textEdit->textCursor();
    // Splits the block at the cursor, which then sits at the start of the new block.
    cursor.insertBlock();
    m_textEdit->setTextCursor(cursor);
    m_textEdit->setFocus();
}

void ZcRichTextEditorWidget::on_actionInsertImage_triggered(bool)
{
    ZcInsertImageDialog dialog(m_textEdit->document(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const auto chosen = dialog.imageFormat();
    QTextImageFormat format = chosen.first;
    QTextCursor cursor = m_textEdit->textCursor();
    // The picture takes on the character format at the cursor; where both formats set a property,
    // the cursor's value wins.
    format.merge(cursor.charFormat());
    // Bytes are kept only when the dialog provides them, and images() returns only names that have
    // bytes.
    if (!dialog.imagePng().isEmpty())
        m_images.insert(chosen.first.name(), dialog.imagePng());
    cursor.insertImage(format, chosen.second);
}

void ZcRichTextEditorWidget::fontSelectBoxCurrentFontChanged(const QFont& font)
{
    // A font without a family changes nothing.
    if (font.family().isEmpty())
        return;
    QTextCharFormat format;
    format.setFontFamily(font.family());
    applyCharFormat(format);
}

// Each edit of the box is applied at once; the focus stays in the box.
void ZcRichTextEditorWidget::fontSizeBoxTextEdited(const QString& text)
{
    // The box keeps the text as typed while the text follows it.
    m_typingSize = true;
    // While the size is applied, any cursor update leaves the box text alone, so "3" typed on the
    // way to "36" is not rewritten.
    applyFontSize(text, false);
    m_typingSize = false;
}

void ZcRichTextEditorWidget::applyFontSize(const QString& text, bool focusText)
{
    // A size that does not count, such as an empty text or 0, changes nothing.
    const int size = fontSizeOf(text);
    if (size == 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    applyCharFormat(format, focusText);
}

// Enter in the size or font box ends the size or font: the typing goes on in
// the text, and the key goes no further (a dialog would take it as OK).
bool ZcRichTextEditorWidget::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_sizeBox || watched == m_fontBox) && event->type() == QEvent::KeyPress) {
        // Both Return and Enter end the entry in the box.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_fontBox)
                applyTypedFamily();
            m_textEdit->setFocus(Qt::OtherFocusReason);
            // The event is consumed here, so it goes no further.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ZcRichTextEditorWidget::applyTypedFamily()
{
    // The match ignores case, so "arial" finds Arial.
    const int index = m_fontBox->findText(m_fontBox->currentText(), Qt::MatchFixedString);
    if (index < 0) {
        // No such family: the box shows the one in use again.
        m_fontBox->setEditText(m_fontBox->itemText(m_fontBox->currentIndex()));
        return;
    }
    // Moving to another index fires currentFontChanged, which applies the family. The same index
    // fires nothing, so the family is applied here directly.
    if (index != m_fontBox->currentIndex())
        m_fontBox->setCurrentIndex(index);
    else
        fontSelectBoxCurrentFontChanged(m_fontBox->currentFont());
}

void ZcRichTextEditorWidget::foregroundColorChanged(const QColor&, const QColor& newColor)
{
    QTextCharFormat format;
    format.setForeground(QBrush(newColor));
    applyCharFormat(format);
}

void ZcRichTextEditorWidget::backgroundColorChanged(const QColor&, const QColor& newColor)
{
    QTextCharFormat format;
    format.setBackground(QBrush(newColor));
    applyCharFormat(format);
}

void ZcRichTextEditorWidget::on_textEdit_copyAvailable(bool available)
{
    // Anything that can be copied can also be cut.
    actionEditCopy->setEnabled(available);
    actionEditCut->setEnabled(available);
}

void ZcRichTextEditorWidget::on_textEdit_undoAvailable(bool available)
{
    actionEditUndo->setEnabled(available);
}

void ZcRichTextEditorWidget::on_textEdit_redoAvailable(bool available)
{
    actionEditRedo->setEnabled(available);
}

void ZcRichTextEditorWidget::on_textEdit_cursorPositionChanged()
{
    const QTextCursor cursor = m_textEdit->textCursor();
    const QTextCharFormat format = cursor.charFormat();
    // setChecked does not emit triggered, so syncing the toggles formats nothing.
    actionFormatBold->setChecked(format.fontWeight() == QFont::Bold);
    actionFormatItalic->setChecked(format.fontItalic());
    actionFormatUnderline->setChecked(format.fontUnderline());
    actionFormatStrikethrough->setChecked(format.fontStrikeOut());
    actionFormatSubscript->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSubScript);
    actionFormatSuperscript->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSuperScript);

    // Both list toggles are cleared first; only disc and decimal lists check one of them.
    actionFormatNumberedList->setChecked(false);
    actionFormatBulletedList->setChecked(false);
    if (const QTextList* list = cursor.currentList()) {
        if (list->format().style() == QTextListFormat::ListDisc)
            actionFormatBulletedList->setChecked(true);
        else if (list->format().style() == QTextListFormat::ListDecimal)
            actionFormatNumberedList->setChecked(true);
    }

    // Following the cursor shows its font; it does not change the text.
    {
        // The blocker keeps currentFontChanged from applying the shown family back to the text.
        const QSignalBlocker blocker(m_fontBox);
        m_fontBox->setCurrentFont(m_textEdit->currentFont());
    }
    // 'g' with 6 digits shows 12 as "12" and 10.5 as "10.5".
    if (!m_typingSize)
        m_sizeBox->setEditText(QString::number(format.fontPointSize(), 'g', 6));
}

void ZcRichTextEditorWidget::on_textEdit_textChanged()
{
    // Edits can change the format at the cursor without moving it, so the toggles are refreshed
    // here too.
    on_textEdit_cursorPositionChanged();
    // Both the HTML and the plain text are built on every change.
    emit textChanged(m_textEdit->toHtml(), plainText(m_textEdit->document()));
}

void ZcRichTextEditorWidget::clipboardDataChanged()
{
    // Paste is enabled only when the text edit can take what the clipboard now holds.
    actionEditPaste->setEnabled(m_textEdit->canPaste());
}
