/*
 * Shows one folder of a skins tree as a list of sub-folder tiles followed by skin previews, with
 * back, forward and up buttons and the selected skin's author and version. setDirectory does the
 * main work: it locks navigation, rebuilds the list while a busy indicator runs, reselects the
 * choice's skin and records the folder in the history. m_choice, m_history, m_historyIndex and
 * m_skinItems are the state that setDirectory, the button slots and activate share. The form is
 * built in code, and its slots are bound through object names, so each name must match its
 * on_<name>_<signal> slot.
 */
#include "zcskinselectionwidget.h"

#include "regularfile.h"
#include "zcbusywidget.h"
#include "zcfancyframe.h"
#include "zcfancylabel.h"
#include "zclazyiconengine.h"
#include "zcskinmanager.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

namespace {

// One size serves the folder picture label, the list's icon size and the drawn folder tiles, so
// all three line up.
const QSize kTileSize(218, 40);
// A folder picture larger than this is not shown.
const int kMaxPictureSide = 2048;

// The picture ".Folder.img" of a folder; empty when missing, unreadable or
// larger than a picture of the list can use.
QPixmap folderPicture(const QString& folder)
{
    return QPixmap::fromImage(
        RegularFile::readPicture(folder + QDir::separator() + QStringLiteral(".Folder.img"), kMaxPictureSide));
}

// The tile of a folder in the list: its own picture, or else the standard
// folder picture with the folder's name.
QPixmap folderTile(const QString& folder, const QWidget* list)
{
    // A folder's own picture is returned at its own size, up to kMaxPictureSide, and is not scaled
    // to the tile.
    const QPixmap own = folderPicture(folder);
    if (!own.isNull())
        return own;
    QPixmap tile(kTileSize);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    const int side = 32;
    // Centres the 32 px icon vertically: (40 - 32) / 2 = 4, which matches the 4 px left inset.
    const int top = (kTileSize.height() - side) / 2;
    painter.drawPixmap(4, top, list->style()->standardIcon(QStyle::SP_DirIcon).pixmap(side, side));
    painter.setFont(list->font());
    painter.setPen(list->palette().color(QPalette::Text));
    // The text starts 10 px after the icon's right edge at 36, so at x = 42, and is 218 - 32 - 14
    // = 172 px wide, which leaves a 4 px right margin.
    const QRect textRect(side + 10, 0, kTileSize.width() - side - 14, kTileSize.height());
    // Only the folder's last path component is drawn, cut with an ellipsis at the end when it is
    // wider than 172 px.
    const QString name = list->fontMetrics().elidedText(QFileInfo(folder).fileName(), Qt::ElideRight, textRect.width());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, name);
    return tile;
}

// Takes the palette by value and changes only Base and Window, in every colour group, so the
// frame's other roles keep the style's colours.
QPalette whitePanelPalette(QPalette palette)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, QColor(255, 255, 255));
        palette.setColor(group, QPalette::Window, QColor(255, 255, 255));
    }
    return palette;
}

// An enabled list is white text on dark grey, in both the active and the inactive state; a
// disabled list switches to grey text on white.
QPalette listPalette(QPalette palette)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, QColor(255, 255, 255));
        palette.setColor(group, QPalette::Base, QColor(52, 52, 52));
    }
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(255, 255, 255));
    return palette;
}

// Styles only the vertical scroll bar, the only one the list shows, to suit the dark list
// background.
const char kScrollBarStyle[] =
    "QScrollBar:vertical { width: 10px; border: 1px solid grey; background: #999999; }"
    "QScrollBar::handle:vertical { background: white; width: 10px; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { border: 1px solid grey; background: #444444; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: #333333; }";

}

// The form: built in code, slots connected by object name.
struct ZcSkinSelectionWidget::Ui {
    QVBoxLayout* verticalLayout;
    ZcFancyFrame* traySkinFrame;
    QVBoxLayout* verticalLayout_2;
    QHBoxLayout* horizontalLayout_2;
    QLabel* directoryImageLabel;
    QHBoxLayout* horizontalLayout;
    QToolButton* previousDirToolButton;
    QToolButton* nextDirToolButton;
    QToolButton* upDirToolButton;
    QListWidget* skinsListWidget;
    ZcFancyLabel* skinAuthorLabel;
    ZcFancyLabel* skinVersionLabel;

