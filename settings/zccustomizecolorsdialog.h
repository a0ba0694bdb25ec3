/*
 * Declares a modal colour editor that keeps one colour per row of ZeColorRow. Every named setter
 * and getter pair forwards to setColor or color with its fixed row, so all of them follow the same
 * rule for invalid colours. The form type is only declared here and reached through the ui
 * pointer, which keeps its widgets out of the header. The OK and Cancel slots end the dialog, and
 * the caller then reads the rows through the getters.
 */
#ifndef ZCCUSTOMIZECOLORSDIALOG_H
#define ZCCUSTOMIZECOLORSDIALOG_H

#include <QColor>
#include <QDialog>

class QLabel;
class ZcColorLabel;

// The twelve colours of the clock's skin as swatches the user can change. A
// row whose colour comes in invalid (the skin does not use it) is disabled.
// The dialog writes nothing: the caller reads the colours after exec().
class ZcCustomizeColorsDialog : public QDialog
{
    Q_OBJECT

public:
    // The rows, top to bottom.
    enum ZeColorRow {
        SolidBackgroundRow,
        GradientBackgroundStartRow,
        GradientBackgroundEndRow,
        FrameRow,
        TimePrimaryRow,
        TimeSecondaryRow,
        TimezoneNameRow,
        TimezoneTimeRow,
        TimezoneSplitterRow,
        AddonPrimaryRow,
        AddonSecondaryRow,
        AddonSpecialRow,
        // One past the last row, so its value equals the twelve rows' count; it bounds loops over
        // the rows and is not a row itself.
        RowCount
    };

    // The destructor is declared here and defined out of line, where Form is a complete type that
    // can be deleted.
    explicit ZcCustomizeColorsDialog(QWidget* parent = nullptr);
    ~ZcCustomizeColorsDialog() override;

    // An invalid colour disables the row for good; the colour is stored either way.
    void setColor(ZeColorRow row, const QColor& color);
    // Returns whatever setColor stored, so a disabled row gives back the invalid colour it was
    // given.
    QColor color(ZeColorRow row) const;
    // Reach the widgets of a row directly, for callers that need more than the colour.
    ZcColorLabel* swatch(ZeColorRow row) const;
    QLabel* caption(ZeColorRow row) const;

    // Each pair below passes its own fixed row to setColor or color, so nothing here checks or
    // converts the colour.
    void setSolidBackgroundColor(const QColor& color) { setColor(SolidBackgroundRow, color); }
    QColor solidBackgroundColor() const { return color(SolidBackgroundRow); }
    void setGradientBackgroundColorStart(const QColor& color) { setColor(GradientBackgroundStartRow, color); }
    QColor gradientBackgroundColorStart() const { return color(GradientBackgroundStartRow); }
    void setGradientBackgroundColorEnd(const QColor& color) { setColor(GradientBackgroundEndRow, color); }
    QColor gradientBackgroundColorEnd() const { return color(GradientBackgroundEndRow); }
    void setFrameColor(const QColor& color) { setColor(FrameRow, color); }
    QColor frameColor() const { return color(FrameRow); }
    void setTimePrimaryColor(const QColor& color) { setColor(TimePrimaryRow, color); }
    QColor timePrimaryColor() const { return color(TimePrimaryRow); }
    void setTimeSecondaryColor(const QColor& color) { setColor(TimeSecondaryRow, color); }
    QColor timeSecondaryColor() const { return color(TimeSecondaryRow); }
    void setTimezoneNameColor(const QColor& color) { setColor(TimezoneNameRow, color); }
    QColor timezoneNameColor() const { return color(TimezoneNameRow); }
    void setTimezoneTimeColor(const QColor& color) { setColor(TimezoneTimeRow, color); }
    QColor timezoneTimeColor() const { return color(TimezoneTimeRow); }
    void setTimezoneSplitterColor(const QColor& color) { setColor(TimezoneSplitterRow, color); }
    QColor timezoneSplitterColor() const { return color(TimezoneSplitterRow); }
    void setAddonPrimaryColor(const QColor& color) { setColor(AddonPrimaryRow, color); }
    QColor addonPrimaryColor() const { return color(AddonPrimaryRow); }
    void setAddonSecondaryColor(const QColor& color) { setColor(AddonSecondaryRow, color); }
    QColor addonSecondaryColor() const { return color(AddonSecondaryRow); }
    void setAddonSpecialColor(const QColor& color) { setColor(AddonSpecialRow, color); }
    QColor addonSpecialColor() const { return color(AddonSpecialRow); }

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_okPushButton_clicked();
    void on_cancelPushButton_clicked();

private:
    // Form is only declared here; the header needs no more than the pointer to it.
    struct Form;
    Form* ui;
};

#endif
