// A window manager as X11 ones are (openbox), for offscreen tests of window places: it frames
// a window a while after the window is shown, and takes the frame away when the window is
// hidden; it frames the main window, maximized, with a title bar and no borders, and every
// other window with borders all round (the platform's frame). Until a window is framed, the
// program counts it with the main window's frame. It stands in for the window system's
// report (ReportFramesWith) while it lives.
#pragma once

#include "framework/ui/ScreenPlace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <map>
#include <optional>

class CLateWindowManager : public QObject
{
public:
    CLateWindowManager(const QWidget& main, int nFramingMs) : m_Main(main), m_nFramingMs(nFramingMs)
    {
        QCoreApplication::instance()->installEventFilter(this);
        ReportFramesWith(
            [this](const QWidget& window) -> std::optional<QMargins>
            {
                const QWindow* handle = window.windowHandle();
                if (!handle || !handle->handle())
                    return std::nullopt;
                const QMargins frame = handle->frameMargins();
                if (&window == &m_Main)
                    return QMargins(0, frame.top(), 0, 0);
                if (!IsFramed(window))
                    return std::nullopt;
                return frame;
            });
    }
    ~CLateWindowManager() override { ReportFramesWith({}); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        {
            if (event->type() == QEvent::Show)
                m_Shown[watched].start();
            else if (event->type() == QEvent::Hide)
                m_Shown.erase(watched);
        }
        return false;
    }

    // Whether it has framed the window.
    bool IsFramed(const QWidget& window) const
    {
        const auto shown = m_Shown.find(&window);
        return shown != m_Shown.end() && shown->second.elapsed() >= m_nFramingMs;
    }
    // Waits until the window is framed and the program has checked it again; false when that
    // does not come.
    bool WaitForFraming(const QWidget& window) const
    {
        return QTest::qWaitFor([&] { return IsFramed(window) && !AwaitsFrame(window); }, 5000);
    }

private:
    const QWidget& m_Main;
    const int m_nFramingMs;
    std::map<const QObject*, QElapsedTimer> m_Shown;
};
