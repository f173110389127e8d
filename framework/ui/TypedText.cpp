#include "framework/ui/TypedText.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace
{
bool CarriesCharacter(const QKeyEvent& key)
{
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

// A widget that takes what is typed: one that reads typed text (text boxes, spin boxes and
// editable combo boxes ask for the input method), or a grid or list, which starts an edit or
// a search on it.
bool TakesTypedText(const QObject& object)
{
    if (!object.isWidgetType())
        return false;
    const auto& widget = static_cast<const QWidget&>(object);
    return widget.testAttribute(Qt::WA_InputMethodEnabled) ||
           qobject_cast<const QAbstractItemView*>(&widget);
}
} // namespace

bool IsTypedText(const QKeyEvent& event)
{
    return CarriesCharacter(event) &&
           !(event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
}

CTypedTextOnly::CTypedTextOnly(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool CTypedTextOnly::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !TakesTypedText(*watched))
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    return CarriesCharacter(key) && (key.modifiers() & (Qt::AltModifier | Qt::MetaModifier));
}
