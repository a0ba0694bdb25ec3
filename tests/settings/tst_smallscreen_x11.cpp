// The program's windows on a private 800 x 600 X display with a window
// manager, in every language: each fits the work area beside the taskbar
// strip, every button outside a scrolled area shows whole on it, the current
// page's tab shows, and the least size follows a change of language.
#include "settingstest.h"
#include "alarmtasks.h"
#include "formhelpers.h"
#include "fitchecks.h"
#include "framewait.h"
#include "privatedisplay.h"
#include "programfolder.h"
#include "registeralarmkinds.h"
#include "zaalarm.h"
#include "zatask.h"
#include "zcaboutdialog.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcalarmsettingsdialog.h"
#include "zcapplicationpage.h"
#include "zcapplicationpageform.h"
#include "zcavatareditordialog.h"
#include "zccustomizecolorsdialog.h"
#include "zcdatafolder.h"
#include "zcfancytabbar.h"
#include "zcfancytabwidget.h"
#include "zcinsertimagedialog.h"
#include "zcmainwindowform.h"
#include "zcmessagedialog.h"
#include "zcmessageeditdialog.h"
#include "zcnotesettingsdialog.h"
#include "zcntpserversettingsdialog.h"
#include "zcprogrameditdialog.h"
#include "zcscripteditdialog.h"
#include "zcskippedalarmsdialog.h"
#include "zcsoundeditdialog.h"
#include "zctimezonesettingsdialog.h"
#include "zctodocompletedialog.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QTextDocument>
#include <QTranslator>
#include <QtCrypto>
#include <QtTest>

#include <memory>

namespace {

TestSupport::PrivateDisplay* s_display = nullptr;

const QRect kScreen(0, 0, 800, 600);

// The languages as the Application page lists them, with their files.
const struct {
    const char* name;
    const char* file;
} kLanguages[] = {{"English", ""},      {"Deutsch", "de"},  {"Español", "es"},
                  {"Français", "fr"},   {"Italiano", "it"}, {"Русский", "ru"}};

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The shown buttons under the window, outside a scrolled area, that are not
// whole on the area: off it, or cut by a widget they lie in.
QStringList buttonsCut(const QWidget* window, const QRect& area)
{
    QStringList cut;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || FitChecks::isScrolled(button, window))
            continue;
        const QRect whole(button->mapToGlobal(QPoint(0, 0)), button->size());
        QRect shown = whole;
        for (const QWidget* up = button->parentWidget(); up; up = up->isWindow() ? nullptr : up->parentWidget())
            shown &= QRect(up->mapToGlobal(QPoint(0, 0)), up->size());
        if (!area.contains(whole) || shown != whole)
            cut << QStringLiteral("%1 \"%2\" at %3, shown %4")
                       .arg(button->objectName(), button->text().left(20), describe(whole), describe(shown));
    }
    return cut;
}

// What is wrong with a shown window on the work area: its frame off the area,
// buttons cut.
QStringList misfits(QWidget* window, const QRect& area)
{
    QStringList faults;
    const QRect frame = window->frameGeometry();
    if (!area.contains(frame))
        faults << QStringLiteral("the frame at %1 (least %2 x %3)")
                      .arg(describe(frame))
                      .arg(window->minimumSizeHint().width())
                      .arg(window->minimumSizeHint().height());
    faults << buttonsCut(window, area);
    return faults;
}

// Delivers a language change and the layout requests that follow it, each
// widget's up to its window.
void settle()
{
    for (int round = 0; round < 12; ++round)
        QCoreApplication::sendPostedEvents();
}

// A settings window that switches its language as the Application page's
// list does; English again at the end, also when a check failed half-way.
class LanguageWindow : public TestWindow
{
public:
    ~LanguageWindow() override { useLanguage("English"); }

    void useLanguage(const QString& name)
    {
        QComboBox* languages = form<ZcApplicationPage>()->languageComboBox;
        languages->setCurrentIndex(languages->findText(name));
        settle();
    }

