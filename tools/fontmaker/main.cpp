// fontmaker: renders an installed font file into an ".xbf" bitmap font.
//
//   fontmaker <font file> <pixel size> <output.xbf>
//
// Every glyph is an antialiased alpha mask of one full line cell: the image is
// ascent + descent pixels high with the baseline at the same row for every
// glyph, so that vertical centring keeps the glyphs on one baseline. The glyph
// rectangle's x is the left overhang (0 or negative), its width the advance.
// "Size" is the pixel size, "Baseline" the distance from the bottom of the
// cell up to the baseline.
//
// Run with QT_QPA_PLATFORM=offscreen. The font is loaded by path, so the result
// does not depend on which fonts the system has configured.

#include "zcglfontwriter.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

struct CodeRange
{
    ushort first;
    ushort last;
};

// Latin, Latin-1 and Latin Extended-A, Greek, Cyrillic and common punctuation:
// enough for the upper-cased month and day names of the usual locales.
const CodeRange Ranges[] = {
    {0x0020, 0x007e}, {0x00a0, 0x017f}, {0x0384, 0x03ce}, {0x0400, 0x045f},
    {0x2013, 0x2014}, {0x2018, 0x201e}, {0x2022, 0x2022}, {0x2026, 0x2026},
    {0x20ac, 0x20ac}, {0x2116, 0x2116}, {0x2122, 0x2122},
};

void fail(const QString& message)
{
    std::fprintf(stderr, "fontmaker: %s\n", qPrintable(message));
}

// Columns [first, last] holding any ink, or first > last when the image is empty.
void inkColumns(const QImage& image, int* first, int* last)
{
    *first = image.width();
    *last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x])) {
                *first = qMin(*first, x);
                *last = qMax(*last, x);
            }
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        fail(QStringLiteral("usage: fontmaker <font file> <pixel size> <output.xbf>"));
        return 2;
    }
    const QString fontFile = args.at(1);
    bool ok = false;
    const int pixelSize = args.at(2).toInt(&ok);
    const QString output = args.at(3);
    if (!ok || pixelSize < 4 || pixelSize > 256) {
        fail(QStringLiteral("pixel size must be 4 to 256"));
        return 2;
    }

    const int id = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        fail(QStringLiteral("cannot load %1").arg(fontFile));
        return 1;
    }
    const QString family = families.first();
    QFont font(family);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setPixelSize(pixelSize);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias
                                               | QFont::NoFontMerging));
    if (QFontInfo(font).family() != family) {
        fail(QStringLiteral("font %1 not selectable").arg(family));
        return 1;
    }

    const QFontMetrics metrics(font);
    const QFontMetricsF metricsF(font);
    const int ascent = qRound(metricsF.ascent());
    const int descent = qRound(metricsF.descent());
    const int cellHeight = ascent + descent;

    ZcGlFontWriter writer(family, pixelSize, descent, true);
    for (const CodeRange& range : Ranges) {
        for (uint code = range.first; code <= range.last; ++code) {
            const QChar c = QChar(ushort(code));
            if (!metrics.inFont(c))
                continue;
            const int advance = metrics.horizontalAdvance(c);
            if (advance <= 0)
                continue;
            // Room on both sides for overhanging ink.
            const int pad = pixelSize;
            QImage canvas(advance + 2 * pad, cellHeight, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::transparent);
            {
                QPainter painter(&canvas);
                painter.setRenderHint(QPainter::TextAntialiasing);
                painter.setFont(font);
                painter.setPen(Qt::white);
                painter.drawText(QPoint(pad, ascent), QString(c));
            }
            int first, last;
            inkColumns(canvas, &first, &last);
            const int left = first <= last ? qMin(0, first - pad) : 0;
            const int right = first <= last ? qMax(advance, last - pad + 1) : advance;

            QImage mask(right - left, cellHeight, QImage::Format_ARGB32);
            for (int y = 0; y < cellHeight; ++y) {
                const QRgb* from = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
                QRgb* to = reinterpret_cast<QRgb*>(mask.scanLine(y));
                for (int x = 0; x < mask.width(); ++x)
                    to[x] = qRgba(255, 255, 255, qAlpha(from[pad + left + x]));
            }
            writer.addGlyph(ushort(code), QRect(left, 0, advance, cellHeight), mask);
        }
    }
    if (writer.glyphCount() == 0) {
        fail(QStringLiteral("%1 has no glyphs").arg(fontFile));
        return 1;
    }
    if (!writer.save(output)) {
        fail(QStringLiteral("cannot write %1").arg(output));
        return 1;
    }
    return 0;
}
