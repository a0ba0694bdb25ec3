/*
 * Keeps the list of interface languages and switches between them. The constructor probes each
 * known translation file in the Languages folder with a throwaway translator. It lists only the
 * files that load, plus English, which has no file and is always listed, and then applies the
 * first entry. Applying a language sets the default locale, swaps the installed translator and
 * asks the clock to recompute its width. The static installTranslation loads a language by name
 * before any list exists.
 */
#include "zclanguages.h"

#include "zcalarmmanager.h"
#include "zchourpanewidget.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// English first, then the others by file name.
const struct {
    const char* file;
    const char* name;
    QLocale::Language language;
} kKnown[] = {
    {"", "English", QLocale::English},
    {"quillet_de", "Deutsch", QLocale::German},
    {"quillet_es", "Español", QLocale::Spanish},
    {"quillet_fr", "Français", QLocale::French},
    {"quillet_it", "Italiano", QLocale::Italian},
    {"quillet_ru", "Русский", QLocale::Russian},
};

// A relative folder, passed as the directory argument of every QTranslator::load call here.
const char kFolder[] = "Languages";

// Loads and installs a translation file of the folder; null when it does not read.
QTranslator* installFile(const QString& file, QObject* parent)
{
    auto* translator = new QTranslator(parent);
    if (translator->load(file, QLatin1String(kFolder))) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}

} // namespace

ZcLanguages::ZcLanguages(ZcHourpaneWidget* clock, QObject* parent) : QObject(parent), m_clock(clock)
{
    // A language is listed when its file reads.
    for (const auto& entry : kKnown) {
        const QString file = QString::fromLatin1(entry.file);
        // English's empty file name skips the probe, so English is always listed, and listed
        // first.
        if (!file.isEmpty() && !QTranslator().load(file, QLatin1String(kFolder)))
            continue;
        m_languages.append({QString::fromUtf8(entry.name), file, QLocale(entry.language, QLocale::AnyCountry)});
    }
    apply(0);
}

int ZcLanguages::indexOf(const QString& name) const
{
    for (int i = 0; i < m_languages.size(); ++i) {
        if (m_languages.at(i).name == name)
            return i;
    }
    // An unknown name falls back to index 0, which is always English because English is listed
    // unconditionally.
    return 0;
}

void ZcLanguages::setCurrentIndex(int index)
{
    // Both an index out of range and a repeat of the current one return early, so neither emits
    // changed.
    if (index < 0 || index >= m_languages.size() || index == m_current)
        return;
    apply(index);
    emit changed();
}

void ZcLanguages::apply(int index)
{
    if (m_languages.isEmpty())
        return;
    m_current = index;
    // currentIndexChanged comes from every apply, including the constructor's apply(0); changed is
    // emitted only by setCurrentIndex, after apply has finished.
    emit currentIndexChanged(index);
    QLocale::setDefault(m_languages.at(index).locale);
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    } else {
        ZcAlarmManager::instance()->retranslateUi();
    }
    const QString file = m_languages.at(index).file;
    if (!file.isEmpty())
        m_translator = installFile(file, this);
    // The day and month names of the new language may need another width.
    m_clock->updateSkinWidth();
}

QTranslator* ZcLanguages::installTranslation(const QString& name, QObject* parent)
{
    for (const auto& entry : kKnown) {
        // *entry.file is zero for English's empty name, so English falls through and returns null.
        if (name == QString::fromUtf8(entry.name) && *entry.file)
            return installFile(QString::fromLatin1(entry.file), parent);
    }
    return nullptr;
}
