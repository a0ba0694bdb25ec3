#ifndef ZCSKINMANAGER_H
#define ZCSKINMANAGER_H

#include <QObject>
#include <QString>

// The skin catalogue: a root folder scanned recursively and a browse folder
// scanned flat.
class ZcSkinManager : public QObject
{
    Q_OBJECT
public:
    static ZcSkinManager* instance();

    void setRootFolder(const QString& folder);
    void setBrowseFolder(const QString& folder);
    QString rootFolder() const { return m_rootFolder; }
    QString browseFolder() const { return m_browseFolder; }

private:
    ZcSkinManager() = default;

    QString m_rootFolder;
    QString m_browseFolder;
};

#endif
