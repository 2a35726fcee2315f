// Compression resistance of a column: BS 5950-1:2000 4.7.4 with the compressive strength pc of
// Annex C (Perry-Robertson strut formula, strut curves of Table 23).

#include "columns/ColumnFigures.h"
#include "columns/ColumnFormats.h"
#include "columns/VTStanchion.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"

#include <algorithm>
#include <cmath>

namespace vt
{

// Table 23 by the section's kind (the one account of it is the section's).
TStrutResult TVTStanchion::StrutStrength(TStrutAxis axis, float slenderness)
{
    TStlSection& s = *StlSec;
    const TBaseStlSection::StrutCurves curves = s.StrutCurvesOfTable23();
    if (!curves.known) {
        // A hollow section of unknown manufacture takes the lower curve of the two.
        Notice(QStringLiteral("Item ") + QString::number(Id()),
               QStringLiteral("Unknown section ") + s.Name());
    }
    const char curve = axis == TStrutAxis::Major ? curves.major : curves.minor;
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
    const double F = TotLoadFact();
    const float f = slender ? std::min(1.0f, std::sqrt(aeff / ag)) : 1.0f;
    float lx = SRx * f, ly = SRy * f;
    TStrutResult px = StrutStrength(TStrutAxis::Major, lx);
    TStrutResult py = StrutStrength(TStrutAxis::Minor, ly);
    const bool majorGoverns = px.pc <= py.pc;
    pcDes = majorGoverns ? px.pc : py.pc;
    const float lGov = majorGoverns ? lx : ly;
    PcCompResist = double(slender ? aeff : ag) * 100.0 * double(pcDes) / 1000.0;
    const float SL = s.SlenderLoad(g);
    const bool noMoments = NoNetMoments();
    // A web that turns slender above the slender load (BS 5950-1 3.5.5, Table 11: d/t against
    // 120e/(1 + 2r2)): the Pc of the gross section is revised below, and only the Pc finally taken
    // is judged against Fc.
    const bool revise = !slender && PcCompResist > SL && F < SL && noMoments;
    const auto mark = &ColumnFigures::mark;
    const auto curveMark = [](bool on) { return on ? QStringLiteral("<*> ¬") : QString(); };

    if (CheckAll && !fQuiet) {
        using Form = ColumnFigures::Form;
        // pc of each axis as its line prints it, and the same figure in Pc's formula. The area prints
        // as the section tables give it (58.731, not its single-precision 58.7309989929...): the
        // governing pc is the strength Pc is worked with from that area, so that the line's figures
        // give Pc, the value judged, without printing the area's binary rounding.
        const int area = slender ? Fig.addSingle(aeff, Form::Prop) : fIds.ag;
        const auto strength = [&](const TStrutResult& r, bool governs) {
            return governs && Fig.value(area) > 0.0
                       ? Fig.add(PcCompResist * 1000.0 / (100.0 * Fig.value(area)), Form::Prop)
                       : Fig.addSingle(r.pc, Form::Prop);
        };
        const int pcx = strength(px, majorGoverns), pcy = strength(py, !majorGoverns);
        const int pcGov = majorGoverns ? pcx : pcy;
        fIds.pc = Fig.add(PcCompResist, Form::M4);
        Fig.formula(fIds.pc, {area, pcGov},
                    [](const std::vector<double>& v) { return v[0] * 100.0 * v[1] / 1000.0; });
        const QString verdict = noMoments && !revise ? axialVerdict(fIds.pc, F <= PcCompResist) : QString();
        PrintLines << QStringLiteral("<½>") << QStringLiteral("<e>Compression:");
        if (slender) {
            // The governing axis's slenderness reduced: lambda' = lambda sqrt(Aeff/Ag).
            const int srGov = majorGoverns ? fIds.srx : fIds.sry;
            const int reduced = Fig.add(lGov, Form::M);
            Fig.formula(reduced, {srGov, area, fIds.ag},
                        [](const std::vector<double>& v) { return v[0] * std::sqrt(v[1] / v[2]); });
            PrintLines << QString()
                       << QStringLiteral(
                              "As section is classed as slender under axial loading use A<\\>eff</> = ") +
                              mark(area) + QStringLiteral(" cm<2>");
            PrintLines << QString()
                       << QStringLiteral("Reduced slenderness = <*>l<->.<`>(A<\\>eff</>/A<\\>g</>) =") +
                              mark(srGov) + QStringLiteral("<`>(") + mark(area) + QLatin1Char('/') +
                              mark(fIds.ag) + QStringLiteral(") = ") + mark(reduced) +
                              QStringLiteral(" <r>[§4.7.4]")
                       << QString()
                       << QStringLiteral("Compressive strength, <>>p<\\>cx</> = ") + mark(pcx) +
                              QStringLiteral(" N/mm<2>  (Annex C, strut curve ") + QLatin1Char(px.curve) +
                              QStringLiteral(": <*>a <->= ") + colfmt::Fixed(px.a, 1) + QLatin1Char(')') +
                              curveMark(majorGoverns)
                       << QStringLiteral("<!>p<\\>cy</> = ") + mark(pcy) +
                              QStringLiteral(" N/mm<2>  (Annex C, strut curve ") + QLatin1Char(py.curve) +
                              QStringLiteral(": <*>a <->= ") + colfmt::Fixed(py.a, 1) + QLatin1Char(')') +
                              curveMark(!majorGoverns)
                       << QString();
            DispLines << QString();
            PrintLines << QStringLiteral("Compression resistance, P<\\>c</> = A<\\>eff</>.p<\\>c</> = ") +
                              mark(area) + QStringLiteral(" x 100 x ") + mark(pcGov) +
                              QStringLiteral("/1000 = ") + mark(fIds.pc) + QStringLiteral(" kN") + verdict
                       << QString();
        } else {
            PrintLines << QString() << QStringLiteral("!21,-96")
                       << QStringLiteral("Compressive strength:<!>p<\\>cx</> = ") + mark(pcx) +
                              QStringLiteral(" N/mm<2>  (Annex C, strut curve ") + QLatin1Char(px.curve) +
                              QStringLiteral(": <I>a<i> = ") + colfmt::Fixed(px.a, 2) + QLatin1Char(')') +
                              curveMark(majorGoverns)
                       << QStringLiteral("<!>p<\\>cy</> = ") + mark(pcy) +
                              QStringLiteral(" N/mm<2>  (Annex C, strut curve ") + QLatin1Char(py.curve) +
                              QStringLiteral(": <I>a<i> = ") + colfmt::Fixed(py.a, 2) + QLatin1Char(')') +
                              curveMark(!majorGoverns)
                       << QString();
            DispLines << QString();
            PrintLines << QStringLiteral("Compression resistance, P<\\>c</> = A<\\>g</>.p<\\>c</> = ") +
                              mark(area) + QStringLiteral(" x 100 x ") + mark(pcGov) +
                              QStringLiteral("/1000 = ") + mark(fIds.pc) + QStringLiteral(" kN") + verdict;
        }
    }
    fQAAxialCap = float(PcCompResist);
    // The display's one compression line: the Pc finally taken, with its verdict.
    const auto displayPc = [&] {
        if (CheckAll && !fQuiet)
            DispLines << QStringLiteral("Compression resistance, P<\\>c</> = ") + mark(fIds.pc) +
                             QStringLiteral(" kN") +
                             (noMoments ? axialVerdict(fIds.pc, F <= PcCompResist) : QString());
    };

    if (!revise) {
        displayPc();
        return;
    }
    // A section that stays non-slender only up to the slender load: Pc with the effective area,
    // but never less than the slender load itself. The slender load is one figure in every line,
    // with the digits that tell it from Fc.
    const int slFig = fQuiet ? -1 : Fig.add(SL, ColumnFigures::Form::M4);
    if (!fQuiet) {
        Fig.apart(FcFigure(), slFig);
        PrintLines << QString()
                   << QStringLiteral(
                          "<n>As section becomes slender in compression when axial load exceeds ") +
                          mark(slFig) + QStringLiteral(" kN recalculate P<\\>c</> :");
    }
    const float fr = std::min(1.0f, std::sqrt(aeff / ag));
    lx = SRx * fr;
    ly = SRy * fr;
    px = StrutStrength(TStrutAxis::Major, lx);
    py = StrutStrength(TStrutAxis::Minor, ly);
    const bool maj = px.pc <= py.pc;
    pcDes = maj ? px.pc : py.pc;
    PcCompResist = double(aeff) * 100.0 * double(pcDes) / 1000.0;
    const bool raised = PcCompResist < SL;
    if (CheckAll && !fQuiet) {
        using Form = ColumnFigures::Form;
        const int area = Fig.addSingle(aeff, Form::Prop);
        const int lxFig = Fig.add(lx, Form::M), lyFig = Fig.add(ly, Form::M);
        // As above: the governing pc as the revised Pc is worked with from Aeff as printed.
        const auto strength = [&](const TStrutResult& r, bool governs) {
            return governs && Fig.value(area) > 0.0
                       ? Fig.add(PcCompResist * 1000.0 / (100.0 * Fig.value(area)), Form::Prop)
                       : Fig.addSingle(r.pc, Form::Prop);
        };
        const int pcx = strength(px, maj), pcy = strength(py, !maj);
        const int pcGov = maj ? pcx : pcy;
        const int revised = Fig.add(PcCompResist, Form::M4);
        Fig.formula(revised, {area, pcGov},
                    [](const std::vector<double>& v) { return v[0] * 100.0 * v[1] / 1000.0; });
        // Judged against the revised Pc only where it is the Pc taken; one below the slender load
        // is raised to it, and the slender load is judged instead.
        QString verdict;
        if (raised) {
            Fig.apart(revised, slFig);
            verdict = Fig.relationMark(revised, slFig, QStringLiteral(" <")) +
                      QStringLiteral(" slender load ") + mark(slFig) + QStringLiteral(" kN");
        } else {
            verdict = axialVerdict(revised, F <= PcCompResist);
        }
        PrintLines << QString()
                   << QStringLiteral(
                          "Reduced slendernesses = <*>l<->.<`>(A<\\>eff</>/A<\\>g</>) = <*>l<-><`>(") +
                          mark(area) + QLatin1Char('/') + mark(fIds.ag) + QStringLiteral(") = ") +
                          mark(lxFig) + QLatin1Char('/') + mark(lyFig) + QStringLiteral("  (§4.7.4)")
                   << QString()
                   << QStringLiteral("Revised compressive strength, <>>p<\\>cx</> = ") + mark(pcx) +
                          QStringLiteral(" N/mm<2>") + curveMark(maj)
                   << QStringLiteral("<!>p<\\>cy</> = ") + mark(pcy) + QStringLiteral(" N/mm<2>") +
                          curveMark(!maj)
                   << QString()
                   << QStringLiteral("Revised compression resistance, P<\\>c</> = A<\\>eff</>.p<\\>c</> = ") +
                          mark(area) + QStringLiteral(" x 100 x ") + mark(pcGov) +
                          QStringLiteral("/1000 = ") + mark(revised) + QStringLiteral(" kN") + verdict
                   << QString();
        fIds.pc = revised;
    }
    if (raised) {
        PcCompResist = SL;
        if (!fQuiet) {
            fIds.pc = slFig;
            AddSpacedPrintLine(QStringLiteral("Take P<\\>c</> as ") + mark(fIds.pc) +
                               QStringLiteral(" kN so section remains non-slender"));
            if (CheckAll)
                PrintLines << QString()
                           << QStringLiteral("Compression resistance, P<\\>c</> = ") + mark(fIds.pc) +
                                  QStringLiteral(" kN") + axialVerdict(fIds.pc, F <= PcCompResist);
        }
    }
    displayPc();
}

} // namespace vt
