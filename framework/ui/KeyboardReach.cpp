#include "framework/ui/KeyboardReach.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace
{
bool TakesTypedText(const QWidget& widget)
{
    if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(&widget);
    return combo && combo->isEditable();
}
} // namespace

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
