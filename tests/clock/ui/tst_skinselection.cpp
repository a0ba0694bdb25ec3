/*
 * Tests the skin-selection widget against a temporary Skins tree that initTestCase builds once for
 * all tests. Each test gets a fresh widget from init, already pointed at that root, and cleanup
 * deletes it. Tests drive the widget by emitting the list's click signals, clicking its tool
 * buttons or invoking its slots by name. They then read back item roles, label texts, button
 * states and the folder history. The folders are shared by all tests, so oversizedFolderPicture
 * deletes the picture it writes into C.
 */
#include "skinfixture.h"
#include "testsupport.h"
#include "watchedfifo.h"
#include "zcskinselectionwidget.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtCrypto>
#include <QtTest>

// Skins/ holds Default and Plain, the folders A (with A/B and its own Default),
// b, C, D and a hidden one.
class TestSkinSelection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsFoldersThenSkins();
    void historyBackForwardUp();
    void activation_data();
    void activation();
    void sameNameInAnotherFolder();
    void fillingIgnoresInput();
    void folderTiles();
    void oversizedFolderPicture();
    void fifoFolderPicture();
    void languageChange();

private:
    // Looked up by object name on each call, so it always finds the list of the widget made by the
    // latest init.
    QListWidget* list() const { return m_widget->findChild<QListWidget*>("skinsListWidget"); }
    QToolButton* button(const char* name) const { return m_widget->findChild<QToolButton*>(name); }
    // The label is dereferenced without a check, so a missing label crashes the test instead of
    // failing it.
    QString labelText(const char* name) const { return m_widget->findChild<QLabel*>(name)->text(); }
    QListWidgetItem* itemWith(const QString& value) const;
    // Expected paths use the native separator, so they compare equal to the folder paths the
    // widget stores.
    QString path(const QString& relative) const { return m_root + QDir::separator() + relative; }

    // Keeps QCA initialised for the lifetime of the test object, which covers every test.
    QCA::Initializer m_crypto;
    // Removed, with all the skins written into it, when the test object is destroyed after the
    // last test.
    QTemporaryDir m_dir;
    QString m_root;
    // Remade in init and deleted in cleanup, so each test starts at the root with a one-entry
    // history.
    ZcSkinSelectionWidget* m_widget = nullptr;
};

