/*
 * Checks that the settings window, its pages and its dialogs show every text whole in six
 * languages, at several window widths and at two font scales. TextsWindow switches the language
 * through the Application page's combo box and goes back to English when destroyed, so a failed
 * check leaves no translation behind. showForTexts stops the clock and points the Sync page at a
 * closed loopback port before showing the window, so only the texts change between runs.
 * cutCaptions and cutTileCaptions compare each widget's size with the size of its text, and the
 * _data functions repeat each check over languages, widths and font scales. initTestCase makes the
 * binary folder the current folder, so the relative "Skins" and "Languages/..." paths resolve, and
 * cleanup deletes the stored settings after every test.
 */
#include "settingstest.h"
#include "fitchecks.h"
#include "zaavatartile.h"
#include "testsupport.h"
#include "zcaboutdialog.h"
#include "registeralarmkinds.h"
#include "zaalarm.h"
#include "zcaddonstreeview.h"
#include "zcalarmmanager.h"
#include "zcalarmsettingsdialog.h"
#include "zcapplicationpage.h"
#include "zcapplicationpageform.h"
#include "zccalendarwidget.h"
#include "zccustomizecolorsdialog.h"
#include "zcfancytabbar.h"
#include "zcfancytabwidget.h"
#include "zchourpanewidget.h"
#include "zcmainwindow.h"
#include "zcmainwindowform.h"
#include "zasettingspage.h"
#include "zcmessagedialog.h"
#include "zcnote.h"
#include "zcnotesettingsdialog.h"
#include "zcskippedalarmsdialog.h"
#include "zcsyncpage.h"
#include "zcsyncpageform.h"
#include "zctodocompletedialog.h"
#include "zcskinmanager.h"
#include "zctimesource.h"
#include "zcdatafolder.h"
#include "panelcolors.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolBar>
#include <QTranslator>
#include <QUdpSocket>
#include <QtCrypto>
#include <QtTest>

namespace {

// A settings window that can switch its language.
class TextsWindow : public TestWindow
{
public:
    // English again also when a check failed half-way.
    ~TextsWindow() override { useLanguage("English"); }

