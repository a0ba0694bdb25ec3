// Pictures of the widget kit, for people checking how it looks (not part of
// the program).
//
//   kitgallery <output folder> [--style]
//       writes one picture of each kit widget; with --style also styled.png:
//       a window with a menu bar, tool bar, status bar, combo boxes, line
//       edits and a size grip under the panel style (left) beside the same
//       window under its base style (right)
//
// It also writes drawingframe.png: the brush drawing frame with three stamps
// placed by mouse presses, the middle one selected.

#include "kitsamples.h"
#include "skinbrush.h"
#include "zcadobedrawingframe.h"
#include "zcbusywidget.h"
#include "zccolorlabel.h"
#include "zcdialogbuttonbar.h"
#include "zcfaderwidget.h"
#include "zcfancyframe.h"
#include "zcfancylabel.h"
#include "zcfancytabwidget.h"
#include "zcfancytitledwidget.h"
#include "zcfancytogglebutton.h"
#include "zcfontpreviewframe.h"
#include "zcgroupbox.h"
#include "zcimagepreviewframe.h"
#include "zcsmartpopupmenu.h"
#include "zcvarnethstyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTextStream>
#include <QTimeLine>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtCrypto>
#include <QtTest>

#include <memory>

namespace {

// Always writes PNG and reports each file as written or not on `out`, so the run lists every
// result.
bool saveImage(const QImage& image, const QDir& folder, const QString& name, QTextStream& out)
{
    const QString file = folder.filePath(name);
    const bool ok = image.save(file, "PNG");
    out << (ok ? "wrote " : "cannot write ") << file << "\n";
    return ok;
}

bool save(QWidget* widget, const QDir& folder, const QString& name, QTextStream& out)
{
    // Polishing first applies the style, so the size hint used below is the styled one.
    widget->ensurePolished();
    // A widget the caller has resized (WA_Resized set) keeps its size; any other takes its size
    // hint.
    if (widget->size().isEmpty() || !widget->testAttribute(Qt::WA_Resized))
        widget->resize(widget->sizeHint());
    // Shown off-screen once so that layouts settle.
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    // WA_DontShowOnScreen lets the widget be shown and laid out without appearing on the desktop;
    // processEvents delivers the pending show and layout events before the grab.
    widget->show();
    QApplication::processEvents();
    const bool ok = saveImage(widget->grab().toImage(), folder, name, out);
    // Hidden after the grab; the caller still owns and deletes the widget.
    widget->hide();
    return ok;
}

// A row of widgets on one background, for widgets shown in several states.
QWidget* row(const QList<QWidget*>& widgets, int spacing = 12)
{
    // The holder has no parent, so the caller owns it; the layout reparents each widget into it,
    // so deleting the holder deletes them all.
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return holder;
}

QPixmap samplePicture(int width, int height)
{
    // A known scene for the preview frames: a sky gradient, a sun in the upper right, green ground
    // in the lower third and labels in two corners. Example: 240 x 180 gives a sun of radius 22 at
    // (180, 45) and ground from y 120.
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(220, 235, 250));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(250, 200, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(width * 3 / 4, height / 4), height / 8, height / 8);
    painter.setBrush(QColor(60, 140, 70));
    painter.drawRect(0, height * 2 / 3, width, height / 3);
    painter.setPen(Qt::black);
    // The two labels mark opposite corners, 4 px in from the edges.
    painter.drawText(image.rect().adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("bottom left"));
    painter.drawText(image.rect().adjusted(4, 4, -4, -4), Qt::AlignRight | Qt::AlignTop, QStringLiteral("top right"));
    return QPixmap::fromImage(image);
}

QWidget* caption(const QString& text, QWidget* widget)
{
    // A label above the widget with no margins; the parentless holder becomes the owner of both.
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(text));
    layout->addWidget(widget);
    return holder;
}

