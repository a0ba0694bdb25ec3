/*
 * Drives the avatar editor widget, its dialog and the avatar tile through a file chooser replaced
 * by setFileChooser, so each case decides which path the open button receives. Pictures are
 * written into HOME, and a set of hostile paths made once in initTestCase feeds namedPaths. The
 * crop frame animates its selection, so the settle helper waits for the animation to stop before
 * selections or spin boxes are read. A refusal appears as a notification, which the tests count
 * and whose text they compare. The cleanup slot clears the chooser after every case.
 */
#include "formhelpers.h"
#include "hostilepaths.h"
#include "modalanswer.h"
#include "notices.h"
#include "peakmemory.h"
#include "mouse.h"
#include "stuckmount.h"
#include "testsupport.h"
#include "zcanchorwidget.h"
#include "zcavatareditordialog.h"
#include "zcavatareditorwidget.h"
#include "zcavatarframe.h"
#include "zcimagecropframe.h"
#include "zcnotificationwidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestAvatarEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // This runs after every test function, so a chooser that captured one case's path cannot
    // answer in the next case.
    void cleanup() { ZcAvatarEditorWidget::setFileChooser({}); }
    void startsOnPlaceholder();
    void openingPicture_data();
    void openingPicture();
    void unreadableFileIgnored();
    void namedPaths_data();
    void namedPaths();
    void browsingAMountThatDoesNotAnswer();
    void sizeBoxesKeepSquare();
    void anchorChooser();
    void clearGoesBackToPlaceholder();
    void tileTakesAcceptedPreview();
    void dialogKeepsCentre();

private:
    static QString writePicture(int w, int h);
    // The notices of a refused picture, shown or waiting.
    static QList<ZcNotificationWidget*> refusals()
    {
        return TestSupport::Notices::popups(QStringLiteral("Can't use this picture"));
    }
    // Waits for the selection animation to end, then repaints synchronously, so anything the frame
    // works out while painting is in place before the caller reads the selection or the preview.
    static void settle(ZcAvatarEditorWidget& editor)
    {
        QTRY_COMPARE(editor.cropFrame()->animation()->state(), QAbstractAnimation::Stopped);
        editor.cropFrame()->repaint();
    }
    // Returns the maxima of the four spin boxes in index order; boxes() reads their values as x,
    // y, width and height.
    static QList<int> maxima(ZcAvatarEditorWidget& editor)
    {
        QList<int> values;
        for (int i = 0; i < 4; ++i)
            values << editor.spinBox(i)->maximum();
        return values;
    }
    static QRect boxes(ZcAvatarEditorWidget& editor)
    {
        return QRect(editor.spinBox(0)->value(), editor.spinBox(1)->value(), editor.spinBox(2)->value(),
                     editor.spinBox(3)->value());
    }

    // Owns the hostile paths for the whole run; it is made in initTestCase because namedPaths_data
    // reads it.
    std::unique_ptr<TestSupport::HostilePaths> m_named;
};

void TestAvatarEditor::initTestCase()
{
    TestSupport::initResources();
    QVERIFY(QDir::home().mkpath("named"));
    // The folder must exist before HostilePaths builds its entries in it; isMade reports whether
    // that worked.
    m_named = std::make_unique<TestSupport::HostilePaths>(QDir::home().filePath("named"));
    QVERIFY(m_named->isMade());
}

QString TestAvatarEditor::writePicture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = QDir::home().filePath(QStringLiteral("picture-%1x%2.png").arg(w).arg(h));
    // Returns an empty string when saving fails, which openingPicture checks before it uses the
    // path.
    if (!image.save(path))
        return QString();
    return path;
}