    // Switches the language as the Application page's list does.
    void useLanguage(const QString& name)
    {
        QComboBox* languages = form<ZcApplicationPage>()->languageComboBox;
        languages->setCurrentIndex(languages->findText(name));
        // The language switch posts LanguageChange events. Sending them at once lets the caller
        // read translated texts right away, without running the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
};

// Shows the window in a language for a look at its texts alone: the clock
// stops, and the Sync page's refresh asks a closed port on loopback instead
// of its server.
bool showForTexts(TextsWindow& window, const QString& language)
{
    ZcHourpaneWidget::instance()->stopClock();
    QUdpSocket probe;
    // Binding port 0 lets the system pick a free UDP port, and closing it right away leaves a port
    // with nothing listening on it.
    if (!probe.bind(QHostAddress(QHostAddress::LocalHost), 0))
        return false;
    const quint16 closedPort = probe.localPort();
    probe.close();
    // The port travels as the item's data at index 0, and making that item current means the
    // page's refresh targets it and not a real server.
    window.form<ZcSyncPage>()->ntpServersComboBox->insertItem(0, QStringLiteral("127.0.0.1"), closedPort);
    window.form<ZcSyncPage>()->ntpServersComboBox->setCurrentIndex(0);
    window.useLanguage(language);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// A font small enough for every designed width, while it lives.
class SmallApplicationFont
{
public:
    // The font the application had is kept, so the destructor can put it back even when a check
    // fails inside the scope.
    SmallApplicationFont() : m_before(QApplication::font())
    {
        QFont small(QStringLiteral("Liberation Sans"));
        small.setPixelSize(10);
        QApplication::setFont(small);
    }
    ~SmallApplicationFont() { QApplication::setFont(m_before); }

private:
    const QFont m_before;
};

// These are the names as the language box lists them; they also serve as data tags and as the
// argument to useLanguage.
const QStringList kLanguages = {"English", "Deutsch", "Español", "Français", "Italiano", "Русский"};

// The captions under root shown narrower than their text: labels and buttons
// on one line, header sections, the texts of editable boxes, and what tool
// bars fold out of sight behind their extension button.
QStringList cutCaptions(const QWidget* root)
{
    QStringList cut;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        // A tool bar hides a box it has no room for while the bar itself stays shown; that box is
        // reported under the text of the bar's first label.
        if (qobject_cast<const QComboBox*>(w) && qobject_cast<const QToolBar*>(w->parentWidget())
            && w->parentWidget()->isVisibleTo(root) && !w->isVisibleTo(root))
            cut << QStringLiteral("hidden box after ") + w->parentWidget()->findChildren<QLabel*>().value(0)->text();
        // All checks after this apply only to widgets that would show with root.
        if (!w->isVisibleTo(root))
            continue;
        if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            // The line edit draws its text 2 pixels in from either side.
            const QLineEdit* edit = box->lineEdit();
            // Example: a contents rectangle 100 pixels wide leaves 96 for the text, so a text 97
            // pixels wide counts as cut.
            if (edit && edit->fontMetrics().horizontalAdvance(edit->text()) > edit->contentsRect().width() - 4)
                cut << edit->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            // Word-wrapped labels are skipped, because they take longer text as extra lines rather
            // than extra width.
            if (!label->text().isEmpty() && !label->wordWrap() && label->width() < label->sizeHint().width())
                cut << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
                cut << button->text();
        } else if (const auto* header = qobject_cast<const QHeaderView*>(w)) {
            // The painter elides a caption wider than its section less the
            // margins and, where it shows, the sort arrow.
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int i = 0; i < header->count(); ++i) {
                const QString text = header->model()->headerData(i, header->orientation()).toString();
                // Example: a 120-pixel section with a 4-pixel margin leaves 112. If the sort arrow
                // shows in a 24-pixel-high header, 12 + 8 more is taken off, leaving 92.
                int room = header->sectionSize(i) - 2 * margin;
                if (header->isSortIndicatorShown() && header->sortIndicatorSection() == i)
                    room -= header->height() / 2 + 2 * margin;
                if (!header->isSectionHidden(i) && header->fontMetrics().horizontalAdvance(text) > room)
                    cut << text;
            }
        }
    }
    // Actions a tool bar folds behind its extension button count as cut captions too.
    return cut + FitChecks::foldedToolBars(root);
}

// The avatar tiles under root whose caption reaches their frame: drawn over
// no picture, each pixel the caption changes keeps a pixel clear of it.
QStringList cutTileCaptions(QWidget* root)
{
    QStringList cut;
    // Each tile is drawn twice without its picture, disabled and then enabled. The pixels that
    // differ between the two pictures are taken as the caption, which assumes the caption's colour
    // follows the enabled state.
    for (ZaAvatarTile* tile : root->findChildren<ZaAvatarTile*>()) {
        if (!tile->isVisibleTo(root))
            continue;
        const QIcon picture = tile->icon();
        const bool enabled = tile->isEnabled();
        tile->setIcon(QIcon());
        tile->setEnabled(false);
        const QImage bare = tile->grab().toImage();
        tile->setEnabled(true);
        const QImage captioned = tile->grab().toImage();
        // The picture and enabled state are put back before measuring, so the dialog is left as it
        // was shown.
        tile->setIcon(picture);
        tile->setEnabled(enabled);
        // The clear area is the contents rectangle with one pixel taken off its left and right
        // sides. Any caption pixel outside it reaches the frame.
        const QRect clear = tile->contentsRect().adjusted(1, 0, -1, 0);
        int drawn = 0;
        int outside = 0;
        for (int y = 0; y < bare.height(); ++y) {
            for (int x = 0; x < bare.width(); ++x) {
                if (bare.pixel(x, y) == captioned.pixel(x, y))
                    continue;
                ++drawn;
                if (!clear.contains(x, y))
                    ++outside;
            }
        }
        const QString name = QLatin1String(tile->metaObject()->className());
        // No differing pixel means the caption either was not drawn or looks the same in both
        // states; either way it is reported.
        if (drawn == 0)
            cut << name + QStringLiteral(": no caption");
        else if (outside > 0)
            cut << name + QStringLiteral(": caption reaches the frame");
    }
    return cut;
}

}

class TestWindowTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void alarmOptionsInOptionsMenu();
    void addMenuDefaultsToAddAlarm();
    void addonHeadersFollowLanguage();
    void clockWidthFollowsLanguage();
    void tabCaptionsFit_data();
    void tabCaptionsFit();
    void pageCaptionsFit_data();
    void pageCaptionsFit();
    void pagesKeepDesignedWidthsWhereTextsFit();
    void pagesFitTheWidth_data();
    void pagesFitTheWidth();
    void leastWidthFollowsTheLanguage();
    void dialogCaptionsFit_data();
    void dialogCaptionsFit();
    void colorsDialogCaptionsFit_data();
    void colorsDialogCaptionsFit();
    void colorsDialogKeepsItsSizeWhereTextsFit();
    void aboutBuildStandsOutOfThePicture();

private:
    // Keeps QCA initialised for as long as the test object lives.
    QCA::Initializer m_crypto;
};

void TestWindowTexts::initTestCase()
{
    // Every relative path used later, such as the skins and the Languages/quillet_xx.qm files,
    // resolves against the binary folder made current here.
    ZcHourpaneWidget::setHookProgram(TestSupport::binDir() + "/x64/Tickrunner");
    QDir::setCurrent(TestSupport::binDir());
    ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));
    TestSupport::initResources();
    Q_INIT_RESOURCE(organizerimages);
    // Each of the five translations must be present, or the language rows would silently test
    // English.
    for (const char* lang : {"de", "es", "fr", "it", "ru"})
        QVERIFY(QFile::exists(QStringLiteral("Languages/quillet_%1.qm").arg(QLatin1String(lang))));
}

void TestWindowTexts::cleanup()
{
    ZcHourpaneWidget::instance()->stopClock();
    QFile::remove(ZcDataFolder::settingsFile());
}

void TestWindowTexts::alarmOptionsInOptionsMenu()
{
    TextsWindow window;
    const QList<QAction*> options = window.form()->menuAlarmsOptions->actions();
    QCOMPARE(options.size(), 2);
    QCOMPARE(options.at(0)->objectName(), QStringLiteral("actionDisableAlarms"));
    QCOMPARE(options.at(0)->text(), QStringLiteral("Disable alarms"));
    QCOMPARE(options.at(1)->objectName(), QStringLiteral("actionShowSkippedAlarms"));
    QCOMPARE(options.at(1)->text(), QStringLiteral("Show skipped alarms"));

    // The menu entries and the page's check boxes are one option each.
    QCheckBox* disable = window.findChild<QCheckBox*>("disableAlarmsCheckBox");
    QCheckBox* skipped = window.findChild<QCheckBox*>("showSkippedAlarmsCheckBox");
    const bool wasSkipped = skipped->isChecked();
    // Triggering the menu entry must flip the page's check box, and clicking the box must flip the
    // entry back.
    options.at(1)->trigger();
    QCOMPARE(skipped->isChecked(), !wasSkipped);
    skipped->click();
    QCOMPARE(options.at(1)->isChecked(), wasSkipped);
    options.at(0)->trigger();
    QVERIFY(disable->isChecked());
    // With alarms disabled, the skipped-alarms entry is disabled, and it is enabled again once
    // alarms are re-enabled.
    QVERIFY(!options.at(1)->isEnabled());
    disable->click();
    QVERIFY(!options.at(0)->isChecked());
    QVERIFY(options.at(1)->isEnabled());

    window.useLanguage("Deutsch");
    // In German the menu entry and the check box must agree and must differ from English, which
    // shows both take the same translation.
    QCOMPARE(options.at(0)->text(), disable->text());
    QVERIFY(options.at(0)->text() != QStringLiteral("Disable alarms"));
}

void TestWindowTexts::addMenuDefaultsToAddAlarm()
{
    TextsWindow window;
    QMenu* add = nullptr;
    // Looks for the clock menu's submenu captioned "Add"; if there are several, the last one wins.
    for (QAction* entry : window.clockMenu()->actions()) {
        if (entry->menu() && entry->text() == QStringLiteral("Add"))
            add = entry->menu();
    }
    QVERIFY(add);
    QVERIFY(add->defaultAction());
    QCOMPARE(add->defaultAction()->text(), QStringLiteral("Add alarm..."));
}

