#include "alarmtasks.h"
#include "fitchecks.h"
#include "programfolder.h"
#include "registeralarmkinds.h"
#include "testsupport.h"
#include "zaalarm.h"
#include "zaalarmform.h"
#include "zatask.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcalarmsettingsdialog.h"
#include "zccustomizecolorsdialog.h"
#include "zcinsertimagedialog.h"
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
#include <QComboBox>
#include <QDir>
#include <QLayout>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

const char* const kLanguages[] = {"de", "es", "fr", "it", "ru"};

// The least size the widget's layout lets it take at the least width it
// allows: word-wrapped texts count with the lines they need there.
QSize leastSize(QWidget* widget)
{
    QLayout* layout = widget->layout();
    layout->invalidate();
    layout->activate();
    return layout->totalMinimumSize();
}

// The height the layout needs at width, word-wrapped texts included (0 without).
int heightForWidth(QWidget* widget, int width)
{
    QLayout* layout = widget->layout();
    if (!layout->hasHeightForWidth())
        return 0;
    const QMargins margins = widget->contentsMargins();
    return layout->minimumHeightForWidth(width - margins.left() - margins.right()) + margins.top()
        + margins.bottom();
}

// What is wrong with the dialog's size, or nothing: it is fixed, holds its
// layout and keeps its designed size in each direction the layout fits in.
// A dialog without a designed size is resizable and only holds its layout.
QString sizeFault(QWidget* dialog, const QSize& designed)
{
    const QSize size = dialog->size();
    if (!designed.isValid()) {
        const QSize least = leastSize(dialog);
        if (size.expandedTo(least) == size)
            return QString();
        return QStringLiteral("%1 x %2, layout needs %3 x %4")
            .arg(size.width())
            .arg(size.height())
            .arg(least.width())
            .arg(least.height());
    }
    if (dialog->minimumSize() != size || dialog->maximumSize() != size)
        return QStringLiteral("not fixed");
    QSize least = leastSize(dialog);
    least.setHeight(qMax(least.height(), heightForWidth(dialog, size.width())));
    const QSize expected = designed.expandedTo(least);
    if (size != expected) {
        return QStringLiteral("%1 x %2, layout needs %3 x %4, designed %5 x %6")
            .arg(size.width())
            .arg(size.height())
            .arg(least.width())
            .arg(least.height())
            .arg(designed.width())
            .arg(designed.height());
    }
    return QString();
}

// Delivers a language change and the layout requests that follow it.
void settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents();
}

// A text of a dialog that each language translates: its window title (no
// object name) or the text of the named button.
struct Probe
{
    const char* object;
    const char* source;
};

QString probedText(QWidget* dialog, const Probe& probe)
{
    if (!*probe.object)
        return dialog->windowTitle();
    auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(probe.object));
    return button ? button->text() : QStringLiteral("(no %1)").arg(QLatin1String(probe.object));
}

} // namespace

class TestDialogSizes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogsHoldTheirLayouts_data();
    void dialogsHoldTheirLayouts();

private:
    // The dialog of that name, its designed size and a text to probe.
    std::unique_ptr<QDialog> makeDialog(const QString& name, QSize* designed, Probe* probe);

    std::unique_ptr<ZaTask> m_task;
    ZcAlarmInstance* m_skipped = nullptr;
    QTextDocument m_document;
};

void TestDialogSizes::initTestCase()
{
    QDir::setCurrent(TestSupport::binDir());
    ProgramFolder::setPath(TestSupport::binDir()); // the sound dialog lists its Rings
    TestSupport::initResources();
    Q_INIT_RESOURCE(organizerimages);
    for (const char* language : kLanguages)
        QVERIFY(QFile::exists(QStringLiteral("Languages/quillet_%1.qm").arg(QLatin1String(language))));
    ZcAlarmManager* alarms = ZcAlarmManager::instance();
    registerAlarmKinds(alarms);
    m_skipped = alarms->createAlarm(QStringLiteral("Daily"), ZaAlarm::DailyAlarm);
    QVERIFY(m_skipped);
}

