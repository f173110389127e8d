#include "framework/ui/KeyboardReach.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
// Selects what the box holds: what is typed next replaces it.
void SelectTypedText(QWidget& box)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&box))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&box))
        spin->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(&box); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

// One of Qt's own dialogs (a file, the printer, the page, a colour, a font, a question, a
// value asked for, progress, an error): each orders its keyboard itself, as in every program
// that shows it, on its first choice (the printer list, the paper size), not on a box that
// a key would type over (the printer's output file, a margin).
bool IsQtStandardDialog(const QWidget& window)
{
    static constexpr const char* kDialogs[] = {
        "QFileDialog",     "QAbstractPrintDialog", "QPageSetupDialog", "QPrintPreviewDialog",
        "QColorDialog",    "QFontDialog",          "QInputDialog",     "QMessageBox",
        "QProgressDialog", "QErrorMessage",        "QWizard"};
    return std::any_of(std::begin(kDialogs), std::end(kDialogs),
                       [&window](const char* name) { return window.inherits(name); });
}

// The first widget inside within, in the order Tab goes through them, that may take the
// keyboard (shown, enabled, reached by Tab) and fits; null where none does.
QWidget* FirstInTabOrder(QWidget& within, const std::function<bool(const QWidget&)>& fits)
{
    // The focus chain runs through every widget of the window, within's among them.
    for (QWidget* w = within.nextInFocusChain(); w && w != &within; w = w->nextInFocusChain())
        if (within.isAncestorOf(w) && w->isVisibleTo(within.window()) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && fits(*w))
            return w;
    return nullptr;
}

// The letter a text shows for Alt (its "&" letter), in capitals; null for none.
QChar LetterOf(const QString& text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? QChar() : QChar(char16_t(mnemonic[0].key())).toUpper();
}

QChar LetterOf(const QAction& action)
{
    return LetterOf(action.text());
}

// Watches a menu's keys for letters that several of its items share.
class CSharedLetters : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const Qt::KeyboardModifiers others =
            key.modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier);
        if (others != Qt::NoModifier || key.text().size() != 1 || !key.text()[0].isLetterOrNumber())
            return false;
        const QChar letter = key.text()[0].toUpper();
        std::vector<QAction*> sharing;
        for (QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator() && LetterOf(*action) == letter)
                sharing.push_back(action);
        if (sharing.size() < 2)
            return false;
        // The next enabled one after the selected item, from the first when it is none.
        const auto current = std::find(sharing.begin(), sharing.end(), menu->activeAction());
        const std::size_t nFrom =
            current == sharing.end() ? 0 : std::size_t(current - sharing.begin()) + 1;
        for (std::size_t i = 0; i < sharing.size(); ++i)
            if (QAction* next = sharing[(nFrom + i) % sharing.size()]; next->isEnabled())
            {
                menu->setActiveAction(next);
                break;
            }
        return true;
    }
};

// The letter of a key pressed with Alt, Shift held or not, in capitals; null for another key.
QChar AltLetter(const QKeyEvent& key)
{
    const int code = key.key();
    const bool bLetter =
        (code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9);
    const bool bAlt = (key.modifiers() & ~Qt::ShiftModifier) == Qt::AltModifier;
    return bLetter && bAlt ? QChar(char16_t(code)) : QChar();
}

// A tool window that belongs to another window, which Qt lets see the tool window's keys.
bool IsToolOfAnother(const QWidget& window)
{
    return window.windowType() == Qt::Tool && window.parentWidget() != nullptr;
}

// The text in which a widget shows its letter: a button's, a group box's title, the text of
// a label that names a box; empty for another widget.
QString LetterText(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->buddy())
        return label->text();
    return {};
}

// What in the window shows the letter, shown and enabled, in the order Tab goes through the
// window.
std::vector<QWidget*> ShowingLetter(QWidget& window, QChar letter)
{
    std::vector<QWidget*> showing;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (w->window() == &window && w->isVisible() && w->isEnabled() &&
            LetterOf(LetterText(*w)) == letter)
            showing.push_back(w);
    return showing;
}