    // Creates each widget as a child of the frame or widget, so Qt deletes them with the widget,
    // not with Ui.
    void setupUi(QWidget* widget)
    {
        widget->setObjectName(QStringLiteral("ZcSkinSelectionWidget"));
        verticalLayout = new QVBoxLayout(widget);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        traySkinFrame = new ZcFancyFrame(widget);
        traySkinFrame->setObjectName(QStringLiteral("traySkinFrame"));
        traySkinFrame->setFrameShape(QFrame::StyledPanel);
        traySkinFrame->setAutoFillBackground(true);
        QFont bold = traySkinFrame->font();
        // Qt 5 weight scale: 75 is bold and 50, used below for the buttons, list and labels, is
        // normal; only the frame's own default is bold.
        bold.setWeight(75);
        traySkinFrame->setFont(bold);
        traySkinFrame->setPalette(whitePanelPalette(traySkinFrame->palette()));
        verticalLayout_2 = new QVBoxLayout(traySkinFrame);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(6);
        verticalLayout_2->setContentsMargins(11, 11, 11, 11);

        QFont normal = bold;
        normal.setWeight(50);

        horizontalLayout_2 = new QHBoxLayout;
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(6);
        directoryImageLabel = new QLabel(traySkinFrame);
        directoryImageLabel->setObjectName(QStringLiteral("directoryImageLabel"));
        // Minimum and maximum both set to the tile size, so the folder picture label never grows
        // or shrinks with the layout.
        directoryImageLabel->setMinimumSize(kTileSize);
        directoryImageLabel->setMaximumSize(kTileSize);
        horizontalLayout_2->addWidget(directoryImageLabel);
        verticalLayout_2->addLayout(horizontalLayout_2);

        horizontalLayout = new QHBoxLayout;
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(6);
        // Each button gets the object name its clicked slot is matched on.
        auto toolButton = [&](const char* name, const char* icon) {
            auto* button = new QToolButton(traySkinFrame);
            button->setObjectName(QString::fromLatin1(name));
            button->setIcon(ZcLazyIconEngine::icon(QString::fromLatin1(icon)));
            button->setFont(normal);
            return button;
        };
        previousDirToolButton = toolButton("previousDirToolButton", ":/Images/LeftArrowIcon_16.png");
        nextDirToolButton = toolButton("nextDirToolButton", ":/Images/RightArrowIcon_16.png");
        upDirToolButton = toolButton("upDirToolButton", ":/Images/FolderUpIcon_16.png");
        horizontalLayout->addWidget(previousDirToolButton);
        horizontalLayout->addWidget(nextDirToolButton);
        // The expanding spacer keeps back and forward on the left and pushes up to the right edge.
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        horizontalLayout->addWidget(upDirToolButton);
        verticalLayout_2->addLayout(horizontalLayout);

        skinsListWidget = new QListWidget(traySkinFrame);
        skinsListWidget->setObjectName(QStringLiteral("skinsListWidget"));
        // Items carry no text; their icons are the whole tile, and uniform sizes let the view lay
        // out every tile at the tile size without measuring each one.
        skinsListWidget->setViewMode(QListView::IconMode);
        skinsListWidget->setIconSize(kTileSize);
        skinsListWidget->setUniformItemSizes(true);
        skinsListWidget->setSelectionRectVisible(true);
        skinsListWidget->setTextElideMode(Qt::ElideLeft);
        skinsListWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        skinsListWidget->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Keeping the vertical bar always on stops the usable width, and so the tile wrapping,
        // from changing as a folder's item count changes.
        skinsListWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        skinsListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        skinsListWidget->setFont(normal);
        skinsListWidget->setAutoFillBackground(true);
        skinsListWidget->setPalette(listPalette(skinsListWidget->palette()));
        skinsListWidget->setStyleSheet(QLatin1String(kScrollBarStyle));
        verticalLayout_2->addWidget(skinsListWidget);

        auto detailLabel = [&](const char* name) {
            auto* label = new ZcFancyLabel(traySkinFrame);
            label->setObjectName(QString::fromLatin1(name));
            // The author and version lines are right-aligned under the list, one after the other.
            label->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
            label->setFont(normal);
            verticalLayout_2->addWidget(label);
            return label;
        };
        skinAuthorLabel = detailLabel("skinAuthorLabel");
        skinVersionLabel = detailLabel("skinVersionLabel");

        verticalLayout->addWidget(traySkinFrame);
        // Must come after every named child exists, because it only connects to objects present at
        // the time of the call.
        QMetaObject::connectSlotsByName(widget);
    }
};