std::unique_ptr<QDialog> TestDialogSizes::makeDialog(const QString& name, QSize* designed, Probe* probe)
{
    *probe = {"", nullptr};
    auto task = [this](int type) {
        m_task.reset(createTask(type));
        return m_task.get();
    };
    if (name == "sound") {
        *probe = {"", "Sound settings"};
        *designed = QSize(400, 215);
        return std::make_unique<ZcSoundEditDialog>(task(21));
    }
    if (name == "program") {
        *probe = {"", "Application (document) settings"};
        *designed = QSize(400, 180);
        return std::make_unique<ZcProgramEditDialog>(task(31));
    }
    if (name == "message") {
        *probe = {"snooze10PushButton", "Snooze! (10 min)"};
        *designed = QSize(450, 200);
        return std::make_unique<ZcMessageDialog>(QStringLiteral("Alarm!"), QStringLiteral("Don't forget about..."),
                                                 QPixmap());
    }
    if (name == "message editor") {
        *probe = {"", "Message settings"};
        *designed = QSize(400, 300);
        return std::make_unique<ZcMessageEditDialog>(task(11), false);
    }
    if (name == "popup editor") {
        *probe = {"", "Popup settings"};
        *designed = QSize(400, 350);
        return std::make_unique<ZcMessageEditDialog>(task(12), true);
    }
    if (name == "skipped") {
        *probe = {"", "Skipped alarm(s)"};
        *designed = QSize(360, 405);
        ZcAlarmManager::SkippedAlarms skipped;
        skipped.insert(QStringLiteral("Daily"),
                       qMakePair(QDateTime(QDate(2024, 3, 5), QTime(8, 0)), m_skipped));
        return std::make_unique<ZcSkippedAlarmsDialog>(skipped);
    }
    if (name == "alarm") {
        *probe = {"", "Add alarm"};
        *designed = QSize(420, 340);
        return std::make_unique<ZcAlarmSettingsDialog>(nullptr);
    }
    if (name == "ntp") {
        *probe = {"cancelPushButton", "Cancel"};
        *designed = QSize(350, 108);
        return std::make_unique<ZcNtpServerSettingsDialog>(QStringLiteral("pool.example.org"), 123);
    }
    if (name == "time zone") {
        *probe = {"cancelPushButton", "Cancel"};
        *designed = QSize(380, 280);
        return std::make_unique<ZcTimezoneSettingsDialog>(qMakePair(QStringLiteral("Home"), 0));
    }
    if (name == "insert picture") {
        *probe = {"", "Insert image"};
        *designed = QSize(430, 250);
        return std::make_unique<ZcInsertImageDialog>(&m_document);
    }
    if (name == "to-do") {
        *probe = {"cancelPushButton", "Cancel"};
        *designed = QSize(500, 350);
        return std::make_unique<ZcTodoCompleteDialog>(QStringLiteral("Water the plants"));
    }
    if (name == "note") {
        *designed = QSize();
        *probe = {"", "Add note"};
        return std::make_unique<ZcNoteSettingsDialog>(nullptr);
    }
    if (name == "script") {
        *designed = QSize();
        *probe = {"", "Script settings"};
        return std::make_unique<ZcScriptEditDialog>(task(32));
    }
    *designed = QSize(280, 402);
    *probe = {"", "Customize colors"};
    return std::make_unique<ZcCustomizeColorsDialog>();
}

void TestDialogSizes::dialogsHoldTheirLayouts_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("whileOpen");
    for (const char* dialog : {"sound", "program", "message", "message editor", "popup editor", "script", "skipped",
                               "alarm", "ntp", "time zone", "insert picture", "to-do", "note", "colors"}) {
        QTest::addRow("%s en", dialog) << dialog << QString() << false;
        for (const char* language : kLanguages) {
            QTest::addRow("%s %s", dialog, language) << dialog << QString::fromLatin1(language) << false;
            QTest::addRow("%s %s while open", dialog, language) << dialog << QString::fromLatin1(language) << true;
        }
    }
}

// Every dialog of a fixed size keeps it where its layout fits in it and takes
// the least size its layout needs otherwise, width and height apart: built in
// a language, or switched to it while open, once its texts have followed the
// switch. The alarm dialog so with the options of every kind; the resizable
// script editor and note dialog hold their layouts, no tool bar folded. QUILLET_SHOTS=<folder> writes a picture of
// each.
void TestDialogSizes::dialogsHoldTheirLayouts()
{
    QFETCH(QString, dialog);
    QFETCH(QString, language);
    QFETCH(bool, whileOpen);
    QTranslator translator;
    if (!language.isEmpty())
        QVERIFY(translator.load(QStringLiteral("Languages/quillet_%1.qm").arg(language)));
    if (!language.isEmpty() && !whileOpen)
        QCoreApplication::installTranslator(&translator);
    QSize designed;
    Probe probe;
    std::unique_ptr<QDialog> shown = makeDialog(dialog, &designed, &probe);
    const QString context = QLatin1String(shown->metaObject()->className());
    const QString translated =
        language.isEmpty() ? QLatin1String(probe.source) : translator.translate(qPrintable(context), probe.source);
    QVERIFY2(!translated.isEmpty() && (language.isEmpty() || translated != QLatin1String(probe.source)),
             probe.source);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    if (whileOpen) {
        QCOMPARE(probedText(shown.get(), probe), QLatin1String(probe.source));
        QCoreApplication::installTranslator(&translator);
        settle();
    }
    QCOMPARE(probedText(shown.get(), probe), translated);
    if (dialog == QLatin1String("message"))
        QCOMPARE(shown->windowTitle(), QStringLiteral("Alarm!")); // the alarm's title, in every language

    QStringList faults;
    auto check = [&](const QString& what) {
        settle();
        const QString fault = sizeFault(shown.get(), designed);
        if (!fault.isEmpty())
            faults << what + ": " + fault;
        for (const QString& bar : FitChecks::foldedToolBars(shown.get()))
            faults << what + ": " + bar;
    };
    if (auto* alarm = qobject_cast<ZcAlarmSettingsDialog*>(shown.get())) {
        QComboBox* types = alarm->findChild<QComboBox*>(QStringLiteral("alarmTypeComboBox"));
        QVERIFY(types);
        for (int row = 0; row < types->count(); ++row) {
            if (!(types->itemData(row, Qt::UserRole).value<ZaAlarm*>()))
                continue;
            types->setCurrentIndex(row);
            check(types->currentText());
            // Each refusal a field can show fits beside it.
            const QStringList cut = FitChecks::cutRefusals(alarm->optionsForm(), [&](const char* reason) {
                check(types->currentText() + QLatin1String(", ") + QLatin1String(reason));
            });
            for (const QString& hint : cut)
                faults << QStringLiteral("%1, %2: hint cut").arg(types->currentText(), hint);
        }
    } else {
        check(dialog);
    }
    const QString shots = qEnvironmentVariable("QUILLET_SHOTS");
    if (!shots.isEmpty())
        shown->grab().save(QStringLiteral("%1/%2.png").arg(shots, QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(" | ")));
}

QTEST_MAIN(TestDialogSizes)
#include "tst_dialogsizes.moc"
