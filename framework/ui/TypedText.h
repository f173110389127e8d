// What a key press types. A window system gives a key pressed with Alt, Ctrl or Meta held
// the text of its letter (Alt+F gives "f"), and Qt's text boxes take those with Alt or Meta
// as typing; but such a key is a command (a menu's Alt+F, a shortcut), never text. So every
// text box, spin box and grid of the program is kept from taking them (CTypedTextOnly), and
// code that reads key presses as text itself (a grid that starts an edit on a key) asks
// IsTypedText.
#pragma once

#include <QObject>

class QKeyEvent;

// A key press that types: it carries a printable character, and no Alt, Ctrl or Meta is held
// (Shift, the keypad and a keyboard's group switch, AltGr among them, type).
bool IsTypedText(const QKeyEvent& event);

// Watches every key press of the application from now on, until it is deleted: one that
// carries a character with Alt or Meta held does not reach a widget that takes typed text (a
// text box, spin box or editable combo box, or a grid or list). Those with Ctrl alone go on:
// such widgets take none of them as text, and read their own (Ctrl+C, Ctrl+V) as commands.
class CTypedTextOnly : public QObject
{
public:
    explicit CTypedTextOnly(QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
};
