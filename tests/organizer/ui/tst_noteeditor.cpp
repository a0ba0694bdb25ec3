/*
 * Drives the note settings dialog, the rich text editor and the insert picture dialog through
 * their real widgets, keys and mouse clicks, and checks what reaches the ZcNote being edited.
 * initTestCase fixes the clock through ZcTimeSource, builds the hostile paths under a temporary
 * directory and opens a local server, and every test shares these members. Tests that move the
 * clock, the default locale or the translators put them back with a scope guard, so each later
 * test starts from the same state. answerTo observes picture loading through the insert dialog's
 * imageLoaded and imageRefused signals, and refusals collects the notices that a refused picture
 * produces.
 */
#include "hostilepaths.h"
#include "keyboard.h"
#include "modalanswer.h"
#include "notices.h"
#include "peakmemory.h"
#include "stuckmount.h"
#include "testsupport.h"
#include "watchedfifo.h"
#include "zcinsertimagedialog.h"
#include "zcnote.h"
#include "zcnotedocument.h"
#include "zcnotesettingsdialog.h"
#include "zcnotificationwidget.h"
#include "zcrichtexteditorwidget.h"
#include "zctimesource.h"
#include "zonescope.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>


// QtTest runs each private slot as a test function, with initTestCase first and cleanupTestCase
// last. A slot named with _data fills the rows that the slot of the same name is then run on.
class TestNoteEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void plainForm_data();
    void plainForm();
    void newNoteTakesTheMinute();
    void pastedLineBreaks_data();
    void pastedLineBreaks();
    void acceptedNoteKeepsItsTime_data();
    void acceptedNoteKeepsItsTime();
    void textAndExcerptFollowTheEditor();
    void typedTextUsesAnInstalledFamily();
    void typedFontSizes_data();
    void typedFontSizes();
    void enterInFontBoxesKeepsNoteOpen_data();
    void enterInFontBoxesKeepsNoteOpen();
    void insertedPictureIsKept();
    void insertDialogSizes();
    void insertDialogNamedPaths_data();
    void insertDialogNamedPaths();
    void insertDialogOnAMountThatDoesNotAnswer_data();
    void insertDialogOnAMountThatDoesNotAnswer();
    void namedPictures_data();
    void namedPictures();
    void typedDateAndTime_data();
    void typedDateAndTime();
    void languageChange_data();
    void languageChange();
    void dayWithoutMidnight_data();
    void dayWithoutMidnight();

private:
    // Holds the generated pictures, the named directory and the FIFOs. Being a QTemporaryDir, it
    // is removed together with the test object, so these paths last only for the run.
    QTemporaryDir m_dir;
    // Made in initTestCase once the named directory exists. The _data slots read it, and QtTest
    // calls initTestCase before any of them.
    std::unique_ptr<TestSupport::HostilePaths> m_named;
    // Where a remote picture would be fetched from.
    QTcpServer m_server;
    QString picturePath(int w, int h);
    // What the insert dialog answered to a file it was given: "loaded",
    // "refused" or "none" (no answer within 30 s).
    static QString answerTo(ZcInsertImageDialog& dialog, const QString& path);
    // The notices of a refused picture, shown or waiting.
    static QList<ZcNotificationWidget*> refusals();
};

// Sets up the state that every test relies on: image resources, a fixed clock whose seconds are
// not zero, the hostile paths, and a listening server.
void TestNoteEditor::initTestCase()
{
    // Registers the organizerimages resource before any code reads from it.
    Q_INIT_RESOURCE(organizerimages);
    // The fixed time has 52 seconds, so newNoteTakesTheMinute can see them dropped: a new note
    // gets 14:37, not 14:37:52.
    ZcTimeSource::setFixed(QDateTime(QDate(2025, 3, 10), QTime(14, 37, 52)));
    // mkpath returns false if the directory cannot be made, which fails the run before any test
    // uses the paths.
    QVERIFY(QDir(m_dir.path()).mkpath("named"));
    m_named = std::make_unique<TestSupport::HostilePaths>(m_dir.filePath("named"));
    QVERIFY(m_named->isMade());
    // listen with no port takes a free one. serverPort later gives that port to the remote row of
    // namedPictures_data, which then checks that no connection ever arrives.
    QVERIFY(m_server.listen(QHostAddress::LocalHost));
}

void TestNoteEditor::cleanupTestCase()
{
    // Pairs with the setFixed call in initTestCase.
    ZcTimeSource::reset();
}

// Writes a PNG of one colour at the given size into m_dir and returns its path. The name carries
// the size, so 640 and 480 give p640x480.png. Calling again with the same size rewrites that file
// and returns an equal path, which the stuck-mount test relies on when it compares the file name
// field.
QString TestNoteEditor::picturePath(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    const QString path = m_dir.filePath(QStringLiteral("p%1x%2.png").arg(w).arg(h));
    image.save(path);
    return path;
}

QString TestNoteEditor::answerTo(ZcInsertImageDialog& dialog, const QString& path)
{
    // The spies are attached before loadImageFile, so an answer sent during the call itself is
    // still counted.
    QSignalSpy loaded(&dialog, &ZcInsertImageDialog::imageLoaded);
    QSignalSpy refused(&dialog, &ZcInsertImageDialog::imageRefused);
    dialog.loadImageFile(path);
    // qWaitFor keeps the event loop turning, which lets a load that finishes later deliver its
    // signal. If 30000 ms pass with neither signal, the answer is none.
    if (!QTest::qWaitFor([&] { return loaded.count() + refused.count() > 0; }, 30000))
        return QStringLiteral("none");
    // Exactly one imageLoaded gives loaded. Anything else gives refused, including two loads.
    return loaded.count() == 1 ? QStringLiteral("loaded") : QStringLiteral("refused");
}

// Filters the notices by the refusal title, so tests count only refusals and not other notices
// that are shown.
QList<ZcNotificationWidget*> TestNoteEditor::refusals()
{
    return TestSupport::Notices::popups(QStringLiteral("Can't use this picture"));
}