bool writeKitPictures(const QDir& folder, QTextStream& out)
{
    // Each picture is tried even after a failure; `ok &=` keeps the result false once any save has
    // failed.
    bool ok = true;
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);

    ZcFancyTabWidget tabs;
    tabs.addTab(new QLabel(QStringLiteral("  The first page")), icon, QStringLiteral("Clock"));
    tabs.addTab(new QLabel(QStringLiteral("  The second page")), icon, QStringLiteral("Alarms"));
    tabs.addTab(new QLabel(QStringLiteral("  The third page")), icon, QStringLiteral("Notes"));
    // The third tab is disabled so the picture shows a disabled tab beside enabled ones.
    tabs.setTabEnabled(2, false);
    tabs.resize(420, 300);
    ok &= save(&tabs, folder, QStringLiteral("fancytabwidget.png"), out);

    ZcFancyFrame frame;
    auto* frameLayout = new QHBoxLayout(&frame);
    auto* title = new ZcFancyLabel;
    title->setText(QStringLiteral("March 2027"));
    auto* link = new ZcFancyLabel;
    link->setText(QStringLiteral("Today"));
    link->setIcon(icon);
    link->setOpenExternalLinks(true);
    frameLayout->addWidget(title);
    // The stretch pushes the link label to the right end of the frame.
    frameLayout->addStretch(1);
    frameLayout->addWidget(link);
    frame.resize(300, 40);
    ok &= save(&frame, folder, QStringLiteral("fancyframe.png"), out);

    auto* swatchRed = new ZcColorLabel;
    swatchRed->setColor(QColor(204, 102, 102), false);
    auto* swatchGreen = new ZcColorLabel;
    swatchGreen->setColor(QColor(102, 221, 102), false);
    // The swatches become children of the row holder, which the unique_ptr deletes at the end.
    std::unique_ptr<QWidget> swatches(row({swatchRed, swatchGreen}));
    ok &= save(swatches.get(), folder, QStringLiteral("colorlabel.png"), out);

    auto* open = new ZcGroupBox;
    open->setTitle(QStringLiteral("Expanded"));
    auto* openLayout = new QVBoxLayout(open);
    openLayout->addWidget(new QCheckBox(QStringLiteral("Show seconds")));
    openLayout->addWidget(new QCheckBox(QStringLiteral("Show date")));
    auto* shut = new ZcGroupBox;
    shut->setTitle(QStringLiteral("Collapsed"));
    auto* shutLayout = new QVBoxLayout(shut);
    shutLayout->addWidget(new QCheckBox(QStringLiteral("Hidden")));
    // Collapsed only after its layout and check box are in place.
    shut->setCollapsed(true);
    std::unique_ptr<QWidget> groups(row({open, shut}));
    groups->resize(360, 110);
    ok &= save(groups.get(), folder, QStringLiteral("groupbox.png"), out);

    ZcBusyWidget busy(nullptr);
    busy.resize(48, 48);
    ok &= save(&busy, folder, QStringLiteral("busywidget.png"), out);

    // The fader half way over a page.
    QLabel page(QStringLiteral("A page under a fade"));
    page.setAlignment(Qt::AlignCenter);
    page.resize(220, 80);
    // The fader is a child of the page, so the page's grab includes it and the page deletes it.
    auto* fader = new ZcFaderWidget(&page);
    // The time line is set to half the fade duration rather than run, so the picture does not
    // depend on timing.
    fader->timeLine()->setCurrentTime(fader->fadeDuration() / 2);
    ok &= save(&page, folder, QStringLiteral("faderwidget.png"), out);

    ZcSmartPopupMenu menu(QStringLiteral("Menu"));
    menu.addAction(icon, QStringLiteral("Settings"));
    menu.addAction(QStringLiteral("About"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Exit"));
    // The menu is grabbed without being shown, after polishing and sizing it by hand the way save
    // does.
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    ok &= saveImage(menu.grab().toImage(), folder, QStringLiteral("smartpopupmenu.png"), out);

    QDialog dialog;
    QVBoxLayout* form = ZcDialogButtonBar::addFormLayout(&dialog, 9);
    form->addWidget(new QLabel(QStringLiteral("A dialog's form")));
    ZcDialogButtonBar buttons(&dialog);
    buttons.addStretch(40);
    // Each push button is created under an object name and given its visible text afterwards.
    buttons.addPushButton(QStringLiteral("okButton"))->setText(QStringLiteral("OK"));
    buttons.addPushButton(QStringLiteral("cancelButton"))->setText(QStringLiteral("Cancel"));
    dialog.resize(300, 120);
    ok &= save(&dialog, folder, QStringLiteral("dialogbuttonbar.png"), out);

    ZcFontPreviewFrame fontPreview;
    fontPreview.setFrameShape(QFrame::Box);
    fontPreview.resize(320, 60);
    ok &= save(&fontPreview, folder, QStringLiteral("fontpreviewframe.png"), out);

    // Unframed, then framed at the top-left, centre and bottom-right anchors
    // and at opacity value 128.
    QList<QWidget*> previews;
    auto* unframed = new ZcImagePreviewFrame;
    // The unframed preview gets a 120 x 90 picture in a 130 x 100 widget; the framed ones below
    // get 240 x 180 pictures, larger than their widgets.
    unframed->setPixmap(samplePicture(120, 90));
    unframed->setFixedSize(130, 100);
    previews << caption(QStringLiteral("unframed"), unframed);
    const struct
    {
        const char* name;
        int anchor;
        int opacity;
    } framed[] = {{"anchor 0", ZcImagePreviewFrame::TopLeft, 255},
                  {"anchor 4", ZcImagePreviewFrame::Center, 255},
                  {"anchor 8", ZcImagePreviewFrame::BottomRight, 255},
                  {"anchor 4, opacity 128", ZcImagePreviewFrame::Center, 128}};
    // Each entry makes one captioned preview; the last keeps the centre anchor at opacity 128, for
    // comparison with the opaque one before it.
    for (const auto& f : framed) {
        auto* preview = new ZcImagePreviewFrame;
        preview->setPixmap(samplePicture(240, 180));
        preview->setFramed(true);
        preview->setAnchor(f.anchor);
        preview->setOpacityValue(f.opacity);
        preview->setFixedSize(130, 100);
        previews << caption(QString::fromLatin1(f.name), preview);
    }
    // The row owns every caption holder and, through them, every preview.
    std::unique_ptr<QWidget> previewRow(row(previews));
    ok &= save(previewRow.get(), folder, QStringLiteral("imagepreviewframe.png"), out);

    ZcFancyTitledWidget titled;
    titled.resize(260, 90);
    ok &= save(&titled, folder, QStringLiteral("fancytitledwidget.png"), out);

    auto* off = new ZcFancyToggleButton(3, QStringLiteral("Unchecked"));
    auto* on = new ZcFancyToggleButton(12, QStringLiteral("Checked"));
    on->setChecked(true);
    auto* narrow = new ZcFancyToggleButton(7, QStringLiteral("A caption too long for its room"));
    // A fixed width of 110 with a long caption shows how the button copes with too little room.
    narrow->setFixedWidth(110);
    // On a panel, where they belong.
    ZcFancyFrame toggles;
    auto* toggleLayout = new QHBoxLayout(&toggles);
    // The toggles are reparented into the frame on the stack, which deletes them when the function
    // returns.
    for (QWidget* toggle : {off, on, narrow})
        toggleLayout->addWidget(toggle);
    ok &= save(&toggles, folder, QStringLiteral("fancytogglebutton.png"), out);
    return ok;
}

// The panel window with one tool button hovered and the split button held.
QImage panelWindowPicture(QStyle* style)
{
    // The window is made for this call and deleted when the function returns; the style is not
    // deleted.
    std::unique_ptr<QMainWindow> window(KitSamples::styledPanelWindow(style));
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    QApplication::processEvents();
    // Hover and press are faked after the window is shown: WA_UnderMouse on the tool button whose
    // text is "New" and setDown on the split button found by object name, so no real mouse is
    // needed.
    const QList<QToolButton*> buttons = window->findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        if (button->text() == QLatin1String("New"))
            button->setAttribute(Qt::WA_UnderMouse, true);
        if (button->objectName() == QLatin1String("kitSplitButton"))
            button->setDown(true);
    }
    return window->grab().toImage();
}

