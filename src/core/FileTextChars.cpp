#include "core/FileTextChars.h"

#include "platform/Cp1252.h"

namespace vt
{
namespace
{

char32_t StandIn(FileTextForm form)
{
    switch (form) {
    case FileTextForm::Free:
        return kFreeTextSemicolon;
    case FileTextForm::Field:
        return kFieldSemicolon;
    case FileTextForm::Raw:
    case FileTextForm::Label:
        return U';';
    case FileTextForm::Lines:
        break;
    }
    return 0;
}

// The characters the form holds no further: a label's "=" (it would end the label) and "`".
bool LabelBreaker(FileTextForm form, char32_t ch)
{
    return form == FileTextForm::Label && (ch == U'=' || ch == kFreeTextSemicolon);
}

} // namespace

QList<char32_t> CharsFileCannotHold(QStringView text, FileTextForm form)
{
    const char32_t standIn = StandIn(form);
    QList<char32_t> out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t ch = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if ((Cp1252ByteFor(ch) < 0 || (standIn != 0 && ch == standIn) || LabelBreaker(form, ch)) &&
            !out.contains(ch))
            out << ch;
    }
    return out;
}

QString FileCannotHoldReason(const QList<char32_t>& chars, FileTextForm form)
{
    const char32_t standIn = StandIn(form);
    QList<char32_t> outside;
    QList<char32_t> breakers;
    for (char32_t ch : chars)
        if (LabelBreaker(form, ch))
            breakers << ch;
        else if (ch != standIn)
            outside << ch;
    QStringList parts;
    if (!outside.isEmpty())
        parts << NameChars(outside) + QStringLiteral(" (it stores Windows-1252 text)");
    if (standIn != 0 && chars.contains(standIn)) {
        const QString name = NameChars({standIn});
        parts << (form == FileTextForm::Raw || form == FileTextForm::Label
                      ? name + QStringLiteral(" (it would split the line in two)")
                      : name + QStringLiteral(" (the file writes \";\" as \"") +
                            QString(QChar(static_cast<char16_t>(standIn))) +
                            QStringLiteral("\", so it would come back as \";\")"));
    }
    for (char32_t ch : breakers)
        parts << NameChars({ch}) + (ch == U'=' ? QStringLiteral(" in a line's label (it would end the label)")
                                               : QStringLiteral(" in a line's label (the file's stand-in for "
                                                                "\";\" in its texts)"));
    return QStringLiteral("A project file cannot hold ") + parts.join(QStringLiteral(" or "));
}

} // namespace vt