void TestWindowTexts::addonHeadersFollowLanguage()
{
    TextsWindow window;
    window.buildPages();
    QAbstractItemModel* addons = window.findChild<ZcAddonsTreeView*>()->model();
    QCOMPARE(addons->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Add-on"));
    window.useLanguage("Deutsch");
    // The expected header is taken from the translator itself; checking that it differs from
    // English keeps the test from passing with no translation loaded.
    const QString german = QCoreApplication::translate("ZcAddonsTreeModel", "Description");
    QVERIFY(german != QStringLiteral("Description"));
    QCOMPARE(addons->headerData(2, Qt::Horizontal).toString(), german);
    window.useLanguage("English");
    QCOMPARE(addons->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Description"));
}

// The day and month names change with the language and the clock makes room
// for them at once.
void TestWindowTexts::clockWidthFollowsLanguage()
{
    // A fixed time keeps the clock's text identical between languages except for the day and month
    // names.
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 3, 5), QTime(13, 5, 9))); // a Tuesday
    const auto reset = qScopeGuard([] { ZcTimeSource::reset(); });
    TextsWindow window;
    ZcHourpaneWidget* clock = ZcHourpaneWidget::instance();
    // Waits up to 10 seconds for the clock to report a size at all before it is measured.
    QTRY_VERIFY_WITH_TIMEOUT(clock->clockSize().width() > 0, 10000);
    const int english = clock->clockSize().width();
    window.useLanguage("Русский");
    // Read with no wait: the width must change at once on the language switch.
    const int russian = clock->clockSize().width();
    QVERIFY2(russian != english, qPrintable(QString::number(english)));
    window.useLanguage("English");
    QCOMPARE(clock->clockSize().width(), english);
}

void TestWindowTexts::tabCaptionsFit_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// Every caption's words fit its tab's width, and its wrapped lines fit under
// the icon. QUILLET_SHOTS=<folder> also writes a picture of every page.
void TestWindowTexts::tabCaptionsFit()
{
    QFETCH(QString, language);
    TextsWindow window;
    QVERIFY(showForTexts(window, language));
    ZcFancyTabBar* bar = window.form()->mainTabWidget->findChild<ZcFancyTabBar*>();
    QVERIFY(bar);
    QFont panelFont = bar->font();
    // Measured with the bold font at panelFontPointSize(), the font these checks take the tab
    // captions to be painted in.
    panelFont.setPointSizeF(panelFontPointSize());
    panelFont.setBold(true);
    const QFontMetrics metrics(panelFont);
    for (int i = 0; i < bar->count(); ++i) {
        const QString text = bar->tabText(i);
        const QRect tab = bar->tabRect(i);
        for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
            QVERIFY2(metrics.horizontalAdvance(word) <= tab.width(), qPrintable(text));
        const int textHeight = metrics.boundingRect(QRect(0, 0, tab.width(), 1000), Qt::TextWordWrap, text).height();
        const int iconHeight = bar->tabIcon(i).actualSize(QSize(64, 64)).height();
        QVERIFY2(iconHeight + textHeight + 4 <= tab.height(), qPrintable(text));
    }

    const QString shots = qEnvironmentVariable("QUILLET_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        for (int page = 0; page < bar->count(); ++page) {
            window.form()->mainTabWidget->setCurrentIndex(page);
            QCoreApplication::processEvents();
            // Files are named after language and page index, e.g. Deutsch-3.png.
            window.grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, language).arg(page));
        }
    }
}

void TestWindowTexts::pageCaptionsFit_data()
{
    // Reuses the tab check's rows: one per language.
    tabCaptionsFit_data();
}

