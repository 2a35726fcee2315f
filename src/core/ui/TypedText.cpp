#include "core/ui/TypedText.h"

#include <QLabel>
#include <QTextDocument> // Qt::mightBeRichText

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

QString PlainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace vt::ui
