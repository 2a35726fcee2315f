// Compression resistance of a column: BS 5950-1:2000 4.7.4 with the compressive strength pc of
// Annex C (Perry-Robertson strut formula, strut curves of Table 23).

#include "columns/ColumnFormats.h"
#include "columns/VTStanchion.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"

#include <algorithm>
#include <cmath>

namespace vt
{

using colfmt::M;

namespace
{
// pi^2 E with E = 205000 N/mm2.
constexpr double kPi2E = 2023268.9022233186;
} // namespace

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
    const double l = lambda > 0.0f ? double(lambda) : 1.0;
    const double p = py;
    const double pE = kPi2E / (l * l);
    const double l0 = 0.2 * std::sqrt(kPi2E / p);
    const double eta = std::max(0.0, double(a) * (l - l0) / 1000.0);
    const double phi = (p + (eta + 1.0) * pE) / 2.0;
    return float(pE * p / (phi + std::sqrt(phi * phi - pE * p)));
}

// Table 23: rolled I and H sections by D/B and flange thickness; hot-finished hollow sections
// curve a, cold-formed curve c; channels curve c.
TStrutResult TVTStanchion::StrutStrength(TStrutAxis axis, float slenderness)
{
    TStlSection& s = *StlSec;
    char curve;
    if (!s.IsChannel() && !s.IsHollow()) {
        const bool thin = s.FlangeT <= 40.0f;
        const bool deep = double(s.Depth) * 5.0 > double(s.Width) * 6.0; // D > 1.2 B
        if (axis == TStrutAxis::Major)
            curve = deep ? (thin ? 'a' : 'b') : (thin ? 'b' : 'c');
        else
            curve = deep ? (thin ? 'b' : 'c') : (thin ? 'c' : 'd');
    } else if (s.IsHFHollow()) {
        curve = 'a';
    } else if (s.IsCFHollow() || s.IsChannel()) {
        curve = 'c';
    } else {
        // A hollow section of unknown manufacture takes the lower curve of the two.
        Notice(QStringLiteral("Item ") + QString::number(Id()),
               QStringLiteral("Unknown section ") + s.Name());
        curve = 'c';
    }
    TStrutResult r;
    r.curve = curve;
    r.a = RobertsonConstant(curve);
    r.pc = PerryStrutStrength(slenderness, pyDes, r.a);
    return r;
}

