#ifndef ZCHOURPANESKININSTANCE_H
#define ZCHOURPANESKININSTANCE_H

#include "zabaseskininstance.h"
#include "zshourpaneoptions.h"
#include "zstimezoneentry.h"

#include <QList>
#include <QPair>
#include <QString>

class ZcHourpaneSkin;

// The user's display options of the taskbar clock. Setters only store; the
// options reach the skin through apply(), which runs before every size query
// and every frame. Height, width and orientation come from the taskbar.
class ZcHourpaneSkinInstance : public ZaBaseSkinInstance
{
public:
    // The most time-zone lines the clock holds (and its settings store).
    static constexpr int MaximumTimezones = 256;

    ZcHourpaneSkinInstance(ZaBaseSkin* skin, QObject* parent = nullptr);
    ~ZcHourpaneSkinInstance() override;

    // The skin as a clock skin; null without one or for another skin class.
    ZcHourpaneSkin* clockSkin() const;

    // Pushes every option and the active taskbar add-ons into the clock skin.
    void apply() override;
    // apply, measure the skin, take its size as width and height.
    void updateSize();

    int height() const { return m_height; }
    void setHeight(int value) { m_height = value; }
    int width() const { return m_width; }
    void setWidth(int value) { m_width = value; }
    int orientation() const { return m_options.orientation; }
    void setOrientation(int value) { m_options.orientation = value; }
    int dateFormat() const { return m_options.dateFormat; }
    void setDateFormat(int value) { m_options.dateFormat = value; }

    bool use12HourFormat() const { return m_options.use12HourFormat; }
    void setUse12HourFormat(bool value) { m_options.use12HourFormat = value; }
    bool showUpTime() const { return m_options.showUpTime; }
    void setShowUpTime(bool value) { m_options.showUpTime = value; }
    bool showSeconds() const { return m_options.showSeconds; }
    void setShowSeconds(bool value) { m_options.showSeconds = value; }
    bool showDayOfWeek() const { return m_options.showDayOfWeek; }
    void setShowDayOfWeek(bool value) { m_options.showDayOfWeek = value; }
    bool showDate() const { return m_options.showDate; }
    void setShowDate(bool value) { m_options.showDate = value; }
    bool showLeadingZero() const { return m_options.showLeadingZero; }
    void setShowLeadingZero(bool value) { m_options.showLeadingZero = value; }
    bool dropShadow() const { return m_options.dropShadow; }
    void setDropShadow(bool value) { m_options.dropShadow = value; }
    bool blinkingTimeSeparator() const { return m_options.blinkingTimeSeparator; }
    void setBlinkingTimeSeparator(bool value) { m_options.blinkingTimeSeparator = value; }
    bool showReflection() const { return m_options.showReflection; }
    void setShowReflection(bool value) { m_options.showReflection = value; }
    bool underwaterEffect() const { return m_options.underwaterEffect; }
    void setUnderwaterEffect(bool value) { m_options.underwaterEffect = value; }
    bool showSplitter() const { return m_options.showSplitter; }
    void setShowSplitter(bool value) { m_options.showSplitter = value; }
    int animationEffect() const { return m_options.animationEffect; }
    void setAnimationEffect(int value) { m_options.animationEffect = value; }

    // Time-zone lines in display order. Labels are compared exactly; an
    // operation by label acts on the first entry with that label. A line is
    // appended only below MaximumTimezones: false when the list is full.
    const QList<ZsTimezoneEntry>& timezones() const { return m_timezoneList; }
    bool addTimezone(const QString& label, int zoneId);
    bool addTimezone(const QPair<QString, int>& entry);
    void removeTimezone(const QString& label);
    int timezoneCount() const { return m_timezoneList.size(); }
    // Empty outside 0 .. count - 1.
    const QString& timezoneLabel(int index) const;
    // -1 when no entry has the label.
    int indexOfTimezone(const QString& label) const;
    // A zone with id -1 when no entry has the label.
    ZcTimeZone timezone(const QString& label) const;
    // The default entry (empty label, zone 0) when no entry has the label.
    QPair<QString, int> timezoneEntry(const QString& label) const;
    bool canMoveTimezoneUp(const QString& label) const;
    bool canMoveTimezoneDown(const QString& label) const;
    void moveTimezoneUp(const QString& label);
    void moveTimezoneDown(const QString& label);
    // By position, for lists whose labels repeat: nothing outside the list;
    // a move is clamped to the list's ends.
    void removeTimezoneAt(int index);
    void moveTimezone(int from, int to);

private:
    int m_height;
    int m_width;
    ZsHourpaneOptions m_options;
    QList<ZsTimezoneEntry> m_timezoneList;
};

#endif
