// Times a note search over 10,000 notes and loading the 1,000 to-dos of one
// day, on a database in a temporary folder. Aim: a search under 50 ms.
// Usage: bench_organizer [runs]   (median over the runs; default 21)

#include "benchmedian.h"
#include "zcnote.h"
#include "zcnotemanager.h"
#include "zctodo.h"
#include "zctodomanager.h"

#include <QCoreApplication>
#include <QDjango.h>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using BenchMedian::medianMs;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The default is 21 runs; input that is not a number is raised to 1.
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 21;
    QTemporaryDir dir;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    // The database lives in the temporary folder and is removed with it at exit.
    db.setDatabaseName(dir.filePath(QStringLiteral("bench.data")));
    if (!db.open())
        return 1;
    QDjango::setDatabase(db);
    ZcNoteManager* notes = ZcNoteManager::instance();
    ZcTodoManager* todos = ZcTodoManager::instance();

    const QStringList words = {"garden", "meeting", "recipe", "travel", "invoice", "birthday", "project", "book"};
    // One transaction around all 16,000 saves keeps SQLite from committing each insert on its own.
    QSqlQuery(db).exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < 10000; ++i) {
        ZcNote note;
        // Titles cycle through the eight words, so note 9 is "Note 9 about meeting" (9 % 8 = 1).
        note.setTitle(QStringLiteral("Note %1 about %2").arg(i).arg(words.at(i % words.size())));
        note.setText(QStringLiteral("<html><body><p>Some formatted text number %1 on %2 and %3.</p></body></html>")
                         .arg(i)
                         .arg(words.at((i * 3) % words.size()), words.at((i * 5) % words.size())));
        note.setExcerpt(note.title());
        // i % 50 gives tags tag0 to tag49; note 7, for example, gets "meeting tag7" (49 % 8 = 1).
        note.setTags(QStringLiteral("%1 tag%2").arg(words.at((i * 7) % words.size())).arg(i % 50));
        note.setIsDiaryEntry(i % 3 == 0);
        note.save();
    }
    const QDate day(2025, 6, 1);
    for (int i = 0; i < 1000; ++i)
        ZcTodo(day, QStringLiteral("To-do %1").arg(i)).save();
    // 1 + i % 30 always falls 1 to 30 days after the day, so loading that day has to pick its
    // 1,000 to-dos out of 6,000.
    for (int i = 0; i < 5000; ++i)
        ZcTodo(day.addDays(1 + i % 30), QStringLiteral("Other %1").arg(i)).save();
    QSqlQuery(db).exec(QStringLiteral("COMMIT"));
    // Entries are loaded only after the commit, so they include all 10,000 notes.
    notes->loadEntries();

    int found = 0;
    const double rare = medianMs(runs, [&] { found = notes->searchEntries(QStringLiteral("tag7"), {}, 3); });
    std::printf("note search, 1 word, %d of 10000 found: %.2f ms\n", found, rare);
    const double wide = medianMs(runs, [&] { found = notes->searchEntries(QStringLiteral("garden book"), {"tag1"}, 1); });
    std::printf("note search, 2 words + tag, notes only, %d found: %.2f ms\n", found, wide);
    int loaded = 0;
    const double load = medianMs(runs, [&] { loaded = todos->loadTodos(day); });
    std::printf("loading the to-dos of a day, %d of 6000: %.2f ms\n", loaded, load);
    return 0;
}