// The pages' own captions and list headers show whole in every language.
void TestWindowTexts::pageCaptionsFit()
{
    QFETCH(QString, language);
    TextsWindow window;
    QVERIFY(showForTexts(window, language));
    ZcFancyTabWidget* tabs = window.form()->mainTabWidget;
    QStringList cut;
    for (ZcMainWindow::ZePage shown : {ZcMainWindow::ClockPage, ZcMainWindow::AlarmsPage, ZcMainWindow::NotesPage,
                                       ZcMainWindow::TodosPage, ZcMainWindow::ScreensaverPage, ZcMainWindow::AddonsPage,
                                       ZcMainWindow::SynchronizePage, ZcMainWindow::ApplicationPage}) {
        QWidget* page = window.page(shown)->widget();
        // Making the page current and processing events lays it out at its shown size before it is
        // measured.
        tabs->setCurrentIndex(tabs->indexOf(page));
        QCoreApplication::processEvents();
        for (const QString& text : cutCaptions(page))
            cut << page->objectName() + ": " + text;
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
}

void TestWindowTexts::pagesFitTheWidth_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width"); // 0: the window's least
    QTest::addColumn<qreal>("fontScale"); // 1.25: as at 120 DPI
    const QList<QPair<const char*, int>> widths = {{"framed on 800", 792}, {"default", 702}, {"least", 0}};
    // Two font scales times three widths times six languages give 36 rows.
    for (qreal scale : {1.0, 1.25}) {
        for (const auto& width : widths) {
            for (const QString& language : kLanguages) {
                QTest::addRow("%s, %s%s", qPrintable(language), width.first, scale > 1 ? ", 120 DPI" : "")
                    << language << width.second << scale;
            }
        }
    }
}

// The window as wide as a frame leaves it on an 800 x 600 screen, at its
// default and at its least width, also with a larger font: every page is laid
// out as wide as the window, needs no more, so it never scrolls sideways, and
// its shown controls lie within the window.
void TestWindowTexts::pagesFitTheWidth()
{
    QFETCH(QString, language);
    QFETCH(int, width);
    QFETCH(qreal, fontScale);
    // The width rows assume an 800 x 600 primary screen; any other screen fails here first.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 600));
    const QFont before = QApplication::font();
    // The scope guard puts back the font even when a QVERIFY returns early.
    const auto restoreFont = qScopeGuard([&before] { QApplication::setFont(before); });
    QFont scaled = before;
    scaled.setPointSizeF(before.pointSizeF() * fontScale);
    QApplication::setFont(scaled);
    TextsWindow window;
    QVERIFY(showForTexts(window, language));
    // A width of 0 takes the window's least width hint, and the resize then grows the window to
    // whichever of its minimum size and least hint is larger.
    window.setGeometry(QRect(4, 24, width ? width : window.minimumSizeHint().width(), 527));
    if (!width)
        window.resize(window.minimumSize().expandedTo(window.minimumSizeHint()));
    ZcFancyTabWidget* tabs = window.form()->mainTabWidget;
    QStringList faults;
    for (int index = 0; index < tabs->count(); ++index) {
        tabs->setCurrentIndex(index);
        QWidget* page = tabs->widget(index);
        // The page sits in the scroll area's viewport, so its grandparent is the scroll area whose
        // viewport width is the room the page has.
        auto* area = qobject_cast<QAbstractScrollArea*>(page->parentWidget()->parentWidget());
        QVERIFY2(area, qPrintable(page->objectName()));
        // A page's texts may change once it shows (the Sync page's answer).
        (void)QTest::qWaitFor(
            [&] { return page->width() == qMax(area->viewport()->width(), page->minimumSizeHint().width()); }, 2000);
        const int room = area->viewport()->width();
        const int own = page->minimumSizeHint().width();
        // A page must be exactly as wide as the viewport and need no more than that; otherwise it
        // would scroll sideways.
        if (page->width() != room || own > room)
            faults << QStringLiteral("%1 is %2 wide, needs %3, has %4")
                          .arg(page->objectName())
                          .arg(page->width())
                          .arg(own)
                          .arg(room);
        // Texts a page sets once it shows are laid out before they are judged;
        // a tool bar may fold actions behind its button.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QStringList cut = cutCaptions(page);
        // Folding into the extension button is allowed at these widths, so only other cut texts
        // count here.
        for (const QString& folded : FitChecks::foldedToolBars(page))
            cut.removeAll(folded);
        for (const QString& text : cut)
            faults << page->objectName() + ": cut " + text;
        for (const QWidget* control : page->findChildren<QWidget*>()) {
            // Only widgets that can take focus are checked, and separate windows such as popups
            // are skipped.
            if (!control->focusPolicy() || control->isWindow())
                continue;
            const QRect at(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
            // right() is left + width - 1, so a right edge at room or beyond lies past the
            // viewport's last column.
            if (control->isVisibleTo(page) && !FitChecks::isScrolled(control, page)
                && (at.left() < 0 || at.right() >= room))
                faults << QStringLiteral("%1: %2 at %3..%4")
                              .arg(page->objectName(), control->objectName())
                              .arg(at.left())
                              .arg(at.right());
        }
    }
    // The least the pages need leaves the window on the screen.
    if (window.width() > 792)
        faults << QStringLiteral("window is %1 wide").arg(window.width());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(" | ")));
}