    // The least size of the window laid out afresh; each page comes to the
    // front first when the window shows.
    QSize leastSize()
    {
        if (isVisible()) {
            for (int index = 0; index < form()->mainTabWidget->count(); ++index) {
                form()->mainTabWidget->setCurrentIndex(index);
                settle();
            }
            form()->mainTabWidget->setCurrentIndex(0);
            settle();
        }
        layout()->activate();
        return minimumSizeHint();
    }
};

}

class TestSmallScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void settingsWindowFits_data();
    void settingsWindowFits();
    void leastSizeFollowsLanguage();
    void storedPlaceAfterLanguageChange_data();
    void storedPlaceAfterLanguageChange();
    void dialogsFit_data();
    void dialogsFit();

private:
    std::unique_ptr<QDialog> makeDialog(const QString& name);
    // Shows the window with its frame at the work area's top left, and waits
    // until Qt has it there. False when it did not show or was not framed
    // there.
    bool showAtCorner(QWidget* window);

    QCA::Initializer m_crypto;
    bool m_managed = false;
    QRect m_area;
    std::unique_ptr<ZaTask> m_task;
    ZcAlarmInstance* m_skipped = nullptr;
    QTextDocument m_document;
};

void TestSmallScreen::initTestCase()
{
    if (!s_display->isUp())
        QSKIP("Xvfb missing");
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kScreen);
    m_managed = s_display->manageWindows();
    if (!m_managed)
        qInfo("openbox missing: the windows are not managed");
    m_area = screenWorkArea(QGuiApplication::primaryScreen());
    QVERIFY2(m_area.height() <= 560, qPrintable(describe(m_area)));
    SettingsTest::useProgramFolder();
    ProgramFolder::setPath(TestSupport::binDir()); // the sound dialog lists its Rings
    Q_INIT_RESOURCE(organizerimages);
    // The notes and to-dos pages list the database's rows.
    QVERIFY(TestSupport::openDatabase(QStringLiteral("smallscreen.data")));
    ZcAlarmManager* alarms = ZcAlarmManager::instance();
    registerAlarmKinds(alarms);
    m_skipped = alarms->createAlarm(QStringLiteral("Daily"), ZaAlarm::DailyAlarm);
    QVERIFY(m_skipped);
}

void TestSmallScreen::cleanup()
{
    ZcHourpaneWidget::instance()->stopClock();
    QFile::remove(ZcDataFolder::settingsFile());
}

bool TestSmallScreen::showAtCorner(QWidget* window)
{
    // Moved once framed: a place asked before, with the frame not yet known,
    // leaves Qt taking the client area's place for the frame's, and a later
    // resize of the shown window may put the client area there.
    window->show();
    if (!QTest::qWaitForWindowExposed(window, 30000) || !FrameWait::waitForFrame(window, m_managed))
        return false;
    window->move(m_area.topLeft());
    return FrameWait::waitForFrameAt(window, m_managed, m_area.topLeft());
}

void TestSmallScreen::settingsWindowFits_data()
{
    QTest::addColumn<QString>("language");
    for (const auto& language : kLanguages)
        QTest::newRow(*language.file ? language.file : "en") << QString::fromUtf8(language.name);
}