ZcSkinSelectionWidget::ZcSkinSelectionWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui)
{
    // setupUi must run first: retranslateUi and the flick charm use widgets it creates.
    ui->setupUi(this);
    retranslateUi();
    m_flickCharm.activateOn(ui->skinsListWidget);
}

ZcSkinSelectionWidget::~ZcSkinSelectionWidget()
{
    // Ui holds only pointers; the widgets themselves are children of this widget and are deleted
    // with it.
    delete ui;
}

void ZcSkinSelectionWidget::retranslateUi()
{
    // Until showSkinDetails fills them, the labels show the untranslated placeholder form.
    ui->skinAuthorLabel->setText(tr("Author: %1"));
    ui->skinVersionLabel->setText(tr("Version: %1"));
}

bool ZcSkinSelectionWidget::samePath(const QString& a, const QString& b)
{
    // Compares absolute paths, so a relative and an absolute spelling of one folder match;
    // symbolic links are not resolved.
    return QDir(a).absolutePath() == QDir(b).absolutePath();
}

void ZcSkinSelectionWidget::setRootDirectory(const QString& folder)
{
    m_rootDirectory = folder;
}

void ZcSkinSelectionWidget::keepBusyIndicatorTurning()
{
    // processEvents lets the busy indicator paint and react while the list fills, and it can also
    // deliver clicks, which m_filling guards against.
    if (isVisible())
        QCoreApplication::processEvents();
}

void ZcSkinSelectionWidget::setDirectory(const QString& folder, bool fromHistory)
{
    // Filling lets the event loop run; a second filling from there would walk
    // the catalogue while it is rebuilt.
    if (m_filling)
        return;
    m_filling = true;
    // Navigation is off while filling and is turned back on below from the new history position.
    ui->previousDirToolButton->setEnabled(false);
    ui->nextDirToolButton->setEnabled(false);
    ui->upDirToolButton->setEnabled(false);

    // The QPointer becomes null if the busy widget is destroyed while events are processed, which
    // the check before close relies on.
    QPointer<ZcBusyWidget> busy = new ZcBusyWidget(ui->skinsListWidget);
    busy->show();

    // The choice learns the new folder before anything is listed, so currentDirectory and the up
    // button already see it.
    m_choice->setFolder(folder);
    // clear deletes the items, so the name map, which points at them, must be emptied with it.
    ui->skinsListWidget->clear();
    m_skinItems.clear();
    // A folder without a usable picture leaves the label empty.
    ui->directoryImageLabel->setPixmap(folderPicture(folder));

    // Sub-folders in case-insensitive name order, without "." and "..", come before the skins.
    const QFileInfoList folders =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : folders) {
        keepBusyIndicatorTurning();
        const QString path = folder + QDir::separator() + sub.fileName();
        auto* item = new QListWidgetItem(QIcon(folderTile(path, ui->skinsListWidget)), QString(), ui->skinsListWidget);
        item->setData(KindRole, int(FolderItem));
        item->setData(PathOrNameRole, path);
    }

    // Skins follow the folders, in the order of the map's integer keys.
    const QMap<int, ZsSkinInfo> skins = ZcSkinManager::instance()->browseSkins();
    for (const ZsSkinInfo& skin : skins) {
        keepBusyIndicatorTurning();
        auto* item = new QListWidgetItem(QIcon(skin.previewTile(kTileSize)), QString(), ui->skinsListWidget);
        item->setData(KindRole, int(SkinItem));
        item->setData(PathOrNameRole, skin.name);
        item->setData(AuthorRole, skin.author);
        item->setData(VersionRole, skin.version);
        // If two skins share a name, the map keeps the later item, though both tiles stay in the
        // list.
        m_skinItems.insert(skin.name, item);
    }

    // Reselects the choice's skin in the rebuilt list; if the skin is not in this folder, nothing
    // is selected.
    setCurrentSkin(m_choice->skin());
    ui->upDirToolButton->setEnabled(!samePath(folder, m_rootDirectory));
    // A new folder is appended at the end without dropping the later entries: with [A, B, C] at
    // index 0, opening D gives [A, B, C, D] at index 3. Revisiting the last entry adds nothing.
    if (!fromHistory && (m_history.isEmpty() || !samePath(m_history.last(), folder))) {
        m_history.append(folder);
        m_historyIndex = m_history.size() - 1;
    }
    // With three entries at index 0, back stays off and forward comes on.
    ui->previousDirToolButton->setEnabled(m_historyIndex > 0);
    ui->nextDirToolButton->setEnabled(m_historyIndex < m_history.size() - 1);
    if (busy)
        busy->close();
    m_filling = false;
}

