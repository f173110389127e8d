#include "framework/ui/FieldRefusal.h"

#include "framework/core/Services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace
{
bool g_bSilent = false;
QPointer<QWidget> g_pShownOver;

// A refusal told during the user's current act.
struct CTold
{
    QPointer<QWidget> field;
    QString text;
    std::string message;
    // The modal window in front when it was told (null for none): only a key or a click
    // there, where the field is, begins the user's next act.
    QPointer<QWidget> level;
};

QString TextOf(const QWidget& field)
{
    const auto* edit = qobject_cast<const QLineEdit*>(&field);
    return edit ? edit->text() : QString();
}

// Watches the program's keys and clicks for the end of the user's act.
class CUserActs : public QObject
{
public:
    explicit CUserActs(QObject* parent) : QObject(parent) { parent->installEventFilter(this); }

    // The user begins an act that the watched keys and clicks do not show (a close from
    // the window system): what was told before may be told again.
    void BeginAct() { m_Told.clear(); }
    // Remembers the refusal; false when it was told already in this act.
    bool Remember(QWidget& field, const std::string& message)
    {
        const QString text = TextOf(field);
        const bool bTold = std::any_of(m_Told.begin(), m_Told.end(),
                                       [&](const CTold& told) {
                                           return told.field == &field && told.text == text &&
                                                  told.message == message;
                                       });
        if (!bTold)
            m_Told.push_back({&field, text, message, QApplication::activeModalWidget()});
        return !bTold;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!m_Told.empty())
            {
                QWidget* const modal = QApplication::activeModalWidget();
                std::erase_if(m_Told, [modal](const CTold& told) { return told.level == modal; });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::vector<CTold> m_Told;
};

CUserActs& UserActs()
{
    static QPointer<CUserActs> acts;
    if (!acts)
        acts = new CUserActs(QCoreApplication::instance());
    return *acts;
}

// A modal window in front that the window does not belong to (the question of an Exit
// that told the refusal on its way): it keeps the front.
bool IsBehindModal(const QWidget* window)
{
    const QWidget* const modal = QApplication::activeModalWidget();
    for (const QWidget* w = window; modal && w; w = w->parentWidget())
        if (w == modal)
            return false;
    return modal != nullptr;
}

// The field's window in front again, the field focused with its text selected.
void GiveBack(QWidget& field)
{
    QWidget* const window = field.window();
    if (g_bSilent || IsBehindModal(window))
        return;
    if (window->isVisible())
    {
        window->raise();
        window->activateWindow();
    }
    field.setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(&field))
        edit->selectAll();
}
} // namespace

bool RefuseTypedValue(QWidget& field, const std::string& name, const std::string& reason)
{
    const std::string message = name.empty() ? reason : name + ": " + reason;
    if (g_bSilent || !UserActs().Remember(field, message))
        return false;
    const QPointer<QWidget> alive(&field);
    {
        struct CShownOver
        {
            QPointer<QWidget> before = g_pShownOver;
            ~CShownOver() { g_pShownOver = before; }
        } shownOver;
        g_pShownOver = field.window();
        Services::MessageBox().Show(message);
    }
    if (!alive)
        return true;
    GiveBack(*alive);
    // Again once the events waiting have run: a sheet whose page change was refused shows
    // the field's page again only after the refusal.
    QTimer::singleShot(0, alive, [alive] { GiveBack(*alive); });
    return true;
}

void SilenceRefusals(bool bSilent)
{
    g_bSilent = bSilent;
}

void CloseUnlessRefused(QCloseEvent& event, const std::function<bool()>& takeTyped)
{
    if (g_bSilent)
    {
        event.accept();
        return;
    }
    UserActs().BeginAct();
    event.setAccepted(takeTyped());
}

QWidget* RefusedFieldWindow()
{
    return g_pShownOver;
}