void TVTStanchion::CheckCompression(bool CheckAll)
{
    TStlSection& s = *StlSec;
    const TStlGrade g = Grade();
    const float ag = s.CSA;
    const float aeff = s.AEff(g);
    const bool slender = CompClass == TSectClass::seSlender;
    const float F = TotLoadFact();
    const float f = slender ? std::min(1.0f, std::sqrt(aeff / ag)) : 1.0f;
    float lx = SRx * f, ly = SRy * f;
    TStrutResult px = StrutStrength(TStrutAxis::Major, lx);
    TStrutResult py = StrutStrength(TStrutAxis::Minor, ly);
    const bool majorGoverns = px.pc <= py.pc;
    pcDes = majorGoverns ? px.pc : py.pc;
    const float lGov = majorGoverns ? lx : ly;
    PcCompResist = (slender ? aeff : ag) * 100.0f * pcDes / 1000.0f;
    const float SL = s.SlenderLoad(g);
    const bool noMoments = NoNetMoments();
    const auto verdict = [&](float pc) {
        if (!noMoments)
            return QString();
        return F <= pc ? QStringLiteral(" OK")
                       : QStringLiteral(" < F<\\>c</> = ") + colfmt::M4(F) + QStringLiteral(" kN <e>FAIL<->");
    };
    const auto mark = [](bool on) { return on ? QStringLiteral("<*> ¬") : QString(); };

    if (CheckAll && !fQuiet) {
        PrintLines << QStringLiteral("<½>") << QStringLiteral("<e>Compression:");
        if (slender) {
            PrintLines << QString()
                       << QStringLiteral(
                              "As section is classed as slender under axial loading use A<\\>eff</> = ") +
                              colfmt::Fixed(aeff, 1) + QStringLiteral(" cm<2>");
            PrintLines << QString()
                       << QStringLiteral("Reduced slenderness = <*>l<->.<`>(A<\\>eff</>/A<\\>g</>) =") +
                              M(SR) + QStringLiteral("<`>(") + M(aeff) + QLatin1Char('/') + M(ag) +
                              QStringLiteral(") = ") + M(lGov) + QStringLiteral(" <r>[§4.7.4]")
                       << QString()
                       << QStringLiteral("Compressive strength, <>>p<\\>cx</> = ") + SteelPropStr(px.pc) +
                              QStringLiteral(" N/mm<2>  (Annex C, strut curve ") + QLatin1Char(px.curve) +
                              QStringLiteral(": <*>a <->= ") + colfmt::Fixed(px.a, 1) + QLatin1Char(')') +
                              mark(majorGoverns)
                       << QStringLiteral("<!>p<\\>cy</> = ") + SteelPropStr(py.pc) +
                              QStringLiteral(" N/mm<2>  (Annex C, strut curve ") + QLatin1Char(py.curve) +
                              QStringLiteral(": <*>a <->= ") + colfmt::Fixed(py.a, 1) + QLatin1Char(')') +
                              mark(!majorGoverns)
                       << QString();
            DispLines << QString();
            PrintLines << QStringLiteral("Compression resistance, P<\\>c</> = A<\\>eff</>.p<\\>c</> = ") +
                              SteelPropStr(aeff) + QStringLiteral(" x 100 x ") + SteelPropStr(pcDes) +
                              QStringLiteral("/1000 = ") + colfmt::M4(PcCompResist) + QStringLiteral(" kN") +
                              verdict(PcCompResist)
                       << QString();
        } else {
            PrintLines << QString() << QStringLiteral("!21,-96")
                       << QStringLiteral("Compressive strength:<!>p<\\>cx</> = ") + SteelPropStr(px.pc) +
                              QStringLiteral(" N/mm<2>  (Annex C, strut curve ") + QLatin1Char(px.curve) +
                              QStringLiteral(": <I>a<i> = ") + colfmt::Fixed(px.a, 2) + QLatin1Char(')') +
                              mark(majorGoverns)
                       << QStringLiteral("<!>p<\\>cy</> = ") + SteelPropStr(py.pc) +
                              QStringLiteral(" N/mm<2>  (Annex C, strut curve ") + QLatin1Char(py.curve) +
                              QStringLiteral(": <I>a<i> = ") + colfmt::Fixed(py.a, 2) + QLatin1Char(')') +
                              mark(!majorGoverns)
                       << QString();
            DispLines << QString();
            PrintLines << QStringLiteral("Compression resistance, P<\\>c</> = A<\\>g</>.p<\\>c</> = ") +
                              SteelPropStr(ag) + QStringLiteral(" x 100 x ") + SteelPropStr(pcDes) +
                              QStringLiteral("/1000 = ") + colfmt::M4(PcCompResist) + QStringLiteral(" kN") +
                              verdict(PcCompResist);
        }
        DispLines << QStringLiteral("Compression resistance, P<\\>c</> = ") + colfmt::M4(PcCompResist) +
                         QStringLiteral(" kN") + verdict(PcCompResist);
    }
    fQAAxialCap = PcCompResist;

    if (slender || !(PcCompResist > SL) || !(F < SL) || !noMoments)
        return;
    // A section that stays non-slender only up to the slender load: Pc with the effective area,
    // but never less than the slender load itself.
    if (!fQuiet)
        PrintLines << QString()
                   << QStringLiteral(
                          "<n>As section becomes slender in compression when axial load exceeds ") +
                          M(SL) + QStringLiteral(" kN recalculate P<\\>c</> :");
    const float fr = std::min(1.0f, std::sqrt(aeff / ag));
    lx = SRx * fr;
    ly = SRy * fr;
    px = StrutStrength(TStrutAxis::Major, lx);
    py = StrutStrength(TStrutAxis::Minor, ly);
    const bool maj = px.pc <= py.pc;
    pcDes = maj ? px.pc : py.pc;
    PcCompResist = aeff * 100.0f * pcDes / 1000.0f;
    if (CheckAll && !fQuiet) {
        PrintLines << QString()
                   << QStringLiteral(
                          "Reduced slendernesses = <*>l<->.<`>(A<\\>eff</>/A<\\>g</>) = <*>l<-><`>(") +
                          M(aeff) + QLatin1Char('/') + M(ag) + QStringLiteral(") = ") + M(lx) +
                          QLatin1Char('/') + M(ly) + QStringLiteral("  (§4.7.4)")
                   << QString()
                   << QStringLiteral("Revised compressive strength, <>>p<\\>cx</> = ") + SteelPropStr(px.pc) +
                          QStringLiteral(" N/mm<2>") + mark(maj)
                   << QStringLiteral("<!>p<\\>cy</> = ") + SteelPropStr(py.pc) + QStringLiteral(" N/mm<2>") +
                          mark(!maj)
                   << QString()
                   << QStringLiteral("Revised compression resistance, P<\\>c</> = A<\\>eff</>.p<\\>c</> = ") +
                          SteelPropStr(aeff) + QStringLiteral(" x 100 x ") + SteelPropStr(pcDes) +
                          QStringLiteral("/1000 = ") + colfmt::M4(PcCompResist) + QStringLiteral(" kN") +
                          (F <= PcCompResist ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->"))
                   << QString();
    }
    if (PcCompResist < SL) {
        PcCompResist = SL;
        if (!fQuiet)
            AddSpacedPrintLine(QStringLiteral("Take P<\\>c</> as ") + colfmt::DL(SL) +
                               QStringLiteral(" kN so section remains non-slender"));
    }
}

} // namespace vt
