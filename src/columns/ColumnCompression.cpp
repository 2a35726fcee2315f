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
    const auto curveMark = [](bool on) { return on ? QStringLiteral("<*> ¬") : QString(); };
    using colfmt::M;
    const auto mMark = [&](ColumnQ q) { return Fig.mark(q, colfmt::MDecimals(Fig.value(q)), true); };

    if (!fQuiet) {
        Fig.set(ColumnQ::Aeff, aeff);
        Fig.set(ColumnQ::Pcx, px.pc);
        Fig.set(ColumnQ::Pcy, py.pc);
        Fig.set(ColumnQ::PcGov, pcDes);
        Fig.same(ColumnQ::PcGov, majorGoverns ? ColumnQ::Pcx : ColumnQ::Pcy);
        Fig.set(ColumnQ::Pc, PcCompResist);
        Fig.set(ColumnQ::SlenderLoad, SL);
        fPcQ = ColumnQ::Pc;
    }
    // The compression resistance as its line prints it (format DL), judged against Fc where the
    // column has no moments and this is the Pc taken.
    const auto resistance = [&](ColumnQ q, bool judged) {
        const int dec = colfmt::DDecimals(Fig.value(q));
        return judged ? judgedResistance(q, dec, colfmt::DLGrouped(), F <= Fig.value(q))
                      : Fig.mark(q, dec, colfmt::DLGrouped()) + QStringLiteral(" kN");
    };
    if (CheckAll && !fQuiet) {
        const ColumnQ area = slender ? ColumnQ::Aeff : ColumnQ::Ag;
        PrintLines << QStringLiteral("<½>") << QStringLiteral("<e>Compression:");
        if (slender) {
            // The governing axis's slenderness reduced: lambda' = lambda sqrt(Aeff/Ag).
            const float srGov = majorGoverns ? SRx : SRy;
            PrintLines << QString()
                       << QStringLiteral(
                              "As section is classed as slender under axial loading use A<\\>eff</> = ") +
                              Fig.mark(ColumnQ::Aeff, 1, false) + QStringLiteral(" cm<2>");
            PrintLines << QString()
                       << QStringLiteral("Reduced slenderness = <*>l<->.<`>(A<\\>eff</>/A<\\>g</>) =") +
                              M(srGov) + QStringLiteral("<`>(") + mMark(ColumnQ::Aeff) + QLatin1Char('/') +
                              mMark(ColumnQ::Ag) + QStringLiteral(") = ") + M(lGov) +
                              QStringLiteral(" <r>[§4.7.4]")
                       << QString()
                       << QStringLiteral("Compressive strength, <>>p<\\>cx</> = ") + mMark(ColumnQ::Pcx) +
                              QStringLiteral(" N/mm<2>  (Annex C, strut curve ") + QLatin1Char(px.curve) +
                              QStringLiteral(": <*>a <->= ") + colfmt::Fixed(px.a, 1) + QLatin1Char(')') +
                              curveMark(majorGoverns)
                       << QStringLiteral("<!>p<\\>cy</> = ") + mMark(ColumnQ::Pcy) +
                              QStringLiteral(" N/mm<2>  (Annex C, strut curve ") + QLatin1Char(py.curve) +
                              QStringLiteral(": <*>a <->= ") + colfmt::Fixed(py.a, 1) + QLatin1Char(')') +
                              curveMark(!majorGoverns)
                       << QString();
            DispLines << QString();
            PrintLines << QStringLiteral("Compression resistance, P<\\>c</> = A<\\>eff</>.p<\\>c</> = ") +
                              mMark(area) + QStringLiteral(" x 100 x ") +
                              Fig.mark(ColumnQ::PcGov, 1, false, ColumnFigures::Style::Trimmed) +
                              QStringLiteral("/1000 = ") + resistance(ColumnQ::Pc, noMoments && !revise)
                       << QString();
        } else {
            PrintLines << QString() << QStringLiteral("!21,-96")
                       << QStringLiteral("Compressive strength:<!>p<\\>cx</> = ") + mMark(ColumnQ::Pcx) +
                              QStringLiteral(" N/mm<2>  (Annex C, strut curve ") + QLatin1Char(px.curve) +
                              QStringLiteral(": <I>a<i> = ") + colfmt::Fixed(px.a, 2) + QLatin1Char(')') +
                              curveMark(majorGoverns)
                       << QStringLiteral("<!>p<\\>cy</> = ") + mMark(ColumnQ::Pcy) +
                              QStringLiteral(" N/mm<2>  (Annex C, strut curve ") + QLatin1Char(py.curve) +
                              QStringLiteral(": <I>a<i> = ") + colfmt::Fixed(py.a, 2) + QLatin1Char(')') +
                              curveMark(!majorGoverns)
                       << QString();
            DispLines << QString();
            PrintLines << QStringLiteral("Compression resistance, P<\\>c</> = A<\\>g</>.p<\\>c</> = ") +
                              mMark(area) + QStringLiteral(" x 100 x ") +
                              Fig.mark(ColumnQ::PcGov, 1, false, ColumnFigures::Style::Trimmed) +
                              QStringLiteral("/1000 = ") + resistance(ColumnQ::Pc, noMoments && !revise);
        }
    }
    fQAAxialCap = float(PcCompResist);
    // The display's one compression line: the Pc finally taken, with its verdict.
    const auto displayPc = [&] {
        if (CheckAll && !fQuiet)
            DispLines << QStringLiteral("Compression resistance, P<\\>c</> = ") + resistance(fPcQ, noMoments);
    };

    if (!revise) {
        displayPc();
        return;
    }
    // A section that stays non-slender only up to the slender load: Pc with the effective area,
    // but never less than the slender load itself.
    if (!fQuiet)
        PrintLines << QString()
                   << QStringLiteral(
                          "<n>As section becomes slender in compression when axial load exceeds ") +
                          mMark(ColumnQ::SlenderLoad) + QStringLiteral(" kN recalculate P<\\>c</> :");
    const float fr = std::min(1.0f, std::sqrt(aeff / ag));
    lx = SRx * fr;
    ly = SRy * fr;
    px = StrutStrength(TStrutAxis::Major, lx);
    py = StrutStrength(TStrutAxis::Minor, ly);
    const bool maj = px.pc <= py.pc;
    pcDes = maj ? px.pc : py.pc;
    PcCompResist = double(aeff) * 100.0 * double(pcDes) / 1000.0;
    const bool raised = PcCompResist < SL;
    if (!fQuiet) {
        Fig.set(ColumnQ::PcxRev, px.pc);
        Fig.set(ColumnQ::PcyRev, py.pc);
        Fig.set(ColumnQ::PcGovRev, pcDes);
        Fig.same(ColumnQ::PcGovRev, maj ? ColumnQ::PcxRev : ColumnQ::PcyRev);
        Fig.set(ColumnQ::PcRev, PcCompResist);
        fPcQ = raised ? ColumnQ::SlenderLoad : ColumnQ::PcRev;
    }
    if (CheckAll && !fQuiet) {
        // Judged against the revised Pc only where it is the Pc taken; one below the slender load
        // is raised to it, and the slender load is judged instead.
        QString revised;
        if (raised) {
            const ColumnFigures::ComparisonMarks c =
                Fig.compare(ColumnQ::SlenderLoad, colfmt::MDecimals(SL), true, ColumnQ::PcRev,
                            colfmt::DDecimals(PcCompResist), colfmt::DLGrouped(), QStringLiteral(" <"));
            revised = c.capacity + QStringLiteral(" kN") + c.relation + QStringLiteral(" slender load ") +
                      c.demand + QStringLiteral(" kN");
        } else {
            revised = resistance(ColumnQ::PcRev, true);
        }
        PrintLines << QString()
                   << QStringLiteral(
                          "Reduced slendernesses = <*>l<->.<`>(A<\\>eff</>/A<\\>g</>) = <*>l<-><`>(") +
                          mMark(ColumnQ::Aeff) + QLatin1Char('/') + mMark(ColumnQ::Ag) +
                          QStringLiteral(") = ") + M(lx) + QLatin1Char('/') + M(ly) +
                          QStringLiteral("  (§4.7.4)")
                   << QString()
                   << QStringLiteral("Revised compressive strength, <>>p<\\>cx</> = ") +
                          mMark(ColumnQ::PcxRev) + QStringLiteral(" N/mm<2>") + curveMark(maj)
                   << QStringLiteral("<!>p<\\>cy</> = ") + mMark(ColumnQ::PcyRev) +
                          QStringLiteral(" N/mm<2>") + curveMark(!maj)
                   << QString()
                   << QStringLiteral("Revised compression resistance, P<\\>c</> = A<\\>eff</>.p<\\>c</> = ") +
                          mMark(ColumnQ::Aeff) + QStringLiteral(" x 100 x ") +
                          Fig.mark(ColumnQ::PcGovRev, colfmt::DDecimals(pcDes), false) +
                          QStringLiteral("/1000 = ") + revised
                   << QString();
    }
    if (raised) {
        PcCompResist = SL;
        if (!fQuiet) {
            AddSpacedPrintLine(QStringLiteral("Take P<\\>c</> as ") +
                               Fig.mark(ColumnQ::SlenderLoad, colfmt::DDecimals(SL), colfmt::DLGrouped()) +
                               QStringLiteral(" kN so section remains non-slender"));
            if (CheckAll)
                PrintLines << QString()
                           << QStringLiteral("Compression resistance, P<\\>c</> = ") +
                                  resistance(ColumnQ::SlenderLoad, true);
        }
    }
    displayPc();
}

} // namespace vt