// Each row lists paragraphs, whether each one sits in a bulleted list, and the text plainText must
// give. In the list row the items come out as " - milk" and " - tea", and a blank line separates
// the list from the paragraph before it.
void TestNoteEditor::plainForm_data()
{
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<QList<bool>>("inList");
    QTest::addColumn<QString>("plain");
    QTest::newRow("two paragraphs keep their words apart") << QStringList({"A", "B"}) << QList<bool>({false, false})
                                                          << "A \n B";
    QTest::newRow("list between paragraphs") << QStringList({"Buy", "milk", "tea", "Done"})
                                             << QList<bool>({false, true, true, false})
                                             << "Buy \n  \n - milk \n - tea \n Done";
    QTest::newRow("one paragraph") << QStringList({"only"}) << QList<bool>({false}) << "only";
}

// Builds the document block by block with a cursor rather than from HTML, so the list structure is
// exactly what the row describes.
void TestNoteEditor::plainForm()
{
    QFETCH(QStringList, paragraphs);
    QFETCH(QList<bool>, inList);
    QFETCH(QString, plain);
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextList* list = nullptr;
    for (int i = 0; i < paragraphs.size(); ++i) {
        // The first paragraph uses the block that an empty document already has. Each later
        // paragraph opens a new block with a plain format, so no list format carries over.
        if (i > 0)
            cursor.insertBlock(QTextBlockFormat());
        if (inList.at(i)) {
            // Consecutive list rows join the list made by the first of them.
            if (list)
                list->add(cursor.block());
            else
                list = cursor.createList(QTextListFormat::ListDisc);
        } else {
            // A paragraph outside the list resets it, so a later list row starts a new list.
            list = nullptr;
        }
        cursor.insertText(paragraphs.at(i));
    }
    QCOMPARE(ZcRichTextEditorWidget::plainText(&document), plain);
}

// Relies on the fixed clock of initTestCase. A dialog made without a note creates a note dated at
// the current minute with the seconds dropped. The title reads Add for a new note and Edit when a
// note is given, and it follows the diary flag.
void TestNoteEditor::newNoteTakesTheMinute()
{
    ZcNoteSettingsDialog dialog(nullptr);
    QCOMPARE(dialog.note()->dateTime(), QDateTime(QDate(2025, 3, 10), QTime(14, 37)));
    QCOMPARE(dialog.windowTitle(), QString("Add note"));
    // setDiaryEntry after construction both retitles the dialog and marks its note.
    dialog.setDiaryEntry(true);
    QCOMPARE(dialog.windowTitle(), QString("Add diary entry"));
    QVERIFY(dialog.note()->isDiaryEntry());

    ZcNote diary;
    diary.setIsDiaryEntry(true);
    // Given an existing note, the dialog edits it, so the title reads Edit.
    ZcNoteSettingsDialog edit(&diary);
    edit.setDiaryEntry(true);
    QCOMPARE(edit.windowTitle(), QString("Edit diary entry"));
}

// The rows give the object names of the two line edits that are looked up in the dialog.
void TestNoteEditor::pastedLineBreaks_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("title") << "titleLineEdit";
    QTest::newRow("tags") << "tagsLineEdit";
}

