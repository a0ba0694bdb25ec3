#include "programlauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace ProgramLauncher {

namespace {

ZsStarter& starterSlot()
{
    static ZsStarter starter;
    return starter;
}

ZsOpener& openerSlot()
{
    static ZsOpener opener;
    return opener;
}

bool startDetached(const QString& program, const QStringList& arguments)
{
    if (const ZsStarter& starter = starterSlot())
        return starter(program, arguments);
    return QProcess::startDetached(program, arguments);
}

bool openDocument(const QString& document)
{
    if (const ZsOpener& opener = openerSlot())
        return opener(document);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(document));
}

}

QStringList splitParameters(const QString& parameters)
{
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (int i = 0; i < parameters.size(); ++i) {
        const QChar c = parameters.at(i);
        if (c == QLatin1Char('\\') && i + 1 < parameters.size() && parameters.at(i + 1) == QLatin1Char('"')) {
            current += QLatin1Char('"');
            inArgument = true;
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments << current;
    return arguments;
}

int openFile(const QString& file, const QString& parameters, int showCommand)
{
    if (showCommand < ShowNormal || showCommand > ShowMinimized)
        return ErrorBadFormat;
    if (file.isEmpty())
        return ErrorFileNotFound;
    const QFileInfo info(file);
    if (!info.exists())
        return ErrorFileNotFound;
    if (info.isFile() && info.isExecutable())
        return startDetached(info.absoluteFilePath(), splitParameters(parameters)) ? Started : ErrorAccessDenied;
    return openDocument(info.absoluteFilePath()) ? Started : ErrorNoAssociation;
}

void setStarter(const ZsStarter& starter)
{
    starterSlot() = starter;
}

void setOpener(const ZsOpener& opener)
{
    openerSlot() = opener;
}

}