void TestWindowTexts::pagesKeepDesignedWidthsWhereTextsFit()
{
    {
        // With the small font every text fits, so the designed column and button widths must stay
        // as they are.
        const SmallApplicationFont small;
        TextsWindow window;
        window.buildPages();
        QCOMPARE(window.findChild<ZcAddonsTreeView*>()->columnWidth(0), 50);
        QCOMPARE(window.form<ZcSyncPage>()->syncPushButton->width(), 150);
    }
}

// The window's least width grows with a language's texts, stays within an
// 800 x 600 screen, and comes back to the English one after switching back.
void TestWindowTexts::leastWidthFollowsTheLanguage()
{
    TextsWindow window;
    QVERIFY(showForTexts(window, "English"));
    // Sends the pending layout requests first, so the English least width is read after layout
    // rather than before it.
    QCoreApplication::sendPostedEvents();
    const int english = window.minimumSizeHint().width();
    window.useLanguage("Русский");
    // QTRY is used because the least width may change only after further posted layouts.
    QTRY_VERIFY2(window.minimumSizeHint().width() != english, qPrintable(QString::number(english)));
    QVERIFY2(window.minimumSizeHint().width() <= 792, qPrintable(QString::number(window.minimumSizeHint().width())));
    window.useLanguage("English");
    QTRY_COMPARE(window.minimumSizeHint().width(), english);
}

void TestWindowTexts::dialogCaptionsFit_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("language");
    for (const char* dialog : {"alarm", "birthday", "note", "todo", "skipped", "message", "calendar"}) {
        // An empty language means no translator, i.e. English; it is tagged "en".
        for (const char* language : {"", "de", "es", "fr", "it", "ru"})
            QTest::addRow("%s %s", dialog, *language ? language : "en") << dialog << QString::fromLatin1(language);
    }
}