void TestAvatarEditor::startsOnPlaceholder()
{
    ZcAvatarEditorWidget editor;
    // With no picture opened, the frame holds an 800 x 600 placeholder and a square selection of
    // at least 80 x 80.
    QCOMPARE(editor.cropFrame()->pixmapWidth(), 800);
    QCOMPARE(editor.cropFrame()->pixmapHeight(), 600);
    QCOMPARE(editor.cropFrame()->aspectRatio(), 1.0);
    QCOMPARE(editor.cropFrame()->minimumCropSize(), QSize(80, 80));
    // All four boxes top out at 99 before any picture arrives.
    QCOMPARE(maxima(editor), (QList<int>{99, 99, 99, 99}));
    QCOMPARE(editor.spinBox(2)->minimum(), 80);

    editor.show();
    QCOMPARE(editor.anchorWidget()->anchor(), 5);
    settle(editor);
    // Anchor 5 centres the 400 x 400 square: (800 - 400) / 2 = 200 and (600 - 400) / 2 = 100,
    // which appear as 202 and 102 because the frame offsets the selection by 2 pixels.
    QCOMPARE(editor.cropFrame()->selection(), QRect(202, 102, 400, 400));
    // The boxes cannot hold the centred 400 x 400 square.
    QCOMPARE(editor.spinBox(2)->value(), 99);
    // The preview comes out at 80 x 80 from the 400 x 400 selection.
    QCOMPARE(editor.pixmap().size(), QSize(80, 80));
}

void TestAvatarEditor::openingPicture_data()
{
    QTest::addColumn<QSize>("file");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QList<int>>("openMaxima");
    QTest::addColumn<QRect>("reported");
    QTest::addColumn<QList<int>>("settledMaxima");

    // The 400 x 300 file is scaled up to 800 x 600. Once the 400 x 400 square settles at the top
    // left, the x and y boxes top out at 800 - 400 = 400 and 600 - 400 = 200.
    QTest::newRow("small picture enlarged") << QSize(400, 300) << QSize(800, 600)
                                            << QList<int>{800, 600, 600, 600} << QRect(0, 0, 400, 400)
                                            << QList<int>{400, 200, 600, 600};
    // The 1600 x 900 file is halved to 800 x 450. The size boxes top out at the shorter side, 450,
    // and once the square settles the y box tops out at 450 - 400 = 50.
    QTest::newRow("wide picture reduced") << QSize(1600, 900) << QSize(800, 450)
                                          << QList<int>{800, 450, 450, 450} << QRect(0, 0, 400, 400)
                                          << QList<int>{400, 50, 450, 450};
}

void TestAvatarEditor::openingPicture()
{
    QFETCH(QSize, file);
    QFETCH(QSize, shown);
    QFETCH(QList<int>, openMaxima);
    QFETCH(QRect, reported);
    QFETCH(QList<int>, settledMaxima);

    const QString path = writePicture(file.width(), file.height());
    QVERIFY(!path.isEmpty());
    ZcAvatarEditorWidget::setFileChooser([path](QWidget*) { return path; });
    ZcAvatarEditorWidget editor;
    editor.show();
    settle(editor);
    QSignalSpy before(&editor, &ZcAvatarEditorWidget::aboutToPixmapChange);
    QSignalSpy after(&editor, &ZcAvatarEditorWidget::pixmapChanged);

    // Read away from the window first: the boxes as the picture came, when
    // its selection starts for the top left corner.
    QList<int> openedMaxima;
    // The maxima are taken at the first anchorChanged after pixmapChanged, before the selection
    // moves, so they show the ranges as the picture arrived rather than after settling.
    connect(editor.cropFrame(), &ZcImageCropFrame::anchorChanged, &editor, [&] {
        if (after.count() == 1 && openedMaxima.isEmpty())
            openedMaxima = maxima(editor);
    });
    // The picture may arrive after this call returns, which is why pixmapChanged is awaited with
    // QTRY.
    editor.on_fileOpenToolButton_clicked();
    QTRY_COMPARE(after.count(), 1);
    // aboutToPixmapChange fires exactly once, matching the single pixmapChanged.
    QCOMPARE(before.count(), 1);
    QCOMPARE(after.at(0).at(0).value<QPixmap>().size(), shown);
    QCOMPARE(editor.cropFrame()->pixmapWidth(), shown.width());
    QCOMPARE(editor.cropFrame()->pixmapHeight(), shown.height());
    QCOMPARE(openedMaxima, openMaxima);
    // A newly opened picture moves the anchor from the centred 5 to the top-left 1 and checks that
    // button.
    QCOMPARE(editor.anchorWidget()->anchor(), 1);
    QVERIFY(editor.anchorWidget()->button(1)->isChecked());

    settle(editor);
    // The boxes give the selection without the frame's 2-pixel offset, so the square drawn at (2,
    // 2) reads as (0, 0).
    QCOMPARE(boxes(editor), reported);
    QCOMPARE(maxima(editor), settledMaxima);
}

