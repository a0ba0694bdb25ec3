#ifndef ZCSKINSELECTIONWIDGET_H
#define ZCSKINSELECTIONWIDGET_H

#include "zcflickcharm.h"
#include "zcskinchoice.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;
class ZcFancyFrame;
class ZcFancyLabel;

// Browses the skins folder: the folder's picture, back, forward and up, a
// list of the folder's sub-folders and skin previews, and the chosen skin's
// author and version. Activating a skin emits currentSkinChanged.
class ZcSkinSelectionWidget : public QWidget
{
    Q_OBJECT
public:
    // Item data roles of the list.
    enum ZeItemRole {
        KindRole = Qt::UserRole,
        PathOrNameRole,
        AuthorRole,
        VersionRole
    };
    enum ZeItemKind {
        FolderItem = 0,
        SkinItem = 1
    };

    explicit ZcSkinSelectionWidget(QWidget* parent = nullptr);
    ~ZcSkinSelectionWidget() override;

    void setRootDirectory(const QString& folder);
    // Shows the folder; not while another one is being filled.
    void setDirectory(const QString& folder, bool fromHistory);
    void setCurrentSkin(const QString& name);
    void setSingleClickActivation(bool single) { m_singleClickActivation = single; }
    // The choice the list shows and changes: its own, or one kept elsewhere
    // (which must outlive the list); the list shows the choice's folder, if any.
    void setChoice(ZcSkinChoice* choice);

    QString currentSkin() const { return m_choice->skin(); }
    QString currentSkinDirectory() const { return m_choice->skinFolder(); }
    QString currentDirectory() const { return m_choice->folder(); }
    QStringList history() const { return m_history; }
    int historyIndex() const { return m_historyIndex; }
    bool isFilling() const { return m_filling; }

signals:
    void currentSkinChanged(const QString& skinName);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_previousDirToolButton_clicked();
    void on_nextDirToolButton_clicked();
    void on_upDirToolButton_clicked();
    void on_skinsListWidget_itemClicked(QListWidgetItem* item);
    void on_skinsListWidget_itemDoubleClicked(QListWidgetItem* item);

private:
    struct Ui;

    void activate(QListWidgetItem* item);
    // Lets the event loop run between items while the list is on screen;
    // a hidden list (the settings window being built) fills in one go.
    void keepBusyIndicatorTurning();
    void showSkinDetails(QListWidgetItem* item);
    void retranslateUi();
    static bool samePath(const QString& a, const QString& b);

    Ui* ui;
    ZcFlickCharm m_flickCharm;
    QString m_rootDirectory;
    ZcSkinChoice m_ownChoice;
    ZcSkinChoice* m_choice = &m_ownChoice;
    QMap<QString, QListWidgetItem*> m_skinItems;
    QStringList m_history;
    int m_historyIndex = -1;
    bool m_singleClickActivation = false;
    bool m_filling = false;
};

#endif
