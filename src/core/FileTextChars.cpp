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
        return U';';
    case FileTextForm::Lines:
        break;
    }
    return 0;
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
        if ((Cp1252ByteFor(ch) < 0 || (standIn != 0 && ch == standIn)) && !out.contains(ch))
            out << ch;
    }
    return out;
}

QString FileCannotHoldReason(const QList<char32_t>& chars, FileTextForm form)
{
    const char32_t standIn = StandIn(form);
    QList<char32_t> outside;
    for (char32_t ch : chars)
        if (ch != standIn)
            outside << ch;
    QStringList parts;
    if (!outside.isEmpty())
        parts << NameChars(outside) + QStringLiteral(" (it stores Windows-1252 text)");
    if (standIn != 0 && chars.contains(standIn)) {
        const QString name = NameChars({standIn});
        parts << (form == FileTextForm::Raw ? name + QStringLiteral(" (it would split the line in two)")
                                            : name + QStringLiteral(" (the file writes \";\" as \"") +
                                                  QString(QChar(static_cast<char16_t>(standIn))) +
                                                  QStringLiteral("\", so it would come back as \";\")"));
    }
    return QStringLiteral("A project file cannot hold ") + parts.join(QStringLiteral(" or "));
}

} // namespace vt
