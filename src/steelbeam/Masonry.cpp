#include "steelbeam/Masonry.h"

#include "core/NumberText.h"
#include "core/TextUtils.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace vt
{

namespace
{

constexpr float kBelowTable = 0.000001f;

// BS 5628-1:2005 Table 2a: standard format bricks. Columns: unit strength, N/mm2.
constexpr std::array<float, 11> kBrickCols{5, 10, 15, 20, 30, 40, 50, 75, 100, 125, 150};
constexpr float kTable2a[4][11]{
    {2.5f, 4.0f, 5.3f, 6.4f, 8.3f, 10.0f, 11.6f, 15.2f, 18.3f, 21.2f, 23.9f},
    {2.5f, 3.8f, 4.8f, 5.6f, 7.1f, 8.4f, 9.5f, 12.0f, 14.2f, 16.1f, 17.9f},
    {2.5f, 3.4f, 4.3f, 5.0f, 6.3f, 7.4f, 8.4f, 10.5f, 12.3f, 14.0f, 15.4f},
    {2.2f, 2.8f, 3.6f, 4.1f, 5.1f, 6.1f, 7.1f, 9.0f, 10.5f, 11.6f, 12.7f},
};

// Tables 2b to 2f: blocks. Columns: unit strength, N/mm2.
constexpr std::array<float, 9> kBlockCols{2.9f, 3.6f, 5.2f, 7.3f, 10.4f, 17.5f, 22.5f, 30, 40};
// Ratio of height to least horizontal dimension 0.6.
constexpr float kTable2bc[4][9]{
    {1.4f, 1.7f, 2.5f, 3.4f, 4.4f, 6.3f, 7.5f, 9.5f, 11.2f},
    {1.4f, 1.7f, 2.5f, 3.2f, 4.2f, 5.5f, 6.5f, 7.9f, 9.3f},
    {1.4f, 1.7f, 2.5f, 3.2f, 4.1f, 5.1f, 6.0f, 7.2f, 8.2f},
    {1.4f, 1.7f, 2.2f, 2.8f, 3.5f, 4.6f, 5.3f, 6.2f, 7.1f},
};
// Solid blocks, ratio 2.0 to 4.0.
constexpr float kTable2de[4][9]{
    {2.8f, 3.5f, 5.0f, 6.8f, 8.8f, 12.5f, 15.0f, 18.7f, 22.1f},
    {2.8f, 3.5f, 5.0f, 6.4f, 8.4f, 11.1f, 13.0f, 15.9f, 18.7f},
    {2.8f, 3.5f, 5.0f, 6.4f, 8.2f, 10.1f, 12.0f, 14.5f, 16.8f},
    {2.8f, 3.5f, 4.4f, 5.6f, 7.0f, 9.1f, 10.5f, 12.5f, 14.5f},
};
// Hollow blocks, ratio 2.0 to 4.0.
constexpr float kTable2f[4][9]{
    {2.8f, 3.5f, 5.0f, 6.6f, 8.1f, 11.2f, 13.1f, 16.0f, 19.4f},
    {2.8f, 3.5f, 5.0f, 6.4f, 7.5f, 9.9f, 11.6f, 14.0f, 16.7f},
    {2.8f, 3.5f, 5.0f, 6.1f, 7.1f, 9.0f, 10.2f, 12.0f, 14.0f},
    {2.8f, 3.5f, 4.4f, 5.8f, 6.7f, 8.0f, 8.9f, 10.2f, 11.5f},
};

float lookUp(std::span<const float> cols, const float* row, int mortar, float s)
{
    if (mortar < 0 || mortar > 3)
        return kBelowTable;
    const std::size_t n = cols.size();
    if (std::isnan(s) || s >= cols[n - 1])
        return row[n - 1];
    for (std::size_t k = n - 1; k-- > 0;)
        if (s >= cols[k])
            return InterpolateSingle(cols[k], row[k], cols[k + 1], row[k + 1], s);
    return kBelowTable;
}

QChar at(const QString& code, int pos)
{
    return pos <= code.size() ? code[pos - 1] : QChar();
}

// Thickness used by the description and the table reference: blocks only.
float blockThickness(const QString& code)
{
    return at(code, 2) >= QLatin1Char('1') ? MasonryUnitThickness(code) : 0.0f;
}

int digitOf(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1;
}

float enhancement(QChar c)
{
    return c == QLatin1Char('1') ? 1.25f : c == QLatin1Char('2') ? 1.5f : 1.0f;
}

float gammaOfCode(const QString& code)
{
    return MasonryGammaM(digitOf(at(code, 4)), digitOf(at(code, 5)));
}

} // namespace

float Table2aStrength(int mortar, float s)
{
    return lookUp(kBrickCols, mortar >= 0 && mortar <= 3 ? kTable2a[mortar] : nullptr, mortar, s);
}

float Table2bcStrength(int mortar, float s)
{
    return lookUp(kBlockCols, mortar >= 0 && mortar <= 3 ? kTable2bc[mortar] : nullptr, mortar, s);
}

float Table2deStrength(int mortar, float s)
{
    return lookUp(kBlockCols, mortar >= 0 && mortar <= 3 ? kTable2de[mortar] : nullptr, mortar, s);
}

float Table2fStrength(int mortar, float s)
{
    return lookUp(kBlockCols, mortar >= 0 && mortar <= 3 ? kTable2f[mortar] : nullptr, mortar, s);
}

float MasonryGammaM(int construction, int manufacture)
{
    if (construction == 0 && manufacture == 1)
        return 3.1f;
    if (construction == 1 && manufacture == 0)
        return 2.8f;
    if (construction == 1 && manufacture == 1)
        return 2.5f;
    return 3.5f;
}

MasonryStrengthRange MasonryUnitStrengthRange(int unitType)
{
    if (unitType == 0)
        return {kBrickCols.front(), kBrickCols.back()};
    return {kBlockCols.front(), kBlockCols.back()};
}

QString MasonryUnitTypeName(int unitType)
{
    return unitType == 0   ? QStringLiteral("standard format bricks")
           : unitType == 1 ? QStringLiteral("hollow blocks")
                           : QStringLiteral("solid blocks");
}

QString MasonryUnitStrengthProblem(int unitType, double unitStrength)
{
    const MasonryStrengthRange r = MasonryUnitStrengthRange(unitType);
    // In single precision, as the tables hold their columns and the code's strength is taken.
    // (A value far outside is not narrowed to single precision.)
    if (unitStrength > -1e6 && unitStrength < 1e6) {
        const float s = static_cast<float>(unitStrength);
        if (s >= r.lo && s <= r.hi)
            return {};
    }
    return QStringLiteral("is outside ") + QString::number(static_cast<double>(r.lo), 'g', 4) +
           QStringLiteral(" to ") + QString::number(static_cast<double>(r.hi), 'g', 4) +
           QStringLiteral(" N/mm2, the unit strengths BS 5628-1 Table 2 gives for ") +
           MasonryUnitTypeName(unitType);
}

MasonryCodeParts ReadMasonryCode(const QString& code)
{
    MasonryCodeParts p;
    if (code.isEmpty())
        return p;
    p.isCode = true;
    const auto quoted = [](const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); };
    if (code.size() != 14) {
        p.problem = code.size() < 14 ? QStringLiteral("it is cut short: a masonry code has 14 characters, "
                                                      "this one %1")
                                           .arg(code.size())
                                     : QStringLiteral("it runs on: a masonry code has 14 characters, this "
                                                      "one %1")
                                           .arg(code.size());
        return p;
    }
    // The designations, each one of its table's digits.
    struct Designation {
        int pos;
        int hi;
        const char* name;
        const char* values;
        int MasonryCodeParts::*field;
    };
    static const Designation kDesignations[] = {
        {1, 3, "mortar designation", "0 to 3 for (i) to (iv)", &MasonryCodeParts::mortar},
        {2, 2, "unit type", "0 bricks, 1 hollow blocks or 2 solid blocks", &MasonryCodeParts::unitType},
        {3, 2, "bearing enhancement", "0 none, 1 Class 1 or 2 Class 2", &MasonryCodeParts::enhancement},
        {4, 1, "category of construction control", "0 normal or 1 special", &MasonryCodeParts::construction},
        {5, 1, "category of manufacturing control", "0 normal or 1 special", &MasonryCodeParts::manufacture},
    };
    for (const Designation& d : kDesignations) {
        const int v = digitOf(code[d.pos - 1]);
        if (v < 0 || v > d.hi) {
            p.problem =
                QStringLiteral("its %1 %2 is not one of %3")
                    .arg(QLatin1String(d.name), quoted(code.mid(d.pos - 1, 1)), QLatin1String(d.values));
            return p;
        }
        p.*d.field = v;
    }
    for (const int pos : {6, 11})
        if (code[pos - 1] != QLatin1Char('_')) {
            p.problem = QStringLiteral("character %1 %2 is not the separator \"_\"")
                            .arg(pos)
                            .arg(quoted(code.mid(pos - 1, 1)));
            return p;
        }
    // The unit strength: a number with no sign, written as a code writes it (the decimals of its
    // size, right-aligned in the four characters: "2.90", "10.4", " 150"; "," for "." as a
    // decimal comma locale wrote it), within the columns of its Table 2.
    const QString strengthText = code.mid(6, 4);
    static const QRegularExpression kNumber(QStringLiteral("^ *[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    if (!kNumber.match(strengthText).hasMatch()) {
        p.problem = QStringLiteral("its unit strength %1 is not a number").arg(quoted(strengthText));
        return p;
    }
    QString number = strengthText.trimmed();
    if (number.startsWith(QLatin1Char('+')) || number.startsWith(QLatin1Char('-'))) {
        p.problem = QStringLiteral("its unit strength %1 has a sign (a code writes the strength without one)")
                        .arg(quoted(strengthText));
        return p;
    }
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    const double strength = number.toDouble();
    if (const QString why = MasonryUnitStrengthProblem(p.unitType, strength); !why.isEmpty()) {
        p.problem = QStringLiteral("its unit strength %1 ").arg(quoted(strengthText)) + why;
        return p;
    }
    if (const QString written = MasonryStrengthText(static_cast<float>(strength));
        QString(strengthText).replace(QLatin1Char(','), QLatin1Char('.')) != written) {
        p.problem =
            QStringLiteral("its unit strength %1 is not written as a code writes it: %2 (the decimals "
                           "of its size, right-aligned in four characters)")
                .arg(quoted(strengthText), quoted(written));
        return p;
    }
    p.unitStrength = static_cast<float>(strength);
    // The thickness (least horizontal dimension): three digits of whole millimetres, "000" when not
    // given (a block then takes Table 2b/c). Read for every unit type, in one domain: a block's
    // height ratio 215 / t within the 4.0 that Tables 2d to 2f reach (at least 54 mm).
    const QString thicknessText = code.mid(11, 3);
    static const QRegularExpression kThreeDigits(QStringLiteral("^\\d{3}$"));
    const QString thicknessName =
        p.unitType == 0 ? QStringLiteral("thickness") : QStringLiteral("block thickness");
    if (!kThreeDigits.match(thicknessText).hasMatch()) {
        p.problem = QStringLiteral("its %1 %2 is not a whole number of millimetres in three digits (\"000\" "
                                   "when not given)")
                        .arg(thicknessName, quoted(thicknessText));
        return p;
    }
    const int t = thicknessText.toInt();
    if (t != 0 && t < kLeastMasonryThickness_mm) {
        const QString allowed = QStringLiteral(" (allowed: %1 to 999 mm, or \"000\" when not given)")
                                    .arg(kLeastMasonryThickness_mm);
        p.problem = p.unitType == 0
                        ? QStringLiteral("its thickness %1 is less than %2 mm, the least a code holds")
                                  .arg(quoted(thicknessText))
                                  .arg(kLeastMasonryThickness_mm) +
                              allowed
                        : QStringLiteral("its block thickness %1 gives a height ratio 215/%2 = %3, above the "
                                         "4.0 that BS 5628-1 Table 2 covers")
                                  .arg(quoted(thicknessText))
                                  .arg(t)
                                  .arg(FloatToStrTrim(2, false, 215.0 / t)) +
                              allowed;
        return p;
    }
    if (p.unitType != 0)
        p.thickness = static_cast<float>(t);
    return p;
}

bool MasonryCodeValid(const QString& code)
{
    return ReadMasonryCode(code).usable();
}

QString MasonryCodeProblem(const QString& code)
{
    return ReadMasonryCode(code).problem;
}

float MasonryUnitStrength(const QString& code)
{
    return ReadMasonryCode(code).unitStrength;
}

float MasonryUnitThickness(const QString& code)
{
    return ReadMasonryCode(code).thickness;
}

float MasonryStrength(const QString& code)
{
    const MasonryCodeParts p = ReadMasonryCode(code);
    if (!p.usable())
        return 0.0f;
    const int m = p.mortar;
    const int u = p.unitType;
    const float s = p.unitStrength;
    const float t = p.thickness;
    // 215 mm: the height of a standard block.
    const float r = t > 0.0f ? 215.0f / t : 0.6f;
    if (u == 0)
        return Table2aStrength(m, s);
    const float low = Table2bcStrength(m, s);
    const float high = u == 1 ? Table2fStrength(m, s) : Table2deStrength(m, s);
    if (r <= 0.6f)
        return low;
    if (r >= 2.0f)
        return high;
    return InterpolateSingle(0.6f, low, 2.0f, high, r);
}

float LocalDesignStrength(const QString& code)
{
    float f = MasonryStrength(code);
    if (!MasonryCodeValid(code))
        return f;
    f *= enhancement(at(code, 3));
    return f / gammaOfCode(code);
}

QString MasonryDescription(const QString& code)
{
    if (!MasonryCodeValid(code))
        return {};
    const float t = blockThickness(code);
    const float s = MasonryUnitStrength(code);
    QString line;
    if (t > 0.0f)
        line += FloatToStrDP(0, false, t) + QStringLiteral("mm ");
    line += FloatToStrTrim(1, false, s) + QStringLiteral("N/mm<2> ");
    const QChar unit = at(code, 2);
    if (unit == QLatin1Char('0'))
        line += QStringLiteral("brick");
    else if (unit == QLatin1Char('1'))
        line += QStringLiteral("hollow block");
    else if (unit == QLatin1Char('2'))
        line += QStringLiteral("solid block");
    if (unit > QLatin1Char('0') && t > 0.0f) {
        const float r = 215.0f / t;
        if (r < 0.6f)
            line += QStringLiteral(" (SF<0.6)");
        else if (r <= 2.0f)
            line += QStringLiteral(" (SF=") + FloatToStrTrim(2, false, r) + QStringLiteral(")");
        else
            line += QStringLiteral(" (SF>2.0)");
    }
    static const char* const kMortar[4]{"i", "ii", "iii", "iv"};
    line += QStringLiteral(", class (");
    const int m = digitOf(at(code, 1));
    if (m >= 0 && m <= 3)
        line += QLatin1String(kMortar[m]);
    line += QStringLiteral(") mortar, ");
    const QChar cons = at(code, 4);
    if (cons == QLatin1Char('0'))
        line += QStringLiteral("normal const");
    else if (cons == QLatin1Char('1'))
        line += QStringLiteral("special const");
    const QChar mfr = at(code, 5);
    if (mfr == QLatin1Char('0'))
        line += QStringLiteral("/normal mfr");
    else if (mfr == QLatin1Char('1'))
        line += QStringLiteral("/special mfr");
    const QChar bearing = at(code, 3);
    if (bearing == QLatin1Char('1'))
        line += QStringLiteral(", Class 1 bearing");
    else if (bearing == QLatin1Char('2'))
        line += QStringLiteral(", Class 2 bearing");
    return line;
}

QString LocalStrengthLine(const QString& code)
{
    if (!MasonryCodeValid(code))
        return {};
    const float fk = MasonryStrength(code);
    const QChar bearing = at(code, 3);
    const float gm = gammaOfCode(code);
    const float strength = LocalDesignStrength(code);
    QString line = QStringLiteral("Local design strength (factored) = ") + FloatToStrTrim(3, false, fk);
    if (bearing == QLatin1Char('1'))
        line += QStringLiteral(" x 1.25");
    else if (bearing == QLatin1Char('2'))
        line += QStringLiteral(" x 1.5");
    line += gm == 3.1f   ? QStringLiteral("/3.1")
            : gm == 2.8f ? QStringLiteral("/2.8")
            : gm == 2.5f ? QStringLiteral("/2.5")
                         : QStringLiteral("/3.5");
    line += QStringLiteral(" = ") + FloatToStrDP(2, false, strength) +
            QStringLiteral("N/mm<2> <r>(BS5628-1:2005 Table");
    const float t = blockThickness(code);
    const bool hollow = at(code, 2) == QLatin1Char('1');
    if (t > 0.0f) {
        const float r = 215.0f / t;
        if (r <= 0.6f)
            line += QStringLiteral(" 2b/c)");
        else if (r < 2.0f)
            line += hollow ? QStringLiteral("s 2c/2f)") : QStringLiteral("s 2bc/2d)");
        else
            line += hollow ? QStringLiteral(" 2f)") : QStringLiteral(" 2d/2e)");
    } else {
        line += at(code, 2) == QLatin1Char('0') ? QStringLiteral(" 2a)") : QStringLiteral(" 2)");
    }
    return line;
}

QString MasonryStrengthText(float unitStrength)
{
    // The report number format, always with ".": 3 decimals below 1, 2 below 10, 1 below 100.
    const float a = std::fabs(unitStrength);
    const int dec = unitStrength == 0.0f ? 2 : a < 1.0f ? 3 : a < 10.0f ? 2 : a < 100.0f ? 1 : 0;
    return PadLeft(FloatToDotStr(dec, false, unitStrength), 4, QLatin1Char(' '));
}

QString MakeMasonryCode(int mortar, int unitType, int enhancementClass, int construction, int manufacture,
                        float unitStrength, const QString& thickness)
{
    auto digit = [](int v) { return QChar(QLatin1Char(static_cast<char>('0' + (v < 0 || v > 9 ? 0 : v)))); };
    QString code;
    code += digit(mortar);
    code += digit(unitType);
    code += digit(enhancementClass);
    code += digit(construction);
    code += digit(manufacture);
    code += QLatin1Char('_');
    code += MasonryStrengthText(unitStrength);
    code += QLatin1Char('_');
    code += thickness;
    return code;
}

} // namespace vt
