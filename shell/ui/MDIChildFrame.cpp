/*
 * Shared frame behaviour: one content widget holding an optional toolbar above one view, a resize
 * timer whose running flag the derived frame stores, a status text on the first activation only,
 * and a close that either releases the content or just hides the frame. The constructor installs a
 * placeholder view, so m_pView is non-null until ReleaseContent runs.
 */
#include "shell/ui/MDIChildFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QTimerEvent>
#include <QToolBar>
#include <QVBoxLayout>

CMDIChildFrame::CMDIChildFrame(CMorvaneApp& app, const std::string& title, bool bHideOnClose)
    : m_App(app), m_bHideOnClose(bHideOnClose)
{
    setWindowTitle(QString::fromStdString(title));
    setMinimumSize(kMinTrackWidth, kMinTrackHeight);
    setAttribute(Qt::WA_DeleteOnClose, !bHideOnClose);
    // The content: the toolbar (hidden until asked for) above the view.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setWidget(content);
    SetView(nullptr);
    connect(this, &QMdiSubWindow::aboutToActivate, this, [this] { Activated(); });
}

CMDIChildFrame::~CMDIChildFrame()
{
    ReleaseContent();
}

// Deleting the old view also takes it out of the layout. A null argument gets an empty widget, so
// the area is never left without a view.
void CMDIChildFrame::SetView(QWidget* pView)
{
    delete m_pView;
    m_pView = pView ? pView : new QWidget;
    widget()->layout()->addWidget(m_pView);
}

QToolBar* CMDIChildFrame::GetToolBar()
{
    if (!m_pToolBar)
    {
        m_pToolBar = new QToolBar(widget());
        static_cast<QVBoxLayout*>(widget()->layout())->insertWidget(0, m_pToolBar);
    }
    return m_pToolBar;
}

void CMDIChildFrame::ReleaseContent()
{
    m_CommandTargets.clear();
    delete m_pView;
    m_pView = nullptr;
    m_KeptAlive.clear();
}

void CMDIChildFrame::MoveToLayout(const CRect& rect)
{
    if (isMaximized() || isMinimized())
        showNormal();
    setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

bool CMDIChildFrame::OnLayoutCommand(int)
{
    return false;
}

void CMDIChildFrame::Activated()
{
    if (!m_bFirstActivation)
        return;
    m_bFirstActivation = false;
    ShowStatusTitle();
}

void CMDIChildFrame::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    SetMaximizedFlag(isMaximized());
    // A flag left set without a running timer (its frame went away while the timer
    // ran) must not keep the timer from ever running again.
    if (!IsTimerRunning() || !m_ResizeTimer.isActive())
    {
        m_ResizeTimer.start(int(m_nTimerDelay), this);
        SetTimerRunning(true);
    }
}

void CMDIChildFrame::timerEvent(QTimerEvent* event)
{
    // Timer ids other than the resize timer's belong to the base class and are passed on.
    if (event->timerId() == m_ResizeTimer.timerId())
    {
        m_ResizeTimer.stop();
        SetTimerRunning(false);
        return;
    }
    QMdiSubWindow::timerEvent(event);
}

void CMDIChildFrame::closeEvent(QCloseEvent* event)
{
    // The view agrees first: one whose typed values are refused keeps the frame open.
    QCloseEvent asked;
    // A fresh QCloseEvent starts accepted, so a view that does not handle close events lets the
    // frame close.
    if (m_pView)
        QCoreApplication::sendEvent(m_pView, &asked);
    if (!asked.isAccepted())
    {
        event->ignore();
        return;
    }
    if (!m_bHideOnClose)
    {
        QMdiSubWindow::closeEvent(event);
        if (event->isAccepted())
        {
            m_ResizeTimer.stop();
            SetTimerRunning(false);
            ReleaseContent();
            OnClosing();
        }
        return;
    }
    // A hiding frame keeps its view and everything kept alive for it. Only the timer is stopped
    // and its flag cleared, so a later resize can start it again.
    m_ResizeTimer.stop();
    SetTimerRunning(false);
    event->ignore();
    hide();
}
