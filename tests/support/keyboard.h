#ifndef KEYBOARD_H
#define KEYBOARD_H

// For widget tests only: needs QtWidgets.
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QWidget>

// Key events as a window system delivers them: to the focus widget of the
// window, spontaneous, through QApplication::notify (so an ignored key goes on
// to the parents), a shortcut override first; every modifier key a press and
// a release of its own (a key event without text), around the keys it
// modifies. QTest::keyClicks sends no Shift press before ':' or a capital.
namespace TestSupport {
namespace Keyboard {

// Where the window system sends a key: a keyboard grabber, an open popup's
// focus widget, the focus widget, else the widget.
inline QWidget* receiver(QWidget* widget)
{
    if (QWidget* grabber = QWidget::keyboardGrabber())
        return grabber;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    QWidget* focus = QApplication::focusWidget();
    if (focus && (!widget || focus->window() == widget->window()))
        return focus;
    return widget;
}

// The key of a character on a US keyboard and whether it needs Shift.
inline Qt::Key keyOf(QChar c, bool* shifted)
{
    static const QString shiftedSymbols = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?");
    *shifted = (c.isUpper() && c.unicode() < 0x80) || shiftedSymbols.contains(c);
    if (c == QLatin1Char('\n'))
        return Qt::Key_Return;
    if (c == QLatin1Char('\t'))
        return Qt::Key_Tab;
    return Qt::Key(c.toUpper().unicode());
}

inline void modifierPresses(QWidget* widget, Qt::KeyboardModifiers modifiers, bool press)
{
    static const struct {
        Qt::KeyboardModifier modifier;
        Qt::Key key;
    } keys[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                {Qt::ControlModifier, Qt::Key_Control},
                {Qt::AltModifier, Qt::Key_Alt},
                {Qt::MetaModifier, Qt::Key_Meta}};
    Qt::KeyboardModifiers held = press ? Qt::NoModifier : modifiers;
    for (const auto& k : keys) {
        if (!(modifiers & k.modifier))
            continue;
        // A press reports the modifiers held with it, a release those left.
        held = press ? (held | k.modifier) : (held & ~k.modifier);
        QTest::sendKeyEvent(press ? QTest::Press : QTest::Release, receiver(widget), k.key, QString(), held);
    }
}

// One key pressed and released with its own modifier presses around it.
// Shift+Tab comes as Backtab; Ctrl with a letter and the editing keys come
// with their control characters.
inline void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  QString text = QString())
{
    if (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier))
        key = Qt::Key_Backtab;
    if (text.isEmpty() && (modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        text = QChar(key - Qt::Key_A + 1);
    static const struct {
        Qt::Key key;
        char text;
    } controls[] = {{Qt::Key_Backspace, '\b'}, {Qt::Key_Tab, '\t'},     {Qt::Key_Return, '\r'},
                    {Qt::Key_Enter, '\r'},     {Qt::Key_Escape, '\x1b'}, {Qt::Key_Delete, '\x7f'}};
    for (const auto& c : controls) {
        if (text.isEmpty() && key == c.key)
            text = QChar::fromLatin1(c.text);
    }
    modifierPresses(widget, modifiers, true);
    QPointer<QWidget> guard(widget);
    QTest::sendKeyEvent(QTest::Press, receiver(widget), key, text, modifiers);
    if (widget && !guard)
        return;
    QTest::sendKeyEvent(QTest::Release, receiver(widget), key, text, modifiers);
    modifierPresses(widget, modifiers, false);
}

// A modifier or function key alone (Shift, Ctrl, Alt, F5 ...): a press and a
// release, no text.
inline void tap(QWidget* widget, Qt::Key key)
{
    Qt::KeyboardModifiers modifier = Qt::NoModifier;
    if (key == Qt::Key_Shift)
        modifier = Qt::ShiftModifier;
    else if (key == Qt::Key_Control)
        modifier = Qt::ControlModifier;
    else if (key == Qt::Key_Alt)
        modifier = Qt::AltModifier;
    else if (key == Qt::Key_Meta)
        modifier = Qt::MetaModifier;
    QPointer<QWidget> guard(widget);
    QTest::sendKeyEvent(QTest::Press, receiver(widget), key, QString(), modifier);
    if (widget && !guard)
        return;
    QTest::sendKeyEvent(QTest::Release, receiver(widget), key, QString(), Qt::NoModifier);
}

// Types text as a US keyboard does: '\t' is Tab, '\n' Enter; a capital or a
// shifted symbol comes with a Shift press before it and its release after.
inline void type(QWidget* widget, const QString& text)
{
    for (const uint code : text.toUcs4()) {
        // A character beyond the first plane is one key with both its halves.
        if (QChar::requiresSurrogates(code)) {
            press(widget, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&code, 1));
            continue;
        }
        const QChar c(code);
        bool shifted = false;
        const Qt::Key key = keyOf(c, &shifted);
        const QString keyText = key == Qt::Key_Return ? QStringLiteral("\r") : QString(c);
        press(widget, key, shifted ? Qt::ShiftModifier : Qt::NoModifier, keyText);
    }
}

// Types text with named keys between braces: "1{Shift}/2/27{Ctrl+A}{F5}".
// A modifier key alone is tapped; the rest is read as a key sequence.
inline void keys(QWidget* widget, const QString& text)
{
    for (int i = 0; i < text.size();) {
        const int open = text.indexOf(QLatin1Char('{'), i);
        const int close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
        if (close < 0) {
            type(widget, text.mid(i));
            return;
        }
        type(widget, text.mid(i, open - i));
        i = close + 1;
        const QString name = text.mid(open + 1, close - open - 1);
        static const struct {
            const char* name;
            Qt::Key key;
        } alone[] = {{"Shift", Qt::Key_Shift}, {"Control", Qt::Key_Control}, {"Alt", Qt::Key_Alt},
                     {"AltGr", Qt::Key_AltGr}, {"Meta", Qt::Key_Meta}, {"CapsLock", Qt::Key_CapsLock}};
        bool tapped = false;
        for (const auto& k : alone) {
            if (name == QLatin1String(k.name)) {
                tap(widget, k.key);
                tapped = true;
            }
        }
        if (tapped)
            continue;
        const int combined = QKeySequence::fromString(name, QKeySequence::PortableText)[0];
        press(widget, Qt::Key(combined & ~Qt::KeyboardModifierMask),
              Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    }
}

// Puts text on the clipboard and pastes it with Ctrl+V, as a user does.
inline void paste(QWidget* widget, const QString& text)
{
    QApplication::clipboard()->setText(text);
    press(widget, Qt::Key_V, Qt::ControlModifier);
}

}
}

#endif
