// Real keys on a real X display, for tests that run under a window manager
// (tests/x11/with_window_manager.sh): xdotool sends each key through the X server's test
// extension, so it goes where the X server has the keyboard, as the window manager decided,
// exactly as a key the user presses. Nothing here chooses a widget or a window.
//
// A key that opens a modal window (a question) runs that window's event loop before the
// key's handler returns; the steps of a CKeyScript are therefore run from timers, each once
// the state it waits for is there (a question shown, a question gone), whatever event loop
// is running then. What a person waits for before pressing on is what a step waits for: a
// window in front, drawn, holding the keyboard, or a short pause after a window went.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPoint>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace x11_keys
{
// Runs xdotool with the arguments; a failure names them.
inline bool Xdotool(const QStringList& args)
{
    QProcess xdotool;
    xdotool.start("xdotool", args);
    if (!xdotool.waitForFinished(10000) || xdotool.exitStatus() != QProcess::NormalExit ||
        xdotool.exitCode() != 0)
    {
        ADD_FAILURE() << "xdotool " << args.join(' ').toStdString()
                      << " failed: " << xdotool.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

// Presses and releases keys one after the other, each as xdotool names it: "Tab",
// "Return", "ctrl+Tab", "alt+a", "shift+F10", "Menu", "Delete", "Escape".
inline bool Keys(const QStringList& keys)
{
    return Xdotool(QStringList{"key", "--delay", "40"} + keys);
}

// Types the text, character by character, "\t" as the key Tab and "\n" as Return (xdotool
// would type a line feed).
inline bool Type(const QString& text)
{
    QString run;
    const auto typeRun = [&run]
    {
        const bool bTyped = run.isEmpty() || Xdotool({"type", "--delay", "40", "--", run});
        run.clear();
        return bTyped;
    };
    for (const QChar ch : text)
    {
        if (ch != '\t' && ch != '\n')
            run += ch;
        else if (!typeRun() || !Keys({ch == '\t' ? "Tab" : "Return"}))
            return false;
    }
    return typeRun();
}

// A click of the mouse button (1 left, 3 right) at the point of the widget (its centre by
// default): the pointer moved there, then pressed and released.
inline bool Click(const QWidget& widget, QPoint point = {}, int button = 1)
{
    if (point.isNull())
        point = widget.rect().center();
    const QPoint at = widget.mapToGlobal(point);
    // (mousemove --sync waits for a move that never comes when the pointer is there already.)
    return Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.1",
                    "click", QString::number(button)});
}

// Lets the program handle what the X server sent it for a moment.
inline void Settle(int ms = 150)
{
    QTest::qWait(ms);
}

// The widget that has the keyboard: the focus widget of the window the window system made
// active (null when none of the program's windows has it).
inline QWidget* KeyboardWidget()
{
    QWindow* window = QGuiApplication::focusWindow();
    if (!window || !QApplication::activeWindow())
        return nullptr;
    return QApplication::focusWidget();
}

// The window is shown, drawn and has the keyboard, in the widget where given.
inline bool HasKeyboard(const QWidget& window, const QWidget* widget = nullptr)
{
    if (!window.isVisible() || !window.windowHandle() || !window.windowHandle()->isExposed())
        return false;
    if (QApplication::activeWindow() != &window ||
        QGuiApplication::focusWindow() != window.windowHandle())
        return false;
    return !widget || QApplication::focusWidget() == widget;
}

// Waits, as a person looks, until the condition holds; false after timeout.
inline bool WaitFor(const std::function<bool()>& condition, int timeout = 5000)
{
    return QTest::qWaitFor(condition, timeout);
}

// Names where the keyboard is, for a failure.
inline std::string DescribeKeyboard()
{
    QWidget* active = QApplication::activeWindow();
    QWidget* focus = QApplication::focusWidget();
    const auto name = [](const QWidget* w)
    {
        if (!w)
            return std::string("nothing");
        const QString title = w->isWindow() ? w->windowTitle() : w->objectName();
        return std::string(w->metaObject()->className()) + " \"" + title.toStdString() + "\"";
    };
    return "the active window is " + name(active) + ", the focus in " + name(focus);
}

// Closes every popup menu and modal window open, top first.
inline void CloseQuestions()
{
    for (int i = 0; i < 20; ++i)
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        else if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        else
            return;
    }
}

// Steps run one after the other, each once what it waits for is there, from timers, so that
// a step runs inside the event loop of a question as well.
class CKeyScript
{
public:
    using CCondition = std::function<bool()>;
    using CAction = std::function<void()>;

    CKeyScript() : m_pState(std::make_shared<CState>()) {}
    ~CKeyScript() { m_pState->bAlive = false; }
    CKeyScript(const CKeyScript&) = delete;
    CKeyScript& operator=(const CKeyScript&) = delete;