// The dialogs keep their designed size where the English texts fit and
// grow just enough for a longer translation.
void TestWindowTexts::dialogCaptionsFit()
{
    QFETCH(QString, dialog);
    QFETCH(QString, language);
    // The translator lives on the stack, and destroying it takes it out of the application, so
    // later rows start untranslated.
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("Languages/quillet_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    ZcAlarmManager* alarms = ZcAlarmManager::instance();
    // Alarm kinds are registered once per process; later rows find the daily prototype already
    // there.
    if (!alarms->alarmPrototype(ZaAlarm::DailyAlarm))
        registerAlarmKinds(alarms);
    // The note is declared before the dialog pointer, so the dialog is destroyed first and never
    // outlives the note.
    ZcNote note;
    std::unique_ptr<QWidget> shown;
    if (dialog == "alarm" || dialog == "birthday") {
        auto* alarm = new ZcAlarmSettingsDialog(nullptr);
        if (dialog == "birthday")
            alarm->selectAlarmType(ZaAlarm::Birthday);
        shown.reset(alarm);
    } else if (dialog == "note") {
        shown.reset(new ZcNoteSettingsDialog(&note));
    } else if (dialog == "todo") {
        shown.reset(new ZcTodoCompleteDialog(QStringLiteral("Water the plants")));
    } else if (dialog == "skipped") {
        ZcAlarmManager::SkippedAlarms skipped;
        // Rows reuse a "Daily" alarm made by an earlier row instead of creating a second one.
        ZcAlarmInstance* daily = alarms->findAlarm("Daily");
        if (!daily)
            daily = alarms->createAlarm("Daily", ZaAlarm::DailyAlarm);
        skipped.insert("Daily", qMakePair(QDateTime::currentDateTime().addSecs(-3600), daily));
        shown.reset(new ZcSkippedAlarmsDialog(skipped));
    } else if (dialog == "message") {
        shown.reset(new ZcMessageDialog(QStringLiteral("Alarm!"), QStringLiteral("Don't forget about..."), QPixmap()));
    } else {
        shown.reset(new ZcCalendarWidget);
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    // The layout requests of the shown dialog.
    QCoreApplication::sendPostedEvents();
    QStringList cut = cutCaptions(shown.get()) + cutTileCaptions(shown.get());
    if (dialog == "note") {
        // The size box shows the widest sizes whole.
        auto* text = shown->findChild<QTextEdit*>(QStringLiteral("textEdit"));
        QComboBox* sizeBox = nullptr;
        // The last combo box that is not a font box is taken as the size box.
        for (QComboBox* box : shown->findChildren<QComboBox*>())
            if (!qobject_cast<QFontComboBox*>(box))
                sizeBox = box;
        QVERIFY(text && sizeBox);
        // For each size, the cursor is moved into text of that size, and the box must then show
        // the size and still show it whole.
        for (const QString size : {QStringLiteral("300"), QStringLiteral("10.5")}) {
            text->setHtml(QStringLiteral("<p style=\"font-size:%1pt\">x</p>").arg(size));
            text->moveCursor(QTextCursor::End);
            QCOMPARE(sizeBox->currentText(), size);
            cut += cutCaptions(shown.get());
        }
    }
    // Each refusal a date or time field can show fits beside it.
    cut += FitChecks::cutRefusals(shown.get(), [](const char*) {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents();
    });
    const QString shots = qEnvironmentVariable("QUILLET_SHOTS");
    if (!shots.isEmpty())
        shown->grab().save(QStringLiteral("%1/%2.png").arg(shots, QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
}

void TestWindowTexts::colorsDialogCaptionsFit_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"", "de", "es", "fr", "it", "ru"})
        QTest::newRow(*language ? language : "en") << QString::fromLatin1(language);
}

void TestWindowTexts::colorsDialogCaptionsFit()
{
    QFETCH(QString, language);
    // Installed only for a non-English row.
    QTranslator translator; // leaves the application with the test
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("Languages/quillet_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    ZcCustomizeColorsDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Equal minimum and maximum size means the dialog has a fixed size.
    QVERIFY(dialog.width() >= 280 && dialog.height() >= 402);
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    // Each colour row's caption must be at least as wide as its text needs.
    for (int row = 0; row < ZcCustomizeColorsDialog::RowCount; ++row) {
        const QLabel* caption = dialog.caption(ZcCustomizeColorsDialog::ZeColorRow(row));
        QVERIFY2(caption->width() >= caption->sizeHint().width(), qPrintable(caption->text()));
    }
    const QString shots = qEnvironmentVariable("QUILLET_SHOTS");
    if (!shots.isEmpty())
        dialog.grab().save(QStringLiteral("%1/colors-%2.png").arg(shots, QTest::currentDataTag()));
}

void TestWindowTexts::colorsDialogKeepsItsSizeWhereTextsFit()
{
    {
        const SmallApplicationFont small;
        ZcCustomizeColorsDialog dialog;
        // The designed width holds the captions; the height is what this
        // style's rows and margins need, never less than designed.
        QCOMPARE(dialog.width(), 280);
        QVERIFY(dialog.height() >= 402);
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }
}

// The build number's letters differ clearly from the picture around them.
void TestWindowTexts::aboutBuildStandsOutOfThePicture()
{
    ZcAboutDialog dialog;
    QLabel* build = dialog.findChild<QLabel*>("buildLabel");
    // The whole dialog is grabbed once, and the label's rectangle is then read out of that
    // picture.
    const QImage shown = dialog.grab().toImage();
    const QRect area = build->geometry();
    // The About image scaled to 300 x 324 and cut to the label's rectangle stands in for the
    // picture behind the label.
    const QImage picture = QImage(":/Images/About.png").scaled(300, 324).copy(area);
    QVERIFY(!picture.isNull());
    // The background is the mean lightness of that cut-out, on a scale from 0 to 1.
    qreal background = 0;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            background += QColor(picture.pixel(x, y)).lightnessF();
    background /= picture.width() * picture.height();
    // The letters: the pixels farthest from the background.
    qreal farthest = 0;
    // The largest lightness difference inside the label must exceed 0.5, i.e. half the full range.
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            farthest = qMax(farthest, qAbs(QColor(shown.pixel(x, y)).lightnessF() - background));
    QVERIFY2(farthest > 0.5, qPrintable(QString::number(farthest)));
}

// QTEST_MAIN creates the QApplication and runs every test slot in this class.
QTEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