// The title or tags pasted with breaks in them are stored as the field shows them.
void TestNoteEditor::pastedLineBreaks()
{
    QFETCH(QString, field);
    ZcNoteSettingsDialog dialog(nullptr);
    // Every row gets a title, so the tags row differs from the title row only in the field that is
    // pasted into.
    dialog.findChild<QLineEdit*>("titleLineEdit")->setText("Title");
    dialog.show();
    // Keyboard and paste events need an active window. qWaitForWindowActive fails the test if
    // activation never happens.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* edit = dialog.findChild<QLineEdit*>(field);
    edit->setFocus(Qt::TabFocusReason);
    // Ctrl+A selects the field's text so that the paste replaces it instead of adding to it.
    TestSupport::Keyboard::press(edit, Qt::Key_A, Qt::ControlModifier);
    // The pasted text holds a CR LF pair and a Unicode paragraph separator. Each break character
    // shows as one space: CR and LF give two spaces between Line1 and Line2, and the separator
    // gives one between Line2 and Line3.
    TestSupport::Keyboard::paste(edit, QStringLiteral("Line1\r\nLine2\u2029Line3"));
    const QString shown = QStringLiteral("Line1  Line2 Line3");
    QCOMPARE(edit->text(), shown);
    QTest::mouseClick(dialog.findChild<QPushButton*>("okPushButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The stored value equals what the field shows, with all its spaces.
    QCOMPARE(field == "titleLineEdit" ? dialog.note()->title() : dialog.note()->tags(), shown);
}

void TestNoteEditor::acceptedNoteKeepsItsTime_data()
{
    QTest::addColumn<bool>("diary");
    QTest::newRow("note") << false;
    QTest::newRow("diary entry") << true;
}

// Opening an existing note and pressing OK must not replace its date with the current minute. Both
// the note and the editor keep 9:41, whether the note is a diary entry or not.
void TestNoteEditor::acceptedNoteKeepsItsTime()
{
    QFETCH(bool, diary);
    const QDateTime when(QDate(2024, 5, 6), QTime(9, 41));
    ZcNote note;
    note.setTitle("kept");
    note.setIsDiaryEntry(diary);
    note.setDateTime(when);
    ZcNoteSettingsDialog dialog(&note);
    // click() handles the button at once, so the result is known on the next line.
    dialog.findChild<QPushButton*>("okPushButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(note.dateTime(), when);
    QCOMPARE(dialog.findChild<QDateTimeEdit*>("dateTimeEdit")->dateTime(), when);

    // A change in the editor still reaches the note.
    dialog.findChild<QDateTimeEdit*>("dateTimeEdit")->setTime(QTime(10, 5));
    // Only the time changes and the date part stays, giving 10:05 on the same day. The note takes
    // the change even after the dialog was accepted.
    QCOMPARE(note.dateTime(), QDateTime(QDate(2024, 5, 6), QTime(10, 5)));
}

void TestNoteEditor::textAndExcerptFollowTheEditor()
{
    ZcNote note;
    // The expected excerpt is the 118-character first paragraph, then the " \n" that plainText
    // puts after a paragraph, then "..." where the tail paragraph is dropped.
    note.setText(QStringLiteral("<p>%1</p><p>tail</p>").arg(QString(118, 'w')));
    ZcNoteSettingsDialog dialog(&note);
    // Opening alone stores the editor's form of the text and a new excerpt.
    QVERIFY(note.text().contains("<!DOCTYPE"));
    QCOMPARE(note.excerpt(), QString(118, 'w') + " \n" + "...");

    // Field edits reach the note as they happen, without OK. The title is stored untrimmed, spaces
    // and all.
    dialog.findChild<QLineEdit*>("tagsLineEdit")->setText("a b");
    QCOMPARE(note.tags(), QString("a b"));
    dialog.findChild<QLineEdit*>("titleLineEdit")->setText(" x ");
    QCOMPARE(note.title(), QString(" x "));
}

// The editor's text family must be one that the font database lists. Typed text, the document's
// default font and the font box must all resolve to it.
void TestNoteEditor::typedTextUsesAnInstalledFamily()
{
    ZcRichTextEditorWidget editor;
    QTextEdit* edit = editor.textEdit();
    QTest::keyClicks(edit, "typed");
    const QString family = ZcRichTextEditorWidget::textFamily();
    QVERIFY(QFontDatabase().families().contains(family));
    QTextCursor cursor(edit->document());
    // Position 2 lies inside the five typed characters. charFormat there gives the format of the
    // character just before the cursor.
    cursor.setPosition(2);
    const QTextCharFormat typed = cursor.charFormat();
    // The format must name a family itself, not only inherit the document default.
    QVERIFY(!typed.fontFamily().isEmpty());
    // New text and the document's default resolve to the same face.
    QCOMPARE(QFontInfo(typed.font()).family(), QFontInfo(edit->document()->defaultFont()).family());
    QCOMPARE(QFontInfo(typed.font()).family(), family);
    QCOMPARE(editor.findChild<QFontComboBox*>()->currentFont().family(), family);
}

namespace {

// The editor's size box (the combo box that is no font box).
QComboBox* sizeBoxOf(QWidget* editor)
{
    // QFontComboBox derives from QComboBox, so findChildren also returns the font box. The first
    // combo box that is not a font box is taken as the size box, or null when there is none.
    for (QComboBox* box : editor->findChildren<QComboBox*>())
        if (!qobject_cast<QFontComboBox*>(box))
            return box;
    return nullptr;
}

// The point size of every character of the first length of the document.
QVector<qreal> pointSizes(QTextDocument* document, int length)
{
    // Positions start at 1 because charFormat reads the character before the cursor: position 1
    // reads the first character and position length reads the last. A character with no size of
    // its own gives 0.
    QVector<qreal> sizes;
    QTextCursor cursor(document);
    for (int position = 1; position <= length; ++position) {
        cursor.setPosition(position);
        sizes << cursor.charFormat().fontPointSize();
    }
    return sizes;
}

}

// Each row gives the digits typed into the size box, the key that ends the edit, the box text
// after each key, and whether only the last word is selected.
void TestNoteEditor::typedFontSizes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("endKey");
    // The size of the selected text after each key typed.
    QTest::addColumn<QList<int>>("applied");
    // Only the last word selected, from its end back to the space before it.
    QTest::addColumn<bool>("lastWord");
    const int enter = Qt::Key_Return;
    const int tab = Qt::Key_Tab;
    // Each entry of applied is the box text after one more key. Typing 14 shows 1 after the first
    // key, then 14.
    QTest::newRow("14") << "14" << enter << QList<int>{1, 14} << false;
    QTest::newRow("300") << "300" << enter << QList<int>{3, 30, 300} << false;
    // Single digits are applied as typed: 6 here and 5 below, even though 5 is under 6.
    QTest::newRow("6") << "6" << enter << QList<int>{6} << false;
    // The last key of 301 would exceed 300 and is refused, so the box stays at 30. For 999 the box
    // likewise stays at 99.
    QTest::newRow("301") << "301" << enter << QList<int>{3, 30, 30} << false;
    QTest::newRow("999") << "999" << enter << QList<int>{9, 99, 99} << false;
    // Neither decimal separator is taken, so 10.5 and 10,5 both go 1, 10, 10, and then 105 after
    // the last digit.
    QTest::newRow("10.5") << "10.5" << enter << QList<int>{1, 10, 10, 105} << false;
    QTest::newRow("10,5") << "10,5" << enter << QList<int>{1, 10, 10, 105} << false;
    QTest::newRow("5") << "5" << enter << QList<int>{5} << false;
    QTest::newRow("14, then Tab") << "14" << tab << QList<int>{1, 14} << false;
    QTest::newRow("301, then Tab") << "301" << tab << QList<int>{3, 30, 30} << false;
    // With lastWord set, only "words" is selected, and "some " keeps 12 points.
    QTest::newRow("36, last word") << "36" << enter << QList<int>{3, 36} << true;
}

// Only digits can be typed into the size box, and no number above 300: the
// keystroke that would make one is refused. Each edit is applied to the
// selected text at once, sizes under 6 on the way to a larger one too;
// Enter or Tab applies nothing more.
void TestNoteEditor::typedFontSizes()
{
    QFETCH(QString, typed);
    QFETCH(int, endKey);
    QFETCH(QList<int>, applied);
    QFETCH(bool, lastWord);
    ZcRichTextEditorWidget editor;
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QTextEdit* edit = editor.textEdit();
    edit->setFocus();
    const QString words = QStringLiteral("some words");
    TestSupport::Keyboard::type(edit, words);
    // kept counts the leading characters outside the selection. For "some words" the loop starts
    // at 10 and steps back while the character before kept is not a space. It presses Shift+Left
    // five times and stops at 5, so "words" is selected.
    int kept = 0; // characters left at 12 points
    if (lastWord) {
        for (kept = words.size(); words.at(kept - 1) != QLatin1Char(' '); --kept)
            TestSupport::Keyboard::press(edit, Qt::Key_Left, Qt::ShiftModifier);
    } else {
        // Otherwise Ctrl+A selects all ten characters and kept stays 0.
        TestSupport::Keyboard::press(edit, Qt::Key_A, Qt::ControlModifier);
    }
    // The expected size of each character: the first kept characters at 12 and the rest at the
    // given size. With lastWord and 36, that is five 12s then five 36s.
    const auto sizes = [&](int size) {
        QVector<qreal> expected(words.size(), size);
        std::fill_n(expected.begin(), kept, 12);
        return expected;
    };

    QComboBox* sizeBox = sizeBoxOf(&editor);
    QVERIFY(sizeBox);
    QVERIFY(sizeBox->isVisible());
    // The box starts at 12, the size of the typed words.
    QCOMPARE(sizeBox->currentText(), QStringLiteral("12"));
    sizeBox->setFocus(Qt::TabFocusReason);
    QVERIFY(sizeBox->hasFocus());
    // Ctrl+A in the box selects its text, so the first typed digit replaces 12.
    TestSupport::Keyboard::press(sizeBox, Qt::Key_A, Qt::ControlModifier);
    for (int i = 0; i < typed.size(); ++i) {
        // Digits go in one at a time, so the box and the document can be checked after each
        // keystroke, where the sizes are applied.
        TestSupport::Keyboard::type(sizeBox, typed.mid(i, 1));
        const QString step = typed.left(i + 1);
        QCOMPARE(sizeBox->currentText(), QString::number(applied.at(i)));
        QVERIFY2(pointSizes(edit->document(), words.size()) == sizes(applied.at(i)), qPrintable(step));
    }
    // The sizes checked after this key must equal the last applied step, which shows that neither
    // Enter nor Tab applies anything further.
    TestSupport::Keyboard::press(sizeBox, Qt::Key(endKey));

    const int size = applied.last();
    // Back in the text, the box follows the cursor: at the word's start it
    // shows the space before it.
    if (!lastWord)
        QCOMPARE(sizeBox->currentText(), QString::number(size));
    QCOMPARE(pointSizes(edit->document(), words.size()), sizes(size));
}

void TestNoteEditor::enterInFontBoxesKeepsNoteOpen_data()
{
    QTest::addColumn<bool>("fontBox");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qreal>("size");
    // The family of the words typed afterwards; empty for that of new text.
    QTest::addColumn<QString>("family");

    // The size row presses Enter after 20. The family column is empty here, which means the family
    // of new text.
    QTest::newRow("size") << false << "20" << qreal(20) << "";
    QTest::newRow("family") << true << "DejaVu Serif" << qreal(12) << "DejaVu Serif";
    // A family typed in small letters must match the installed family with its proper case.
    QTest::newRow("family, in small letters") << true << "liberation serif" << qreal(12) << "Liberation Serif";
    // An unknown family leaves the text's family unchanged, so the empty column stands for
    // textFamily.
    QTest::newRow("no such family") << true << "Nowhere Grotesk" << qreal(12) << "";
}

// Enter in the size or font box ends the size or family and the typing goes
// on in the text with it; the note dialog stays open.
void TestNoteEditor::enterInFontBoxesKeepsNoteOpen()
{
    QFETCH(bool, fontBox);
    QFETCH(QString, typed);
    QFETCH(qreal, size);
    QFETCH(QString, family);
    // An empty family column means the family that new text gets, read from the editor.
    if (family.isEmpty())
        family = ZcRichTextEditorWidget::textFamily();
    // Fails early with the family's name if that font is missing on the machine, rather than with
    // a mismatch later.
    QVERIFY2(QFontDatabase().families().contains(family), qPrintable(family));

    ZcNoteSettingsDialog dialog(nullptr);
    dialog.findChild<QLineEdit*>("titleLineEdit")->setText("typed");
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // textEdit and editorWidget are found by object name inside the dialog.
    QTextEdit* edit = dialog.findChild<QTextEdit*>("textEdit");
    edit->setFocus(Qt::MouseFocusReason);
    TestSupport::Keyboard::type(edit, QStringLiteral("Some"));
    auto* editor = dialog.findChild<ZcRichTextEditorWidget*>("editorWidget");
    QComboBox* box = fontBox ? editor->findChild<QFontComboBox*>() : sizeBoxOf(editor);
    QVERIFY(box);
    box->setFocus(Qt::TabFocusReason);
    TestSupport::Keyboard::press(box, Qt::Key_A, Qt::ControlModifier);
    // The "\n" at the end is sent as Enter. In a dialog Enter normally triggers the default
    // button, which the visibility check and the unchanged Rejected result below rule out.
    TestSupport::Keyboard::type(box, typed + QLatin1Char('\n'));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Focus goes back to the text, so the next keys land in the note.
    QVERIFY(edit->hasFocus());
    TestSupport::Keyboard::type(edit, QStringLiteral(" words"));
    QCOMPARE(edit->toPlainText(), QStringLiteral("Some words"));
    QCOMPARE(dialog.note()->excerpt(), QStringLiteral("Some words"));
    // The ten characters of "Some words": the four typed before stay at 12, and the space and
    // "words" typed after take the chosen size, 20 in the size row and 12 otherwise.
    QCOMPARE(pointSizes(edit->document(), 10), QVector<qreal>({12, 12, 12, 12, size, size, size, size, size, size}));
    QTextCursor cursor(edit->document());
    // Positions 5 to 10 read the characters typed after Enter, and each must resolve to the
    // expected family.
    for (int position = 5; position <= 10; ++position) {
        cursor.setPosition(position);
        QCOMPARE(QFontInfo(cursor.charFormat().font()).family(), family);
    }
    QCOMPARE(editor->findChild<QFontComboBox*>()->currentText(), family);
    QVERIFY(dialog.isVisible());
}

// Checks that an inserted picture survives storage and reopening, that a picture whose header
// claims a huge size is not decoded, and that the pictures of one note share one decoding budget.
void TestNoteEditor::insertedPictureIsKept()
{
    const QString path = picturePath(40, 30);
    QString name;
    {
        ZcNoteSettingsDialog dialog(nullptr);
        ZcRichTextEditorWidget* editor = dialog.findChild<ZcRichTextEditorWidget*>("editorWidget");
        // The answer is registered before the action is triggered, so it is in place when the
        // modal insert dialog opens. It loads the picture and presses OK.
        TestSupport::answerModal<ZcInsertImageDialog>([&](ZcInsertImageDialog* insert) {
            QCOMPARE(answerTo(*insert, path), QStringLiteral("loaded"));
            insert->findChild<QPushButton*>("okPushButton")->click();
        });
        editor->findChild<QAction*>("actionInsertImage")->trigger();
        ZcNote* note = dialog.note();
        // One insertion gives one stored picture, and the text refers to it by its key.
        QCOMPARE(note->images().size(), 1);
        name = note->images().firstKey();
        QVERIFY(note->text().contains(name));

        // Stored and read back, as after a restart.
        ZcNote reloaded;
        // Only the picture data and the text are carried over. The reopened dialog must rebuild
        // the 40 by 30 picture from them under the same key.
        reloaded.setImagesData(note->imagesData());
        reloaded.setText(note->text());
        ZcNoteSettingsDialog again(&reloaded);
        QTextEdit* text = again.findChild<QTextEdit*>("textEdit");
        const QImage shown = text->document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
        QCOMPARE(shown.size(), QSize(40, 30));
        QCOMPARE(reloaded.images().keys(), QStringList({name}));
    }

    // A stored picture whose header claims a huge size is not decoded.
    ZcNote hostile;
    // The test picture claims 60000 by 60000 in its header. The bytes before the PNG signature are
    // cut off, so the stored data starts at the signature.
    QByteArray forged = QByteArray::fromBase64(TestSupport::claimedPicture(60000, 60000));
    hostile.setImages({{"bad", forged.mid(forged.indexOf("\x89PNG"))}});
    hostile.setText("<img src=\"bad\">");
    ZcNoteSettingsDialog opened(&hostile);
    // Opening still completes and leaves the dialog usable.
    QVERIFY(opened.isEnabled());

    // The pictures of one note share one budget: after a picture of the
    // largest size, another one is not decoded, but both are kept.
    QImage picture(200, 200, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    // This picture claims 9999 by 9999, the largest size named in the comment above.
    const QByteArray largest = QByteArray::fromBase64(TestSupport::claimedPicture(9999, 9999));
    // The same note is opened without and then with the large picture, so that picture is the only
    // cause of any difference in whether the own picture shows.
    for (bool withLargest : {false, true}) {
        ZcNote two;
        const QString shownKey = two.addImage(picture);
        QMap<QString, QByteArray> images = two.images();
        if (withLargest)
            images.insert("0", largest.mid(largest.indexOf("\x89PNG")));  // read first
        two.setImages(images);
        // The text names "0" before the own picture. In the run without the large picture, "0"
        // names nothing.
        two.setText("<img src=\"0\"><img src=\"" + shownKey + "\">");
        ZcNoteSettingsDialog dialog(&two);
        auto* text = dialog.findChild<QTextEdit*>("textEdit");
        QVERIFY(text);
        const QVariant shown = text->document()->resource(QTextDocument::ImageResource, QUrl(shownKey));
        // Without the large picture the own picture decodes. With it the budget is spent, so the
        // own picture resolves to the missing-picture image.
        QCOMPARE(shown.value<QImage>() == ZcNoteDocument::missingPicture(), withLargest);
        // In both runs every stored picture is kept by the editor, decoded or not.
        QCOMPARE(dialog.findChild<ZcRichTextEditorWidget*>("editorWidget")->images().size(), images.size());
    }
}

// A fresh dialog floats left, with OK and the size boxes disabled until a picture loads.
void TestNoteEditor::insertDialogSizes()
{
    QTextDocument document;
    ZcInsertImageDialog dialog(&document);
    QVERIFY(dialog.findChild<QRadioButton*>("leftFlowRadioButton")->isChecked());
    QVERIFY(!dialog.findChild<QPushButton*>("okPushButton")->isEnabled());
    QVERIFY(!dialog.findChild<QSpinBox*>("widthSpinBox")->isEnabled());

    QCOMPARE(answerTo(dialog, picturePath(640, 480)), QStringLiteral("loaded"));
    QCOMPARE(dialog.findChild<QSpinBox*>("widthSpinBox")->value(), 640);
    QCOMPARE(dialog.findChild<QSpinBox*>("heightSpinBox")->value(), 480);
    // The preview is scaled to 160 by 120, keeping the 4:3 shape of 640 by 480.
    QCOMPARE(dialog.findChild<QLabel*>("imagePreviewLabel")->pixmap(Qt::ReturnByValue).size(), QSize(160, 120));
    // A missing file is refused and leaves the loaded picture and OK as they were.
    QCOMPARE(answerTo(dialog, m_dir.filePath("missing.png")), QStringLiteral("refused"));
    QCOMPARE(dialog.findChild<QSpinBox*>("widthSpinBox")->value(), 640);
    QVERIFY(dialog.findChild<QPushButton*>("okPushButton")->isEnabled());
    // A FIFO named like a picture is refused as a missing file, unopened.
    const TestSupport::WatchedFifo fifo(m_dir.filePath("fifo.png"));
    QVERIFY(fifo.isMade());
    QCOMPARE(answerTo(dialog, fifo.path()), QStringLiteral("refused"));
    QVERIFY2(!fifo.wasOpened(), "the FIFO was opened");
    QCOMPARE(dialog.findChild<QSpinBox*>("widthSpinBox")->value(), 640);

    // Width and height are set separately, to 100 by 300, so the picture need not keep its shape.
    dialog.findChild<QSpinBox*>("widthSpinBox")->setValue(100);
    dialog.findChild<QSpinBox*>("heightSpinBox")->setValue(300);
    dialog.findChild<QRadioButton*>("rightFlowRadioButton")->setChecked(true);
    // imageFormat pairs an image format with the float. Its name is the key made from the PNG
    // data, and the document holds the picture at the chosen size under that name.
    const auto chosen = dialog.imageFormat();
    QCOMPARE(chosen.second, QTextFrameFormat::FloatRight);
    QCOMPARE(chosen.first.name(), ZcNote::imageKey(dialog.imagePng()));
    const QImage added = document.resource(QTextDocument::ImageResource, QUrl(chosen.first.name())).value<QImage>();
    QCOMPARE(added.size(), QSize(100, 300));
    // A second call gives the same name for the same picture.
    QCOMPARE(dialog.imageFormat().first.name(), chosen.first.name());
}

// The picture file the insert dialog is given is neither waited on nor
// decoded beyond the size boxes' bound; what is refused is told.
void TestNoteEditor::insertDialogNamedPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("told");
    // One row per hostile path kind, each with the refusal text that pictureRefusal gives for it.
    // A final plain picture row has an empty told, which means the picture must load.
    for (const QString& kind : TestSupport::HostilePaths::kinds())
        QTest::newRow(qPrintable(kind)) << m_named->path(kind) << m_named->pictureRefusal(kind, 9999);
    QTest::newRow("picture") << picturePath(640, 480) << QString();
}

// Each row starts with no notices and a newly made FIFO, so one row's state does not carry into
// the next.
void TestNoteEditor::insertDialogNamedPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, told);
    QVERIFY(TestSupport::Notices::clear());
    QVERIFY(m_named->remakeFifo());
    QTextDocument document;
    ZcInsertImageDialog dialog(&document);
    // PeakMemory measures growth from this point. Together with the timer it bounds what loading
    // one path may cost: under 30 s and under 256 MiB, written as 256 * 1024 KiB.
    const TestSupport::PeakMemory memory;
    QElapsedTimer hangGuard;
    hangGuard.start();
    const QString answer = answerTo(dialog, path);
    QVERIFY2(hangGuard.elapsed() < 30000, "the open held the program");
    QCOMPARE(answer, told.isEmpty() ? QStringLiteral("loaded") : QStringLiteral("refused"));
    QVERIFY2(!m_named->fifoOpened(), "the FIFO was opened");
    QVERIFY2(memory.growthKiB() < 256 * 1024,
             qPrintable(QString("peak memory grew by %1 KiB").arg(memory.growthKiB())));
    // OK follows the answer and is enabled only after a load.
    QCOMPARE(dialog.findChild<QPushButton*>("okPushButton")->isEnabled(), told.isEmpty());
    QVERIFY(TestSupport::Notices::settle());
    const QList<ZcNotificationWidget*> notices = refusals();
    // A refusal gives exactly one notice with the expected text, and a load gives none.
    QCOMPARE(notices.size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty())
        QCOMPARE(notices.first()->text(), told);
}