// Where the keyboard goes for a widget that shows a letter: a label's box, a group box's
// first box, the widget itself.
QWidget* KeyboardPlace(QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->buddy();
    if (qobject_cast<const QGroupBox*>(&widget))
        return FirstInTabOrder(widget, [](const QWidget&) { return true; });
    return &widget;
}

// What the widget's letter does, as a click on it does.
void RunLetterOf(QWidget& widget)
{
    auto* group = qobject_cast<QGroupBox*>(&widget);
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    if (group && group->isCheckable())
        group->setChecked(!group->isChecked());
    else if (button)
    {
        // A button that stays down takes the keyboard as a click gives it.
        if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
    }
    else if (auto* buddy = qobject_cast<QAbstractButton*>(KeyboardPlace(widget)))
        RunLetterOf(*buddy);
    else if (QWidget* place = KeyboardPlace(widget))
        place->setFocus(Qt::ShortcutFocusReason);
}

void RunLetter(QWidget& window, QChar letter)
{
    const std::vector<QWidget*> showing = ShowingLetter(window, letter);
    if (showing.size() == 1)
    {
        RunLetterOf(*showing.front());
        return;
    }
    if (showing.empty())
        return;
    // Several: the keyboard goes to the next of them after the one that has it.
    QWidget* const focus = QApplication::focusWidget();
    std::size_t nNext = 0;
    for (std::size_t i = 0; i < showing.size(); ++i)
        if (QWidget* place = KeyboardPlace(*showing[i]);
            place && focus && (place == focus || place->isAncestorOf(focus)))
            nNext = (i + 1) % showing.size();
    if (QWidget* place = KeyboardPlace(*showing[nNext]))
        place->setFocus(Qt::ShortcutFocusReason);
}
} // namespace

void KeepSharedLettersReachable(QMenu& menu)
{
    menu.installEventFilter(new CSharedLetters(&menu));
}

bool TakesTypedText(const QWidget& widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return !edit->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget))
        return !spin->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&widget))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(&widget))
        return !text->isReadOnly();
    const auto* combo = qobject_cast<const QComboBox*>(&widget);
    return combo && combo->isEditable();
}

bool FocusFirstBox(QWidget& within)
{
    QWidget* box = FirstInTabOrder(within, TakesTypedText);
    if (!box)
        return false;
    box->setFocus(Qt::TabFocusReason);
    SelectTypedText(*box);
    return true;
}

void FocusWhereTypingGoes(QWidget& window)
{
    if (IsQtStandardDialog(window))
        return;
    const QWidget* chosen = window.focusWidget();
    if (!chosen || chosen == &window || !chosen->isVisibleTo(&window))
        FocusFirstBox(window);
}

void GiveButtonsLetters(QDialogButtonBox& buttons)
{
    for (QAbstractButton* button : buttons.buttons())
    {
        const QString text = button->text();
        if (text.isEmpty() || !QKeySequence::mnemonic(text).isEmpty())
            continue;
        switch (buttons.standardButton(button))
        {
        case QDialogButtonBox::Ok:
        case QDialogButtonBox::Cancel:
        case QDialogButtonBox::Apply:
        case QDialogButtonBox::Help:
        case QDialogButtonBox::Close:
            button->setText("&" + text);
            break;
        default:
            break;
        }
    }
}

CWindowLetters::CWindowLetters(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool CWindowLetters::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const QChar letter = AltLetter(key);
    QWidget& window = *static_cast<QWidget*>(watched)->window();
    if (letter.isNull() || !IsToolOfAnother(window))
        return false;
    // Kept from the shortcuts, which would hand it on to the other window, and run once it
    // comes as the key pressed.
    event->accept();
    if (type == QEvent::KeyPress && !key.isAutoRepeat())
        RunLetter(window, letter);
    return true;
}
