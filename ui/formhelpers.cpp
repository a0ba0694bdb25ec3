/*
 * Form and window helpers. Some walk widget trees: they validate enabled line edits and combo
 * boxes, empty layouts and schedule deletions. Others ask the style how wide captions, columns and
 * combo boxes must be. The rest place windows and menus: screenWorkArea trims each screen's
 * available area by the taskbar strip, screenWorkAreas collects them, fittedFrame picks and clamps
 * a frame on one area, and fitWindowToScreens converts between a window's client geometry and that
 * frame.
 */
#include "formhelpers.h"

#include "shellhelpers.h"
#include "zcfixedsizefitter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTreeView>
#include <QWidget>
#include <QLayout>
#include <QLineEdit>
#include <QValidator>

bool isFormAcceptable(QObject* root)
{
    const QObjectList children = root->children();
    for (QObject* child : children) {
        if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            if (edit->isEnabled() && edit->validator()) {
                int pos = 0;
                QString text = edit->text();
                // validate() receives a copy of the text and a position it may change; only the
                // position is applied back, moving the cursor to where the validator points.
                const QValidator::State state = edit->validator()->validate(text, pos);
                edit->setCursorPosition(pos);
                if (state != QValidator::Acceptable)
                    return false;
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
            if (combo->isEnabled() && combo->validator()) {
                int pos = 0;
                QString text = combo->currentText();
                if (combo->validator()->validate(text, pos) != QValidator::Acceptable)
                    return false;
            }
        }
        // This runs for every child, matched or not, so the walk reaches widgets nested at any
        // depth, including those under a disabled or unvalidated widget.
        if (!isFormAcceptable(child))
            return false;
    }
    return true;
}

QIcon iconFromFiles(const QString& file1, const QString& file2)
{
    QIcon icon;
    icon.addFile(file1, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(file2, QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

void clearLayout(QLayout* layout)
{
    // takeAt(0) returns null once the layout is empty, which ends the loop. For a nested layout
    // the item is that layout, so deleting the item frees it after it has been emptied; hidden
    // widgets stay with their parent widget.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QLayout* inner = item->layout())
            clearLayout(inner);
        else if (QWidget* widget = item->widget())
            widget->hide();
        delete item;
    }
}

void deleteChildrenLater(QObject* object)
{
    const QObjectList children = object->children();
    for (QObject* child : children) {
        // deleteLater only queues the deletion, so the child is still valid for the recursion into
        // its own children on the next line.
        child->deleteLater();
        deleteChildrenLater(child);
    }
}

void fillBackground(QWidget* widget, const QColor& window, const QColor& base)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Base, base);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setFittingFixedSize(QWidget* widget, const QSize& designed)
{
    ZcFixedSizeFitter::fit(widget, designed);
}

int headerCaptionWidth(const QHeaderView* header, int section)
{
    const QAbstractItemModel* model = header->model();
    if (!model)
        return 0;
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = header->orientation();
    option.section = section;
    option.text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
    option.icon = qvariant_cast<QIcon>(model->headerData(section, header->orientation(), Qt::DecorationRole));
    const QSize size = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
    int width = size.width();
    // The sort arrow counts as a square as tall as the section, plus the header margin: an 80 x 24
    // caption with a 4 pixel margin needs 108.
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
        width += size.height() + header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
    return width;
}

void setFittingColumnWidths(QTreeView* view, const QList<QPair<int, int>>& designed)
{
    QHeaderView* header = view->header();
    // Visual positions are scanned from the right for the last one not hidden; stretched holds its
    // logical index, or -1 when nothing stretches or every section is hidden.
    int last = header->count() - 1;
    while (last >= 0 && header->isSectionHidden(header->logicalIndex(last)))
        --last;
    const int stretched = header->stretchLastSection() && last >= 0 ? header->logicalIndex(last) : -1;
    int others = 0;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || section == stretched)
            continue;
        int width = header->defaultSectionSize();
        for (const auto& column : designed) {
            if (column.first == section)
                width = column.second;
        }
        view->setColumnWidth(section, qMax(width, headerCaptionWidth(header, section)));
        others += header->sectionSize(section);
    }
    if (stretched >= 0) {
        int scrollBar = 0;
        if (view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
        // Example: fixed columns of 120 and 80, a 90 pixel caption in the stretching column, a 17
        // pixel scroll bar and a 1 pixel frame give a minimum width of 309.
        view->setMinimumWidth(others + headerCaptionWidth(header, stretched) + scrollBar + 2 * view->frameWidth());
    }
}