// A picture chosen on a mount that does not answer: the call returns, the
// dialog keeps turning, and the picture is refused once its read gave up,
// however often it was chosen; the picture shown before stays.
void TestNoteEditor::insertDialogOnAMountThatDoesNotAnswer_data()
{
    // Choosing the far file once and twice must both end in a single refusal.
    QTest::addColumn<int>("choices");
    QTest::newRow("once") << 1;
    QTest::newRow("twice") << 2;
}

void TestNoteEditor::insertDialogOnAMountThatDoesNotAnswer()
{
    QFETCH(int, choices);
    // stuckSeconds is how long the mount stays unresponsive. The choice must return within a third
    // of that, 10000 ms.
    const int stuckSeconds = 30;
    const QString source = TestSupport::pictureSource();
    QVERIFY(!source.isEmpty());
    // StuckMount serves source under "share" in the home directory through a helper whose path is
    // fixed at build time. When it cannot be set up, unavailable gives the reason and the test is
    // skipped.
    TestSupport::StuckMount mount(QStringLiteral(STUCKFS_HELPER), source, QDir::home().filePath("share"),
                                  stuckSeconds);
    if (!mount.unavailable().isEmpty())
        QSKIP(qPrintable(mount.unavailable()));
    QVERIFY(TestSupport::Notices::clear());
    QTextDocument document;
    ZcInsertImageDialog dialog(&document);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A first picture is loaded normally, and it is what must remain once the far picture is
    // refused.
    QCOMPARE(answerTo(dialog, picturePath(640, 480)), QStringLiteral("loaded"));
    // These spies count only what follows the far choice.
    QSignalSpy loaded(&dialog, &ZcInsertImageDialog::imageLoaded);
    QSignalSpy refused(&dialog, &ZcInsertImageDialog::imageRefused);
    auto* ok = dialog.findChild<QPushButton*>("okPushButton");

    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < choices; ++i)
        dialog.loadImageFile(mount.filePath("far.png"));
    const qint64 callMsecs = clock.elapsed();
    QVERIFY2(callMsecs < stuckSeconds * 1000 / 3, qPrintable(QStringLiteral("the choice took %1 ms").arg(callMsecs)));
    // OK waits for the latest choice.
    QVERIFY(!ok->isEnabled());
    // A timer due soon after the choice runs before the refusal, which
    // comes after the read's bound of 5 s.
    int toldWhenTurned = -1;
    QTimer turn;
    turn.setSingleShot(true);
    // toldWhenTurned stays -1 unless the timer fires. A value of 0 means the event loop ran 100 ms
    // after the choice while no refusal was shown yet.
    connect(&turn, &QTimer::timeout, [&] { toldWhenTurned = refusals().size(); });
    turn.start(100);
    // The refusal is awaited for up to 20000 ms, which leaves room for the 5 s read bound named in
    // the notice.
    QTRY_VERIFY_WITH_TIMEOUT(refused.count() > 0, 20000);
    QCOMPARE(toldWhenTurned, 0);
    // No later answer of an earlier choice.
    QTest::qWait(500);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(loaded.count(), 0);
    const QList<ZcNotificationWidget*> told = refusals();
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first()->text(), QStringLiteral("\"far.png\" did not answer within 5 seconds."));
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.findChild<QSpinBox*>("widthSpinBox")->value(), 640);
    // picturePath(640, 480) returns the same path as before, so the field must still name the
    // first picture.
    QCOMPARE(dialog.findChild<QLineEdit*>("imageFileNameLineEdit")->text(), picturePath(640, 480));
}

