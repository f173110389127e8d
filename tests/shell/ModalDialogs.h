// Driving modal dialogs in offscreen tests, and keeping a test step from hanging the test.
//
// OnNextModal runs an action on the next modal dialog of a type once its event loop is
// running.
//
// CModalAnswers watches for modal dialogs while it lives. Each dialog that comes is
// answered by the next answer expected, when the dialog is of the answer's kind, once the
// keyboard focus is in it (an answer types and clicks through user_input). A message box
// that no answer expects is a failure naming its text, and is closed with Return; another
// dialog that no answer expects is a failure too, and is closed with Escape. An answer
// expected that no dialog came for is a failure at ExpectAllAnswered.
//
// CStepWatchdog fails the test when a step has not ended in its time, and then closes
// every modal dialog and menu still open so that the step ends; RunApplicationLoop runs
// the application's event loop as the program's main does, ended by a watchdog that
// fails the test instead of hanging.
//
// CUnansweredQuestions, which the application window's fixtures hold for every case, fails
// the case when a modal dialog that no answer took stays open, and closes it: a question
// the test did not expect (a command that asks where the test thought it would not) fails
// its case in a few seconds, and the cases after it run, where it used to hold the whole
// test program until its time limit.
#pragma once

#include "tests/shell/UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

// What the answers of a test hold now: the dialogs an answer took (OnNextModal ran its
// action on them, CModalAnswers answered them), and the CModalAnswers alive, each of which
// answers or fails and closes every dialog that comes while it lives.
struct CModalAnswerRegistry
{
    std::vector<QPointer<QWidget>> taken;
    int nWatchers = 0;

    static CModalAnswerRegistry& Get()
    {
        static CModalAnswerRegistry registry;
        return registry;
    }
    void Take(QWidget* dialog) { taken.emplace_back(dialog); }
    // An answer took the dialog, or a CModalAnswers will.
    bool IsAnswered(const QWidget* dialog)
    {
        std::erase_if(taken, [](const QPointer<QWidget>& p) { return p.isNull(); });
        return nWatchers > 0 ||
               std::any_of(taken.begin(), taken.end(),
                           [dialog](const QPointer<QWidget>& p) { return p == dialog; });
    }
};

// Calls action with the modal dialog of type T once one is shown. Without a lifetime it
// gives up after about two seconds of polling (the dialog then stays for the test to fail
// on); with one, it polls until the lifetime has expired (the test step ended).
template <class T>
void OnNextModal(std::function<void(T&)> action,
                 std::optional<std::weak_ptr<void>> lifetime = std::nullopt)
{
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    // The pending timer owns the poll; the poll only refers to itself.
    std::weak_ptr<std::function<void()>> self = poll;
    *poll = [action, tries, self, lifetime]
    {
        if (lifetime && lifetime->expired())
            return;
        if (auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget()))
        {
            CModalAnswerRegistry::Get().Take(dialog);
            action(*dialog);
            return;
        }
        if (lifetime || ++*tries < 200)
            if (auto next = self.lock())
                QTimer::singleShot(lifetime ? 5 : 10, [next] { (*next)(); });
    };
    QTimer::singleShot(0, [poll] { (*poll)(); });
}

class CModalAnswers
{
public:
    CModalAnswers() : m_pState(std::make_shared<CState>())
    {
        ++CModalAnswerRegistry::Get().nWatchers;
        Schedule(m_pState);
    }
    ~CModalAnswers()
    {
        m_pState->bAlive = false;
        --CModalAnswerRegistry::Get().nWatchers;
    }
    CModalAnswers(const CModalAnswers&) = delete;
    CModalAnswers& operator=(const CModalAnswers&) = delete;

