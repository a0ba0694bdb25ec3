#ifndef FITCHECKS_H
#define FITCHECKS_H

#include "zcdatetimefield.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QToolBar>

#include <functional>

// What the window tests count as not shown whole.
namespace FitChecks {

// Whether the widget lies in a scrolled area under root, which shows it when
// scrolled to.
inline bool isScrolled(const QWidget* widget, const QWidget* root)
{
    for (const QWidget* up = widget->parentWidget(); up && up != root; up = up->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
        if (area && area->viewport() == up)
            return true;
    }
    return false;
}

// The tool bars under root narrower than they ask, which squeeze their boxes
// or fold what they hold behind their extension button, with what is folded.
inline QStringList foldedToolBars(const QWidget* root)
{
    QStringList cut;
    for (const QToolBar* bar : root->findChildren<QToolBar*>()) {
        const QWidget* more = bar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
        if (!bar->isVisibleTo(root)
            || (bar->width() >= bar->sizeHint().width() && !(more && more->isVisibleTo(root))))
            continue;
        QStringList folded;
        for (QAction* action : bar->actions()) {
            const QWidget* shown = bar->widgetForAction(action);
            if (action->isSeparator() || !shown || shown->isVisibleTo(root))
                continue;
            const auto* label = qobject_cast<const QLabel*>(shown);
            folded << (label ? label->text() : action->text());
        }
        cut << QStringLiteral("tool bar %1 wide of %2 folds ").arg(bar->width()).arg(bar->sizeHint().width())
                   + folded.join(QLatin1Char(','));
    }
    return cut;
}

// The hints of the date and time fields shown under root that show a refusal
// cut, each reason a field can give refused in turn; shown(reason) runs while
// it shows, before the hint is measured.
inline QStringList cutRefusals(QWidget* root, const std::function<void(const char*)>& shown)
{
    QStringList cut;
    for (ZcDateTimeField* field : root->findChildren<ZcDateTimeField*>()) {
        if (!field->isVisibleTo(root))
            continue;
        for (const char* reason : {"Not a date", "Not a time", "No such day", "Year in four digits",
                                   "No such time that day", "Type it with its separators", "Type AM or PM"}) {
            field->refuse(QCoreApplication::translate("ZcDateTimeField", reason));
            shown(reason);
            QLabel* hint = field->hint();
            if (hint->heightForWidth(hint->width()) > hint->height()
                || hint->geometry().right() >= hint->parentWidget()->width())
                cut << hint->text();
            hint->hide();
        }
    }
    return cut;
}

}

#endif