// The settings window, as the program places it, on each page.
void TestSmallScreen::settingsWindowFits()
{
    QFETCH(QString, language);
    LanguageWindow window;
    window.useLanguage(language);
    // The window manager here does not know the taskbar strip: the window
    // starts at the designed size where a stored place would put it.
    window.setGeometry(QRect(m_area.topLeft(), QSize(702, 705)));
    Ui::ZcMainWindow* form = window.form();
    const QList<QAction*> pages = {form->actionClock, form->actionTimezones, form->actionAlarms,
                                   form->actionAddons, form->actionNotes, form->actionTodoManager,
                                   form->actionApplication, form->actionSynchronization, form->actionScreensaver};
    ZcFancyTabBar* tabs = form->mainTabWidget->tabBar();
    QStringList faults;
    for (QAction* page : pages) {
        page->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(FrameWait::waitForFrame(&window, m_managed), qPrintable(page->text()));
        settle();
        for (const QString& fault : misfits(&window, m_area))
            faults << page->text() + QStringLiteral(": ") + fault;
        // The page's tab shows whole in its column.
        const QRect tab = tabs->tabRect(tabs->currentIndex());
        if (!tabs->rect().contains(tab))
            faults << page->text() + QStringLiteral(": its tab at ") + describe(tab) + QStringLiteral(" in ")
                    + describe(tabs->rect());
        window.close();
        QTRY_VERIFY(!window.isVisible());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

// In each language the window with its frame needs no more than the work
// area, and back in English it needs what it needed in English before,
// shown or hidden.
void TestSmallScreen::leastSizeFollowsLanguage()
{
    LanguageWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(FrameWait::waitForFrame(&window, m_managed));
    const QSize frame = window.frameGeometry().size() - window.size();
    QStringList faults;
    for (bool shown : {true, false}) {
        if (!shown) {
            window.close();
            QTRY_VERIFY(!window.isVisible());
        }
        const QString state = shown ? QStringLiteral("shown") : QStringLiteral("hidden");
        const QSize english = window.leastSize();
        for (const auto& language : kLanguages) {
            const QString name = QString::fromUtf8(language.name);
            window.useLanguage(name);
            const QSize there = window.leastSize();
            if ((there + frame).boundedTo(m_area.size()) != there + frame)
                faults << QStringLiteral("%1 %2: %3 x %4").arg(name, state).arg(there.width()).arg(there.height());
            window.useLanguage(QStringLiteral("English"));
            const QSize back = window.leastSize();
            if (back != english)
                faults << QStringLiteral("English %1 after %2: %3 x %4, before %5 x %6")
                              .arg(state, name)
                              .arg(back.width())
                              .arg(back.height())
                              .arg(english.width())
                              .arg(english.height());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

void TestSmallScreen::storedPlaceAfterLanguageChange_data()
{
    QTest::addColumn<QString>("language");
    for (const auto& language : kLanguages) {
        if (*language.file)
            QTest::newRow(language.file) << QString::fromUtf8(language.name);
    }
}

// A stored place that fits, a language chosen from the clock's menu after the
// start, then the window opened for the first time: its frame is whole on the
// work area, title bar and all.
void TestSmallScreen::storedPlaceAfterLanguageChange()
{
    QFETCH(QString, language);
    {
        TestSettings stored;
        stored.document.setWindowGeometry(QRect(4, 24, 792, 527));
        stored.document.saveSettings();
        ZcHourpaneWidget::instance()->stopClock();
    }
    LanguageWindow window;
    QAction* choice = nullptr;
    for (QAction* action : window.actions()->menuLanguage->actions()) {
        if (action->text() == language)
            choice = action;
    }
    QVERIFY2(choice, qPrintable(language));
    // The list of languages, a menu of the hidden window's, opens from the
    // clock's menu (which gives the window a native window); then its entry
    // is taken.
    QMenu* clockMenu = window.clockMenu();
    QMenu* languages = window.actions()->menuLanguage;
    clockMenu->popup(m_area.center());
    QVERIFY(QTest::qWaitForWindowExposed(clockMenu));
    clockMenu->setActiveAction(languages->menuAction());
    languages->popup(m_area.center());
    QVERIFY(QTest::qWaitForWindowExposed(languages));
    languages->hide();
    clockMenu->hide();
    choice->trigger();
    settle();
    QVERIFY(!window.isVisible());
    window.actions()->actionClock->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(FrameWait::waitForFrame(&window, m_managed), qPrintable(describe(window.frameGeometry())));
    settle();
    const QStringList faults = misfits(&window, m_area);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

std::unique_ptr<QDialog> TestSmallScreen::makeDialog(const QString& name)
{
    auto task = [this](int type) {
        m_task.reset(createTask(type));
        return m_task.get();
    };
    if (name == "sound")
        return std::make_unique<ZcSoundEditDialog>(task(21));
    if (name == "program")
        return std::make_unique<ZcProgramEditDialog>(task(31));
    if (name == "script")
        return std::make_unique<ZcScriptEditDialog>(task(32));
    if (name == "message")
        return std::make_unique<ZcMessageDialog>(QStringLiteral("Alarm!"), QStringLiteral("Don't forget about..."),
                                                 QPixmap());
    if (name == "message editor")
        return std::make_unique<ZcMessageEditDialog>(task(11), false);
    if (name == "popup editor")
        return std::make_unique<ZcMessageEditDialog>(task(12), true);
    if (name == "skipped") {
        ZcAlarmManager::SkippedAlarms skipped;
        skipped.insert(QStringLiteral("Daily"), qMakePair(QDateTime(QDate(2024, 3, 5), QTime(8, 0)), m_skipped));
        return std::make_unique<ZcSkippedAlarmsDialog>(skipped);
    }
    if (name == "alarm")
        return std::make_unique<ZcAlarmSettingsDialog>(nullptr);
    if (name == "ntp")
        return std::make_unique<ZcNtpServerSettingsDialog>(QStringLiteral("pool.example.org"), 123);
    if (name == "time zone")
        return std::make_unique<ZcTimezoneSettingsDialog>(qMakePair(QStringLiteral("Home"), 0));
    if (name == "insert picture")
        return std::make_unique<ZcInsertImageDialog>(&m_document);
    if (name == "to-do")
        return std::make_unique<ZcTodoCompleteDialog>(QStringLiteral("Water the plants"));
    if (name == "note")
        return std::make_unique<ZcNoteSettingsDialog>(nullptr);
    if (name == "colors")
        return std::make_unique<ZcCustomizeColorsDialog>();
    if (name == "avatar")
        return std::make_unique<ZcAvatarEditorDialog>();
    if (name == "about")
        return std::make_unique<ZcAboutDialog>();
    return nullptr;
}

void TestSmallScreen::dialogsFit_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("language");
    for (const char* dialog : {"sound", "program", "script", "message", "message editor", "popup editor", "skipped",
                               "alarm", "ntp", "time zone", "insert picture", "to-do", "note", "colors", "avatar",
                               "about"}) {
        for (const auto& language : kLanguages)
            QTest::addRow("%s %s", dialog, *language.file ? language.file : "en")
                << dialog << QString::fromLatin1(language.file);
    }
}

// Every dialog, shown at the work area's top left; the alarm dialog with the
// options of every kind.
void TestSmallScreen::dialogsFit()
{
    QFETCH(QString, dialog);
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("Languages/quillet_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    std::unique_ptr<QDialog> shown = makeDialog(dialog);
    QVERIFY(shown);
    QVERIFY2(showAtCorner(shown.get()), qPrintable(describe(shown->frameGeometry())));
    QStringList faults;
    auto check = [&](const QString& what) {
        settle();
        QVERIFY(FrameWait::waitForFrame(shown.get(), m_managed));
        for (const QString& fault : misfits(shown.get(), m_area))
            faults << what + QStringLiteral(": ") + fault;
    };
    if (auto* alarm = qobject_cast<ZcAlarmSettingsDialog*>(shown.get())) {
        QComboBox* types = alarm->findChild<QComboBox*>(QStringLiteral("alarmTypeComboBox"));
        QVERIFY(types);
        for (int row = 0; row < types->count(); ++row) {
            if (!(types->itemData(row, Qt::UserRole).value<ZaAlarm*>()))
                continue;
            types->setCurrentIndex(row);
            check(types->currentText());
        }
    } else {
        check(dialog);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

int main(int argc, char** argv)
{
    TestSupport::PrivateDisplay display("800x600x24");
    s_display = &display;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSupport::initResources();
    TestSmallScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen_x11.moc"
