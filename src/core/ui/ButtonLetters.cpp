#include "core/ui/ButtonLetters.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vt::ui
{
namespace
{

bool IsTypingBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           (qobject_cast<const QComboBox*>(w) && static_cast<const QComboBox*>(w)->isEditable());
}

class LetterKeys : public QObject
{
public:
    explicit LetterKeys(QDialog* dialog) : QObject(dialog), dialog_(dialog) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (mods != Qt::NoModifier || key->text().isEmpty() || !key->text().at(0).isLetterOrNumber())
            return false;
        if (IsTypingBox(QApplication::focusWidget()))
            return false;
        const QChar letter = key->text().at(0).toLower();
        for (QAbstractButton* b : dialog_->findChildren<QAbstractButton*>())
            if (b->isEnabled() && b->isVisible() && MarkedLetter(b->text()) == letter) {
                b->click();
                return true;
            }
        return false;
    }

private:
    QDialog* dialog_;
};

} // namespace

QChar MarkedLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return {};
}

QString Unmarked(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size() &&
            caption.at(i + 1) == QLatin1Char('&')) {
            out += QStringLiteral("&&");
            ++i;
        } else if (caption.at(i) != QLatin1Char('&')) {
            out += caption.at(i);
        }
    }
    return out;
}

bool HidesUnderline(QChar c)
{
    return QStringView(u"gjpqy").contains(c);
}

QString CaptionWithFreeLetter(const QString& caption, QString& taken)
{
    const QChar own = MarkedLetter(caption);
    if (!own.isNull() && !taken.contains(own)) {
        taken += own;
        return caption;
    }
    const QString plain = Unmarked(caption);
    // A letter whose underline can be seen first: the underline under a descender ("g", "j", "p",
    // "q", "y") is lost in it, so those are taken only when nothing else is free.
    for (const bool descenders : {false, true})
        for (qsizetype i = 0; i < plain.size(); ++i) {
            const QChar c = plain.at(i);
            if (c == QLatin1Char('&')) {
                ++i; // "&&" is a shown ampersand
                continue;
            }
            if (!c.isLetterOrNumber() || taken.contains(c.toLower()) || HidesUnderline(c) != descenders)
                continue;
            taken += c.toLower();
            return plain.left(i) + QLatin1Char('&') + plain.mid(i);
        }
    return caption;
}

void GiveButtonsLetters(const QList<QAbstractButton*>& buttons)
{
    QString taken;
    // Buttons that have a letter keep it first; the others take what is left.
    for (QAbstractButton* b : buttons)
        if (const QChar own = MarkedLetter(b->text()); !own.isNull() && !taken.contains(own))
            taken += own;
    QString given;
    for (QAbstractButton* b : buttons) {
        const QChar own = MarkedLetter(b->text());
        if (!own.isNull() && !given.contains(own)) {
            given += own;
            continue;
        }
        QString rest = taken + given;
        const QString text = CaptionWithFreeLetter(own.isNull() ? b->text() : Unmarked(b->text()), rest);
        if (text != b->text()) {
            b->setText(text);
            given += MarkedLetter(text);
        }
    }
}

void PressButtonsByLetter(QDialog* dialog)
{
    if (!dialog)
        return;
    dialog->installEventFilter(new LetterKeys(dialog));
}

} // namespace vt::ui