// A note shows the pictures it holds; one its text names by a path, a file,
// data or remote address is a missing picture: nothing is opened, decoded or
// fetched for it when the note is opened.
void TestNoteEditor::namedPictures_data()
{
    QTest::addColumn<QString>("source");
    // Each hostile path kind is tried both as a bare path and as a file URL.
    for (const QString& kind : TestSupport::HostilePaths::kinds()) {
        const QString path = m_named->path(kind);
        QTest::newRow(qPrintable(kind)) << path;
        QTest::newRow(qPrintable(kind + ", file URL")) << QUrl::fromLocalFile(path).toString();
    }
    const QString picture = picturePath(40, 30);
    QTest::newRow("picture") << picture;
    QTest::newRow("picture, file URL") << QUrl::fromLocalFile(picture).toString();
    QTest::newRow("picture, relative") << QDir::current().relativeFilePath(picture);
    QFile file(picture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The same picture inlined as a base64 data URL.
    QTest::newRow("picture, data URL") << "data:image/png;base64," + QString::fromLatin1(file.readAll().toBase64());
    // Points at the test's own server, so any fetch would show up as a connection.
    QTest::newRow("remote") << QString("http://127.0.0.1:%1/picture.png").arg(m_server.serverPort());
}

void TestNoteEditor::namedPictures()
{
    QFETCH(QString, source);
    QVERIFY(m_named->remakeFifo());
    ZcNote note;
    // The note's own 20 by 10 blue picture is the one that must show.
    QImage own(20, 10, QImage::Format_RGB32);
    own.fill(Qt::blue);
    const QString key = note.addImage(own);
    // source is HTML-escaped, so quotes or ampersands in a path stay inside the attribute.
    note.setText(QString("<p>a<img src=\"%1\">b<img src=\"%2\">c</p>").arg(source.toHtmlEscaped(), key));

    const TestSupport::PeakMemory memory;
    QElapsedTimer hangGuard;
    hangGuard.start();
    ZcNoteSettingsDialog dialog(&note);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Painted: the text is laid out with its pictures.
    dialog.grab();
    QVERIFY2(hangGuard.elapsed() < 30000, "opening the note held the program");
    QVERIFY2(!m_named->fifoOpened(), "the FIFO was opened");
    QVERIFY2(memory.growthKiB() < 256 * 1024,
             qPrintable(QString("peak memory grew by %1 KiB").arg(memory.growthKiB())));
    // waitForNewConnection returns false when no client connected within 100 ms.
    QVERIFY2(!m_server.waitForNewConnection(100), "a remote picture was fetched");

    QTextDocument* document = dialog.findChild<QTextEdit*>("textEdit")->document();
    // The named picture resolves to the missing-picture image.
    QCOMPARE(document->resource(QTextDocument::ImageResource, QUrl(source)).value<QImage>(),
             ZcNoteDocument::missingPicture());
    const QImage shown = document->resource(QTextDocument::ImageResource, QUrl(key)).value<QImage>();
    QCOMPARE(shown.size(), own.size());
    QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::blue));
    // The text keeps what it names.
    QVERIFY(dialog.findChild<ZcRichTextEditorWidget*>("editorWidget")->html().contains(source.toHtmlEscaped()));
}

