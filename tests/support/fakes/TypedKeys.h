#pragma once

// Text typed into a widget key by key, as a keyboard gives it: a press and a release carrying each
// character, with no key code of its own.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace vt::test
{

inline void TypeKeys(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

} // namespace vt::test
