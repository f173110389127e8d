// Telling the user that a value typed into a box is refused: the one way every dialog,
// page and sheet of the program does it.
//
// The message names the field ("Upper Tolerance Pts. Offset in db: Please enter a number
// between 0 and 100.") and opens over the field's own window. Once the user has read it,
// that window is the active one again and the field has the focus, its text kept as typed
// and selected, so that what the user types next goes into it.
//
// One thing the user does is told once: the same refusal (field, text and message) asked
// for again before the user's next key press or click is not shown again. Keys and clicks
// in a window opened meanwhile over the field's (the message itself, the question about
// unsaved files of an Exit) belong to the same thing. Once the program ends
// (SilenceRefusals) nothing is told.
#pragma once

#include <functional>
#include <string>

class QCloseEvent;
class QWidget;

// Tells the refusal of what the field holds: "name: reason", or the reason alone where
// name is empty (a reason that names its fields itself). False where it was not shown
// (told already, or the program ends).
bool RefuseTypedValue(QWidget& field, const std::string& name, const std::string& reason);

// bSilent: the program ends (its main window closed), and no refusal is told from now on;
// false at its start, from which on every key and click of the user's is watched.
void SilenceRefusals(bool bSilent);

// A close asked of a window that holds typed values (its close box, Escape, a Close
// button): takeTyped takes them, telling a refusal at its field, and says whether every
// value was taken. A refused one keeps the window open with the typing in its field, for
// correcting or dropping, as a grid keeps a refused cell; what was taken stays taken. The
// close is an act of the user's of its own: a refusal told before is told again. Once the
// program ends (SilenceRefusals) every window closes and nothing is taken or told.
void CloseUnlessRefused(QCloseEvent& event, const std::function<bool()>& takeTyped);

// The window of the field whose refusal is being shown, over which the message box opens;
// null while none is.
QWidget* RefusedFieldWindow();
