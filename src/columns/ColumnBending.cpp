// Bending of a simple-construction column and the combined check of BS 5950-1:2000 4.7.7:
// F/Pc + Mx/Mbs + My/(py Zy) <= 1, with Mbs from pb of Table 16 at lambdaLT = 0.5 L/ry.

#include "columns/ColumnFormats.h"
#include "columns/VTStanchion.h"
#include "core/NumberText.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"

#include <cmath>

namespace vt
{

using colfmt::M;

void TVTStanchion::CheckMajorBending()
{
    const float mx = NetMomentMaj();
    if (!fQuiet)
        PrintLines << QStringLiteral("<½>")
                   << QStringLiteral("<e>Ben<>>ding about major axis: ") +
                          (mx == 0.0f ? QStringLiteral(" <->N/A") : QString());
    if (mx == 0.0f)
        return;
    TStlSection& s = *StlSec;
    const TStlGrade g = Grade();
    const float F = TotLoadFact();
    const float py = float(s.GetPy(g));
    const bool semi = BendClass == TSectClass::seSemiCompact;
    const float seff = semi ? s.GetSxxEff(g, F, true) : s.SMajor;
    QString text;
    if (semi) {
        MomCapX = py * seff / 1000.0f;
        text = QStringLiteral("p<\\>y</>.S<\\>eff</> = ") + M(pyDes) + QStringLiteral(" x ") +
               SteelPropStr(seff);
    } else {
        MomCapX = py * s.SMajor / 1000.0f;
        text = QStringLiteral("p<\\>y</>.S<\\>x</> = ") + M(pyDes) + QStringLiteral(" x ") +
               SteelPropStr(s.SMajor);
    }
    if (!fQuiet)
        AddSpacedPrintLine(QStringLiteral("Moment capacity, M<\\>cx</> = ") + text +
                           QStringLiteral("/1000 = ") + colfmt::M4(MomCapX) + QStringLiteral(" kNm"));
    if (s.IsHollow() && !fQuiet) {
        // 4.3.6.1: closed sections within the limits of Table 15 need no buckling check.
        if (s.IsCHS() || s.IsSHS())
            AddSpacedPrintLine(
                (s.IsCHS() ? QStringLiteral("CHS") : QStringLiteral("SHS")) +
                QStringLiteral(" sections do not need to be checked for lateral-torsional buckling: "
                               "M<\\>bs</> = M<\\>cx</> ") +
                QStringLiteral("<r>[§4.3.6.1]"));
        else if (BuckChkReqd)
            AddSpacedPrintLine(QStringLiteral("As L<\\>e</>/r<\\>y</> > ") +
                               colfmt::Trimmed(s.Table15N(), 0) + QStringLiteral(" x 275/p<\\>y</> = ") +
                               M(Table15SRLimit) + QStringLiteral(" <r>[Table 15], LTB check required"));
        else
            AddSpacedPrintLine(
                QStringLiteral("As L<\\>e</>/r<\\>y</> <= ") + colfmt::Trimmed(s.Table15N(), 0) +
                QStringLiteral(" x 275/p<\\>y</> = ") + M(Table15SRLimit) +
                QStringLiteral(", LTB check not required: M<\\>bs</> = M<\\>cx</> <r>[§4.3.6.1, Table 15]"));
    }
    if (!BuckChkReqd) {
        Mbs = MomCapX;
        return;
    }
    const float pb = s.PbValue(pyDes, Llt, !fQuiet);
    Mbs = pb * (semi ? seff : s.SMajor) / 1000.0f;
    if (fQuiet)
        return;
    PrintLines << QString()
               << QStringLiteral("Equivalent slenderness, <*>l<-><\\>LT</> = 0.5 x ") +
                      colfmt::Fixed(GetLengthm(), 2) + QStringLiteral(" x 100/") + SteelPropStr(s.RadMinor) +
                      QStringLiteral(" = ") + M(Llt) + QStringLiteral(" <r>[§4.7.7]")
               << QString()
               << QStringLiteral("Bending strength, p<\\>b</> = ") + colfmt::M4(pb) +
                      QStringLiteral(" N/mm<2> (Table 16)");
    if (semi) {
        PrintLines << QString()
                   << QStringLiteral("<!>P<\\>z</> = A<\\>g</>.p<\\>y</> = ") + SteelPropStr(s.CSA) +
                          QStringLiteral(" x 100 x ") + M(pyDes) + QStringLiteral("/1000 = ") + M(Pz) +
                          QStringLiteral(" kN")
                   << QStringLiteral("<!>F<\\>c</>/P<\\>z</> = ") + colfmt::M4(F) + QLatin1Char('/') + M(Pz) +
                          QStringLiteral(" = ") + M(F / Pz) + QStringLiteral(";  S<\\>eff</> = ") +
                          SteelPropStr(seff) + QStringLiteral(" cm<3>");
        text = QStringLiteral("p<\\>b</>.S<\\>eff</> = ") + colfmt::M4(pb) + QStringLiteral(" x ") +
               SteelPropStr(seff);
    } else {
        text = QStringLiteral("p<\\>b</>.S<\\>x</> = ") + colfmt::M4(pb) + QStringLiteral(" x ") +
               SteelPropStr(s.SMajor);
    }
    PrintLines << QString()
               << QStringLiteral("Buckling resistance moment, M<\\>bs</> = ") + text +
                      QStringLiteral("/1000 = ") + colfmt::M4(Mbs) + QStringLiteral(" kNm");
}

void TVTStanchion::CheckMinorBending()
{
    TStlSection& s = *StlSec;
    MomCapY = s.Zy() * pyDes / 1000.0f;
    const float my = NetMomentMin();
    if (fQuiet)
        return;
    PrintLines << QStringLiteral("<½>")
               << QStringLiteral("<e>Ben<>>ding about minor axis: ") +
                      (my == 0.0f ? QStringLiteral("<-> N/A") : QString());
    if (my == 0.0f)
        return;
    PrintLines << QString()
               << QStringLiteral("Moment capacity, M<\\>cy</> = p<\\>y</>.Z<\\>y</> = ") +
                      colfmt::Fixed(pyDes, 0) + QStringLiteral(" x ") + SteelPropStr(s.Zy()) +
                      QStringLiteral("/1000 = ") + colfmt::M4(MomCapY) + QStringLiteral(" kNm");
}

void TVTStanchion::CheckCombined()
{
    const float F = TotLoadFact(), mx = NetMomentMaj(), my = NetMomentMin();
    const float pc = PcCompResist;
    StressRatio[0] = F / pc;
    StressRatio[1] = mx == 0.0f ? 0.0f : (Mbs > 0.0f ? mx / Mbs : 999.0f);
    fQAMomCapY = MomCapY;
    StressRatio[2] = my / MomCapY;
    if (!fQuiet) {
        fQARatio1 = colfmt::R(StressRatio[0]);
        fQARatio2 = colfmt::R(StressRatio[1]);
        fQARatio3 = colfmt::R(StressRatio[2]);
    }
    SumStress = StressRatio[0] + StressRatio[1] + StressRatio[2];
    fQASumStress = SumStress;
    if (!std::isfinite(SumStress)) {
        // A ratio that could not be worked out fails the member rather than passing it.
        AddFailMode(fmCannotHandle);
        if (!fQuiet)
            AddSpacedLine(QStringLiteral("<e>Stress ratios could not be worked out<->"));
    } else if (StressRatio[0] > 1.0f) {
        AddFailMode(fmCompression);
    } else if (SumStress > 1.0f) {
        AddFailMode(fmCombined);
    }
    if (fQuiet || !HasNetMoments())
        return;
    PrintLines << QStringLiteral("!-44,-50,52");
    DispLines << QStringLiteral("!-39,-45,47");
    PrintLines << QStringLiteral("<½>") << QString(QChar(31)) + QChar(5);
    AddLine(QStringLiteral("<e>Summary:<-><!> =") + colfmt::M4(F) + QLatin1Char('/') + colfmt::M4(pc) +
            QStringLiteral(" =") + QStringLiteral("<\\>c</>/P<\\>c</>F<!>") +
            colfmt::Fixed(StressRatio[0], VerdictDecimals(StressRatio[0], 1.0, 3)) +
            QStringLiteral("<!>[1]") +
            (StressRatio[0] > 1.0f ? QStringLiteral(" > 1 <e>FAIL<->") : QString()));
    if (StressRatio[1] != 0.0f)
        AddLine(QStringLiteral("<r>[§4.7.7]<-><!> =") + colfmt::M4(mx) + QLatin1Char('/') + colfmt::M4(Mbs) +
                QStringLiteral(" =") + QStringLiteral("<\\>bs</>/M<\\>x</>M<!>") +
                colfmt::Fixed(StressRatio[1], 3) + QStringLiteral("<!>[2]"));
    else
        AddLine(QStringLiteral("<!> =<\\>bs</>/M<\\>x</>M<!>0.000<!>[2]"));
    if (StressRatio[2] != 0.0f)
        AddLine(QStringLiteral("<!> =") + colfmt::M4(my) + QLatin1Char('/') + colfmt::M4(MomCapY) +
                QStringLiteral(" =") + QStringLiteral("<\\>y</>.Z<\\>y</>/p<\\>y</>M<!>") +
                colfmt::Fixed(StressRatio[2], 3) + QStringLiteral("<!>[3]"));
    else
        AddLine(QStringLiteral("<!> =<\\>y</>.Z<\\>y</>/p<\\>y</>M<!>0.000<!>[3]"));
    // Against 1 to the digits that tell it from 1.
    AddLine(QStringLiteral("<e><!><->Sum of stress ratios  [1] + [2] + [3] =<!><e><O>") +
            colfmt::Fixed(SumStress, VerdictDecimals(SumStress, 1.0, 3)) + QStringLiteral("<o><-><!>") +
            (SumStress <= 1.0f ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->")));
}

} // namespace vt