void TestAvatarEditor::unreadableFileIgnored()
{
    const QString path = QDir::home().filePath(QStringLiteral("not-a-picture.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no picture here");
    file.close();
    // The empty answer stands for a cancelled chooser; the other answer is a file whose bytes are
    // not a picture.
    for (const QString& answer : {QString(), path}) {
        // Notices left from an earlier round or test would spoil the count of refusals.
        QVERIFY(TestSupport::Notices::clear());
        ZcAvatarEditorWidget::setFileChooser([answer](QWidget*) { return answer; });
        ZcAvatarEditorWidget editor;
        QSignalSpy after(&editor, &ZcAvatarEditorWidget::pixmapChanged);
        editor.on_fileOpenToolButton_clicked();
        // Only a chosen file produces a notice, so only then is it awaited. In neither case may
        // the pixmap or the box ranges change.
        if (!answer.isEmpty())
            QTRY_COMPARE(refusals().size(), 1);
        QCOMPARE(after.count(), 0);
        QCOMPARE(maxima(editor), (QList<int>{99, 99, 99, 99}));
        // A chosen file is refused with a word; no choice is not.
        const QList<ZcNotificationWidget*> told = refusals();
        QCOMPARE(told.size(), answer.isEmpty() ? 0 : 1);
        if (!answer.isEmpty())
            QCOMPARE(told.first()->text(), QString("\"not-a-picture.png\" can't be read as a picture."));
    }
}

// Whatever path is chosen, the folder button neither waits on it nor takes
// memory in proportion to what it claims; what is refused is told.
void TestAvatarEditor::namedPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("told");
    // There is one row for each hostile kind, each expecting the refusal text that HostilePaths
    // gives for that kind with 8192. The last row is a real picture and expects no notice.
    for (const QString& kind : TestSupport::HostilePaths::kinds())
        QTest::newRow(qPrintable(kind)) << m_named->path(kind) << m_named->pictureRefusal(kind, 8192);
    QTest::newRow("picture") << writePicture(400, 300) << QString();
}

void TestAvatarEditor::namedPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, told);
    QVERIFY(TestSupport::Notices::clear());
    // The FIFO is made again for every row, so fifoOpened reports only opens made during this row.
    QVERIFY(m_named->remakeFifo());
    ZcAvatarEditorWidget::setFileChooser([path](QWidget*) { return path; });
    ZcAvatarEditorWidget editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    settle(editor);
    QSignalSpy changed(&editor, &ZcAvatarEditorWidget::pixmapChanged);
    const QList<int> shownMaxima = maxima(editor);

    // Peak memory is measured from here, so the bound covers only the click and the read that
    // follows it.
    const TestSupport::PeakMemory memory;
    QElapsedTimer hangGuard;
    hangGuard.start();
    // The click goes through the button itself rather than the slot. hangGuard then shows whether
    // the click returned within 30 s.
    QTest::mouseClick(editor.findChild<QToolButton*>("fileOpenToolButton"), Qt::LeftButton);
    QVERIFY2(hangGuard.elapsed() < 30000, "the open held the program");
    // Either outcome ends the wait: the picture arrives or a refusal is shown.
    QTRY_VERIFY_WITH_TIMEOUT(changed.count() == 1 || !refusals().isEmpty(), 30000);
    QVERIFY2(!m_named->fifoOpened(), "the FIFO was opened");
    QVERIFY2(memory.growthKiB() < 256 * 1024,
             qPrintable(QString("peak memory grew by %1 KiB").arg(memory.growthKiB())));

    if (told.isEmpty()) {
        QCOMPARE(changed.count(), 1);
        // The 400 x 300 picture shows at 800 x 600, as in openingPicture, and the centre of its
        // preview is red.
        QCOMPARE(editor.cropFrame()->pixmapWidth(), 800);
        QCOMPARE(editor.cropFrame()->pixmapHeight(), 600);
        settle(editor);
        const QImage preview = editor.pixmap().toImage();
        QCOMPARE(preview.pixelColor(preview.rect().center()), QColor(Qt::red));
        QVERIFY(refusals().isEmpty());
        return;
    }
    // A refused path leaves the placeholder and the box ranges as they were before the click.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(editor.cropFrame()->pixmapWidth(), 800);
    QCOMPARE(maxima(editor), shownMaxima);
    const QList<ZcNotificationWidget*> notices = refusals();
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first()->text(), told);
}

