// Times the encrypted save and load of a settings document of about 60 values.
// Usage: bench_settings [runs]   (median over the runs; default 51)

#include "zcxmlserializer.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QtCrypto>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Seven groups of nine keys each give the 63 values counted at the start of main.
const char* const kGroups[] = {"Clock", "Timezones", "Alarms", "Addons", "Application", "Sync", "Screensaver"};

// n keeps counting across groups, so every key name is unique, and n % 6 picks the type; key 9,
// for example, holds QColor(9, 246, 128).
void writeDocument(ZcXmlSerializer& s)
{
    int n = 0;
    for (const char* group : kGroups) {
        s.beginGroup(QString::fromLatin1(group));
        for (int i = 0; i < 9; ++i, ++n) {
            const QString key = QStringLiteral("Key") + QString::number(n);
            switch (n % 6) {
            case 0: s.setValue(key, n * 7); break;
            case 1: s.setValue(key, n % 2 == 0); break;
            case 2: s.setValue(key, QStringLiteral("Some text value %1").arg(n)); break;
            case 3: s.setValue(key, QColor(n, 255 - n, 128)); break;
            case 4: s.setValue(key, QRect(n, n, 300, 200)); break;
            default: s.setValue(key, QStringList{QStringLiteral("pool.ntp.example"), QStringLiteral("123")}); break;
            }
        }
    }
}

// The key numbering must match writeDocument, so a full read returns 63.
int readDocument(ZcXmlSerializer& s)
{
    int found = 0;
    int n = 0;
    for (const char* group : kGroups) {
        s.beginGroup(QString::fromLatin1(group));
        for (int i = 0; i < 9; ++i, ++n) {
            // A missing key yields the invalid default QVariant and is not counted.
            if (s.value(QStringLiteral("Key") + QString::number(n), QVariant()).isValid())
                ++found;
        }
    }
    return found;
}

// The vector is taken by copy and sorted; for an even count the upper middle value is returned.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    // Like the other benchmarks: without a display it runs offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCA::Initializer crypto;
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 51;
    QTemporaryDir dir;
    // The path is kept the same in every run, so each save overwrites the previous file.
    const QString path = dir.filePath(QStringLiteral("global-b2180.data"));
    const int values = int(sizeof(kGroups) / sizeof(kGroups[0])) * 9;

    std::vector<double> saves, loads, encodes, decodes;
    // Each run times two pairs: encode and decode in memory, then save and load through the file.
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer phase;
        phase.start();
        ZcXmlSerializer encoder(QStringLiteral("QuilletSettings"));
        writeDocument(encoder);
        QByteArray bytes;
        encoder.encode(bytes, true);
        encodes.push_back(phase.nsecsElapsed() / 1e6);
        phase.restart();
        ZcXmlSerializer decoder(QStringLiteral("QuilletSettings"));
        // A decode that fails or loses a value ends the bench, so a broken round trip is never
        // reported as a fast one.
        if (!decoder.decode(bytes, true) || readDocument(decoder) != values) {
            fprintf(stderr, "decode failed\n");
            return 1;
        }
        decodes.push_back(phase.nsecsElapsed() / 1e6);

        // The save and load are timed on their own, so the gap to the in-memory medians shows the
        // cost of the file work.
        QElapsedTimer timer;
        timer.start();
        ZcXmlSerializer writer(QStringLiteral("QuilletSettings"));
        writeDocument(writer);
        if (!writer.save(path, true)) {
            fprintf(stderr, "save failed\n");
            return 1;
        }
        saves.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        ZcXmlSerializer reader(QStringLiteral("QuilletSettings"));
        if (!reader.load(path, true) || readDocument(reader) != values) {
            fprintf(stderr, "load failed\n");
            return 1;
        }
        loads.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double save = median(saves), load = median(loads);
    // The size comes from the file written by the last run.
    printf("settings document: %d values, %lld bytes encrypted, %d runs\n", values,
           QFileInfo(path).size(), runs);
    printf("save (build + encrypt + write): median %.3f ms\n", save);
    printf("load (read + decrypt + read values): median %.3f ms\n", load);
    printf("save + load: %.3f ms (aim: under 5 ms)\n", save + load);
    // Medians of the in-memory phases are printed next to the file ones so the I/O share can be
    // read off.
    printf("  of which in memory: encode %.3f ms, decode %.3f ms (the rest is file I/O, including the\n"
           "  atomic save's sync to disk)\n", median(encodes), median(decodes));
    return 0;
}