    // The next modal dialog is a T (that class itself, not one derived from it), described
    // as what, answered by answer.
    template <class T> void Expect(const std::string& what, std::function<void(T&)> answer)
    {
        m_pState->expected.push_back({what, [answer](QWidget& dialog)
                                      {
                                          if (typeid(dialog) != typeid(T))
                                              return false;
                                          answer(static_cast<T&>(dialog));
                                          return true;
                                      }});
    }
    // The next modal dialog is a message box saying text (empty: any text), answered with
    // button (the default button when NoButton) by a click.
    void ExpectMessage(const std::string& text,
                       QMessageBox::StandardButton button = QMessageBox::NoButton)
    {
        Expect<QMessageBox>("the message \"" + text + "\"",
                            [text, button](QMessageBox& box)
                            {
                                if (!text.empty())
                                {
                                    EXPECT_EQ(box.text().toStdString(), text);
                                }
                                if (button == QMessageBox::NoButton)
                                    user_input::Press(Qt::Key_Return);
                                else if (QAbstractButton* pButton = box.button(button))
                                    user_input::Click(*pButton);
                                else
                                    ADD_FAILURE() << "The message has no such button.";
                            });
    }
    // Fails for each answer that no dialog came for, and forgets them.
    void ExpectAllAnswered()
    {
        for (const CExpected& expected : m_pState->expected)
            ADD_FAILURE() << "Expected " << expected.what << ", which did not come.";
        m_pState->expected.clear();
    }
    // The texts of the message boxes that came without being expected.
    const std::vector<std::string>& Unexpected() const { return m_pState->unexpected; }

private:
    struct CExpected
    {
        std::string what;
        std::function<bool(QWidget&)> answer; // false: the dialog is of another kind
    };
    struct CState
    {
        bool bAlive = true;
        std::deque<CExpected> expected;
        std::vector<std::string> unexpected;
        std::vector<QPointer<QWidget>> answered;
        QPointer<QWidget> pWaitingForFocus;
        int nFocusPolls = 0;
    };

    // A new timer for every poll: a poll whose answer runs a nested event loop (a message
    // box after a refused value) leaves the next poll to that loop.
    static void Schedule(const std::shared_ptr<CState>& pState)
    {
        QTimer::singleShot(10, [pState] { Poll(pState); });
    }

    static void Poll(const std::shared_ptr<CState>& pState)
    {
        if (!pState->bAlive)
            return;
        Schedule(pState);
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        for (const QPointer<QWidget>& done : pState->answered)
            if (done == dialog)
                return;
        // The user answers a dialog that has the keyboard; one that does not get it is a
        // fault, and is made active so that the test goes on.
        const QWidget* focus = QApplication::focusWidget();
        if (!focus || (focus != dialog && !dialog->isAncestorOf(focus)))
        {
            if (pState->pWaitingForFocus != dialog)
            {
                pState->pWaitingForFocus = dialog;
                pState->nFocusPolls = 0;
            }
            if (++pState->nFocusPolls < 200)
                return;
            ADD_FAILURE() << "The dialog \"" << dialog->windowTitle().toStdString()
                          << "\" has no keyboard focus.";
            dialog->activateWindow();
            if (!dialog->focusWidget())
                dialog->setFocus();
        }
        pState->answered.emplace_back(dialog);
        if (!pState->expected.empty())
        {
            const CExpected expected = pState->expected.front();
            pState->expected.pop_front();
            if (expected.answer(*dialog))
                return;
            ADD_FAILURE() << "Expected " << expected.what << ", and came the dialog \""
                          << dialog->windowTitle().toStdString() << "\"" << Text(*dialog);
        }
        else
            ADD_FAILURE() << "A dialog nobody expected came: \""
                          << dialog->windowTitle().toStdString() << "\"" << Text(*dialog);
        if (auto* box = dynamic_cast<QMessageBox*>(dialog))
        {
            pState->unexpected.push_back(box->text().toStdString());
            user_input::Press(Qt::Key_Return);
        }
        else
            user_input::Press(Qt::Key_Escape);
    }

    static std::string Text(QWidget& dialog)
    {
        const auto* box = dynamic_cast<QMessageBox*>(&dialog);
        return box ? " saying \"" + box->text().toStdString() + "\"" : std::string();
    }

    std::shared_ptr<CState> m_pState;
};

// Closes a modal dialog as the user does who declines it: Escape, which gives a message
// box's No or Cancel (a message of one button, that button) and cancels another dialog; a
// dialog that Escape leaves open is rejected, any other modal window closed.
inline void Decline(QWidget& modal)
{
    const QPointer<QWidget> pModal = &modal;
    QTest::keyClick(&modal, Qt::Key_Escape);
    if (!pModal || !pModal->isVisible())
        return;
    if (auto* dialog = qobject_cast<QDialog*>(pModal.data()))
        dialog->reject();
    else
        pModal->close();
}