void TestSkinSelection::initTestCase()
{
    TestSupport::initResources();
    m_root = m_dir.filePath("Skins");
    // The root gets two skins, A gets a third with the same name Default, and A/B gets a fourth;
    // author and version are checked later as "Ann" and "1.0".
    QVERIFY(writeSkin(m_root + "/default.skin", {"Default", "Ann", 1, true, "1.0"}));
    QVERIFY(writeSkin(m_root + "/plain.skin", {"Plain", "Bob", 1, true, "2.1"}));
    QVERIFY(writeSkin(m_root + "/A/default.skin", {"Default", "Cid", 1, true, "3"}));
    QVERIFY(writeSkin(m_root + "/A/B/deep.skin", {"Deep", "Dee", 1, true, "4"}));
    // These folders are left empty, and the hidden one must never be listed.
    for (const char* folder : {"b", "C", "D", ".hidden"})
        QVERIFY(QDir().mkpath(m_root + "/" + folder));
    // The size matches the tile size that folderTiles requests, and the plain green fill lets it
    // check one middle pixel.
    QImage picture(218, 40, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // Only A gets a folder picture, so b and C show the standard tile.
    QVERIFY(picture.save(m_root + "/A/.Folder.img", "PNG"));
}

void TestSkinSelection::init()
{
    m_widget = new ZcSkinSelectionWidget;
    m_widget->resize(260, 400);
    m_widget->show();
    m_widget->setRootDirectory(m_root);
    // Gives the history its first entry at index 0, which historyBackForwardUp counts from.
    m_widget->setDirectory(m_root, false);
}

void TestSkinSelection::cleanup()
{
    delete m_widget;
}

// Folder items hold their full path in this role and skin items hold their name; returns null when
// nothing matches.
QListWidgetItem* TestSkinSelection::itemWith(const QString& value) const
{
    for (int i = 0; i < list()->count(); ++i) {
        if (list()->item(i)->data(ZcSkinSelectionWidget::PathOrNameRole).toString() == value)
            return list()->item(i);
    }
    return nullptr;
}

void TestSkinSelection::showsFoldersThenSkins()
{
    QStringList shown;
    for (int i = 0; i < list()->count(); ++i) {
        const QListWidgetItem* item = list()->item(i);
        // Each entry becomes "kind name", where kind 0 is a folder and 1 is a skin; fileName lets
        // folders and skins compare alike.
        shown << QStringLiteral("%1 %2").arg(item->data(ZcSkinSelectionWidget::KindRole).toInt())
                     .arg(QFileInfo(item->data(ZcSkinSelectionWidget::PathOrNameRole).toString()).fileName());
        // A tile shows its content through its icon and leaves the item text empty.
        QVERIFY(item->text().isEmpty());
        QVERIFY(!item->icon().isNull());
    }
    // Folders come before skins, and b sorts between A and C, so the order ignores case; .hidden
    // and A/B are absent.
    QCOMPARE(shown, QStringList({"0 A", "0 b", "0 C", "0 D", "1 Default", "1 Plain"}));
    QCOMPARE(itemWith(path("A"))->data(ZcSkinSelectionWidget::KindRole).toInt(), 0);
    QCOMPARE(itemWith("Plain")->data(ZcSkinSelectionWidget::AuthorRole).toString(), QString("Bob"));
    QCOMPARE(itemWith("Plain")->data(ZcSkinSelectionWidget::VersionRole).toString(), QString("2.1"));

    // The skin "Default" is chosen from the start.
    QCOMPARE(list()->currentItem(), itemWith("Default"));
    QCOMPARE(m_widget->currentSkin(), QString("Default"));
    QCOMPARE(m_widget->currentSkinDirectory(), m_root);
    QCOMPARE(labelText("skinAuthorLabel"), QString("Author: Ann"));
    QCOMPARE(labelText("skinVersionLabel"), QString("Version: 1.0"));
    // At the root, with a single history entry, all three navigation buttons are off.
    QVERIFY(!button("upDirToolButton")->isEnabled());
    QVERIFY(!button("previousDirToolButton")->isEnabled());
    QVERIFY(!button("nextDirToolButton")->isEnabled());
    QVERIFY(m_widget->findChild<QLabel*>("directoryImageLabel")->pixmap(Qt::ReturnByValue).isNull());
}

void TestSkinSelection::historyBackForwardUp()
{
    // History becomes root, A and then A/B, so it has 3 entries at index 2.
    emit list()->itemDoubleClicked(itemWith(path("A")));
    QCOMPARE(m_widget->currentDirectory(), path("A"));
    QVERIFY(!m_widget->findChild<QLabel*>("directoryImageLabel")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(button("upDirToolButton")->isEnabled());
    emit list()->itemDoubleClicked(itemWith(path("A") + QDir::separator() + "B"));
    QCOMPARE(m_widget->history().size(), 3);

    // Two back clicks move the index from 2 to 1 to 0.
    button("previousDirToolButton")->click();
    button("previousDirToolButton")->click();
    QCOMPARE(m_widget->currentDirectory(), m_root);
    QCOMPARE(m_widget->historyIndex(), 0);
    QVERIFY(!button("previousDirToolButton")->isEnabled());
    QVERIFY(button("nextDirToolButton")->isEnabled());

    // A new folder goes after the entries ahead of the index.
    emit list()->itemDoubleClicked(itemWith(path("D")));
    QCOMPARE(m_widget->history(),
             QStringList({m_root, path("A"), path("A") + QDir::separator() + "B", path("D")}));
    QCOMPARE(m_widget->historyIndex(), 3);
    QVERIFY(!button("nextDirToolButton")->isEnabled());
    button("previousDirToolButton")->click();
    QCOMPARE(m_widget->currentDirectory(), path("A") + QDir::separator() + "B");
    button("nextDirToolButton")->click();
    QCOMPARE(m_widget->currentDirectory(), path("D"));

    // Up goes to the root by its absolute path, where it stops.
    button("upDirToolButton")->click();
    QCOMPARE(m_widget->currentDirectory(), QDir(m_root).absolutePath());
    QVERIFY(!button("upDirToolButton")->isEnabled());
    QCOMPARE(m_widget->history().size(), 5);
    // The same folder again adds nothing.
    m_widget->setDirectory(m_root, false);
    QCOMPARE(m_widget->history().size(), 5);
}

void TestSkinSelection::activation_data()
{
    // Runs activation once in each mode.
    QTest::addColumn<bool>("singleClick");
    QTest::newRow("double click") << false;
    QTest::newRow("single click") << true;
}

void TestSkinSelection::activation()
{
    QFETCH(bool, singleClick);
    m_widget->setSingleClickActivation(singleClick);
    QSignalSpy spy(m_widget, &ZcSkinSelectionWidget::currentSkinChanged);
    QListWidgetItem* plain = itemWith("Plain");
    // Clicks the centre of the Plain tile through the viewport, so the real mouse-event path is
    // exercised.
    const QPoint at = list()->visualItemRect(plain).center();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    // A single click activates only in single-click mode; double-click mode needs
    // itemDoubleClicked.
    QCOMPARE(spy.count(), singleClick ? 1 : 0);
    if (!singleClick) {
        emit list()->itemDoubleClicked(plain);
        QCOMPARE(spy.count(), 1);
    }
    QCOMPARE(spy.at(0).at(0).toString(), QString("Plain"));
    QCOMPARE(m_widget->currentSkin(), QString("Plain"));
    QCOMPARE(labelText("skinAuthorLabel"), QString("Author: Bob"));
    // Null items must be ignored; reaching the end of the test without a crash is the check.
    emit list()->itemDoubleClicked(nullptr);
    emit list()->itemClicked(nullptr);
}

void TestSkinSelection::sameNameInAnotherFolder()
{
    emit list()->itemDoubleClicked(itemWith("Plain"));
    emit list()->itemDoubleClicked(itemWith(path("A")));
    // "Plain" is not in A: the choice stays where it was made.
    QCOMPARE(m_widget->currentSkin(), QString("Plain"));
    QCOMPARE(m_widget->currentSkinDirectory(), m_root);
    // Default exists in the current folder A, so choosing it moves the skin folder to A and shows
    // Cid.
    m_widget->setCurrentSkin("Default");
    QCOMPARE(m_widget->currentSkinDirectory(), path("A"));
    QCOMPARE(labelText("skinAuthorLabel"), QString("Author: Cid"));
    // An unknown name leaves the previous choice in place.
    m_widget->setCurrentSkin("Nowhere");
    QCOMPARE(m_widget->currentSkin(), QString("Default"));
}

// Input that arrives while a folder fills is held back: no second filling,
// no activation, and the navigation buttons are off meanwhile.
void TestSkinSelection::fillingIgnoresInput()
{
    bool sawFilling = false;
    bool buttonsOff = false;
    QSignalSpy spy(m_widget, &ZcSkinSelectionWidget::currentSkinChanged);
    // A zero-delay timer fires only once the event loop runs, so this lambda sees the fill of A
    // still in progress; all of its input must be dropped.
    QTimer::singleShot(0, m_widget, [&] {
        sawFilling = m_widget->isFilling();
        buttonsOff = !button("previousDirToolButton")->isEnabled() && !button("nextDirToolButton")->isEnabled() &&
                     !button("upDirToolButton")->isEnabled();
        m_widget->setDirectory(path("C"), false);
        QMetaObject::invokeMethod(m_widget, "on_previousDirToolButton_clicked");
        QMetaObject::invokeMethod(m_widget, "on_upDirToolButton_clicked");
        for (int i = 0; i < list()->count(); ++i)
            emit list()->itemDoubleClicked(list()->item(i));
    });
    // The history ends as root then A, so the request for C made during the fill was dropped.
    m_widget->setDirectory(path("A"), false);
    QVERIFY(sawFilling);
    QVERIFY(buttonsOff);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(m_widget->currentDirectory(), path("A"));
    QCOMPARE(m_widget->history(), QStringList({m_root, path("A")}));
    QVERIFY(!m_widget->isFilling());
    QVERIFY(button("previousDirToolButton")->isEnabled());
    QVERIFY(button("upDirToolButton")->isEnabled());
}

// A folder without its own picture shows the standard folder picture and its
// name; a folder's own picture is shown as it is.
void TestSkinSelection::folderTiles()
{
    // Renders each folder icon at 218 x 40 and converts it to ARGB32, so pixel and alpha reads
    // behave the same for every tile.
    const auto tile = [this](const QString& name) {
        return itemWith(path(name))->icon().pixmap(QSize(218, 40)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage own = tile("A");
    QCOMPARE(QColor(own.pixel(100, 20)), QColor(Qt::green));
    const QImage plainB = tile("b");
    const QImage plainC = tile("C");
    QCOMPARE(plainB.size(), QSize(218, 40));
    // The left 40 x 40 square holds the standard folder picture and the other 178 columns hold the
    // folder name.
    QCOMPARE(plainB.copy(0, 0, 40, 40), plainC.copy(0, 0, 40, 40)); // the same folder picture
    QVERIFY(plainB.copy(40, 0, 178, 40) != plainC.copy(40, 0, 178, 40)); // different names
    // More than 200 of the square's 1600 pixels must be non-transparent for a picture to count as
    // drawn.
    int drawn = 0;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y)
            drawn += qAlpha(plainB.pixel(x, y)) > 0;
    QVERIFY(drawn > 200);
}

void TestSkinSelection::oversizedFolderPicture()
{
    QFile file(path("C/.Folder.img"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The decoded support data is cut at the PNG signature, so the file begins as a PNG.
    const QByteArray stored = QByteArray::fromBase64(TestSupport::claimedPicture(30000, 30000));
    file.write(stored.mid(stored.indexOf("\x89PNG")));
    file.close();
    // The folder still opens, but its picture is rejected and the label stays empty.
    m_widget->setDirectory(path("C"), false);
    QCOMPARE(m_widget->currentDirectory(), path("C"));
    QVERIFY(m_widget->findChild<QLabel*>("directoryImageLabel")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(file.remove());
}

// A folder picture that is a FIFO is not opened: the folder shows none.
void TestSkinSelection::fifoFolderPicture()
{
    // Opening a FIFO for reading blocks until a writer appears, so opening it here would hang the
    // widget.
    const TestSupport::WatchedFifo fifo(path("D/.Folder.img"));
    QVERIFY(fifo.isMade());
    m_widget->setDirectory(path("D"), false);
    QCOMPARE(m_widget->currentDirectory(), path("D"));
    QVERIFY(m_widget->findChild<QLabel*>("directoryImageLabel")->pixmap(Qt::ReturnByValue).isNull());
    // Back at the root the D tile is built again, a second chance to touch the picture; the FIFO
    // must still be unopened.
    m_widget->setDirectory(m_root, false);
    QVERIFY(itemWith(path("D")));
    QVERIFY2(!fifo.wasOpened(), "the FIFO was opened");
}

void TestSkinSelection::languageChange()
{
    QTranslator german;
    QVERIFY(german.load(TestSupport::binDir() + "/Languages/quillet_de.qm"));
    QVERIFY(QCoreApplication::installTranslator(&german));
    // Sends the LanguageChange event that installing the translator posted, so the labels are
    // retranslated before the comparison.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(labelText("skinAuthorLabel"), QString("Autor: Ann"));
    // "Version" reads the same in both languages, so this checks that the value survives
    // retranslation.
    QCOMPARE(labelText("skinVersionLabel"), QString("Version: 1.0"));
    QCoreApplication::removeTranslator(&german);
    // Removing the translator posts another LanguageChange, which brings the English text back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(labelText("skinAuthorLabel"), QString("Author: Ann"));
}

// QTEST_MAIN creates a QApplication, which the widget tests need.
QTEST_MAIN(TestSkinSelection)
#include "tst_skinselection.moc"
