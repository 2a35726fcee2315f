#include "core/ui/TypedText.h"

#include "core/MessageBoxes.h"
#include "platform/Cp1252.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument> // Qt::mightBeRichText
#include <QTextEdit>
#include <algorithm>

namespace vt::ui
{

void ShowLabelsAsTyped(QWidget* root)
{
    if (!root)
        return;
    QList<QLabel*> labels = root->findChildren<QLabel*>();
    if (auto* self = qobject_cast<QLabel*>(root))
        labels.prepend(self);
    for (QLabel* l : labels)
        if (l->textFormat() == Qt::AutoText)
            l->setTextFormat(Qt::PlainText);
}

namespace
{
const char* const kGuardedProperty = "vtKeepsProjectText";

// Says which characters were refused (a modal box: the keys wait for it).
void SayRefused(const QList<char32_t>& chars)
{
    ShowTaskMessage(
        QStringLiteral("Character not stored"),
        QStringLiteral("A project file cannot hold ") + NameChars(chars) +
            QStringLiteral(" (it stores Windows-1252 text): not taken. The rest of the text is kept."));
}

bool Guarded(QWidget* w)
{
    if (w->property(kAnyTextProperty).toBool() || w->property(kGuardedProperty).toBool())
        return true;
    w->setProperty(kGuardedProperty, true);
    return false;
}

// The text without the characters a project file cannot hold; `cursor` (an index in the text)
// moves back by those removed before it.
QString WithoutOutside(const QString& text, int& cursor)
{
    QString out;
    out.reserve(text.size());
    int removedBefore = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len = 1;
        char32_t ch = text.at(i).unicode();
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            len = 2;
        }
        if (Cp1252ByteFor(ch) < 0) {
            if (i < cursor)
                removedBefore += int(std::min<qsizetype>(len, cursor - i));
        } else {
            out += text.mid(i, len);
        }
        i += len - 1;
    }
    cursor -= removedBefore;
    return out;
}

// A document edit: each refused character removed where it stands, as one more edit of the text.
template <class Edit> void GuardDocument(Edit* e)
{
    QObject::connect(e, &Edit::textChanged, e, [e] {
        if (e->isReadOnly() || e->property("vtRemovingRefused").toBool())
            return;
        QTextDocument* doc = e->document();
        const QString text = doc->toPlainText();
        const QList<char32_t> bad = CharsOutsideCp1252(text);
        if (bad.isEmpty())
            return;
        e->setProperty("vtRemovingRefused", true);
        QTextCursor c(doc);
        c.beginEditBlock();
        for (qsizetype i = text.size() - 1; i >= 0; --i) {
            qsizetype start = i;
            char32_t ch = text.at(i).unicode();
            if (text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()) {
                ch = QChar::surrogateToUcs4(text.at(i - 1), text.at(i));
                start = i - 1;
            }
            if (Cp1252ByteFor(ch) < 0) {
                c.setPosition(int(start));
                c.setPosition(int(i + 1), QTextCursor::KeepAnchor);
                c.removeSelectedText();
            }
            i = start;
        }
        c.endEditBlock();
        e->setProperty("vtRemovingRefused", false);
        SayRefused(bad);
    });
}
} // namespace

void KeepProjectTexts(QWidget* root)
{
    if (!root)
        return;
    QList<QLineEdit*> lines = root->findChildren<QLineEdit*>();
    if (auto* self = qobject_cast<QLineEdit*>(root))
        lines.prepend(self);
    for (QLineEdit* e : lines) {
        if (Guarded(e))
            continue;
        // textEdited: what the user typed or pasted, not what the program set.
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& text) {
            const QList<char32_t> bad = CharsOutsideCp1252(text);
            if (bad.isEmpty())
                return;
            int cursor = e->cursorPosition();
            e->setText(WithoutOutside(text, cursor));
            e->setCursorPosition(cursor);
            SayRefused(bad);
        });
    }
    for (QPlainTextEdit* e : root->findChildren<QPlainTextEdit*>())
        if (!Guarded(e))
            GuardDocument(e);
    for (QTextEdit* e : root->findChildren<QTextEdit*>())
        if (!Guarded(e))
            GuardDocument(e);
}

QString PlainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace vt::ui
