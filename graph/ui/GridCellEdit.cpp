#include "graph/ui/GridCellEdit.h"

#include <QKeyEvent>

#include <optional>

namespace
{
std::optional<GridCellEdit::EEndKey> EndKeyOf(const QKeyEvent& event)
{
    using EEndKey = GridCellEdit::EEndKey;
    // Return and Escape end the edit whatever is held with them: passed on, they would
    // reach the window around the grid, which closes on them.
    switch (event.key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EEndKey::kReturn;
    case Qt::Key_Escape:
        return EEndKey::kEscape;
    default:
        break;
    }
    // Tab with Ctrl or Alt held is the window's (Ctrl+Tab changes pages).
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (event.key())
    {
    case Qt::Key_Tab:
        return event.modifiers() & Qt::ShiftModifier ? EEndKey::kShiftTab : EEndKey::kTab;
    case Qt::Key_Backtab:
        return EEndKey::kShiftTab;
    default:
        return std::nullopt;
    }
}
} // namespace

GridCellEdit::GridCellEdit(QWidget* parent) : QLineEdit(parent)
{
    hide();
}

bool GridCellEdit::EndsEdit(const QKeyEvent& event)
{
    const std::optional<EEndKey> key = EndKeyOf(event);
    if (!key)
        return false;
    if (m_OnEndKey)
        m_OnEndKey(*key);
    return true;
}

bool GridCellEdit::event(QEvent* event)
{
    // Taken before the key handler: a widget's event handler moves the focus on at Tab and
    // Shift+Tab before its key handler sees them.
    if (event->type() == QEvent::KeyPress && EndsEdit(*static_cast<QKeyEvent*>(event)))
    {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}