QString shortenedName(QString name, int characters)
{
    if (name.size() > characters)
        name = name.left(qMax(0, characters - 1)) + QChar(0x2026);
    for (QChar& c : name) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return name;
}

void setBoundedWidth(QComboBox* box, int characters)
{
    const QFontMetrics metrics = box->fontMetrics();
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    // The text size given to the style is the budget in average character widths, e.g. 20
    // characters at 7 pixels make 140; the style adds its frame and arrow around it.
    const QSize text(characters * metrics.averageCharWidth(), metrics.height());
    box->setMaximumWidth(box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, box).width());
    box->view()->setTextElideMode(Qt::ElideRight);
}

QRect screenWorkArea(const QScreen* screen)
{
    QRect area = screen->availableGeometry();
    // The taskbar is not always known to the window system: keep clear of it.
    const ZsTaskbarGeometry taskbar = taskbarGeometry();
    const QRect bar = taskbar.rect;
    // One taskbar rectangle is known for the whole desktop; only an area it overlaps is trimmed,
    // and only on the side it is docked at.
    if (!bar.isValid() || !bar.intersects(area))
        return area;
    if (taskbar.edge == Qt::AlignBottom)
        area.setBottom(qMin(area.bottom(), bar.top() - 1));
    else if (taskbar.edge == Qt::AlignTop)
        area.setTop(qMax(area.top(), bar.bottom() + 1));
    else if (taskbar.edge == Qt::AlignLeft)
        area.setLeft(qMax(area.left(), bar.right() + 1));
    else if (taskbar.edge == Qt::AlignRight)
        area.setRight(qMin(area.right(), bar.left() - 1));
    // A trim that leaves nothing, as from a strip covering the whole area, falls back to the
    // untrimmed available area.
    return area.isValid() ? area : screen->availableGeometry();
}

QList<QRect> screenWorkAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screenWorkArea(screen);
        if (area.isValid())
            areas << area;
    }
    return areas;
}

QRect fittedFrame(const QRect& frame, const QSize& minimum, const QList<QRect>& areas)
{
    if (areas.isEmpty())
        return frame;
    // Only the areas that hold the window whole take it, where there are any.
    QList<int> holding;
    for (int i = 0; i < areas.size(); ++i) {
        if (areas.at(i).width() >= minimum.width() && areas.at(i).height() >= minimum.height())
            holding << i;
    }
    if (holding.isEmpty()) {
        for (int i = 0; i < areas.size(); ++i)
            holding << i;
    }
    int chosen = holding.first();
    qint64 covered = 0;
    qint64 nearest = -1;
    for (int i : qAsConst(holding)) {
        const QRect common = frame.intersected(areas.at(i));
        // Areas are computed in 64 bits to avoid int overflow; on equal cover the earlier
        // candidate stays chosen, since only a strictly larger cover replaces it.
        const qint64 cover = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (cover > covered) {
            chosen = i;
            covered = cover;
        }
    }
    if (covered == 0) {
        const QPoint centre = frame.center();
        for (int i : qAsConst(holding)) {
            const QRect& area = areas.at(i);
            // This is the distance from the frame's centre to the nearest point of the area, zero
            // on an axis where the centre already lies within it; squared distances are compared.
            const qint64 dx = centre.x() - qBound(area.left(), centre.x(), area.right());
            const qint64 dy = centre.y() - qBound(area.top(), centre.y(), area.bottom());
            if (nearest < 0 || dx * dx + dy * dy < nearest) {
                chosen = i;
                nearest = dx * dx + dy * dy;
            }
        }
    }
    const QRect& area = areas.at(chosen);
    // Negative sizes become zero; the size then shrinks to the area and grows back to minimum, so
    // minimum wins where it is larger than the area.
    const QSize size = frame.size().expandedTo(QSize(0, 0)).boundedTo(area.size()).expandedTo(minimum);
    // The upper bound is never below the area's left, so a frame wider than the area starts at its
    // left edge. A 1920 x 1040 area and an 800 x 600 frame at (1500, 100) allow x up to 1120, so
    // the frame lands at (1120, 100).
    const int x = qBound(area.left(), frame.left(), area.left() + qMax(0, area.width() - size.width()));
    const int y = qBound(area.top(), frame.top(), area.top() + qMax(0, area.height() - size.height()));
    return QRect(QPoint(x, y), size);
}