void ZcSkinSelectionWidget::showSkinDetails(QListWidgetItem* item)
{
    ui->skinAuthorLabel->setText(tr("Author: %1").arg(item->data(AuthorRole).toString()));
    ui->skinVersionLabel->setText(tr("Version: %1").arg(item->data(VersionRole).toString()));
}

void ZcSkinSelectionWidget::setCurrentSkin(const QString& name)
{
    // Only a skin tile of the folder now shown can be selected, and only if the choice accepts the
    // name.
    QListWidgetItem* item = m_skinItems.value(name);
    if (!item || !m_choice->choose(name))
        return;
    showSkinDetails(item);
    ui->skinsListWidget->setCurrentItem(item);
}

void ZcSkinSelectionWidget::setChoice(ZcSkinChoice* choice)
{
    m_choice = choice;
    // A choice without a folder leaves the list as it is until setDirectory is called.
    if (!choice->folder().isEmpty())
        setDirectory(choice->folder(), false);
}

void ZcSkinSelectionWidget::on_previousDirToolButton_clicked()
{
    // The index moves before the call, and fromHistory keeps setDirectory from appending the
    // folder again.
    if (m_filling || m_historyIndex <= 0)
        return;
    --m_historyIndex;
    setDirectory(m_history.at(m_historyIndex), true);
}

void ZcSkinSelectionWidget::on_nextDirToolButton_clicked()
{
    if (m_filling || m_historyIndex + 1 >= m_history.size())
        return;
    ++m_historyIndex;
    setDirectory(m_history.at(m_historyIndex), true);
}

void ZcSkinSelectionWidget::on_upDirToolButton_clicked()
{
    // At the root directory up does nothing; cdUp fails at the file system root, and the folder
    // then stays as it is.
    if (m_filling || samePath(m_choice->folder(), m_rootDirectory))
        return;
    QDir dir(m_choice->folder());
    if (dir.cdUp())
        setDirectory(dir.absolutePath(), false);
}

void ZcSkinSelectionWidget::on_skinsListWidget_itemClicked(QListWidgetItem* item)
{
    // Single-click and double-click are exclusive: the mode chooses which one activates.
    if (m_singleClickActivation)
        activate(item);
}

void ZcSkinSelectionWidget::on_skinsListWidget_itemDoubleClicked(QListWidgetItem* item)
{
    if (!m_singleClickActivation)
        activate(item);
}

void ZcSkinSelectionWidget::activate(QListWidgetItem* item)
{
    // Ignored while filling, because the item may belong to a list being rebuilt.
    if (!item || m_filling)
        return;
    const int kind = item->data(KindRole).toInt();
    if (kind == FolderItem) {
        setDirectory(item->data(PathOrNameRole).toString(), false);
    } else if (kind == SkinItem) {
        // A skin the choice refuses changes neither the details nor the signal.
        if (!m_choice->choose(item->data(PathOrNameRole).toString()))
            return;
        showSkinDetails(item);
        emit currentSkinChanged(m_choice->skin());
    }
}

void ZcSkinSelectionWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // retranslateUi resets the labels to their placeholder form, so a selected skin's details
        // are filled in again.
        QListWidgetItem* current = ui->skinsListWidget->currentItem();
        if (current && current->data(KindRole).toInt() == SkinItem)
            showSkinDetails(current);
        return;
    }
    QWidget::changeEvent(event);
}
