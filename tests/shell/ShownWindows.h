// What the program shows while a test step runs: the windows of one kind (message boxes,
// menus) shown while a watcher lives, by the text the user reads on each.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

// The texts of the windows of type T shown while it lives, in the order they were shown.
template <class T> class CShownTexts : public QObject
{
public:
    explicit CShownTexts(std::function<QString(const T&)> textOf) : m_TextOf(std::move(textOf))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* window = qobject_cast<T*>(watched))
                texts.push_back(m_TextOf(*window).toStdString());
        return false;
    }
    std::vector<std::string> texts;

private:
    std::function<QString(const T&)> m_TextOf;
};
