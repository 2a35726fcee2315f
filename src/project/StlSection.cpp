#include "project/StlSection.h"

#include "project/SteelSectionProps.h"
#include "project/StlSectionHollow.h"
#include "project/StlSectionI.h"

#include "core/NumberLocale.h"
#include "core/UserPrompts.h"
#include "platform/Cp1252.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace vt
{

namespace
{

double readNumber(const QString& field)
{
    bool ok = false;
    const double v = field.toDouble(&ok); // always "." whatever the locale
    return ok ? v : 0.0;
}

// A field as plain decimal digits: an optional '-', digits, and an optional '.' with digits. Such
// a field is read straight from its bytes; both readings round correctly, so they agree exactly.
// Anything else (exponents, signs, "inf", stray characters) is read by readNumber above.
bool plainDecimal(std::string_view f)
{
    if (f.empty() || f.size() > 32)
        return false;
    std::size_t i = f[0] == '-' ? 1 : 0;
    const std::size_t intStart = i;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9')
        ++i;
    if (i == intStart)
        return false;
    if (i == f.size())
        return true;
    if (f[i] != '.')
        return false;
    const std::size_t fracStart = ++i;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9')
        ++i;
    return i == f.size() && i > fracStart;
}

double readNumber(std::string_view field)
{
    if (plainDecimal(field)) {
        double v = 0.0;
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
        if (ec == std::errc() && end == field.data() + field.size())
            return v;
    }
    return readNumber(DecodeCp1252(QByteArray(field.data(), qsizetype(field.size()))));
}

QString decodeField(std::string_view f)
{
    for (char c : f)
        if (static_cast<unsigned char>(c) >= 0x80)
            return DecodeCp1252(QByteArray(f.data(), qsizetype(f.size())));
    return QString::fromLatin1(f.data(), qsizetype(f.size())); // ASCII reads the same either way
}

bool positive(float v)
{
    return std::isfinite(v) && v > 0.0f;
}

QString dotFixed(double v, int decimals)
{
    QString s = SteelFixedStr(v, decimals);
    s.replace(CurrentNumberLocale().decimalSeparator, QLatin1Char('.'));
    return s;
}

QString stripBlanks(QString s)
{
    s.remove(QLatin1Char(' '));
    return s;
}

// A size for the table order: the whole part right-justified in 5 places and the decimals after
// it, so sizes sort as numbers ("42.4" before "273", 273 before 273.1).
QString padLeft5(const QString& s)
{
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return s.rightJustified(5, QLatin1Char(' '), false);
    return s.left(dot).rightJustified(5, QLatin1Char(' '), false) + s.mid(dot);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Data line

bool TBaseStlSection::ProcessFileDataLine(TSteelDataFileFormat fmt, const QString& qData)
{
    ZapName();
    const QStringList f = qData.split(QLatin1Char(','));
    const int need = fmt == TSteelDataFileFormat::SDF24 ? 23 : 20;
    if (f.size() < need || (fmt != TSteelDataFileFormat::SDF20 && fmt != TSteelDataFileFormat::SDF24))
        return false;
    std::array<double, 23> num{};
    for (int i = 3; i < need; ++i)
        num[std::size_t(i)] = readNumber(f[i]);
    return assignFields(fmt, f[0], f[1], f[2], num);
}

bool TBaseStlSection::ProcessFileDataBytes(TSteelDataFileFormat fmt, std::string_view data)
{
    ZapName();
    const int need = fmt == TSteelDataFileFormat::SDF24 ? 23 : 20;
    if (fmt != TSteelDataFileFormat::SDF20 && fmt != TSteelDataFileFormat::SDF24)
        return false;
    std::array<std::string_view, 23> f{};
    int n = 0;
    std::size_t from = 0;
    while (n < need) {
        const std::size_t comma = data.find(',', from);
        f[std::size_t(n++)] =
            data.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
        if (comma == std::string_view::npos)
            break;
        from = comma + 1;
    }
    if (n < need)
        return false;
    std::array<double, 23> num{};
    for (int i = 3; i < need; ++i)
        num[std::size_t(i)] = readNumber(f[std::size_t(i)]);
    return assignFields(fmt, decodeField(f[0]), decodeField(f[1]), decodeField(f[2]), num);
}

bool TBaseStlSection::assignFields(TSteelDataFileFormat fmt, const QString& family, const QString& nomD,
                                   const QString& nomW, const std::array<double, 23>& num)
{
    SecFamily = family;
    SecFamily.remove(QLatin1Char('"'));
    NomD = nomD;
    NomD.replace(QLatin1Char('_'), QLatin1Char(' '));
    NomW = nomW;
    NomWt = QString::number(static_cast<long long>(std::nearbyint(num[3]))); // halves to even
    SetSecCode(SectionTypeLetter(family));
    CheckAdvance();

    auto number = [&](int i) { return static_cast<float>(num[std::size_t(i)]); };
    Depth = number(4);
    Width = number(5);
    WebT = number(6);
    FlangeT = number(7);
    RootRad = number(8);
    DBF = number(9);
    CSA = number(10);
    Wt = CSA * 0.785f;
    IMajor = number(11);
    IMinor = number(12);
    RadMajor = number(13);
    RadMinor = number(14);
    ZMajor = number(15);
    SMajor = number(16);
    fZGoverns = SMajor > 1.2f * ZMajor;
    if (fmt == TSteelDataFileFormat::SDF20) {
        BuckP = number(17);
        if (BuckP == 0.0f)
            BuckP = 1E-7f;
        TorsIdx = number(18);
        CentroidFmWeb = number(19);
    } else {
        BuckP = 0.0f;
        TorsIdx = number(19);
        CentroidFmWeb = number(22);
    }

    SizeIdx = 0;
    if (SecFamily == QLatin1String("HE")) {
        SizeIdx = static_cast<std::uint32_t>(NomD.toInt() * 1000000 + NomW.toInt() * 1000 +
                                             static_cast<int>(std::trunc(FlangeT * 10.0f)));
    } else if (!NomD.isEmpty() && QStringLiteral("ABM").contains(NomD[0])) {
        const int base = NomD[0] == QLatin1Char('A') ? 10000 : NomD[0] == QLatin1Char('B') ? 20000 : 30000;
        SizeIdx = static_cast<std::uint32_t>(NomD.mid(2).toInt() + base);
    }

    // A section with a zero or missing dimension or property would divide by zero in every
    // check that reads it; such a line is refused.
    for (float v : {Depth, Width, WebT, FlangeT, CSA, IMajor, IMinor, RadMajor, RadMinor, ZMajor, SMajor})
        if (!positive(v))
            return false;
    if (fIsCHS && Width != Depth)
        return false;

    fillBucklingProperties();
    return true;
}

void TBaseStlSection::fillBucklingProperties()
{
    // A missing u or x must not switch off lateral-torsional buckling (BS 5950-1 4.3.6).
    fBucklingFilledIn = false;
    if (!fIsIBeam && !fIsChannel)
        return;
    if (!(BuckP > 1E-6f) || !std::isfinite(BuckP)) {
        float u = 0.9f; // conservative value of 4.3.6.8 for rolled I sections and channels
        if (fIsIBeam) {
            const double uc = BucklingParameterI(SMajor, CSA, IMajor, IMinor, Depth, FlangeT);
            if (std::isfinite(uc) && uc > 0.0 && uc <= 1.0)
                u = static_cast<float>(uc);
        }
        BuckP = u;
        fBucklingFilledIn = true;
    }
    if (!(TorsIdx > 0.0f) || !std::isfinite(TorsIdx)) {
        TorsIdx = Depth / FlangeT; // x = D/T, BS 5950-1 4.3.6.8
        fBucklingFilledIn = true;
    }
}

void TBaseStlSection::SetSecCode(QChar code)
{
    fSecCode = code;
    const char c = static_cast<char>(code.unicode() < 128 ? code.unicode() : 0);
    auto in = [c](const char* set) { return c != 0 && std::strchr(set, c) != nullptr; };
    fIsIBeam = in("ABCDEFGHJ");
    fIsChannel = in("NP");
    fIsHE = c == 'H';
    fIsEuroI = in("EH");
    fIsSFB = c == 'F';
    fIsASB = c == 'G';
    fIsHFHollow = in("RSTY");
    fIsCFHollow = in("UVWZ");
    fIsHollow = fIsHFHollow || fIsCFHollow;
    fIsHFCHS = c == 'T';
    fIsHFSHS = c == 'S';
    fIsHFRHS = in("RSY");
    fIsHFRHSz = c == 'Y';
    fIsHFRHSyy = c == 'Y';
    fIsCFCHS = c == 'W';
    fIsCFSHS = c == 'V';
    fIsCFRHS = in("UVZ");
    fIsCFRHSz = c == 'Z';
    fIsCFRHSyy = c == 'Z';
    fIsCHS = in("TW");
    fIsRHS = in("RSYUVZ");
    fIsSHS = in("SV");
}

bool TBaseStlSection::IsRolledHSection() const
{
    if (fIsChannel || fIsHollow)
        return false;
    if (fSecCode == QLatin1Char('C'))
        return true;
    return double(Depth) * 5.0 <= double(Width) * 6.0; // D <= 1.2 B
}

TBaseStlSection::StrutCurves TBaseStlSection::StrutCurvesOfTable23() const
{
    StrutCurves c;
    if (fIsHFHollow) {
        c.major = c.minor = 'a';
    } else if (fIsCFHollow || fIsChannel) {
        c.major = c.minor = 'c';
    } else if (fIsHollow) {
        c.major = c.minor = 'c';
        c.known = false;
    } else {
        // The maximum thickness of a rolled I or H section is its flange's.
        const bool thin = FlangeT <= 40.0f;
        if (IsRolledHSection()) {
            c.major = thin ? 'b' : 'c';
            c.minor = thin ? 'c' : 'd';
        } else {
            c.major = thin ? 'a' : 'b';
            c.minor = thin ? 'b' : 'c';
        }
    }
    return c;
}

void TBaseStlSection::CheckAdvance()
{
    // Sections of the Advance range only (Tata Steel), by designation.
    static const char* const kB[] = {"406x140x53",  "406x178x85",  "457x191x106", "457x191x133",
                                     "457x191x161", "533x165x66",  "533x165x75",  "533x165x85",
                                     "533x210x138", "533x312x150", "533x312x182", "533x312x219",
                                     "533x312x273", "610x178x82",  "610x178x92",  "610x178x100"};
    static const char* const kC[] = {"152x152x44",  "152x152x51",  "203x203x100", "203x203x113",
                                     "203x203x114", "203x203x127", "203x203x128"};
    fIsAdvance = false;
    const QString key = NomD.trimmed() + QLatin1Char('x') + NomW.trimmed() + QLatin1Char('x') + NomWt;
    if (fSecCode == QLatin1Char('B')) {
        for (const char* k : kB)
            fIsAdvance = fIsAdvance || key == QLatin1String(k);
    } else if (fSecCode == QLatin1Char('C')) {
        for (const char* k : kC)
            fIsAdvance = fIsAdvance || key == QLatin1String(k);
    }
}

namespace
{
std::uint64_t namesGeneration = 0;
} // namespace

std::uint64_t TBaseStlSection::NamesGeneration()
{
    return namesGeneration;
}

void TBaseStlSection::ZapName()
{
    ++namesGeneration;
    fExtendedName = {};
    fCheckListName.clear();
    fLongName.clear();
    fName.clear();
}

// ---------------------------------------------------------------------------------------------
// Names

QString TBaseStlSection::thicknessText(float v)
{
    return SteelTrimStr(v);
}

QString TBaseStlSection::Name()
{
    if (!fName.isEmpty())
        return fName;
    const QString code = SectionTypeCode(fSecCode);
    const QString tStar = thicknessText(WebT);
    const char c = static_cast<char>(fSecCode.unicode() < 128 ? fSecCode.unicode() : 0);
    if (c == 'Y')
        fName = stripBlanks(NomD + "x" + NomW + "x" + tStar) + QStringLiteral(" RHS*");
    else if (c == 'R' || c == 'U' || c == 'Z')
        fName = stripBlanks(NomD + "x" + NomW + "x" + tStar) + " " + code;
    else if (fIsHollow)
        fName = thicknessText(Depth) + "x" + tStar + " " + code;
    else if (c == 'E' || c == 'H')
        fName = SecFamily + " " + NomD;
    else if (c == 'F')
        fName = NomW + " SFB " + NomWt;
    else if (c == 'G')
        fName = NomD + " ASB " + NomWt;
    else
        fName = stripBlanks(NomD + "x" + NomW + "x" + NomWt) + " " + code;
    return fName;
}

QString TBaseStlSection::GetTrimName()
{
    const char c = static_cast<char>(fSecCode.unicode() < 128 ? fSecCode.unicode() : 0);
    if (fIsSHS)
        return stripBlanks(NomD + "x" + NomW + "x" + thicknessText(WebT)) + " " + SectionTypeCode(fSecCode);
    if (c == 'E' || c == 'F' || c == 'G' || c == 'H')
        return stripBlanks(NomD + "x" + NomW + "x" + NomWt) + " " + SectionTypeCode(fSecCode);
    return Name();
}

QString TBaseStlSection::LongName()
{
    if (fLongName.isEmpty())
        fLongName = SpacedSizeText(Name());
    return fLongName;
}

QString TBaseStlSection::ExtendedName(TStlGrade grade)
{
    QString& cached = fExtendedName[static_cast<std::size_t>(grade)];
    if (!cached.isEmpty())
        return cached;
    QString s = LongName();
    if (fIsHFHollow) {
        s.replace(QLatin1String("CHS"), QLatin1String("HF CHS"));
        s.replace(QLatin1String("SHS"), QLatin1String("HF SHS"));
        s.replace(QLatin1String("RHS"), QLatin1String("HF RHS"));
    } else if (fIsCFHollow) {
        s.replace(QLatin1String("HYC"), QLatin1String("CF CHS"));
        s.replace(QLatin1String("HYS"), QLatin1String("CF SHS"));
        s.replace(QLatin1String("HYR"), QLatin1String("CF RHS"));
    }
    s += QStringLiteral("<->") +
         (grade == TStlGrade::S355 ? QStringLiteral("  S355") : QStringLiteral("  S275"));
    if (fIsEuroI || fIsHollow)
        s += QStringLiteral("<-><I>  (") + SteelMagnitudeStr(Wt) + QStringLiteral("kg/m)");
    if (SteelAdvanceNames()) {
        s.replace(QLatin1String("UB"), QLatin1String("UKB"));
        s.replace(QLatin1String("UC"), QLatin1String("UKC"));
        s.replace(QLatin1String("PFC"), QLatin1String("UKPFC"));
        s.replace(QLatin1String("UKUK"), QLatin1String("UK"));
    }
    cached = s;
    return cached;
}

QString TBaseStlSection::CheckListName()
{
    if (fCheckListName.isEmpty())
        fCheckListName = LongName() + (fIsAdvance ? QStringLiteral(" #,") : QStringLiteral(",")) +
                         dotFixed(Width, 1) + "," + dotFixed(Depth, 1) + "," + QString::number(fIdxNo);
    return fCheckListName;
}

QString TBaseStlSection::WeightStr() const
{
    return QStringLiteral("(") + SteelMagnitudeStr(Wt) + QStringLiteral(" kg/m) ");
}

// Fixed-point keys: text order equals numeric order for the catalogue's values.
QString TBaseStlSection::SortNameWeight() const
{
    return dotFixed(double(CSA) + 1000.0, 1);
}

QString TBaseStlSection::SortNameDepth() const
{
    return sortNameDepth(SortNameWeight());
}

QString TBaseStlSection::sortNameDepth(const QString& weight) const
{
    return dotFixed(double(Depth) + 1000.0, 1) + "-" + weight;
}

QString TBaseStlSection::SortNameTable() const
{
    const bool usesWeight = SecFamily != QLatin1String("HE") && SecFamily != QLatin1String("IPE");
    return sortNameTable(usesWeight ? SortNameWeight() : QString());
}

std::array<QString, 3> TBaseStlSection::SortNames() const
{
    const QString weight = SortNameWeight();
    return {weight, sortNameDepth(weight), sortNameTable(weight)};
}

QString TBaseStlSection::sortNameTable(const QString& weight) const
{
    const QString letter(fSecCode);
    if (SecFamily == QLatin1String("HE")) {
        QString n = NomD;
        n.replace(QLatin1String("AA"), QLatin1String("@")); // AA types before A types
        return letter + n;
    }
    if (SecFamily == QLatin1String("IPE")) {
        QString s = letter + NomD;
        if (NomD.isEmpty() || NomD.back() < QLatin1Char('A'))
            s += QLatin1Char('B');
        return s;
    }
    return letter + "-" + padLeft5(NomD) + "-" + padLeft5(NomW) + "-" + weight;
}

BarDataColumn BarDataColumnOf(const QString& key)
{
    struct Row {
        const char* key;
        const char* caption;
        const char* description;
    };
    // Dimensions in mm, section properties in cm units, as the steel data file holds them.
    static const Row kRows[] = {
        {"Sec", "Section", "Section designation"},
        {"D", "D mm", "Depth of section (outside diameter of a circular hollow section)"},
        {"B", "B mm", "Width of section"},
        {"Wt", "Mass kg/m", "Mass per metre"},
        {"T", "T mm", "Flange thickness (wall thickness of a hollow section)"},
        {"t", "t mm", "Web thickness (wall thickness of a hollow section)"},
        {"r", "r mm", "Root radius"},
        {"d", "d mm", "Depth between fillets"},
        {"ix", "rx cm", "Radius of gyration about the x-x (major) axis"},
        {"iy", "ry cm", "Radius of gyration about the y-y (minor) axis"},
        {"Ix", "Ix cm⁴", "Second moment of area about the x-x (major) axis"},
        {"Iy", "Iy cm⁴", "Second moment of area about the y-y (minor) axis"},
        {"Sx", "Sx cm³", "Plastic modulus about the x-x axis"},
        {"Zx", "Zx cm³", "Elastic modulus about the x-x axis"},
        {"CSA", "A cm²", "Area of section"},
    };
    for (const Row& r : kRows)
        if (key == QLatin1String(r.key)) // case matters: "ix" and "Ix" are different quantities
            return {QString::fromUtf8(r.caption), QString::fromUtf8(r.description)};
    return {key, QString()};
}

QString TBaseStlSection::BarDataHeaderLine()
{
    return QStringLiteral("Sec|D|B|Wt|T|t|r|d|ix|iy|Ix|Iy|Sx|Zx|CSA");
}

QString TBaseStlSection::BarDataLine(bool) const
{
    QString s = const_cast<TBaseStlSection*>(this)->LongName();
    for (float v : {Depth, Width, Wt, FlangeT, WebT, RootRad, DBF})
        s += "|" + SteelFixedStr(v, 1);
    for (float v : {RadMajor, RadMinor})
        s += "|" + SteelFixedStr(v, 2);
    for (float v : {IMajor, IMinor, SMajor, ZMajor, CSA})
        s += "|" + SteelMagnitudeStr(v);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Derived values of the record

int TBaseStlSection::GetPy(TStlGrade grade)
{
    int& py = fPy[static_cast<std::size_t>(grade)];
    if (py == 0)
        py = SteelFy(grade, FlangeT);
    return py;
}

int TBaseStlSection::GetWebPy(TStlGrade grade)
{
    int& py = fWebPy[static_cast<std::size_t>(grade)];
    if (py < 0)
        py = NotMadeIn(grade) ? 0 : SteelFy(grade, WebT);
    return py;
}

float TBaseStlSection::GetSecEps(TStlGrade grade)
{
    float& e = fSecEps[static_cast<std::size_t>(grade)];
    if (std::isnan(e))
        e = std::sqrt(275.0f / float(GetPy(grade)));
    return e;
}

float TBaseStlSection::SBL()
{
    if (std::isnan(fSBL)) {
        if (fIsCHS)
            fSBL = 0.0f;
        else if (fIsHFRHS)
            fSBL = Width - 3.0f * WebT;
        else if (fIsCFRHS)
            fSBL = Width - 5.0f * WebT;
        else if (fIsChannel)
            fSBL = FlangeT + WebT + 0.8f * RootRad;
        else
            fSBL = 1.6f * RootRad + WebT + 2.0f * FlangeT;
    }
    return fSBL;
}

float TBaseStlSection::Zy()
{
    if (std::isnan(fZy)) {
        if (fIsHFCHS || fIsHFSHS)
            fZy = ZMajor;
        else if (fIsChannel)
            fZy = IMinor * 10.0f / (Width - 10.0f * CentroidFmWeb);
        else
            fZy = IMinor * 10.0f / (Width / 2.0f);
    }
    return fZy;
}

float TBaseStlSection::GetOffsetAdj(int x)
{
    if (x < 1 || x > 4)
        throw std::logic_error("Cannot get column offset " + std::to_string(x));
    float& v = fOffsetAdj[static_cast<std::size_t>(x - 1)];
    if (std::isnan(v)) {
        if (x <= 2)
            v = Depth / 2.0f;
        else if (fIsChannel)
            v = x == 3 ? 10.0f * CentroidFmWeb : -(10.0f * CentroidFmWeb - WebT);
        else if (fIsHollow)
            v = Width / 2.0f;
        else
            v = WebT / 2.0f;
    }
    return v;
}

} // namespace vt
