/*
 * Finds the brush for the brushpad tools. It exports the skin-file key when none is set, points
 * the skin manager at Skins/ beside the program, and then tries the named skin, or "Default"
 * followed by the listed skins. With no name and no skin carrying a brush, it falls back to a star
 * drawn here. skinBrush is the one test: a skin counts only if it is found, its background brush
 * is active and the brush has sample data.
 */
#include "skinbrush.h"

#include "zchourpaneskin.h"
#include "zcskinmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>
#include <QtMath>

namespace {

// A five-pointed star with soft edges, so that rotation shows.
ZcAdobeBrush::ZsBrush starBrush()
{
    // The star is 64 x 64 samples of one byte each, stored row by row.
    const int side = 64;
    QImage samples(side, side, QImage::Format_Grayscale8);
    samples.fill(0);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between an outer radius of 0.48 and an inner radius of 0.2 of the
        // side. They are 36 degrees apart, starting at the top (-90 degrees), which gives five
        // tips.
        const qreal radius = i % 2 ? side * 0.2 : side * 0.48;
        const qreal turn = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF point(side / 2.0 + radius * qCos(turn), side / 2.0 + radius * qSin(turn));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    QPainter painter(&samples);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(star, Qt::white);
    painter.end();

    ZcAdobeBrush::ZsBrush brush;
    brush.width = side;
    brush.height = side;
    for (int y = 0; y < side; ++y)
        brush.data.append(reinterpret_cast<const char*>(samples.constScanLine(y)), side);
    return brush;
}

bool skinBrush(const QString& name, ZcAdobeBrush::ZsBrush* brush)
{
    const ZcHourpaneSkin* skin = ZcSkinManager::instance()->skin(name, false);
    if (!skin || !skin->backgroundBrushActive() || skin->backgroundBrush().data.isEmpty())
        return false;
    *brush = skin->backgroundBrush();
    return true;
}

} // namespace

bool SkinBrush::load(const QString& name, ZcAdobeBrush::ZsBrush* brush, QString* source, QString* error)
{
    const QDir programDir(QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/..")));
    // The key of the skin files is the program's, beside it.
    if (qEnvironmentVariableIsEmpty("QUILLET_SETTINGS_KEY")) {
        const QSettings ini(programDir.filePath(QStringLiteral("quillet.ini")), QSettings::IniFormat);
        const QString key = ini.value(QStringLiteral("Crypto/SettingsKey")).toString();
        if (!key.isEmpty())
            qputenv("QUILLET_SETTINGS_KEY", key.toLatin1());
    }
    registerBrushMetaTypes();
    const QString skins = programDir.filePath(QStringLiteral("Skins"));
    ZcSkinManager::instance()->setRootFolder(skins);

    if (!name.isEmpty()) {
        if (skinBrush(name, brush)) {
            *source = QStringLiteral("the skin \"%1\"").arg(name);
            return true;
        }
        *error = QStringLiteral("no skin \"%1\" with a brush in %2").arg(name, skins);
        return false;
    }
    // "Default" is tried first, then each skin the manager lists, in its order.
    QStringList names{QStringLiteral("Default")};
    for (const ZsSkinInfo& info : ZcSkinManager::instance()->skins())
        names << info.name;
    for (const QString& candidate : qAsConst(names)) {
        if (skinBrush(candidate, brush)) {
            *source = QStringLiteral("the skin \"%1\"").arg(candidate);
            return true;
        }
    }
    *brush = starBrush();
    *source = QStringLiteral("a star of the tool's own (no skin carries a brush)");
    return true;
}