bool writeStylePicture(const QDir& folder, QTextStream& out)
{
    // panelStyle is deleted by hand at the end, after both windows that used it are gone.
    auto* panelStyle = new ZcVarnethStyle;
    // A base style of its own: the wrapped one asks the panel style back.
    std::unique_ptr<QStyle> baseStyle(QStyleFactory::create(panelStyle->baseStyle()->objectName()));
    const QImage styled = panelWindowPicture(panelStyle);
    const QImage plain = panelWindowPicture(baseStyle.get());
    // The two grabs go side by side with a 16 px gap under a 24 px caption band; two 560 x 260
    // grabs give a 1136 x 284 picture on white.
    const int gap = 16;
    const int top = 24;
    QImage picture(styled.width() + gap + plain.width(), top + qMax(styled.height(), plain.height()),
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawText(QRect(0, 0, styled.width(), top), Qt::AlignCenter, QStringLiteral("Panel style"));
    painter.drawText(QRect(styled.width() + gap, 0, plain.width(), top), Qt::AlignCenter,
                     QStringLiteral("Base style (%1)").arg(baseStyle->objectName()));
    painter.drawImage(0, top, styled);
    painter.drawImage(styled.width() + gap, top, plain);
    // The painter is ended before the picture is saved.
    painter.end();
    delete panelStyle;
    return saveImage(picture, folder, QStringLiteral("styled.png"), out);
}

void sendMouseMove(QWidget* widget, const QPoint& at)
{
    // A move with no button held; the global position is derived from the widget, and sendEvent
    // delivers the event at once.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void sendEnterLeave(QWidget* widget, QEvent::Type type)
{
    // A bare Enter or Leave event sent directly, so the off-screen frame sees the pointer arrive
    // and go as it would with a real mouse.
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

bool writeDrawingFramePicture(const QDir& folder, QTextStream& out)
{
    ZcAdobeBrush::ZsBrush brush;
    QString source;
    QString error;
    // On failure the loader's message is printed and no picture is written; on success `source`
    // tells where the brush came from.
    if (!SkinBrush::load(QString(), &brush, &source, &error)) {
        out << "cannot draw the drawing frame: " << error << "\n";
        return false;
    }
    out << "drawing frame: the brush from " << source << "\n";

    ZcAdobeDrawingFrame frame;
    frame.setFrameShape(QFrame::Box);
    frame.resize(300, 200);
    frame.setBrush(brush);
    // Shown off-screen so the frame has its size and can take the synthetic mouse events.
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.show();
    const struct
    {
        QColor start;
        QColor end;
        int size;
        int angle;
        QPoint at;
    } stamps[] = {{QColor(220, 60, 40), QColor(), 56, 0, QPoint(80, 70)},
                  {QColor(40, 110, 220), QColor(250, 220, 60), 64, 20, QPoint(160, 120)},
                  {QColor(40, 160, 80, 200), QColor(), 44, -30, QPoint(235, 60)}};
    // Each stamp sets the frame's colours, size and angle first, then sends the full pointer
    // sequence a real click would: enter, move to the spot, press, release, leave.
    for (const auto& s : stamps) {
        frame.setStartColor(s.start);
        frame.setEndColor(s.end);
        frame.setStampSize(s.size);
        frame.setAngle(s.angle);
        sendEnterLeave(&frame, QEvent::Enter);
        sendMouseMove(&frame, s.at);
        QTest::mousePress(&frame, Qt::LeftButton, Qt::NoModifier, s.at);
        QTest::mouseRelease(&frame, Qt::LeftButton, Qt::NoModifier, s.at);
        sendEnterLeave(&frame, QEvent::Leave);
    }
    // The middle stamp selected, the mouse then resting on empty space.
    frame.setMode(ZcAdobeDrawingFrame::EditingMode);
    sendEnterLeave(&frame, QEvent::Enter);
    sendMouseMove(&frame, stamps[1].at);
    QTest::mousePress(&frame, Qt::LeftButton, Qt::NoModifier, stamps[1].at);
    QTest::mouseRelease(&frame, Qt::LeftButton, Qt::NoModifier, stamps[1].at);
    sendMouseMove(&frame, QPoint(20, 180));
    // Lets queued events run before the frame's state is checked and grabbed.
    QApplication::processEvents();
    // Requires three placed stamps with the second, index 1, current; otherwise the presses were
    // not taken, and the run reports failure instead of writing a wrong picture.
    if (frame.locations().size() != 3 || frame.currentIndex() != 1) {
        out << "the drawing frame did not take the presses\n";
        return false;
    }
    return saveImage(frame.grab().toImage(), folder, QStringLiteral("drawingframe.png"), out);
}

}

int main(int argc, char** argv)
{
    // QApplication comes first, since every widget and pixmap below needs it.
    QApplication app(argc, argv);
    // Registers the images and kitimages resources so their ":/" files can be read.
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(kitimages);
    // The QCA initializer stays alive for the whole of main.
    QCA::Initializer crypto;
    QTextStream out(stdout);
    // The program name is dropped; "--style" may appear anywhere, and once it is removed exactly
    // one argument, the folder, must remain.
    const QStringList args = app.arguments().mid(1);
    const bool withStyle = args.contains(QStringLiteral("--style"));
    QStringList folders = args;
    folders.removeAll(QStringLiteral("--style"));
    if (folders.size() != 1) {
        QTextStream(stderr) << "usage: kitgallery <output folder> [--style]\n";
        return 2;
    }
    QDir folder(folders.first());
    // mkpath(".") creates the folder and any parents, and succeeds if it already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << folder.path() << "\n";
        return 1;
    }
    // All three writers run even when an earlier one fails; the exit code is 1 if any failed and 2
    // for bad usage.
    bool ok = writeKitPictures(folder, out);
    ok &= writeDrawingFramePicture(folder, out);
    if (withStyle)
        ok &= writeStylePicture(folder, out);
    return ok ? 0 : 1;
}
