#ifndef ZCLANGUAGES_H
#define ZCLANGUAGES_H

#include <QLocale>
#include <QObject>
#include <QString>
#include <QVector>

class QTranslator;
class ZcHourpaneWidget;

// The program's languages, whatever shows them: English and each translation
// of "Languages" that reads, in list order, and the one chosen. Choosing one
// installs its translation (held in memory only while it is chosen) and its
// locale, so every window gets its language-change event, and refreshes the
// clock's width.
class ZcLanguages : public QObject
{
    Q_OBJECT

public:
    // Lists the languages and takes the first.
    explicit ZcLanguages(ZcHourpaneWidget* clock, QObject* parent = nullptr);

    int count() const { return m_languages.size(); }
    QString name(int index) const { return m_languages.value(index).name; }
    int currentIndex() const { return m_current; }
    QString currentName() const { return name(m_current); }
    // The place of a language by its name; the first for one not listed.
    int indexOf(const QString& name) const;
    // A place out of the list, or the current one, changes nothing.
    void setCurrentIndex(int index);

    // Installs the translation of the language so named, before any list is
    // made (for what is told at start); null for English or one that does not
    // read. Removed by deleting it.
    static QTranslator* installTranslation(const QString& name, QObject* parent);

signals:
    void currentIndexChanged(int index);
    void changed();

private:
    struct ZsLanguage {
        QString name;
        QString file;
        QLocale locale;
    };

    void apply(int index);

    ZcHourpaneWidget* m_clock;
    QVector<ZsLanguage> m_languages;
    int m_current = 0;
    QTranslator* m_translator = nullptr;
};

#endif