    // The next step: once ready holds, after a pause of nPause ms (the user's reaction),
    // act. When ready does not hold within timeout ms, the step fails, named by what, and
    // neither it nor any step after it runs: what it would act on is not there (a menu that
    // did not open), and the questions and menus open are closed, so that the case fails
    // alone and the next one runs.
    CKeyScript& Then(std::string what, CCondition ready, CAction act, int nPause = 150,
                     int timeout = 4000)
    {
        m_pState->steps.push_back(
            {std::move(what), std::move(ready), std::move(act), nPause, timeout});
        return *this;
    }
    // Keys pressed as the next step.
    CKeyScript& ThenKeys(std::string what, CCondition ready, QStringList keys, int nPause = 150)
    {
        return Then(
            std::move(what), std::move(ready), [keys] { Keys(keys); }, nPause);
    }
    // Text typed as the next step.
    CKeyScript& ThenType(std::string what, CCondition ready, QString text, int nPause = 150)
    {
        return Then(
            std::move(what), std::move(ready), [text] { Type(text); }, nPause);
    }

    // Runs the steps, from the event loop that is running at the moment each one is ready;
    // true when all ran in the time given, none of them having waited in vain.
    bool Run(int timeout = 30000)
    {
        Schedule(m_pState);
        // A question that no step answers (one a step opened, the last step's too) would hold
        // the test in its event loop: it fails the case and is closed.
        const int nRun = ++m_pState->nRuns;
        QTimer::singleShot(timeout + 2000,
                           [pState = m_pState, nRun]
                           {
                               if (!pState->bAlive || pState->nReturned == nRun)
                                   return;
                               ADD_FAILURE() << "The key script hangs in a question left open; "
                                             << DescribeKeyboard() << ". Its questions are closed.";
                               pState->bTimedOut = true;
                               pState->steps.clear();
                               CloseQuestions();
                           });
        const bool bDone = QTest::qWaitFor(
            [this] { return m_pState->steps.empty() && !m_pState->bActing; }, timeout);
        m_pState->nReturned = nRun;
        if (!bDone)
            ADD_FAILURE() << "The key script did not end: step \""
                          << (m_pState->steps.empty() ? std::string("?")
                                                      : m_pState->steps.front().what)
                          << "\" is waiting; " << DescribeKeyboard();
        m_pState->steps.clear();
        Settle();
        return bDone && !m_pState->bTimedOut;
    }

private:
    struct CStep
    {
        std::string what;
        CCondition ready;
        CAction act;
        int nPause;
        int timeout;
    };
    struct CState
    {
        bool bAlive = true;
        bool bActing = false;
        std::deque<CStep> steps;
        QElapsedTimer waiting; // since the front step began to wait
        bool bWaiting = false;
        QElapsedTimer pausing; // since the front step became ready
        bool bPausing = false;
        bool bTimedOut = false; // a step waited in vain, or a question stayed open
        int nRuns = 0;          // the runs begun
        int nReturned = 0;      // the last run whose wait has returned
    };

    static void Schedule(const std::shared_ptr<CState>& pState)
    {
        QTimer::singleShot(10, [pState] { Poll(pState); });
    }

    static void Poll(const std::shared_ptr<CState>& pState)
    {
        if (!pState->bAlive || pState->steps.empty())
            return;
        Schedule(pState);
        if (pState->bActing)
            return;
        CStep& step = pState->steps.front();
        if (!pState->bPausing)
        {
            if (!pState->bWaiting)
            {
                pState->waiting.start();
                pState->bWaiting = true;
            }
            const bool bReady = step.ready();
            if (!bReady && pState->waiting.elapsed() < step.timeout)
                return;
            if (!bReady)
            {
                ADD_FAILURE() << "Before \"" << step.what
                              << "\": what it waits for did not come in " << step.timeout << " ms; "
                              << DescribeKeyboard() << ". No step runs after it.";
                pState->bTimedOut = true;
                pState->steps.clear();
                CloseQuestions();
                return;
            }
            pState->pausing.start();
            pState->bPausing = true;
        }
        if (pState->pausing.elapsed() < step.nPause)
            return;
        const CStep ready = step;
        pState->steps.pop_front();
        pState->bWaiting = false;
        pState->bPausing = false;
        // A key may open a question whose event loop runs the next steps.
        pState->bActing = true;
        QTimer::singleShot(0, [pState] { pState->bActing = false; });
        ready.act();
    }

    std::shared_ptr<CState> m_pState;
};

// Ready conditions.

// Nothing modal is open.
inline bool NoQuestion()
{
    return QApplication::activeModalWidget() == nullptr;
}

// A modal window of type T is shown in front with the keyboard.
template <class T> bool QuestionWithKeyboard()
{
    auto* modal = dynamic_cast<T*>(QApplication::activeModalWidget());
    return modal && HasKeyboard(*modal);
}
} // namespace x11_keys