// While it lives, a modal dialog that no answer took (OnNextModal, CModalAnswers or the
// test's own polling, which answers within milliseconds) and that is still open kSeconds
// after it was first seen fails the running case, naming it, and is declined (Decline),
// so that the case goes on without it and the cases after it run.
class CUnansweredQuestions
{
public:
    static constexpr int kSeconds = 3;

    CUnansweredQuestions()
    {
        m_Timer.setInterval(100);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { Poll(); });
        m_Timer.start();
    }
    CUnansweredQuestions(const CUnansweredQuestions&) = delete;
    CUnansweredQuestions& operator=(const CUnansweredQuestions&) = delete;

private:
    void Poll()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible() || CModalAnswerRegistry::Get().IsAnswered(dialog))
        {
            m_pSeen = nullptr;
            return;
        }
        if (m_pSeen != dialog)
        {
            m_pSeen = dialog;
            m_Since.start();
            return;
        }
        if (m_Since.elapsed() < kSeconds * 1000)
            return;
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        ADD_FAILURE() << "The dialog \"" << dialog->windowTitle().toStdString() << "\""
                      << (box ? " saying \"" + box->text().toStdString() + "\"" : std::string())
                      << " had no answer after " << kSeconds
                      << " s: it is declined, and the case goes on.";
        CModalAnswerRegistry::Get().Take(dialog);
        m_pSeen = nullptr;
        Decline(*dialog);
    }

    QTimer m_Timer;
    QPointer<QWidget> m_pSeen;
    QElapsedTimer m_Since;
};

// Closes every modal dialog and popup menu open, top first.
inline void CloseEveryModalAndMenu()
{
    for (int i = 0; i < 20; ++i)
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        else if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        else
            return;
    }
}

class CStepWatchdog
{
public:
    CStepWatchdog(std::string step, int nSeconds)
        : m_pState(std::make_shared<CState>(CState{std::move(step), nSeconds}))
    {
        QTimer::singleShot(nSeconds * 1000, [pState = m_pState] { Fire(pState); });
    }
    ~CStepWatchdog() { m_pState->bAlive = false; }
    CStepWatchdog(const CStepWatchdog&) = delete;
    CStepWatchdog& operator=(const CStepWatchdog&) = delete;

    bool Fired() const { return m_pState->bFired; }

private:
    struct CState
    {
        std::string step;
        int nSeconds = 0;
        bool bAlive = true;
        bool bFired = false;
    };
    static void Fire(const std::shared_ptr<CState>& pState)
    {
        if (!pState->bAlive)
            return;
        if (!pState->bFired)
            ADD_FAILURE() << "The step \"" << pState->step << "\" has not ended after "
                          << pState->nSeconds << " s: its dialogs are closed.";
        pState->bFired = true;
        CloseEveryModalAndMenu();
        QTimer::singleShot(100, [pState] { Fire(pState); });
    }

    std::shared_ptr<CState> m_pState;
};

// The top-level windows still shown, each by its title and class.
inline std::vector<std::string> ShownWindows()
{
    std::vector<std::string> titles;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            titles.push_back(window->windowTitle().toStdString() + " (" +
                             window->metaObject()->className() + ")");
    return titles;
}

// Runs the application's event loop, with first run from it once it is running, as the
// program's main does. The loop's result when it returned by itself; -1, after a failure
// naming the windows left shown, when the watchdog had to end it after nSeconds (its
// modal dialogs and menus closed).
inline int RunApplicationLoop(int nSeconds, std::function<void()> first)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout,
                     [nSeconds]
                     {
                         ADD_FAILURE()
                             << "The event loop did not return within " << nSeconds
                             << " s; windows shown: " << ::testing::PrintToString(ShownWindows());
                         CloseEveryModalAndMenu();
                         QCoreApplication::exit(-1);
                     });
    watchdog.start(nSeconds * 1000);
    QTimer::singleShot(0, std::move(first));
    return QApplication::exec();
}
