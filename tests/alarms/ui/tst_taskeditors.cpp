#include "alarmtasks.h"
#include "keyboard.h"
#include "notices.h"
#include "programfolder.h"
#include "programlauncher.h"
#include "testsupport.h"
#include "watchedfifo.h"
#include "zatask.h"
#include "zcaudiooutput.h"
#include "zcbatchsyntaxhighlighter.h"
#include "zccolorlabel.h"
#include "zcmessagedialog.h"
#include "zcmessageeditdialog.h"
#include "zcprogrameditdialog.h"
#include "zcscripteditdialog.h"
#include "zcsoundeditdialog.h"
#include "zcsoundmodule.h"
#include "zcnotificationwidget.h"
#include "zctaskhooks.h"
#include "zcvolumeslider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<ZaTask> makeTask(int type, const QMap<QString, QVariant>& parameters = {})
{
    std::unique_ptr<ZaTask> task(createTask(type));
    task->setParameters(parameters);
    return task;
}

template <typename T>
T* child(QObject* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

void writePicture(const QString& path)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    image.save(path);
}

void click(QObject* root, const char* name)
{
    QTest::mouseClick(child<QAbstractButton>(root, name), Qt::LeftButton);
}

}

class TestTaskEditors : public QObject
{
    Q_OBJECT

private:
    // The text of the shown notification with that title; empty when none.
    static QString shownPopup(const QString& title)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* popup = qobject_cast<ZcNotificationWidget*>(window))
                if (popup->title() == title)
                    return popup->text();
        return QString();
    }

    // Whether a notification with that title and text is shown.
    static bool popupShown(const QString& title, const QString& text)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* popup = qobject_cast<ZcNotificationWidget*>(window))
                if (popup->title() == title && popup->text() == text)
                    return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        TestSupport::initResources();
        ZcSoundModule::setFile(TestSupport::binDir() + QStringLiteral("/Plugins/phononsound.so"));
        // The working folder stands for the program's folder.
        ProgramFolder::setPath(QDir::currentPath());
        QVERIFY(QDir().mkpath("Avatars"));
        writePicture("Avatars/Bob.png");
        writePicture("Avatars/DEFAULT.jpg");
        QVERIFY(QDir().mkpath("Rings"));
        for (const char* name : {"Alarm.mp3", "bell.wav", "Reminder.mp3", "notes.txt"})
            QFile(QString("Rings/") + name).open(QIODevice::WriteOnly);
    }

    void messageDialogAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "okPushButton" << 0;
        QTest::newRow("snooze 5") << "snoozePushButton" << 1;
        QTest::newRow("snooze 10") << "snooze10PushButton" << 2;
        QTest::newRow("Escape") << QString() << 0;
    }
    void messageDialogAnswers()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        QPixmap picture(48, 48);
        picture.fill(Qt::green);
        ZcMessageDialog dialog("Wake up", "A long\nmessage", picture);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Wake up"));
        QCOMPARE(dialog.size(), QSize(450, 200));
        QCOMPARE(child<QPlainTextEdit>(&dialog, "messagePlainTextEdit")->toPlainText(), QStringLiteral("A long\nmessage"));
        QCOMPARE(child<QLabel>(&dialog, "avatarLabel")->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));
        QTimer::singleShot(0, &dialog, [&] {
            if (button.isEmpty())
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                click(&dialog, button.toLatin1().constData());
        });
        QCOMPARE(dialog.exec(), result);
    }

    void messageEditorDefaults()
    {
        std::unique_ptr<ZaTask> popup = makeTask(12);
        ZcMessageEditDialog dialog(popup.get(), true);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Popup settings"));
        // 350 high, or what this platform's fonts need (tst_dialogsizes).
        QCOMPARE(dialog.height(), qMax(350, dialog.layout()->totalMinimumSize().height()));
        QCOMPARE(child<QLineEdit>(&dialog, "titleLineEdit")->text(), QStringLiteral("Alarm!"));
        QCOMPARE(child<QPlainTextEdit>(&dialog, "plainTextEdit")->toPlainText(), QStringLiteral("Don't forget about..."));
        QCOMPARE(child<ZcColorLabel>(&dialog, "popupColorViewLabel")->color(), QColor(0, 153, 102));
        QVERIFY(!child<QCheckBox>(&dialog, "hideAfterMoveCheckBox")->isChecked());
        const QList<QAction*> entries = child<QToolButton>(&dialog, "avatarToolButton")->menu()->actions();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0]->text(), QStringLiteral("Bob"));
        QCOMPARE(dialog.pickedAvatar(), QDir::current().absoluteFilePath("Avatars/DEFAULT.jpg"));

        std::unique_ptr<ZaTask> message = makeTask(11, {{"AVATAR", ":/Images/Tasks/Lock.png"}});
        ZcMessageEditDialog messageDialog(message.get(), false);
        QCOMPARE(messageDialog.height(), qMax(300, messageDialog.layout()->totalMinimumSize().height()));
        QVERIFY(messageDialog.height() < dialog.height()); // no options
        QVERIFY(child<QGroupBox>(&messageDialog, "optionsGroupBox")->isHidden());
        QVERIFY(messageDialog.pickedAvatar().isEmpty()); // not a file of the folder
    }

    void messageEditorStores()
    {
        const QString bob = QDir::current().absoluteFilePath("Avatars/Bob.png");
        const QMap<QString, QVariant> stored{{"TITLE", "Old"}, {"AVATAR", bob}, {"EXTRA", 1}};
        std::unique_ptr<ZaTask> task = makeTask(11, stored);
        {
            ZcMessageEditDialog dialog(task.get(), false);
            QCOMPARE(dialog.pickedAvatar(), bob);
            child<QLineEdit>(&dialog, "titleLineEdit")->setText("Changed");
            QTimer::singleShot(0, &dialog, [&] { click(&dialog, "cancelPushButton"); });
            QCOMPARE(dialog.exec(), 0);
            QCOMPARE(task->parameters(), stored);
        }
        ZcMessageEditDialog dialog(task.get(), false);
        child<QLineEdit>(&dialog, "titleLineEdit")->setText("New");
        QTimer::singleShot(0, &dialog, [&] { click(&dialog, "okPushButton"); });
        QCOMPARE(dialog.exec(), 1);
        const QMap<QString, QVariant> expected{{"TITLE", "New"},          {"MESSAGE", "Don't forget about..."},
                                               {"AVATAR", bob},           {"COLOR", QColor(Qt::black)},
                                               {"HIDEMOVE", false},       {"HIDECLICK", false}};
        QCOMPARE(task->parameters(), expected);
    }

    // A title pasted with a break in it is stored as the field shows it.
    void pastedTitleLineBreak()
    {
        std::unique_ptr<ZaTask> task = makeTask(12);
        ZcMessageEditDialog dialog(task.get(), true);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* title = child<QLineEdit>(&dialog, "titleLineEdit");
        title->setFocus(Qt::TabFocusReason);
        TestSupport::Keyboard::press(title, Qt::Key_A, Qt::ControlModifier);
        TestSupport::Keyboard::paste(title, "Wake\nup");
        QCOMPARE(title->text(), QStringLiteral("Wake up"));
        click(&dialog, "okPushButton");
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(task->parameter("TITLE").toString(), QStringLiteral("Wake up"));
    }

    void soundEditorDefaults()
    {
        std::unique_ptr<ZaTask> task = makeTask(21, {{"PREDEFINED", "Gone.mp3"}});
        ZcSoundEditDialog dialog(task.get());
        QVERIFY(child<QRadioButton>(&dialog, "systemBeepRadioButton")->isChecked());
        QVERIFY(!child<QComboBox>(&dialog, "soundComboBox")->isEnabled());
        QVERIFY(!child<QLineEdit>(&dialog, "soundLineEdit")->isEnabled());
        QVERIFY(!child<QGroupBox>(&dialog, "optionsGroupBox")->isEnabled());
        QVERIFY(!child<QToolButton>(&dialog, "previewPlayToolButton")->isEnabled());
        QCOMPARE(child<QSpinBox>(&dialog, "loopSoundSpinBox")->value(), 1);
        QComboBox* sounds = child<QComboBox>(&dialog, "soundComboBox");
        QCOMPARE(sounds->count(), 3);
        QCOMPARE(sounds->itemText(0), QStringLiteral("Alarm.mp3"));
        QCOMPARE(sounds->itemText(1), QStringLiteral("bell.wav"));
        QCOMPARE(sounds->currentIndex(), 0); // the stored sound is gone
        ZcAudioOutput* output = child<ZcVolumeSlider>(&dialog, "volumeSlider")->audioOutput();
        QVERIFY(output->backendOutput());
        QCOMPARE(output->volume(), 0.8);
    }

    void soundEditorStores()
    {
        std::unique_ptr<ZaTask> task = makeTask(21, {{"TYPE", "predefined"}, {"PREDEFINED", "Reminder.mp3"}, {"KEEP", 7}});
        ZcSoundEditDialog dialog(task.get());
        QCOMPARE(child<QComboBox>(&dialog, "soundComboBox")->currentText(), QStringLiteral("Reminder.mp3"));
        child<QSpinBox>(&dialog, "loopSoundSpinBox")->setValue(5);
        child<QRadioButton>(&dialog, "systemBeepRadioButton")->setChecked(true);
        QTimer::singleShot(0, &dialog, [&] { click(&dialog, "okPushButton"); });
        QCOMPARE(dialog.exec(), 1);
        const QMap<QString, QVariant> expected{{"TYPE", "beep"},      {"PREDEFINED", "Reminder.mp3"},
                                               {"CUSTOM", ""},        {"LOOP", "5"},
                                               {"VOLUME", "0.8"},     {"KEEP", 7}};
        QCOMPARE(task->parameters(), expected);
    }

    void soundEditorNeedsACustomFile()
    {
        std::unique_ptr<ZaTask> task = makeTask(21, {{"TYPE", "custom"}});
        ZcSoundEditDialog dialog(task.get());
        dialog.setFileChooser([] { return QString(); });
        click(&dialog, "soundToolButton");
        click(&dialog, "okPushButton");
        QTRY_VERIFY(shownPopup("Wrong sound") == QStringLiteral("Please select sound to continue."));
        QVERIFY(!child<QLineEdit>(&dialog, "soundLineEdit")->styleSheet().isEmpty());
        QVERIFY(task->parameters().value("TYPE") == "custom" && task->parameters().size() == 1);

        const QString file = QDir::current().absoluteFilePath("Rings/bell.wav");
        dialog.setFileChooser([&] { return file; });
        click(&dialog, "soundToolButton");
        QCOMPARE(child<QLineEdit>(&dialog, "soundLineEdit")->text(), QStringLiteral("bell.wav"));
        child<QRadioButton>(&dialog, "predefinedSoundRadioButton")->setChecked(true);
        QVERIFY(child<QLineEdit>(&dialog, "soundLineEdit")->styleSheet().isEmpty());
        child<QRadioButton>(&dialog, "customSoundRadioButton")->setChecked(true);
        QTimer::singleShot(0, &dialog, [&] { click(&dialog, "okPushButton"); });
        QCOMPARE(dialog.exec(), 1);
        QCOMPARE(task->parameter("CUSTOM").toString(), file);
    }

    void soundPreview()
    {
        QVERIFY(QFile::copy(TestSupport::binDir() + "/Rings/Reminder.mp3", "Rings/Chime.mp3"));
        std::unique_ptr<ZaTask> task = makeTask(21, {{"TYPE", "predefined"}, {"PREDEFINED", "Chime.mp3"}});
        ZcSoundEditDialog dialog(task.get());
        QAbstractButton* play = child<QAbstractButton>(&dialog, "previewPlayToolButton");
        QAbstractButton* stop = child<QAbstractButton>(&dialog, "previewStopToolButton");
        QVERIFY(play->isEnabled() && !stop->isEnabled());
        click(&dialog, "previewPlayToolButton");
        QVERIFY(!play->isEnabled() && stop->isEnabled());
        click(&dialog, "previewStopToolButton");
        QVERIFY(play->isEnabled() && !stop->isEnabled());
        click(&dialog, "previewPlayToolButton");
        QVERIFY(!play->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(play->isEnabled() && !stop->isEnabled(), 10000); // played to its end
        QVERIFY(QFile::remove("Rings/Chime.mp3"));
    }

    void soundPreviewThatCannotPlayIsTold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "fifo.mp3" << "It is missing or is not a regular file.";
        QTest::newRow("missing file") << "gone.mp3" << "It is missing or is not a regular file.";
        QTest::newRow("not a sound") << "notes.mp3"
                                     << "It did not start within 5 seconds: it may not be a sound, or no sound "
                                        "output is there.";
    }
    // Play with a file that cannot be played says so and why, and is ready
    // to play again.
    void soundPreviewThatCannotPlayIsTold()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString file = QDir::home().filePath(name);
        std::unique_ptr<TestSupport::WatchedFifo> fifo;
        if (name == "fifo.mp3") {
            fifo.reset(new TestSupport::WatchedFifo(file));
            QVERIFY(fifo->isMade());
        } else if (name == "notes.mp3") {
            QFile notes(file);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write(QByteArray("Shopping: milk, bread\n").repeated(200));
        }
        std::unique_ptr<ZaTask> task = makeTask(21, {{"TYPE", "custom"}});
        ZcSoundEditDialog dialog(task.get());
        dialog.setFileChooser([&] { return file; });
        click(&dialog, "soundToolButton");
        QAbstractButton* play = child<QAbstractButton>(&dialog, "previewPlayToolButton");
        QAbstractButton* stop = child<QAbstractButton>(&dialog, "previewStopToolButton");
        QVERIFY(play->isEnabled());
        click(&dialog, "previewPlayToolButton");
        const QString told = name + " cannot be played.\n" + reason;
        QTRY_VERIFY_WITH_TIMEOUT(popupShown("Can't play sound", told), 15000);
        QVERIFY(play->isEnabled() && !stop->isEnabled());
        if (fifo)
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
    }

    void programEditor()
    {
        std::unique_ptr<ZaTask> task = makeTask(31);
        ZcProgramEditDialog dialog(task.get());
        QLineEdit* fileName = child<QLineEdit>(&dialog, "fileNameLineEdit");
        QComboBox* style = child<QComboBox>(&dialog, "windowStyleComboBox");
        QVERIFY(fileName->text().isEmpty());
        QCOMPARE(style->currentText(), QStringLiteral("Normal"));

        const QString program = QCoreApplication::applicationFilePath();
        dialog.setFileChooser([&] { return program; });
        click(&dialog, "fileBrowseToolButton");
        QCOMPARE(fileName->text(), QFileInfo(program).fileName());
        dialog.setFileChooser([] { return QString(); });
        click(&dialog, "fileBrowseToolButton");
        QCOMPARE(fileName->text(), QFileInfo(program).fileName());

        child<QLineEdit>(&dialog, "parametersLineEdit")->setText(" \"a b\" ");
        style->setCurrentIndex(2);
        QStringList started;
        ProgramLauncher::setStarter([&](const QString& path, const QStringList& arguments) {
            started << path << arguments;
            return true;
        });
        // The file is looked at away from the editor, which goes on at once.
        click(&dialog, "testPushButton");
        QTRY_VERIFY(task->isFinished());
        QCOMPARE(started, (QStringList{program, "a b"}));
        ProgramLauncher::setStarter(ProgramLauncher::ZsStarter());
        QTimer::singleShot(0, &dialog, [&] { click(&dialog, "cancelPushButton"); });
        QCOMPARE(dialog.exec(), 0);
        const QMap<QString, QVariant> tested{{"EXECUTABLE", program}, {"PARAMETERS", " \"a b\" "}, {"WINDOWSTYLE", 2}};
        QCOMPARE(task->parameters(), tested);
    }

    void scriptEditor()
    {
        std::unique_ptr<ZaTask> task = makeTask(32);
        ZcScriptEditDialog dialog(task.get());
        QTextEdit* script = child<QTextEdit>(&dialog, "scriptTextEdit");
        QCheckBox* save = child<QCheckBox>(&dialog, "saveOutputCheckBox");
        QCOMPARE(script->toPlainText(), QStringLiteral("#!/bin/sh"));
        QVERIFY(!save->isChecked());
        QVERIFY(!child<QLineEdit>(&dialog, "outputFileLineEdit")->isEnabled());

        script->setPlainText("<b>not bold</b>\necho done");
        save->setChecked(true);
        QVERIFY(child<QToolButton>(&dialog, "outputBrowseToolButton")->isEnabled());
        const QString output = QDir::home().filePath("logs/run.log");
        dialog.setFileChooser([&] { return output; });
        click(&dialog, "outputBrowseToolButton");
        QCOMPARE(child<QLineEdit>(&dialog, "outputFileLineEdit")->text(), QStringLiteral("run.log"));
        save->setChecked(false);
        QTimer::singleShot(0, &dialog, [&] { click(&dialog, "okPushButton"); });
        QCOMPARE(dialog.exec(), 1);
        const QMap<QString, QVariant> expected{{"SCRIPT", "<b>not bold</b>\necho done"},
                                               {"SAVEOUTPUT", false},
                                               {"OUTPUTFILE", output},
                                               {"WAITFINISHED", false}};
        QCOMPARE(task->parameters(), expected);
    }

    // Output to be saved needs a file chosen with Browse: the field takes no
    // typing, and OK or Test without a file says so, marks the field and
    // neither closes nor runs anything.
    void scriptEditorNeedsAnOutputFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("OK") << "okPushButton";
        QTest::newRow("Test") << "testPushButton";
    }
    void scriptEditorNeedsAnOutputFile()
    {
        QFETCH(QString, button);
        const QString title = QStringLiteral("Wrong output file");
        QVERIFY(TestSupport::Notices::clear());
        const QString ran = QDir::home().filePath("ran-" + button);
        const QString script = "echo done; touch '" + ran + "'";
        std::unique_ptr<ZaTask> task = makeTask(32, {{"SCRIPT", script}});
        ZcScriptEditDialog dialog(task.get());
        QLineEdit* output = child<QLineEdit>(&dialog, "outputFileLineEdit");
        child<QCheckBox>(&dialog, "saveOutputCheckBox")->setChecked(true);
        QVERIFY(output->isEnabled());
        QVERIFY(output->isReadOnly());
        dialog.show();
        output->setFocus();
        QTest::keyClicks(output, "typed.log");
        QVERIFY(output->text().isEmpty());
        click(&dialog, qPrintable(button));
        QTRY_COMPARE(shownPopup(title), QStringLiteral("Please select the file for the script's output to continue."));
        QVERIFY(dialog.isVisible());
        QVERIFY(!output->styleSheet().isEmpty());
        QCOMPARE(task->parameters(), (QMap<QString, QVariant>{{"SCRIPT", script}}));
        QVERIFY2(!QFile::exists(ran), "the script ran");

        const QString file = QDir::home().filePath("run-" + button + ".log");
        dialog.setFileChooser([&] { return file; });
        click(&dialog, "outputBrowseToolButton");
        QVERIFY(output->styleSheet().isEmpty());
        if (button == "testPushButton") {
            click(&dialog, "testPushButton");
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ran), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(task->isFinished(), 30000);
            QFile written(file);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll(), QByteArray("done\n"));
        }
        QTimer::singleShot(0, &dialog, [&] { click(&dialog, "okPushButton"); });
        QCOMPARE(dialog.exec(), 1);
        QCOMPARE(task->parameter("SAVEOUTPUT").toBool(), true);
        QCOMPARE(task->parameter("OUTPUTFILE").toString(), file);
    }

    // Each row: a line and the colour of some of its characters (index:colour).
    void highlighter_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("colours");
        const QString blue = QColor(Qt::darkBlue).name(), red = QColor(Qt::darkRed).name(),
                      green = QColor(Qt::darkGreen).name(), magenta = QColor(Qt::magenta).name(), none = "none";
        QTest::newRow("keywords ignore case") << "ECHO %ERRORLEVEL%" << QStringList{"0:" + blue, "6:" + blue, "4:" + none};
        QTest::newRow("setlocal is one word") << "setlocal" << QStringList{"0:" + blue, "7:" + blue};
        QTest::newRow("echo and a dot") << "echo." << QStringList{"3:" + blue, "4:" + none};
        QTest::newRow("switch and quotes") << "copy /Y \"a b.txt\" c" << QStringList{"5:" + magenta, "6:" + magenta,
                                                                                  "8:" + green, "16:" + green, "18:" + none};
        QTest::newRow("two quoted names") << "copy \"a\" \"b\"" << QStringList{"5:" + green, "8:" + green, "11:" + green};
        QTest::newRow("comment wins over keyword") << "rem goto end" << QStringList{"0:" + red, "4:" + red, "11:" + red};
        QTest::newRow("remove starts a comment") << "remove x" << QStringList{"0:" + red, "7:" + red};
        QTest::newRow("label is not a comment") << ":: note" << QStringList{"0:" + none, "3:" + none};
        QTest::newRow("keyword inside quotes") << "\"if\"" << QStringList{"1:" + green};
    }
    void highlighter()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, colours);
        QTextDocument document;
        document.setPlainText(line);
        ZcBatchSyntaxHighlighter highlighter(&document);
        highlighter.rehighlight();
        const QVector<QTextLayout::FormatRange> formats = document.firstBlock().layout()->formats();
        for (const QString& expectation : colours) {
            const int index = expectation.section(':', 0, 0).toInt();
            const QString colour = expectation.section(':', 1);
            QString found = "none";
            for (const QTextLayout::FormatRange& range : formats)
                if (index >= range.start && index < range.start + range.length && range.format.hasProperty(QTextFormat::ForegroundBrush))
                    found = range.format.foreground().color().name();
            QVERIFY2(found == colour, qPrintable(QString("%1 at %2: %3").arg(line).arg(index).arg(found)));
        }
    }
};

QTEST_MAIN(TestTaskEditors)
#include "tst_taskeditors.moc"
