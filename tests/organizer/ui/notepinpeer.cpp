// Pins one note to the desktop as the program would, moves its sticky note
// to the place given on the command line (x y [title]), and ends; with 4
// when the note was pinned but its sticky note could not be made.
#include "database.h"
#include "zagadget.h"
#include "zcdatafolder.h"
#include "zcgadgetmanager.h"
#include "zcnote.h"
#include "zcnotemanager.h"
#include "zcorganizerui.h"

#include <QApplication>
#include <QDjango.h>
#include <QTimer>
#include <QtCrypto>

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(organizerimages);
    QApplication app(argc, argv);
    QCA::Initializer crypto;
    const QStringList args = app.arguments();
    const QPoint place(args.value(1).toInt(), args.value(2).toInt());
    const QString title = args.value(3, QStringLiteral("Sticky"));

    ZcDataFolder::create();
    if (openDefaultDatabase(ZcDataFolder::databaseFile()) == ZeDatabaseStatus::Failed)
        return 1;
    QDjango::setDatabase(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    ZcOrganizerUi::install();
    ZcNoteManager::setNoteEditor([title](ZcNote*, bool, QWidget*) {
        ZcNote* note = new ZcNote;
        note->setTitle(title);
        note->setExcerpt(QStringLiteral("Pinned to the desktop \n and back after a restart"));
        note->setPinToDesktop(true);
        return note;
    });
    ZcNoteManager::instance()->loadEntries();
    ZcGadgetManager::instance()->loadGadgets();
    if (!ZcNoteManager::instance()->editEntry(-1, nullptr, false))
        return 2;
    ZcGadgetManager* gadgets = ZcGadgetManager::instance();
    ZaGadget* gadget = nullptr;
    for (int i = 0; i < gadgets->gadgetCount() && !gadget; ++i) {
        ZaGadget* listed = dynamic_cast<ZaGadget*>(gadgets->gadgetAt(i));
        if (listed && listed->title() == title)
            gadget = listed;
    }
    if (!gadget)
        return 4;
    QTimer::singleShot(500, &app, [gadgets, gadget, place] {
        gadget->move(place);
        // Saved here too: a window not shown yet gets its move event only when shown.
        gadgets->saveGadgets();
        QCoreApplication::quit();
    });
    return app.exec();
}
