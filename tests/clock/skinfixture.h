/*
 * Writes a small skin file for tests. writeSkin first creates the target's parent folders, then
 * writes an "Info" group with the name, an optional author and version, a 30 x 10 dark blue
 * screenshot and a fixed Type value. A "TraySkin" group follows with the fixture's frame type, and
 * the file is saved encrypted unless the fixture turns that off.
 */
#ifndef SKINFIXTURE_H
#define SKINFIXTURE_H

#include "zcxmlserializer.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QString>

// A small skin file: the group "Info" with a 30 x 10 screenshot and the
// group "TraySkin" with its frame type.
struct SkinFixture
{
    QString name;
    QString author;
    int frameType = 0;
    // Passed straight to the save call, so fixtures are encrypted unless a test clears this.
    bool encrypted = true;
    QString version = QString();
};

inline bool writeSkin(const QString& path, const SkinFixture& fixture)
{
    // If the folder cannot be made, this returns false before anything is written.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QPixmap screenshot(30, 10);
    screenshot.fill(Qt::darkBlue);
    ZcXmlSerializer writer(QStringLiteral("VarnethTraySkin"));
    writer.beginGroup(QStringLiteral("Info"));
    writer.setValue(QStringLiteral("Name"), fixture.name);
    // An empty author or version leaves its key out of the file rather than writing an empty
    // value.
    if (!fixture.author.isEmpty())
        writer.setValue(QStringLiteral("Author"), fixture.author);
    if (!fixture.version.isEmpty())
        writer.setValue(QStringLiteral("Version"), fixture.version);
    writer.setValue(QStringLiteral("Screenshot"), screenshot);
    writer.setValue(QStringLiteral("Type"), 2);
    writer.beginGroup(QStringLiteral("TraySkin"));
    writer.setValue(QStringLiteral("FrameType"), fixture.frameType);
    return writer.save(path, fixture.encrypted);
}

#endif
