#ifndef ZCDATETIMEFIELD_H
#define ZCDATETIMEFIELD_H

#include <QDateTimeEdit>
#include <QPointer>

class QLabel;

// A date, time or date-and-time field that takes a value typed as it shows
// it. While the user types, the text is edited as plain text; Enter, Tab or
// moving to another control reads the whole text against the display format,
// with or without its separators and leading zeros. A popup menu or another
// window taking the focus for a while, or the field hidden for a while with
// its window or form, leaves the typing as it is, shown. What it cannot read
// it refuses: it keeps its value and says why in its hint, a label the form
// places beside the field, until it takes a value. Stepping and the calendar
// popup work as usual; setters end the typing first.
// The display format and the AM/PM words follow the language: the locale's
// short format, or the form's rule for it, unless code set a format. Text
// being typed at a change of language is read in the format it was typed
// in; the field shows the new one once the typing ends.
class ZcDateTimeField : public QDateTimeEdit
{
    Q_OBJECT

public:
    enum ZeKind {
        DateField = 0,
        TimeField = 1,
        DateTimeField = 2
    };
    // The display format for a locale.
    using ZtFormatRule = QString (*)(const QLocale& locale);

    explicit ZcDateTimeField(ZeKind kind, QWidget* parent = nullptr);
    ~ZcDateTimeField() override;

    // Hidden until a refusal; made with the field's parent.
    QLabel* hint() const;
    // Shows why the value just entered is refused; the caller has put back
    // the value it keeps.
    void refuse(const QString& reason);
    // Ends the typing as leaving the field does: takes the text typed or
    // refuses it. False when refused.
    bool commit();
    // True while the hint shows a refusal: until the field takes a value or
    // the kept one is put back (Escape, or typed again).
    bool isRefused() const;
    // True while a text typed is not read yet.
    bool isTyping() const;
    void stepBy(int steps) override;
    // The format follows the language by this rule from now on; null for
    // the locale's short format. Ends the typing first.
    void setFormatRule(ZtFormatRule rule);

public slots:
    // These end the typing first. A day the clocks skip the time kept on is
    // taken at its first time; the calendar popup sets the day here too.
    void setDate(const QDate& date);

public:
    void setTime(const QTime& time);
    void setDateTime(const QDateTime& dateTime);
    // A format set here stays whatever the language.
    void setDisplayFormat(const QString& format);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void startTyping(bool replaceFromStart);
    // Ends the typing: sets the value read or refuses the text. False when refused.
    bool finishTyping();
    // Ends the typing without reading it; shows the kept value.
    void cancelTyping();
    // Takes the language's locale and format, once no text is being typed.
    void followLanguage();
    // Sets the display format and keeps the value.
    void applyFormat(const QString& format);
    // Reads text as the display format shows a value: null with *value
    // set, or why not (untranslated).
    const char* read(const QString& text, QDateTime* value) const;
    void valueChanged(const QDateTime& value);
    void clearRefusal();
    // The focus came to `now` while the field was left typing.
    void focusMoved(QWidget* old, QWidget* now);

    ZeKind m_kind;
    ZtFormatRule m_rule = nullptr;
    // False once code set a format.
    bool m_followsLanguage = true;
    // The language changed while a text was typed.
    bool m_languagePending = false;
    QPointer<QLabel> m_hint;
    // The field's own reason shown in the hint, if it is.
    const char* m_reason = nullptr;
    bool m_typing = false;
    bool m_refused = false;
    // The value kept when the refusal was made.
    QDateTime m_keptValue;
};

#endif
