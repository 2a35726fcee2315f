#include "steelbeam/RestraintTable.h"

#include <array>

namespace vt
{
namespace
{

constexpr char kLetters[] = "?ABCDEFG";

// BS 5950-1:2000 Table 13, effective length LE for beams without intermediate restraint.
constexpr std::array<const char*, kRestraintCodeCount> kNormal{"?",     "0.7L", "0.75L",   "0.8L",
                                                               "0.85L", "1.0L", "1.0L+2D", "1.2L+2D"};
constexpr std::array<const char*, kRestraintCodeCount> kDestab{"?",    "0.85L", "0.9L",    "0.95L",
                                                               "1.0L", "1.2L",  "1.2L+2D", "1.4L+2D"};

constexpr const char* kRestrainedNominal =
    "Compression flange laterally restrained. Nominal torsional restraint. ";
constexpr const char* kUnrestrainedPartial =
    "Compression flange laterally unrestrained; both flanges free to rotate on plan. Partial torsional "
    "restraint by ";

QString sentence(int code)
{
    switch (code) {
    case 1:
        return QString::fromLatin1(kRestrainedNominal) +
               QStringLiteral("Both flanges fully restrained against rotation on plan");
    case 2:
        return QString::fromLatin1(kRestrainedNominal) +
               QStringLiteral("Compression flange fully restrained against rotation on plan");
    case 3:
        return QString::fromLatin1(kRestrainedNominal) +
               QStringLiteral("Both flanges partially restrained against rotation on plan");
    case 4:
        return QString::fromLatin1(kRestrainedNominal) +
               QStringLiteral("Compression flange partially restrained against rotation on plan");
    case 5:
        return QString::fromLatin1(kRestrainedNominal) +
               QStringLiteral("Both flanges free to rotate on plan");
    case 6:
        return QString::fromLatin1(kUnrestrainedPartial) +
               QStringLiteral("fixing of bottom flange to support");
    case 7:
        return QString::fromLatin1(kUnrestrainedPartial) +
               QStringLiteral("dead bearing of bottom flange to support");
    default:
        return {};
    }
}

} // namespace

QChar RestraintCodeLetter(int code)
{
    return code >= 0 && code < kRestraintCodeCount ? QChar::fromLatin1(kLetters[code]) : QChar(u'?');
}

int RestraintCodeFromLetter(QChar letter)
{
    const QChar c = letter.toUpper();
    if (c >= QChar(u'@') && c <= QChar(u'G'))
        return c.unicode() - u'@';
    return 0;
}

int UsableRestraintCode(int code)
{
    return code >= 1 && code <= 7 ? code : kDefaultRestraintCode;
}

QString RestraintFactorText(int code, bool destabilising)
{
    if (code < 0 || code >= kRestraintCodeCount)
        code = 0;
    return QString::fromLatin1(destabilising ? kDestab[static_cast<std::size_t>(code)]
                                             : kNormal[static_cast<std::size_t>(code)]);
}

QString RestraintSentence(int code)
{
    return sentence(code);
}

QString EndRestraintText(int code, bool withLetter, bool destabilising)
{
    const int k = UsableRestraintCode(code);
    QString t = sentence(k) + QStringLiteral(" (") + RestraintFactorText(k, destabilising) + QLatin1Char(')');
    if (withLetter)
        t = RestraintCodeLetter(k) + QStringLiteral(": ") + t;
    return t;
}

} // namespace vt