// Browse for a picture on a mount that does not answer: the click returns,
// the window keeps turning, and the picture is refused once its read gives
// up; the former picture stays.
void TestAvatarEditor::browsingAMountThatDoesNotAnswer()
{
    // The mount stalls for 30 s; the click bound below is a third of that, 10000 ms.
    const int stuckSeconds = 30;
    const QString source = TestSupport::pictureSource();
    QVERIFY(!source.isEmpty());
    TestSupport::StuckMount mount(QStringLiteral(STUCKFS_HELPER), source, QDir::home().filePath("share"),
                                  stuckSeconds);
    // The helper gives a reason when it cannot make the mount, and the test is then skipped
    // instead of failing.
    if (!mount.unavailable().isEmpty())
        QSKIP(qPrintable(mount.unavailable()));
    QVERIFY(TestSupport::Notices::clear());
    const QString path = mount.filePath("far.png");
    ZcAvatarEditorWidget::setFileChooser([path](QWidget*) { return path; });
    ZcAvatarEditorWidget editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    settle(editor);
    QSignalSpy changed(&editor, &ZcAvatarEditorWidget::pixmapChanged);

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(editor.findChild<QToolButton*>("fileOpenToolButton"), Qt::LeftButton);
    const qint64 clickMsecs = clock.elapsed();
    QVERIFY2(clickMsecs < stuckSeconds * 1000 / 3, qPrintable(QStringLiteral("the click took %1 ms").arg(clickMsecs)));
    // A timer due soon after the click runs before the refusal, which
    // comes after the read's bound of 5 s.
    int toldWhenTurned = -1;
    QTimer turn;
    turn.setSingleShot(true);
    connect(&turn, &QTimer::timeout, [&] { toldWhenTurned = refusals().size(); });
    // The timer is armed right after the click. If the refusal were already shown when it fired,
    // toldWhenTurned would be 1, so a 0 shows the event loop kept running while the read was
    // pending.
    turn.start(100);
    // The 20 s limit leaves room past the read's 5 s bound while staying under the mount's 30 s
    // stall.
    QTRY_VERIFY_WITH_TIMEOUT(!refusals().isEmpty(), 20000);
    QCOMPARE(toldWhenTurned, 0);
    const QList<ZcNotificationWidget*> told = refusals();
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first()->text(), QStringLiteral("\"far.png\" did not answer within 5 seconds."));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(editor.cropFrame()->pixmapWidth(), 800);
}

void TestAvatarEditor::sizeBoxesKeepSquare()
{
    const QString path = writePicture(800, 600);
    ZcAvatarEditorWidget::setFileChooser([path](QWidget*) { return path; });
    ZcAvatarEditorWidget editor;
    editor.show();
    QSignalSpy opened(&editor, &ZcAvatarEditorWidget::pixmapChanged);
    editor.on_fileOpenToolButton_clicked();
    QTRY_COMPARE(opened.count(), 1);
    settle(editor);
    // Each box change starts an animation, so the test settles after each change before setting
    // the next.
    editor.spinBox(0)->setValue(30);
    settle(editor);
    editor.spinBox(1)->setValue(40);
    settle(editor);

    // Setting the width also sets the height, which keeps the selection square.
    editor.spinBox(2)->setValue(120);
    QCOMPARE(editor.spinBox(3)->value(), 120);
    // The x box tops out at 800 - 120 = 680 and the y box at 600 - 120 = 480.
    QCOMPARE(editor.spinBox(0)->maximum(), 680);
    QCOMPARE(editor.spinBox(1)->maximum(), 480);
    // The animation's target is known before the animation ends: the boxes (30, 40) plus the
    // 2-pixel offset give (32, 42).
    QCOMPARE(editor.cropFrame()->animation()->endValue().toRect(), QRect(32, 42, 120, 120));
    settle(editor);
    QCOMPARE(editor.cropFrame()->selection(), QRect(32, 42, 120, 120));
    QCOMPARE(boxes(editor), QRect(30, 40, 120, 120));

    // The height box drives the width in the same way, and the top left stays at (32, 42).
    editor.spinBox(3)->setValue(200);
    QCOMPARE(editor.spinBox(2)->value(), 200);
    settle(editor);
    QCOMPARE(editor.cropFrame()->selection(), QRect(32, 42, 200, 200));
}