// Each row sets a locale and a time of day, then gives the keys typed into the date field, the
// expected stored value, and the hint that a refusal should show.
void TestNoteEditor::typedDateAndTime_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("keys");
    // The note's date and time; none where the field keeps the minute it had.
    QTest::addColumn<QDateTime>("stored");
    QTest::addColumn<QString>("hint");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const QTime morning(8, 10);
    const QTime evening(20, 40);
    const QDate july(2027, 7, 4);
    const QDate leapDay(2028, 2, 29);
    // Today, 15 December 2026, is in a year without 29 February; 2028 has one.
    QTest::newRow("en, morning time, evening") << english << evening << "7/4/27 7:30 AM"
                                               << QDateTime(july, QTime(7, 30)) << "";
    QTest::newRow("en, evening time, morning") << english << morning << "2/29/28 7:30 PM"
                                               << QDateTime(leapDay, QTime(19, 30)) << "";
    // 29 February in a year without one is refused with a hint, and stored is left empty.
    QTest::newRow("en, 29 February 2027, morning") << english << morning << "2/29/27 7:30 AM" << QDateTime()
                                                   << "No such day";
    QTest::newRow("de, morning") << german << morning << "04.07.27 07:30" << QDateTime(july, QTime(7, 30)) << "";
    QTest::newRow("de, evening") << german << evening << "29.02.28 19:30" << QDateTime(leapDay, QTime(19, 30)) << "";
    QTest::newRow("de, 29 February 2027, evening") << german << evening << "29.02.27 19:30" << QDateTime()
                                                   << "No such day";
    QTest::newRow("fr, morning") << french << morning << "04/07/2027 07:30" << QDateTime(july, QTime(7, 30)) << "";
    QTest::newRow("fr, evening") << french << evening << "29/02/2028 19:30" << QDateTime(leapDay, QTime(19, 30))
                                 << "";
    // 24:00 is refused as not a time.
    QTest::newRow("fr, 24:00, evening") << french << evening << "04/07/2027 24:00" << QDateTime() << "Not a time";
    // An English time with no AM or PM is refused.
    QTest::newRow("en, no AM or PM, evening") << english << evening << "7/4/27 9:15" << QDateTime() << "Type AM or PM";
}

