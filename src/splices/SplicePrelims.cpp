// The block every splice report opens with (where, section, actions, plates, bolts and, for an
// end plate, the minimum weld sizes) and the "Basis of design" paragraph of the design checks.

#include "splices/BaseSplice.h"

#include "core/MainLink.h"
#include "core/PlainText.h"
#include "project/SteelCatalogue.h"
#include "splices/SpliceFormats.h"

#include <algorithm>

namespace vt
{

namespace
{

using splfmt::n;

// A dimension of a record as the sheet names it: its name and whether it is a length (mm).
template <class Record> struct NamedSize {
    int Record::*field;
    const char* name;
    bool mm = true;
    // Whether the size is one of the layout's (null: always): a pitch of rows 3- needs a third row.
    bool (*applies)(const Record&) = nullptr;
};

// "Sizes given as 0, laid out by the program: plate height 310 mm, bolt pairs 2", naming the
// dimensions of `sizes` that were given as 0 and hold the size laid out for them; empty when none.
template <class Record, std::size_t N>
QString laidOutLine(const Record& d, const NamedSize<Record> (&sizes)[N])
{
    QStringList named;
    for (const NamedSize<Record>& s : sizes)
        if (d.LaidOutFromZero(d.*s.field) && (!s.applies || s.applies(d)))
            named << QString::fromLatin1(s.name) + QStringLiteral(" ") + n(d.*s.field) +
                         (s.mm ? QStringLiteral(" mm") : QString());
    if (named.isEmpty())
        return {};
    return QStringLiteral("Sizes given as 0, laid out by the program: ") + named.join(QStringLiteral(", "));
}

const NamedSize<TEPSpliceData> kEPSizes[] = {
    {&TEPSpliceData::EPPlateHt, "plate height"},
    {&TEPSpliceData::EPPlateWid, "plate width"},
    {&TEPSpliceData::EPPlateThk, "plate thickness"},
    {&TEPSpliceData::EPBoltPairs, "bolt pairs", false},
    {&TEPSpliceData::EPBoltHPitch, "cross centres"},
    {&TEPSpliceData::EPBolt1Down, "top of plate to top row"},
    {&TEPSpliceData::EPBolt2Down, "top of plate to second row"},
    {&TEPSpliceData::EPBoltVPitch, "pitch of rows 3-", true,
     [](const TEPSpliceData& d) { return d.EPBoltPairs > 2; }},
};

const NamedSize<TFPSpliceData> kFPSizes[] = {
    {&TFPSpliceData::FPPlateLen, "flange plate length"},
    {&TFPSpliceData::FPPlateWid, "flange plate width"},
    {&TFPSpliceData::FPPlateThk, "flange plate thickness"},
    {&TFPSpliceData::FPBoltPairs, "flange bolt pairs", false},
    {&TFPSpliceData::FPBoltHPitch, "flange bolt cross centres"},
    {&TFPSpliceData::FPBolt1Pitch, "inmost flange bolts apart"},
    {&TFPSpliceData::FPBoltLPitch, "flange bolt pitch"},
    {&TFPSpliceData::FPWPWid, "web plate width"},
    {&TFPSpliceData::FPWPHt, "web plate height"},
    {&TFPSpliceData::FPWPThk, "web plate thickness"},
    {&TFPSpliceData::FPWPBoltPairs, "web bolt pairs", false},
    {&TFPSpliceData::FPWPBoltHPitch, "web bolt pitch (H)"},
    {&TFPSpliceData::FPWPBoltVPitch, "web bolt pitch (V)"},
};

} // namespace

// S275 keeps the simple form thk/1.4 (equal to the full form at py 275, larger where py drops
// with thickness); S355 uses py of the thickness with pw = 220 N/mm2 of the S275 end plates joined
// (BS 5950-1 Table 37: the weaker part governs).
SpliceWeld FullStrengthWeld(TStlGrade grade, float thk)
{
    SpliceWeld w;
    double s;
    if (grade == TStlGrade::S355) {
        const int py = SteelFy(grade, thk);
        s = double(py) * thk / (2 * 0.7 * 1.25 * 220);
        w.working = splfmt::F1(thk) + QStringLiteral(" x ") + n(py) +
                    QStringLiteral("/(2 x 0.7 x 1.25 x 220) = ") + splfmt::F1(s);
    } else {
        s = thk / 1.4;
        w.working = splfmt::F1(thk) + QStringLiteral("/(2 x 0.7) = ") + splfmt::F1(s);
    }
    w.size = RoundUpWeldSize(static_cast<float>(s));
    return w;
}

EPSpliceWeldSizes EPWeldSizesFor(TStlGrade grade, const TStlSection& sec)
{
    EPSpliceWeldSizes w;
    w.topFlange = sec.FlangeT > 12.0f ? 8 : 6;
    w.bottomFlange = FullStrengthWeld(grade, sec.FlangeT).size;
    w.web = FullStrengthWeld(grade, sec.WebT).size;
    return w;
}

QString TBaseEPSplice::LaidOutLine()
{
    return laidOutLine(Data(), kEPSizes);
}

QString TBaseFPSplice::LaidOutLine()
{
    return laidOutLine(Data(), kFPSizes);
}

QString TBaseSplice::LayoutAccount()
{
    if (!fLayoutProblem.isEmpty())
        return MarkupLinesToPlainText(fLayoutProblem).join(QLatin1Char('\n'));
    return MarkupToPlainText(LaidOutLine());
}

void TBaseEPSplice::AddPrelims()
{
    if (!AddPrelimHead(QStringLiteral("<h>End plate splice calculation"), sptBeamEndPlate))
        return;
    AddSpacedPrintLine(StlDimsLine());
    TEPSpliceData& d = Data();
    TStlSection* sec = StlSec();
    const float T = sec ? sec->FlangeT : 0.0f;
    const float t = sec ? sec->WebT : 0.0f;
    const SpliceWeld flange = FullStrengthWeld(d.BeamGrade, T);
    const SpliceWeld web = FullStrengthWeld(d.BeamGrade, t);
    d.EPTFWeldSize = T > 12.0f ? 8 : 6;
    d.EPWebWeldSize = web.size;
    d.EPBFWeldSize = flange.size;

    AddSpacedPrintLine(QStringLiteral("<e>Use S275 end plates ") + n(d.EPPlateHt) + QStringLiteral(" x ") +
                       n(d.EPPlateWid) + QStringLiteral(" x ") + n(d.EPPlateThk) + QStringLiteral(" mm, ") +
                       n(d.EPBoltPairs) + QStringLiteral(" pairs of M") + n(d.EPBoltDiam) +
                       QStringLiteral(" ") + d.BoltGradeName() + QStringLiteral(" bolts"));
    QString bolts = QStringLiteral("<@>Bolts are at ") + n(d.EPBoltHPitch) +
                    QStringLiteral(" mm cross centres; top of plate to top row of bolts: ") +
                    n(d.EPBolt1Down) + QStringLiteral(" mm; second row: ") + n(d.EPBolt2Down) +
                    QStringLiteral(" mm");
    if (d.EPBoltPairs > 2)
        bolts += QStringLiteral("; rows 3- spaced at ") + n(d.EPBoltVPitch) + QStringLiteral(" mm");
    AddSpacedPrintLine(bolts);
    if (const QString laid = LaidOutLine(); !laid.isEmpty())
        AddSpacedPrintLine(laid);
    AddSpacedPrintLine(d.BoltGradeName() + QStringLiteral(" bolt strength:  Shear, p<\\>s</> = ") +
                       n(BoltShearStrength()) + QStringLiteral(" N/mm<2>, tension") +
                       QStringLiteral("  p<\\>t</> = ") + n(BoltTensionStrength()) +
                       QStringLiteral(" N/mm<2>  <r>[Tables 30/34]"));
    PrintLines << QString() << QStringLiteral("!17");
    PrintLines << QStringLiteral("Minimum fillet weld sizes: <>>Top (compression) flange: nominal ") +
                      n(d.EPTFWeldSize) + QStringLiteral(" mm (bearing fit assumed)");
    PrintLines << QStringLiteral("<!>Bottom (tension) flange: ") + flange.working +
                      QStringLiteral(" mm, say ") + n(d.EPBFWeldSize) + QStringLiteral(" mm (full strength)");
    PrintLines << QStringLiteral("<!>Web: ") + web.working + QStringLiteral(" mm, say ") +
                      n(d.EPWebWeldSize) + QStringLiteral(" mm (full strength)");
    if (d.EPBFWeldSize > 12 || d.EPWebWeldSize > 12)
        PrintLines << QStringLiteral("<c>N.B. ") + n(std::max(d.EPBFWeldSize, d.EPWebWeldSize)) +
                          QStringLiteral("mm welds may not be practicable");
}

void TBaseFPSplice::AddPrelims()
{
    if (!AddPrelimHead(QStringLiteral("<h>Flange plate splice calculation"), sptBeamFlangePlate))
        return;
    AddSpacedPrintLine(StlDimsLine());
    TFPSpliceData& d = Data();
    AddSpacedPrintLine(QStringLiteral("<s>Use ") + n(d.FPPlateLen) + QStringLiteral(" x ") + n(d.FPPlateWid) +
                       QStringLiteral(" x ") + n(d.FPPlateThk) + QStringLiteral(" mm S275 flange plates + ") +
                       n(d.FPWPWid) + QStringLiteral(" x ") + n(d.FPWPHt) + QStringLiteral(" x ") +
                       n(d.FPWPThk) + QStringLiteral(" mm S275 web plates"));
    AddSpacedPrintLine(QStringLiteral("<@>Flange plates resist bending: Use ") + n(d.FPBoltPairs) +
                       QStringLiteral(" pairs of M") + n(d.FPBoltDiam) + QStringLiteral(" ") +
                       d.BoltGradeName() + QStringLiteral(" bolts at ") + n(d.FPBoltHPitch) +
                       QStringLiteral(" mm cross centres; inmost pairs of bolts ") + n(d.FPBolt1Pitch) +
                       QStringLiteral(" mm apart, ") + n(d.FPBoltPairs - 1) +
                       QStringLiteral(" further sets of bolts at ") + n(d.FPBoltLPitch) +
                       QStringLiteral(" mm pitch"));
    AddSpacedPrintLine(QStringLiteral("Web plates resist shear: Use ") + n(d.FPWPBoltPairs) +
                       QStringLiteral(" pairs of M") + n(d.FPWPBoltDiam) + QStringLiteral(" ") +
                       d.BoltGradeName() + QStringLiteral(" bolts at ") + n(d.FPWPBoltHPitch) +
                       QStringLiteral(" mm (H) and ") + n(d.FPWPBoltVPitch) + QStringLiteral(" mm (V)"));
    if (const QString laid = LaidOutLine(); !laid.isEmpty())
        AddSpacedPrintLine(laid);
    PrintLines << QString();
}

void TBaseEPSplice::AddBasisOfDesign()
{
    const int pairs = Data().EPBoltPairs;
    PrintLines << QStringLiteral("<\u00BD>") << QStringLiteral("<h>Basis of design");
    AddSpacedPrintLine(
        QStringLiteral(
            "<@>This calculation is derived from the SCI publication P207: Design of Moment "
            "Connections. The compression zone is taken as acting at the centre of the top flange. "
            "The top pair of bolts are assumed to act in shear only. The bending moment at the splice "
            "is resisted by the other bolt row") +
        (pairs >= 3 ? QStringLiteral("s") : QString()) +
        QStringLiteral(" which may also be able to resist shear."));
    if (pairs <= 2)
        return;
    PrintLines << QString();
    AddSpacedPrintLine(QStringLiteral("The tensile resistance of each bolt pair is the lowest of: "));
    AddSpacedPrintLine(QStringLiteral(" * The resistance of the bolt row acting alone"));
    AddSpacedPrintLine(
        QStringLiteral(" * Rows above bottom row: the resistance of this bolt row and the row(s) "
                       "below it acting as a group"));
    PrintLines << QStringLiteral("     less the combined resistance of the row(s) below it");
    AddSpacedPrintLine(QStringLiteral(" * The tensile resistance of the beam web (row(s) above bottom row)"));
}

void TBaseFPSplice::AddBasisOfDesign()
{
    PrintLines << QStringLiteral("<\u00BD>") << QStringLiteral("<h>Basis of design") << QString()
               << QStringLiteral(
                      "<@>The applied moment at the splice position is assumed to be resisted by the "
                      "compressive and tensile forces in the upper and lower flange plates. The shear "
                      "force at the splice position is assumed to be carried by the web plates.");
}

} // namespace vt