void TestAvatarEditor::anchorChooser()
{
    ZcAvatarEditorWidget editor;
    editor.show();
    settle(editor);
    QSignalSpy edited(editor.anchorWidget(), &ZcAnchorWidget::anchorEdited);

    // Clicking button 1 emits anchorEdited once, with the old anchor 5 as the first argument and
    // the new anchor 1 as the second.
    editor.anchorWidget()->button(1)->click();
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toInt(), 5);
    QCOMPARE(edited.at(0).at(1).toInt(), 1);
    settle(editor);
    QCOMPARE(editor.cropFrame()->selection(), QRect(2, 2, 400, 400));

    // Clicking the button that is already checked emits nothing.
    editor.anchorWidget()->button(1)->click();
    QCOMPARE(edited.count(), 1);

    // setAnchor with an id without a button only changes the current anchor.
    editor.anchorWidget()->setAnchor(0);
    QCOMPARE(editor.anchorWidget()->anchor(), 0);
    QVERIFY(editor.anchorWidget()->button(1)->isChecked());
}

void TestAvatarEditor::clearGoesBackToPlaceholder()
{
    const QString path = writePicture(300, 300);
    ZcAvatarEditorWidget::setFileChooser([path](QWidget*) { return path; });
    ZcAvatarEditorWidget editor;
    editor.show();
    QSignalSpy opened(&editor, &ZcAvatarEditorWidget::pixmapChanged);
    editor.on_fileOpenToolButton_clicked();
    QTRY_COMPARE(opened.count(), 1);
    settle(editor);
    QSignalSpy after(&editor, &ZcAvatarEditorWidget::pixmapChanged);
    const QList<int> ranges = maxima(editor);
    // Clearing emits no pixmapChanged and keeps the box ranges the opened picture set. The frame
    // goes back to the 800-wide placeholder and the centred anchor 5.
    editor.on_clearToolButton_clicked();
    QCOMPARE(after.count(), 0);
    QCOMPARE(editor.cropFrame()->pixmapWidth(), 800);
    QCOMPARE(editor.anchorWidget()->anchor(), 5);
    QCOMPARE(maxima(editor), ranges);
    settle(editor);
    QCOMPARE(editor.cropFrame()->selection(), QRect(202, 102, 400, 400));
}

