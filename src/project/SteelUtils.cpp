#include "project/SteelUtils.h"

#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "core/UserPrompts.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace vt
{

const std::array<const char*, 2> StlGradeStr{"S275", "S355"};
const std::array<const char*, 2> BoltGradeStr{"8.8", "10.9"};
const std::array<const char*, 6> SectClassStr{"?",       "plastic",    "compact", "semi-compact",
                                              "slender", "non-slender"};
const std::array<float, 2> GradeFyNominal{275.0f, 355.0f};
const std::array<int, 2> GradePbs{460, 550};
const std::array<float, 2> GradeKe{1.2f, 1.1f};
const std::array<int, 2> GradeUs{410, 470};
const std::array<int, 2> BoltPs{375, 400};
const std::array<int, 2> BoltPt{560, 700};

namespace
{
bool gAdvanceNames = false;

struct BoltRow {
    int d;
    float at;
    std::uint8_t washer;
};
// Tensile stress areas (BS EN ISO 898-1) and washer diameters (BS EN 7091 / ISO 7091).
constexpr BoltRow kBolts[] = {{8, 36.6f, 17},   {10, 58.0f, 21},  {12, 84.3f, 24},
                              {16, 157.0f, 30}, {20, 245.0f, 37}, {22, 303.0f, 39},
                              {24, 353.0f, 44}, {27, 459.0f, 50}, {30, 561.0f, 56}};

const BoltRow* findBolt(int d)
{
    for (const auto& b : kBolts)
        if (b.d == d)
            return &b;
    return nullptr;
}

void unknownBolt(int d)
{
    TaskMessageArgs a;
    a.title = QStringLiteral("Error");
    a.text = QStringLiteral("Unknown bolt size %1mm").arg(d);
    a.icon = PromptIcon::Error;
    Prompts().taskMessage(a);
}

// The section names' decimals (SteelTrimStr), as they have always been written.
QString fixedDot(double v, int decimals)
{
    // std::to_chars never follows the C locale (which Qt sets from the system on Linux), so the
    // separator is "." whatever the user's locale.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    QString s = QString::fromLatin1(buf, res.ec == std::errc() ? static_cast<int>(res.ptr - buf) : 0);
    if (s.startsWith(QLatin1Char('-'))) {
        // "-0.0" is written as "0.0"
        bool allZero = true;
        for (QChar c : s)
            if (c.isDigit() && c != QLatin1Char('0'))
                allZero = false;
        if (allZero)
            s.remove(0, 1);
    }
    return s;
}
} // namespace

QString& SecCodes()
{
    static QString codes;
    return codes;
}

bool SteelAdvanceNames()
{
    return gAdvanceNames;
}
void SetSteelAdvanceNames(bool on)
{
    gAdvanceNames = on;
}

QString SpacedSizeText(const QString& text)
{
    QString s = text;
    s.replace(QLatin1String("x"), QLatin1String(" x "));
    while (s.contains(QLatin1String("  ")))
        s.replace(QLatin1String("  "), QLatin1String(" "));
    return s;
}

QString CompactSizeText(const QString& text)
{
    QString s = text;
    s.replace(QLatin1String(" x "), QLatin1String("x"));
    return s;
}

TStlGrade TextToStlGrade(const QString& text)
{
    return text == QLatin1String("S355") ? TStlGrade::S355 : TStlGrade::S275;
}
TStlGrade StrToStlGrade(const QString& text)
{
    return TextToStlGrade(text);
}

int RoundUpTo25(int mm)
{
    if (mm % 25 == 0)
        return mm;
    if (mm >= 230)
        return mm / 50 * 50 + 50;
    return mm / 25 * 25 + 25;
}

int RoundUpPlateThickness(float mm)
{
    static constexpr int kSizes[] = {5, 6, 8, 10, 15, 20, 25, 30, 40, 50};
    for (int s : kSizes)
        if (mm <= float(s))
            return s;
    // Beyond any plate: held at a million mm (a value not a number gives that too), never a
    // float that does not fit an int.
    if (!(mm <= 1.0e6f))
        return 1'000'000;
    return int(std::ceil(mm));
}

int RoundUpWeldSize(float mm)
{
    static constexpr int kSizes[] = {4, 5, 6, 8, 10};
    for (int s : kSizes)
        if (mm <= float(s))
            return s;
    // Beyond any weld: held at a million mm (a value not a number gives that too), never a
    // float that does not fit an int.
    if (!(mm <= 1.0e6f))
        return 1'000'000;
    return int(std::ceil(mm));
}

float BoltTensileArea(int d)
{
    if (const BoltRow* b = findBolt(d))
        return b->at;
    unknownBolt(d);
    return 0.1f;
}

std::uint8_t WasherDiameter(int d)
{
    if (const BoltRow* b = findBolt(d))
        return b->washer;
    unknownBolt(d);
    return 1;
}

bool IsBoltDiameter(int d)
{
    return findBolt(d) != nullptr;
}

std::span<const int> BoltDiameters()
{
    static const auto diameters = [] {
        std::array<int, std::size(kBolts)> d{};
        for (std::size_t i = 0; i < d.size(); ++i)
            d[i] = kBolts[i].d;
        return d;
    }();
    return diameters;
}

QString BoltDiametersText()
{
    QString text;
    const std::size_t n = std::size(kBolts);
    for (std::size_t i = 0; i < n; ++i)
        text += (i == 0       ? QString()
                 : i + 1 == n ? QStringLiteral(" or ")
                              : QStringLiteral(", ")) +
                QString::number(kBolts[i].d);
    return text;
}

int BoltHoleDiameter(int d)
{
    if (d <= 13)
        return d + 1;
    if (d <= 24)
        return d + 2;
    return d + 3;
}

QString SectionTypeCode(QChar letter)
{
    const bool adv = SteelAdvanceNames();
    switch (letter.unicode()) {
    case 'A':
        return QStringLiteral("BSB");
    case 'B':
        return adv ? QStringLiteral("UKB") : QStringLiteral("UB");
    case 'C':
        return adv ? QStringLiteral("UKC") : QStringLiteral("UC");
    case 'D':
        return QStringLiteral("IPN");
    case 'E':
        return QStringLiteral("IPE");
    case 'F':
        return QStringLiteral("SFB");
    case 'G':
        return QStringLiteral("ASB");
    case 'H':
        return QStringLiteral("HE");
    case 'J':
        return QStringLiteral("RSJ");
    case 'N':
        return QStringLiteral("CH");
    case 'P':
        return adv ? QStringLiteral("UKPFC") : QStringLiteral("PFC");
    case 'R':
        return QStringLiteral("RHS");
    case 'S':
        return QStringLiteral("SHS");
    case 'T':
        return QStringLiteral("CHS");
    case 'U':
        return QStringLiteral("CF RHS");
    case 'V':
        return QStringLiteral("CF SHS");
    case 'W':
        return QStringLiteral("CF CHS");
    case 'Y':
        return QStringLiteral("RHS*");
    case 'Z':
        return QStringLiteral("CF RHS*");
    default:
        return QStringLiteral("?") + letter;
    }
}

QString SectionTypeName(QChar letter)
{
    const QString reg = QString(QChar(0x00AE));
    switch (letter.unicode()) {
    case 'A':
        return QStringLiteral("British Standard Beam");
    case 'B':
        return QStringLiteral("Universal Beam");
    case 'C':
        return QStringLiteral("Universal Column");
    case 'D':
        return QStringLiteral("Euronorm section");
    case 'E':
        return QStringLiteral("Euronorm beam");
    case 'F':
        return QStringLiteral("Slimflor fabricated beam");
    case 'G':
        return QStringLiteral("Asymmetric beam");
    case 'H':
        return QStringLiteral("Euronorm wide flange beam");
    case 'J':
        return QStringLiteral("Rolled steel joist");
    case 'N':
        return QStringLiteral("Taper flange channel");
    case 'P':
        return QStringLiteral("Parallel flange channel");
    case 'R':
        return QStringLiteral("Hot-finished rectangular hollow section");
    case 'S':
        return QStringLiteral("Hot-finished square hollow section");
    case 'T':
        return QStringLiteral("Hot-finished circular hollow section");
    case 'U':
        return QStringLiteral("Cold-formed rectangular\rhollow section (Hybox") + reg +
               QStringLiteral(" 355)");
    case 'V':
        return QStringLiteral("Cold-formed square\rhollow section (Hybox") + reg + QStringLiteral(" 355)");
    case 'W':
        return QStringLiteral("Cold-formed circular\rhollow section (Hybox") + reg + QStringLiteral(" 355)");
    case 'Y':
        return QStringLiteral("Hot-finished rectangular hollow\rsection bent about minor axis");
    case 'Z':
        return QStringLiteral("Cold-formed rectangular hollow\rsection bent about minor axis (Hybox") + reg +
               QStringLiteral(" 355)");
    default:
        return SectionTypeCode(letter);
    }
}

QChar SectionTypeLetter(const QString& code)
{
    const QString whole = code.toUpper().trimmed();
    // The five-character Advance code must be matched before the text is cut to three characters.
    if (whole == QLatin1String("UKPFC"))
        return QLatin1Char('P');
    const QString c = code.toUpper().left(3).trimmed();
    struct Row {
        const char* code;
        char letter;
    };
    static constexpr Row kRows[] = {{"BSB", 'A'}, {"UB", 'B'},  {"UKB", 'B'}, {"UC", 'C'},  {"UKC", 'C'},
                                    {"IPN", 'D'}, {"IPE", 'E'}, {"SFB", 'F'}, {"ASB", 'G'}, {"HE", 'H'},
                                    {"RSJ", 'J'}, {"CH", 'N'},  {"PFC", 'P'}, {"RHS", 'R'}, {"SHS", 'S'},
                                    {"CHS", 'T'}, {"RHY", 'Y'}, {"RHZ", 'Y'}, {"RHC", 'U'}, {"SHC", 'V'},
                                    {"CHC", 'W'}, {"RHD", 'Z'}};
    for (const auto& r : kRows)
        if (c == QLatin1String(r.code))
            return QLatin1Char(r.letter);
    return QChar(0);
}

void StripSecCodesFGYZ(QString& codes)
{
    QString out;
    for (QChar c : codes)
        if (c != QLatin1Char('F') && c != QLatin1Char('G') && c != QLatin1Char('Y') && c != QLatin1Char('Z'))
            out += c;
    codes = out;
}

void KeepSecCodesABCDEHJ(QString& codes)
{
    QString out;
    for (QChar c : codes)
        if (QStringLiteral("ABCDEHJ").contains(c))
            out += c;
    codes = out;
}

float RobertsonConstant(char curve)
{
    switch (curve) {
    case 'a':
        return 2.0f;
    case 'b':
        return 3.5f;
    case 'c':
        return 5.5f;
    default:
        return 8.0f;
    }
}

// Annex C.2: pc = pE py / (phi + sqrt(phi^2 - pE py)), phi = (py + (eta + 1) pE)/2,
// pE = pi^2 E / lambda^2, eta = a (lambda - lambda0)/1000 >= 0, lambda0 = 0.2 sqrt(pi^2 E / py).
float PerryStrutStrength(float lambda, float py, float a)
{
    constexpr double kPi2E = 2023268.9022233186; // pi^2 E with E = 205000 N/mm2
    const double l = lambda > 0.0f ? double(lambda) : 1.0;
    const double p = py;
    const double pE = kPi2E / (l * l);
    const double l0 = 0.2 * std::sqrt(kPi2E / p);
    const double eta = std::max(0.0, double(a) * (l - l0) / 1000.0);
    const double phi = (p + (eta + 1.0) * pE) / 2.0;
    return float(pE * p / (phi + std::sqrt(phi * phi - pE * p)));
}

int SteelFy(TStlGrade grade, float t)
{
    // BS 5950-1:2000 Table 9, BS EN 10025 grades.
    static constexpr float kBounds[] = {16.0f, 40.0f, 63.0f, 80.0f, 100.0f};
    static constexpr int kPy[2][6] = {{275, 265, 255, 245, 235, 225}, {355, 345, 335, 325, 315, 295}};
    const int g = static_cast<int>(grade);
    if (g < 0 || g > 1) {
        assert(!"SteelFy unknown grade");
        return 0;
    }
    int band = 5;
    for (int i = 0; i < 5; ++i)
        if (t <= kBounds[i]) {
            band = i;
            break;
        }
    return kPy[g][band];
}

// The report texts print through the sheets' one number writer (FloatToStrDP: 15 significant
// digits, half-way digits away from zero), so that a value prints alike on every sheet: 20.005 kN
// is 20.01 on the beam's sheet and on its connection's alike.
QString SteelFixedStr(double value, int decimals)
{
    return FloatToStrDP(decimals, false, value);
}

QString SteelNumberStr(double value, int decimals)
{
    return FloatToStrDP(decimals, true, value);
}

QString SteelMagnitudeStr(double v)
{
    if (v == 0.0)
        return SteelFixedStr(0.0, 2);
    const double a = std::fabs(v);
    const int dec = a < 1.0 ? 3 : a < 10.0 ? 2 : a < 100.0 ? 1 : 0;
    return SteelNumberStr(v, dec);
}

namespace
{
// The decimals of a section property as SteelPropStr prints it: five significant figures.
int propDecimals(double v)
{
    int whole = 1;
    for (double a = std::fabs(v); a >= 10.0 && whole < 6; a /= 10.0)
        ++whole;
    return std::max(0, 5 - whole);
}
} // namespace

QString SteelPropStr(double v)
{
    if (!std::isfinite(v) || v == 0.0)
        return SteelMagnitudeStr(v);
    QString s = SteelNumberStr(v, propDecimals(v));
    const QChar dec = CurrentNumberLocale().decimalSeparator;
    if (s.contains(dec)) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(dec))
            s.chop(1);
    }
    return s;
}

QString EffectiveModulusStr(double v)
{
    const double a = std::fabs(v);
    const int magnitude = a == 0.0 ? 2 : a < 1.0 ? 3 : a < 10.0 ? 2 : a < 100.0 ? 1 : 0;
    return SteelFixedStr(v, magnitude);
}

QString SteelSizeStr(double v)
{
    const double a = std::fabs(v);
    const int dec = a < 0.5 ? 3 : a < 25.0 ? 2 : a < 100.0 ? 1 : 0;
    return SteelFixedStr(v, dec);
}

QString SteelTrimStr(double v)
{
    QString s = fixedDot(v, 1);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

} // namespace vt
