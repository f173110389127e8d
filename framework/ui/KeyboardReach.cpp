#include "framework/ui/KeyboardReach.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace
{
bool TakesTypedText(const QWidget& widget)
{
    if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(&widget);
    return combo && combo->isEditable();
}

// The letter of the item's text for Alt (its "&" letter), in capitals; null for none.
QChar LetterOf(const QAction& action)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(action.text());
    return mnemonic.isEmpty() ? QChar() : QChar(char16_t(mnemonic[0].key())).toUpper();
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
} // namespace

void KeepSharedLettersReachable(QMenu& menu)
{
    menu.installEventFilter(new CSharedLetters(&menu));
}

bool FocusFirstBox(QWidget& within)
{
    // The focus chain runs through every widget of the window, within's among them.
    for (QWidget* w = within.nextInFocusChain(); w && w != &within; w = w->nextInFocusChain())
        if (within.isAncestorOf(w) && TakesTypedText(*w) && w->isVisibleTo(within.window()) &&
            w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
        {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    return false;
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
