#include "framework/ui/KeyboardReturn.h"

#include "framework/ui/KeyboardReach.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace
{
// The window the program gave the keyboard to last, until the window system has made it
// active or the user presses a key or a button.
QPointer<QWidget> g_pGiven;

// A window the user answers before going on: a dialog or message box run modally.
bool IsModalWindow(const QObject& watched)
{
    if (!watched.isWidgetType())
        return false;
    const auto& widget = static_cast<const QWidget&>(watched);
    return widget.isWindow() && widget.isModal();
}

// The window may have the keyboard now: shown, and no other modal window in front of it.
bool MayHaveKeyboard(const QWidget* window)
{
    if (!window || !window->isVisible())
        return false;
    const QWidget* front = QApplication::activeModalWidget();
    return !front || front == window;
}

// A window of the program's that belongs to another and takes the keyboard when it is shown:
// not a popup, tooltip or the like, nor one that asks to be shown without it.
bool TakesKeyboardWhenShown(const QWidget& widget)
{
    if (!widget.isWindow() || !widget.parentWidget() ||
        widget.testAttribute(Qt::WA_ShowWithoutActivating) ||
        widget.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return false;
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet || type == Qt::Window;
}

// A modal window in front that the window does not belong to keeps the front.
bool IsBehindModal(const QWidget* window)
{
    const QWidget* const modal = QApplication::activeModalWidget();
    for (const QWidget* w = window; modal && w; w = w->parentWidget())
        if (w == modal)
            return false;
    return modal != nullptr;
}

// Nothing took the keyboard elsewhere since the refusal: the program asked for the window
// last, or, with no request waiting, the window has the keyboard or no window has.
bool StillWhereRefused(const QWidget& window)
{
    if (g_pGiven)
        return g_pGiven == &window;
    const QWidget* const active = QApplication::activeWindow();
    return !active || active == &window;
}

void GiveBackAfterRefusal(QWidget& field, bool bAgain)
{
    QWidget* const window = field.window();
    if (field.isHidden() || IsBehindModal(window) || (bAgain && !StillWhereRefused(*window)))
        return;
    if (window->isVisible())
        GiveKeyboard(*window);
    field.setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(&field))
        edit->selectAll();
}
} // namespace

CKeyboardReturn::CKeyboardReturn(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool CKeyboardReturn::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
        (type == QEvent::WindowActivate && watched == g_pGiven))
        g_pGiven = nullptr;
    if ((type == QEvent::Show || type == QEvent::Hide) && IsModalWindow(*watched))
    {
        auto& modal = static_cast<QWidget&>(*watched);
        if (type == QEvent::Show)
            Opened(modal);
        else
            Closed(modal);
    }
    // Shown by the program (not given back by the window system, as a window restored).
    if (type == QEvent::Show && !event->spontaneous() && watched->isWidgetType())
    {
        auto& window = static_cast<QWidget&>(*watched);
        const bool bTakes = TakesKeyboardWhenShown(window);
        if (bTakes || IsModalWindow(window))
            FocusWhereTypingGoes(window);
        if (bTakes)
            GiveKeyboard(window);
    }
    return false;
}

void CKeyboardReturn::Opened(QWidget& modal)
{
    std::erase_if(m_Returns, [](const CReturn& r) { return !r.modal; });
    if (std::any_of(m_Returns.begin(), m_Returns.end(),
                    [&modal](const CReturn& r) { return r.modal == &modal; }))
        return;
    // The modal window is shown but not yet active: the active window is the user's, unless
    // the program gave the keyboard to another one that the window system has not yet
    // made active.
    QWidget* window = QApplication::activeWindow();
    if (g_pGiven && g_pGiven->isVisible() && g_pGiven != &modal)
        window = g_pGiven;
    if (!window || window == &modal)
        window = modal.parentWidget() ? modal.parentWidget()->window() : nullptr;
    if (!window)
        return;
    m_Returns.push_back({&modal, window});
}

void CKeyboardReturn::Closed(QWidget& modal)
{
    const auto found = std::find_if(m_Returns.begin(), m_Returns.end(),
                                    [&modal](const CReturn& r) { return r.modal == &modal; });
    if (found == m_Returns.end())
        return;
    const CReturn back = *found;
    m_Returns.erase(found);
    if (!MayHaveKeyboard(back.window))
        return;
    // The closed window no longer stands for the window to go back to: asked with it still
    // a transient of that window, Qt would hand it the keyboard itself rather than ask the
    // window manager, whose own choice on the closing would then overrule the request.
    QWindow* closed = modal.windowHandle();
    QWindow* owner = closed ? closed->transientParent() : nullptr;
    if (closed)
        closed->setTransientParent(nullptr);
    GiveKeyboard(*back.window);
    if (closed)
        closed->setTransientParent(owner);
}

void GiveKeyboard(QWidget& window, QWidget* focus)
{
    g_pGiven = &window;
    window.raise();
    window.activateWindow();
    if (focus && focus->window() == &window && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::OtherFocusReason);
}

void ReturnKeyboardAfterRefusal(QWidget& field)
{
    GiveBackAfterRefusal(field, false);
    QTimer::singleShot(0, &field,
                       [pField = QPointer<QWidget>(&field)]
                       {
                           if (pField)
                               GiveBackAfterRefusal(*pField, true);
                       });
}
