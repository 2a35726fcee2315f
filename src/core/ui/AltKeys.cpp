#include "core/ui/AltKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace vt::ui
{

namespace
{

bool IsTextBox(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return true;
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->isEditable();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(w))
        return !rich->isReadOnly();
    // The viewport of a text area receives no keys; the area itself does.
    return false;
}

class AltKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        return IsUnboundAltKeyForTextBox(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
    }
};

} // namespace

bool IsUnboundAltKeyForTextBox(const QWidget* target, const QKeyEvent& key)
{
    const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::AltModifier)
        return false;
    const bool letterOrDigit =
        (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) || (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9);
    return letterOrDigit && IsTextBox(target);
}

void InstallUnboundAltKeyFilter(QObject* owner)
{
    static QPointer<AltKeyFilter> filter;
    if (filter || !qApp)
        return;
    filter = new AltKeyFilter(owner ? owner : qApp);
    qApp->installEventFilter(filter);
}

} // namespace vt::ui
