#include "framework/ui/FieldRefusal.h"

#include "framework/core/Services.h"
#include "framework/ui/KeyboardReturn.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QInputEvent>
#include <QLineEdit>
#include <QPointer>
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
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (IsPassedOn(*watched, static_cast<const QInputEvent&>(*event)))
                break;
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
    // The key or click that a widget left is offered to the widgets around it, each time
    // through this filter, after what the widget did with it (a refusal told, a question
    // answered with keys of its own): it is the one act of the user's that reached the widget
    // inside, not a new one.
    bool IsPassedOn(QObject& receiver, const QInputEvent& event)
    {
        const auto seen = std::find_if(m_InFlight.begin(), m_InFlight.end(),
                                       [&event](const CSeen& s) {
                                           return s.pEvent == &event && s.type == event.type() &&
                                                  s.nTimestamp == event.timestamp();
                                       });
        if (seen == m_InFlight.end())
        {
            if (m_InFlight.size() == kInFlight)
                m_InFlight.erase(m_InFlight.begin());
            m_InFlight.push_back({&event, event.type(), event.timestamp(), Widget(receiver)});
            return false;
        }
        QWidget* const widget = Widget(receiver);
        const bool bPassedOn = widget && seen->pWidget && widget != seen->pWidget &&
                               widget->isAncestorOf(seen->pWidget);
        if (widget)
            seen->pWidget = widget;
        return bPassedOn;
    }
    static QWidget* Widget(QObject& receiver)
    {
        return receiver.isWidgetType() ? static_cast<QWidget*>(&receiver) : nullptr;
    }

    // A key or click seen, and the widget it was offered to last.
    struct CSeen
    {
        const QEvent* pEvent;
        QEvent::Type type;
        quint64 nTimestamp;
        QPointer<QWidget> pWidget;
    };
    // Enough for the keys and clicks of the questions a key may open on its way.
    static constexpr std::size_t kInFlight = 16;
    std::vector<CSeen> m_InFlight;
    std::vector<CTold> m_Told;
};

CUserActs& UserActs()
{
    static QPointer<CUserActs> acts;
    if (!acts)
        acts = new CUserActs(QCoreApplication::instance());
    return *acts;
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
    // (A sheet whose page change was refused shows the field's page again only after the
    // refusal.)
    if (alive && !g_bSilent)
        ReturnKeyboardAfterRefusal(*alive);
    return true;
}

void SilenceRefusals(bool bSilent)
{
    g_bSilent = bSilent;
    // Watched from the start: a key that tells a refusal was seen before it told it, and is
    // known again as it goes on to the widgets around its own.
    if (QCoreApplication::instance())
        UserActs();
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
