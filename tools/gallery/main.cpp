// Pictures of the calendar popup, the skin browser and the add-ons list, for
// people checking how they look (not part of the program).
//
//   gallery <output folder> [--addons <folder>] [--lang <ru|fr|de|it|es>]
//       writes calendar.png, skinbrowser.png and addons.png
//   gallery --show [--addons <folder>]
//       shows the calendar popup on the display and ends when it has closed
//       (a press outside it closes it); prints "shown" and "closed"
//
// Run from the program's folder's tools/ sub-folder: Skins/, Fonts/ and
// Languages/ are read from the folder above.

#include "zcaddonmanager.h"
#include "zcaddonstreemodel.h"
#include "zcaddonstreeview.h"
#include "zccalendarwidget.h"
#include "zchourpanewidget.h"
#include "zcskinmanager.h"
#include "zcskinselectionwidget.h"
#include "zctimesource.h"
#include "zicalendaralarmsource.h"
#include "zihourpaneaddon.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QSettings>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <QtCrypto>

namespace {

// Sample lists: two alarms, two birthdays on one date.
class SampleAlarms : public ZiCalendarAlarmSource
{
public:
    // Ignores its three int arguments and returns the same three alarms each time, placed by the
    // date of from: today at 17:30, tomorrow at 08:15 and four days later at 10:00; the third
    // field of each entry is left empty.
    QList<ZsEntry> upcomingAlarms(const QDateTime& from, int, int, int) override
    {
        return {{QStringLiteral("Stand-up meeting"), QDateTime(from.date(), QTime(17, 30)), {}},
                {QStringLiteral("Dentist"), QDateTime(from.date().addDays(1), QTime(8, 15)), {}},
                {QStringLiteral("Call the garage"), QDateTime(from.date().addDays(4), QTime(10, 0)), {}}};
    }
    QList<ZsEntry> nextBirthdays(const QDateTime& from) override
    {
        // Both birthdays fall at midnight eight days after from's date, so the popup shows two
        // people on one day.
        const QDateTime next(from.date().addDays(8), QTime(0, 0));
        // The third field is a birth date with the same month and day as next, but in a fixed year
        // (1980 or 2001), turned into a QDateTime at the start of that day.
        return {{QStringLiteral("Ann Example"), next, QDate(1980, next.date().month(), next.date().day()).startOfDay()},
                {QStringLiteral("Bob Sample"), next, QDate(2001, next.date().month(), next.date().day()).startOfDay()}};
    }
};

// Renders the widget as it is now into a pixmap and writes it as PNG, printing either outcome on
// stdout. The result is returned so main can fold it into one exit code.
bool save(QWidget* widget, const QString& file, QTextStream& out)
{
    const bool ok = widget->grab().save(file, "PNG");
    out << (ok ? "wrote " : "cannot write ") << file << "\n";
    return ok;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(images);
    QCA::Initializer crypto;
    QTextStream out(stdout);
    QStringList args = app.arguments().mid(1);
    // binDir is the parent of the tool's own folder. Making it the current folder is what lets the
    // relative paths "Skins" and "Languages/..." below resolve, so it has to happen before any of
    // them is used.
    const QString binDir = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
    QDir::setCurrent(binDir);
    // The skins are encrypted with the key of the program's quillet.ini.
    if (qEnvironmentVariableIsEmpty("QUILLET_SETTINGS_KEY")) {
        const QSettings ini(binDir + QStringLiteral("/quillet.ini"), QSettings::IniFormat);
        // Only runs when the variable is unset, so a key given in the environment takes precedence
        // over the one in quillet.ini.
        qputenv("QUILLET_SETTINGS_KEY", ini.value(QStringLiteral("Crypto/SettingsKey")).toString().toLatin1());
    }

    QString addonsFolder = binDir + QStringLiteral("/Addons");
    const int addonsAt = args.indexOf(QStringLiteral("--addons"));
    if (addonsAt >= 0 && addonsAt + 1 < args.size()) {
        addonsFolder = QDir(args.at(addonsAt + 1)).absolutePath();
        // The option and its value are removed from args, so the count check below sees only the
        // output folder. An --addons with nothing after it is not removed and counts as an
        // ordinary argument.
        args.erase(args.begin() + addonsAt, args.begin() + addonsAt + 2);
    }
    QTranslator translator;
    const int langAt = args.indexOf(QStringLiteral("--lang"));
    if (langAt >= 0 && langAt + 1 < args.size()) {
        // If the translation file cannot be loaded, the option is still consumed and the pictures
        // come out untranslated.
        if (translator.load(QStringLiteral("Languages/quillet_%1.qm").arg(args.at(langAt + 1))))
            app.installTranslator(&translator);
        args.erase(args.begin() + langAt, args.begin() + langAt + 2);
    }
    const bool show = args.removeAll(QStringLiteral("--show")) > 0;
    // In --show mode any leftover arguments are ignored; otherwise exactly one, the output folder,
    // must remain.
    if (!show && args.size() != 1) {
        QTextStream(stderr) << "usage: gallery <output folder> [--addons <folder>] [--lang <code>] | --show\n";
        return 2;
    }

    ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));
    ZcHourpaneWidget::instance()->setSkin(QStringLiteral("Default"));
    ZcAddonManager addons(addonsFolder);
    addons.loadAddons();

    SampleAlarms alarms;
    ZcCalendarWidget popup;
    popup.setAlarmSource(&alarms);
    // The first calendar add-on goes in the top slot and the second in the middle slot;
    // createInstance is called once for each.
    const QList<ZiHourpaneAddon*>& calendarAddons = addons.calendarAddons();
    if (!calendarAddons.isEmpty())
        popup.setTopAddon(calendarAddons.first()->createInstance());
    if (calendarAddons.size() > 1)
        popup.setMiddleAddon(calendarAddons.at(1)->createInstance());

    if (show) {
        QObject::connect(&popup, &ZcCalendarWidget::addAlarmRequied, [&out] { out << "add alarm\n" << Qt::flush; });
        QTimer watch;
        bool seen = false;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // seen makes sure "closed" is only printed after the popup has been seen visible at
            // least once, so the program cannot quit before the popup first appears.
            if (popup.isVisible() && !seen) {
                seen = true;
                out << "shown\n" << Qt::flush;
            } else if (!popup.isVisible() && seen) {
                out << "closed\n" << Qt::flush;
                app.quit();
            }
        });
        // The visibility of the popup is polled every 50 ms rather than signalled.
        watch.start(50);
        popup.show();
        return app.exec();
    }

    const QDir folder(args.first());
    // Fails with exit code 1 and no message when the folder can neither be found nor created.
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        return 1;
    bool ok = true;

    popup.show();
    // Calls the popup's "valueChanged" method by name through the meta-object, synchronously, with
    // the argument 1.0.
    QMetaObject::invokeMethod(&popup, "valueChanged", Qt::DirectConnection, Q_ARG(qreal, 1.0));
    popup.show();
    // Lets pending layout and paint events run so that the grab shows the finished widget.
    QCoreApplication::processEvents();
    // ok is combined with &=, so a failed picture does not stop the others from being written, but
    // the exit code becomes 1.
    ok &= save(&popup, folder.filePath(QStringLiteral("calendar.png")), out);

    ZcSkinSelectionWidget skins;
    skins.resize(280, 420);
    skins.setRootDirectory(QStringLiteral("Skins"));
    skins.show();
    skins.setDirectory(QStringLiteral("Skins"), false);
    skins.setCurrentSkin(QStringLiteral("Default"));
    QCoreApplication::processEvents();
    ok &= save(&skins, folder.filePath(QStringLiteral("skinbrowser.png")), out);

    ZcAddonsTreeModel model;
    model.setAddonManager(&addons);
    ZcAddonsTreeView view;
    view.setModel(&model);
    view.setRootIsDecorated(false);
    view.setIndentation(0);
    view.setAllColumnsShowFocus(true);
    view.setExpandsOnDoubleClick(false);
    view.setAlternatingRowColors(true);
    view.setIconSize(QSize(16, 16));
    view.setColumnWidth(0, 50);
    view.header()->setStretchLastSection(true);
    // The first add-on, if there is one, is activated before the view is shown and grabbed.
    if (addons.count() > 0)
        addons.activate(addons.at(0));
    view.resize(420, 160);
    view.show();
    QCoreApplication::processEvents();
    ok &= save(&view, folder.filePath(QStringLiteral("addons.png")), out);
    return ok ? 0 : 1;
}