void TestAvatarEditor::tileTakesAcceptedPreview()
{
    QImage red(200, 200, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString path = QDir::home().filePath(QStringLiteral("red.png"));
    QVERIFY(red.save(path));
    ZcAvatarEditorWidget::setFileChooser([path](QWidget*) { return path; });

    ZcAvatarFrame tile;
    // The starting 80 x 80 icon is kept for comparison after the cancel and after reset.
    QCOMPARE(tile.size(), QSize(82, 82));
    const QImage anonymous = tile.icon().pixmap(80, 80).toImage();
    tile.show();

    // Cancel: the picture stays.
    const auto cancelled =
        TestSupport::answerModal<ZcAvatarEditorDialog>([](ZcAvatarEditorDialog* dialog) { dialog->reject(); });
    // The press opens the editor modally, and the handler armed by answerModal rejects it; the
    // flag it returned is then checked.
    sendMouse(&tile, QEvent::MouseButtonPress, QPoint(40, 40), Qt::RightButton, Qt::RightButton);
    QVERIFY(*cancelled);
    QCOMPARE(tile.icon().pixmap(80, 80).toImage(), anonymous);

    // OK: the preview of the opened picture becomes the picture.
    TestSupport::answerModal<ZcAvatarEditorDialog>([](ZcAvatarEditorDialog* dialog) {
        // Inside the modal loop, the handler opens the red picture, waits for it and for the crop
        // animation, repaints and presses OK.
        QSignalSpy opened(dialog->editor(), &ZcAvatarEditorWidget::pixmapChanged);
        dialog->editor()->on_fileOpenToolButton_clicked();
        QTRY_COMPARE(opened.count(), 1);
        QTRY_COMPARE(dialog->editor()->cropFrame()->animation()->state(), QAbstractAnimation::Stopped);
        dialog->editor()->cropFrame()->repaint();
        dialog->findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    });
    sendMouse(&tile, QEvent::MouseButtonPress, QPoint(40, 40), Qt::LeftButton, Qt::LeftButton);
    const QImage chosen = tile.icon().pixmap(80, 80).toImage();
    QCOMPARE(chosen.size(), QSize(80, 80));
    QCOMPARE(chosen.pixelColor(40, 40), QColor(Qt::red));

    // The framed form: 84 x 84, the picture inside the frame at (10, 10).
    const QImage framed = tile.avatarIcon().pixmap(84, 84).toImage();
    QCOMPARE(framed.size(), QSize(84, 84));
    QCOMPARE(framed.pixelColor(40, 40), QColor(Qt::red));
    QCOMPARE(framed.pixelColor(0, 0).alpha(), 0);

    // reset brings back the icon the tile started with.
    tile.reset();
    QCOMPARE(tile.icon().pixmap(80, 80).toImage(), anonymous);
}

void TestAvatarEditor::dialogKeepsCentre()
{
    const QString path = writePicture(200, 100);
    ZcAvatarEditorWidget::setFileChooser([path](QWidget*) { return path; });
    ZcAvatarEditorDialog dialog;
    dialog.show();
    // A move may not take effect at once, so the test waits until pos reports (100, 80).
    dialog.move(100, 80);
    QTRY_COMPARE(dialog.pos(), QPoint(100, 80));
    // The frame is placed, title bar and borders with it.
    const QRect before = dialog.frameGeometry();
    dialog.editor()->on_fileOpenToolButton_clicked();
    // Equal minimum and maximum sizes show that the dialog has fixed its new size after the
    // picture loaded.
    QTRY_VERIFY(dialog.minimumSize() == dialog.maximumSize());
    const QRect after = dialog.frameGeometry();
    QVERIFY(after.size() != before.size());
    // The centre is kept, at least 10 pixels inside the work area where it
    // has the room, else on its edge.
    const QRect available = screenWorkArea(QGuiApplication::primaryScreen());
    QCOMPARE(available.topLeft(), QPoint(0, 0));
    QVERIFY(available.contains(after));
    // Works out the expected position on one axis. A 10-pixel margin applies only if the new size
    // plus 20 fits the room. The start moves by half the size change, is pulled back so the far
    // edge keeps the margin, and never goes below the margin. Example: start 100, old 400, new 600
    // and room 1600 give v = 100 - 100 = 0, which is raised to 10.
    auto expected = [](int start, int oldSize, int newSize, int room) {
        const int margin = newSize + 20 <= room ? 10 : 0;
        int v = start + (oldSize - newSize) / 2;
        if (v + newSize + margin > room)
            v = room - newSize - margin;
        return qMax(margin, v);
    };
    QCOMPARE(dialog.pos().x(), expected(before.x(), before.width(), after.width(), available.width()));
    QCOMPARE(dialog.pos().y(), expected(before.y(), before.height(), after.height(), available.height()));
    // After the move, the size still equals the fixed minimum.
    QCOMPARE(dialog.minimumSize(), dialog.size());
}

// QTEST_MAIN builds a QApplication, which the widget tests need.
QTEST_MAIN(TestAvatarEditor)
#include "tst_avatareditor.moc"