// The note's date and time typed with real keys as the field shows them are
// the note's; what the field refuses it says beside it, and OK keeps the
// dialog open until the field takes a value.
void TestNoteEditor::typedDateAndTime()
{
    QFETCH(QLocale, locale);
    QFETCH(QTime, now);
    QFETCH(QString, keys);
    QFETCH(QDateTime, stored);
    QFETCH(QString, hint);

    // Restores the clock of initTestCase and the C locale even when a check fails and leaves the
    // function early.
    const auto restore = qScopeGuard([] {
        ZcTimeSource::setFixed(QDateTime(QDate(2025, 3, 10), QTime(14, 37, 52)));
        QLocale::setDefault(QLocale::c());
    });
    // The default locale is set before the dialog is made, so the field uses that locale's format.
    QLocale::setDefault(locale);
    ZcTimeSource::setFixed(QDateTime(QDate(2026, 12, 15), now));
    ZcNoteSettingsDialog dialog(nullptr);
    dialog.findChild<QLineEdit*>("titleLineEdit")->setText("typed");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    auto* field = dialog.findChild<QDateTimeEdit*>("dateTimeEdit");
    field->setFocus(Qt::TabFocusReason);
    // The keys go to the dialog and reach the widget that has focus, here the date field.
    TestSupport::Keyboard::type(&dialog, keys);
    auto* ok = dialog.findChild<QPushButton*>("okPushButton");
    QTest::mouseClick(ok, Qt::LeftButton);
    // For refused rows, the dialog stays open and the hint appears in a visible label.
    if (!hint.isEmpty()) {
        QVERIFY(dialog.isVisible());
        QStringList shown;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible())
                shown << label->text();
        QVERIFY2(shown.contains(hint), qPrintable(shown.join('|')));
        // OK holds until a value is taken: here the kept one, typed again.
        dialog.findChild<QLineEdit*>("tagsLineEdit")->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(field->hasFocus());
        // Retyping the field's own text makes it take the kept value. The expected value is then
        // the clock's day at the clock's minute, for example 20:40 in an evening row.
        TestSupport::Keyboard::type(&dialog, field->text());
        QTest::mouseClick(ok, Qt::LeftButton);
        stored = QDateTime(QDate(2026, 12, 15), QTime(now.hour(), now.minute()));
    }
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.note()->dateTime(), stored);
}

