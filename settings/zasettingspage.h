#ifndef ZASETTINGSPAGE_H
#define ZASETTINGSPAGE_H

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// One page of the settings window. The page object exists from the start;
// its widget is made when first asked for, shows the page's options as their
// holder has them and connects its controls to them. The window hosts the
// widget, asks the page for its tab's picture and caption, and tells it of a
// language change and of its coming to the front.
class ZaSettingsPage : public QObject
{
    Q_OBJECT

public:
    explicit ZaSettingsPage(QObject* parent = nullptr);
    ~ZaSettingsPage() override;

    // The page's widget, made on the first call.
    QWidget* widget();
    bool isBuilt() const { return m_widget; }

    // The tab's picture and caption (in the current language).
    virtual QIcon icon() const = 0;
    virtual QString title() const = 0;
    // The built page's texts in the current language.
    virtual void retranslate() {}
    // The page became the window's current page.
    virtual void shown() {}

protected:
    // Makes the widget, shows the options and connects the controls.
    virtual QWidget* build() = 0;
    // The parent of a dialog: the window of a built page while it is shown,
    // else the settings window the page belongs to, above which the dialog
    // stays once the window shows; null for a page without one.
    QWidget* dialogParent() const;
    // The settings window, the page's parent; null for a page without one.
    QWidget* settingsWindow() const;

private:
    QPointer<QWidget> m_widget;
};

#endif