bool fitWindowToScreens(QWidget* window)
{
    const QList<QRect> areas = screenWorkAreas();
    if (areas.isEmpty())
        return false;
    const QRect client = window->geometry();
    const QRect outer = window->frameGeometry();
    // These margins are how far the frame reaches beyond the client area on each side; all are
    // zero while the window system has reported no frame.
    QMargins margins(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                     outer.bottom() - client.bottom());
    // With no frame reported, the frame is estimated from the style: its subwindow frame width on
    // each side plus its title bar height on top. Frameless windows keep zero margins.
    if (margins.isNull() && !(window->windowFlags() & Qt::FramelessWindowHint)) {
        const QStyle* style = window->style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
        margins = QMargins(border, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) + border, border,
                           border);
    }
    const QSize frameSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize minimum = window->minimumSize().expandedTo(window->minimumSizeHint()) + frameSize;
    const QRect frame = client.marginsAdded(margins);
    const QRect fitted = fittedFrame(frame, minimum, areas);
    // A window never placed is placed by the window system: its size alone.
    const bool placed = window->testAttribute(Qt::WA_Moved);
    if (fitted.size() == frame.size() && (!placed || fitted.topLeft() == frame.topLeft()))
        return false;
    // The client area moves as far as the frame must: a frame only guessed
    // before the first show would otherwise shift it at every start.
    if (placed)
        window->setGeometry(QRect(client.topLeft() + (fitted.topLeft() - frame.topLeft()), fitted.size() - frameSize));
    else
        window->resize(fitted.size() - frameSize);
    return true;
}

QPoint menuBesideStrip(const QPoint& point, const QSize& menu, Qt::Alignment edge, const QRect& area)
{
    QPoint corner = point;
    // From a strip at the bottom, a click at y = 1050 with a 200 pixel menu puts the top at 850,
    // so the menu covers rows 850 to 1049 and not the clicked row; the +1 cases likewise start one
    // pixel past the point.
    if (edge & Qt::AlignBottom)
        corner.ry() -= menu.height();
    else if (edge & Qt::AlignTop)
        corner.ry() += 1;
    else if (edge & Qt::AlignRight)
        corner.rx() -= menu.width();
    else if (edge & Qt::AlignLeft)
        corner.rx() += 1;
    if (!area.isValid())
        return corner;
    // Kept on the area: the strip lies outside it, so the menu stays off the point.
    corner.setX(qMax(area.left(), qMin(corner.x(), area.right() + 1 - menu.width())));
    corner.setY(qMax(area.top(), qMin(corner.y(), area.bottom() + 1 - menu.height())));
    return corner;
}

QRect menuOnArea(const QRect& menu, const QRect& parent, const QRect& area)
{
    if (!area.isValid())
        return menu;
    QRect placed = menu;
    // Only a menu that runs off sideways is moved. The parent's right side is tried first, then
    // its left; with room on neither, the menu keeps its place until the clamping below.
    if (parent.isValid() && (menu.left() < area.left() || menu.right() > area.right())) {
        if (parent.right() + menu.width() <= area.right())
            placed.moveLeft(parent.right() + 1);
        else if (parent.left() - menu.width() >= area.left())
            placed.moveRight(parent.left() - 1);
    }
    placed.moveLeft(qMax(area.left(), qMin(placed.left(), area.right() + 1 - placed.width())));
    placed.moveTop(qMax(area.top(), qMin(placed.top(), area.bottom() + 1 - placed.height())));
    return placed;
}
