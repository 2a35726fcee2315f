#include "project/FieldDomain.h"

#include "core/TextUtils.h"
#include "core/TypedNumber.h"
#include "project/FileValues.h"
#include "project/ProjectValues.h"

#include <cmath>

namespace vt
{

namespace
{

QString Bound(double v)
{
    return QString::number(v, 'f', v == std::trunc(v) ? 0 : 3);
}

} // namespace

QString FieldRangeText(const FieldDomain& d)
{
    QString r = Bound(d.lo) + QStringLiteral(" to ") + Bound(d.hi);
    if (*d.unit)
        r += QLatin1Char(' ') + QString::fromLatin1(d.unit);
    return r;
}

QString FieldFileProblem(const FieldDomain& d, const QString& text, double& value)
{
    switch (d.form) {
    case FieldForm::WholeNumber: {
        int v = 0;
        const QString why = FileWholeNumberProblem(text, static_cast<int>(d.lo), static_cast<int>(d.hi), v);
        if (why.isEmpty())
            value = v;
        return why;
    }
    case FieldForm::Number: {
        if (DecimalCommaRefusedOnRead(text))
            return kDecimalCommaInFile;
        const std::optional<double> v = PrjFileNumber(text);
        if (!v)
            return QStringLiteral("is not a number");
        if (!std::isfinite(*v))
            return QStringLiteral("is not a finite number");
        if (*v < d.lo || *v > d.hi)
            return QStringLiteral("is outside ") + FieldRangeText(d);
        value = *v == 0.0 ? 0.0 : *v; // -0 is 0
        return {};
    }
    case FieldForm::Codes:
    case FieldForm::Text:
        break;
    }
    return {};
}

QString FieldTypedProblem(const FieldDomain& d, const QString& text)
{
    if (d.form != FieldForm::WholeNumber && d.form != FieldForm::Number)
        return FieldTextProblem(d, text);
    return TypedNumberProblem(text, d.form == FieldForm::WholeNumber, d.lo, d.hi,
                              QString::fromLatin1(d.unit));
}

QString FieldTextProblem(const FieldDomain& d, const QString& text)
{
    if (d.form == FieldForm::Text && text.size() > static_cast<qsizetype>(d.hi))
        return QStringLiteral("is longer than %1 characters").arg(static_cast<qsizetype>(d.hi));
    return {};
}

const QString& SectionTypeLetters()
{
    static const QString letters = QStringLiteral("ABCDEFGHJNPRSTUVWYZ");
    return letters;
}

std::optional<QString> SectionTypesFromFile(const QString& value, bool currentForm, const QString& emptyMeans,
                                            QString& why)
{
    const QString v = value.trimmed();
    if (v.isEmpty()) {
        if (currentForm) {
            why = QStringLiteral("is empty: the letters of the section types are needed");
            return std::nullopt;
        }
        return emptyMeans;
    }
    if (v.at(0).isDigit()) {
        if (currentForm) {
            // The older files' bit set is never read as letters in a file that writes the letters.
            why = QStringLiteral("is an older file's set of section types (digits): this file's form "
                                 "writes the letters of the types (") +
                  SectionTypeLetters() + QLatin1Char(')');
            return std::nullopt;
        }
        bool digits = true;
        for (QChar c : v)
            digits = digits && c.isDigit();
        const std::optional<int> bits = digits ? PrjFileInt(v) : std::nullopt;
        if (!bits || *bits > 255) {
            why = digits ? QStringLiteral("is outside 0 to 255 (an older set of section types)")
                         : QStringLiteral("is not a whole number (an older set of section types is "
                                          "one from 0 to 255)");
            return std::nullopt;
        }
        static const char letters[] = "BCJPNRST";
        QString r;
        for (int i = 0; i < 8; ++i)
            if (*bits & (1 << i))
                r += QLatin1Char(letters[i]);
        return r.isEmpty() ? emptyMeans : r;
    }
    for (QChar c : v)
        if (!SectionTypeLetters().contains(c)) {
            why = QStringLiteral("holds \"") + ShowControlChars(QString(c)) +
                  QStringLiteral("\", which is no section type (the letters ") + SectionTypeLetters() +
                  QStringLiteral(")");
            return std::nullopt;
        }
    return v;
}

} // namespace vt