void TestNoteEditor::languageChange_data()
{
    // Typed into the date and time before the language changes and after.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The refusal shown after the change.
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QDateTime>("stored");
    QTest::addColumn<QString>("shown");

    // An empty before means nothing is typed in English, and only the German form is typed after
    // the change.
    QTest::newRow("German first") << "" << "5.4.27 9:15" << "" << QDateTime(QDate(2027, 4, 5), QTime(9, 15))
                                  << "05.04.27 09:15";
    // Typed in English and nothing after: 9:15 PM is kept as 21:15 and then shown in the German
    // format.
    QTest::newRow("typed in English") << "7/4/27 9:15 PM" << "" << "" << QDateTime(QDate(2027, 7, 4), QTime(21, 15))
                                      << "04.07.27 21:15";
    // The Tab ends the English entry, which is refused. After the change the refusal shows in
    // German, and the German date typed then is stored.
    QTest::newRow("refused in English") << "2/29/27 9:15 PM\t" << "5.4.27 9:15" << "Diesen Tag gibt es nicht"
                                        << QDateTime(QDate(2027, 4, 5), QTime(9, 15)) << "05.04.27 09:15";
}

// The note's field takes the new language's format at a change of language;
// what was typed before it is read as typed, a refusal stays.
void TestNoteEditor::languageChange()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, hint);
    QFETCH(QDateTime, stored);
    QFETCH(QString, shown);

    // The translator comes from the build's Languages directory. The guard removes it and resets
    // the locale, so later tests run untranslated.
    QTranslator german;
    QVERIFY(german.load(TestSupport::binDir() + "/Languages/quillet_de.qm"));
    const auto restore = qScopeGuard([&german] {
        QCoreApplication::removeTranslator(&german);
        QLocale::setDefault(QLocale::c());
    });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ZcNoteSettingsDialog dialog(nullptr);
    dialog.findChild<QLineEdit*>("titleLineEdit")->setText("typed");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    auto* field = dialog.findChild<QDateTimeEdit*>("dateTimeEdit");
    field->setFocus(Qt::TabFocusReason);
    TestSupport::Keyboard::type(&dialog, before);

    // As the language menu does it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCoreApplication::installTranslator(&german);
    // installTranslator posts LanguageChange events. Delivering them here makes the widgets
    // retranslate before the next checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    if (!hint.isEmpty()) {
        QStringList hints;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible())
                hints << label->text();
        QVERIFY2(hints.contains(hint), qPrintable(hints.join('|')));
        // Focus goes back to the field, so the German entry lands there.
        field->setFocus(Qt::TabFocusReason);
    }
    TestSupport::Keyboard::type(&dialog, after);
    QTest::mouseClick(dialog.findChild<QPushButton*>("okPushButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.note()->dateTime(), stored);
    // After the change, the field shows the stored value in the German format.
    QCOMPARE(field->text(), shown);
}

// Each zone from daysWithoutMidnight is crossed with all five ways, and each row is named after
// the zone and the way.
void TestNoteEditor::dayWithoutMidnight_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    // new (a new note on that day), loaded (a note of that day), typed,
    // stepped (from the day before) or picked (in the calendar, from the day
    // before).
    QTest::addColumn<QString>("way");

    for (const TestSupport::DayWithoutMidnight& z : TestSupport::daysWithoutMidnight()) {
        for (const char* way : {"new", "loaded", "typed", "stepped", "picked"})
            QTest::addRow("%s, %s", z.zone, way) << QByteArray(z.zone) << z.day << way;
    }
}

// A note at 10:00 on a day whose midnight the clocks skip keeps that day
// however it is entered.
void TestNoteEditor::dayWithoutMidnight()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(QString, way);

    // The fixed time is put back once TZ is.
    const auto restore = qScopeGuard([] {
        ZcTimeSource::setFixed(QDateTime(QDate(2025, 3, 10), QTime(14, 37, 52)));
        QLocale::setDefault(QLocale::c());
    });
    // ZoneScope is declared after the guard, so it is destroyed first. The zone is put back before
    // the fixed time is set again, as the comment above the guard requires.
    const TestSupport::ZoneScope inZone(zone);
    // Precondition: in this zone, midnight on that day does not exist, so a QDateTime at 0:00 is
    // invalid.
    QVERIFY(!QDateTime(day, QTime(0, 0)).isValid());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDateTime when(day, QTime(10, 0));
    ZcTimeSource::setFixed(when);
    ZcNote note;
    note.setTitle("skipped");
    // The loaded way opens a note that is already on the day. Every other way starts from the day
    // before, and the new way ignores the note and takes the clock set to the day.
    note.setDateTime(way == QLatin1String("loaded") ? when : when.addDays(-1));
    ZcNoteSettingsDialog dialog(way == QLatin1String("new") ? nullptr : &note);
    dialog.findChild<QLineEdit*>("titleLineEdit")->setText("skipped");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    auto* field = dialog.findChild<QDateTimeEdit*>("dateTimeEdit");
    field->setFocus(Qt::TabFocusReason);
    if (way == QLatin1String("typed")) {
        // Typed as M/d/yy followed by 10:00 AM, to match the English field.
        TestSupport::Keyboard::type(&dialog, QStringLiteral("%1 10:00 AM").arg(day.toString("M/d/yy")));
    } else if (way == QLatin1String("stepped")) {
        // Up on the day section moves the day before onto the day itself.
        field->setSelectedSection(QDateTimeEdit::DaySection);
        TestSupport::Keyboard::press(&dialog, Qt::Key_Up);
    } else if (way == QLatin1String("picked")) {
        // A click 5 px from the right edge opens the calendar popup. Right then Return picks the
        // next day.
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 5, field->height() / 2));
        QTRY_VERIFY(field->calendarWidget()->isVisible());
        TestSupport::Keyboard::keys(&dialog, QStringLiteral("{Right}{Return}"));
    }
    QTest::mouseClick(dialog.findChild<QPushButton*>("okPushButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Every way must end at 10:00 on the day itself.
    QCOMPARE(dialog.note()->dateTime(), when);
}

QTEST_MAIN(TestNoteEditor)
#include "tst_noteeditor.moc"
