#ifndef ZCSKINCHOICE_H
#define ZCSKINCHOICE_H

#include <QSet>
#include <QString>

// A skin chosen while browsing the catalogue's folders: the folder shown, the
// skins it holds, the skin chosen and the folder it was chosen in. A skin is
// chosen only from the folder shown; showing another folder keeps the choice,
// and takes that folder as the skin's own when the skin lies there too.
class ZcSkinChoice
{
public:
    explicit ZcSkinChoice(const QString& skin = QStringLiteral("Default")) : m_skin(skin) {}

    // A folder from outside (a document), kept only when it lies within the
    // skins root "Skins"; else the root.
    static QString checkedFolder(const QString& folder);

    // Browses `folder` in the skin catalogue and lists its skins.
    void setFolder(const QString& folder);
    // False (nothing changes) when the folder shown has no skin of that name.
    bool choose(const QString& name);

    QString folder() const { return m_folder; }
    QString skin() const { return m_skin; }
    // Empty until a skin was chosen in a folder shown.
    QString skinFolder() const { return m_skinFolder; }

private:
    QString m_folder;
    QSet<QString> m_names;
    QString m_skin;
    QString m_skinFolder;
};

#endif
