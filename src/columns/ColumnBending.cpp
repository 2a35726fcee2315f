// Bending of a simple-construction column and the combined check of BS 5950-1:2000 4.7.7:
// F/Pc + Mx/Mbs + My/(py Zy) <= 1, with Mbs from pb of Table 16 at lambdaLT = 0.5 L/ry.

#include "columns/ColumnFormats.h"
#include "columns/VTStanchion.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"

#include <cmath>

namespace vt
{

using colfmt::M;

void TVTStanchion::CheckMajorBending()
{
    const double mx = NetMomentMaj();
    if (!fQuiet)
        PrintLines << QStringLiteral("<½>")
                   << QStringLiteral("<e>Ben<>>ding about major axis: ") +
                          (mx == 0.0f ? QStringLiteral(" <->N/A") : QString());
    if (mx == 0.0f)
        return;
    TStlSection& s = *StlSec;
    const TStlGrade g = Grade();
    const double F = TotLoadFact();
    const float py = float(s.GetPy(g));
    const bool semi = BendClass == TSectClass::seSemiCompact;
    // The modulus the capacities use: Sx, or Seff of a semi-compact section (Annex H.3).
    const float modulus = semi ? s.GetSxxEff(g, F, true) : s.SMajor;
    MomCapX = double(py) * double(modulus) / 1000.0;
    const auto pyMark = [&] { return Fig.mark(ColumnQ::Py, colfmt::MDecimals(pyDes), true); };
    if (!fQuiet) {
        Fig.set(ColumnQ::Mcx, MomCapX);
        const QString text =
            (semi ? QStringLiteral("p<\\>y</>.S<\\>eff</> = ") : QStringLiteral("p<\\>y</>.S<\\>x</> = ")) +
            pyMark() + QStringLiteral(" x ") + M(modulus);
        AddSpacedPrintLine(
            QStringLiteral("Moment capacity, M<\\>cx</> = ") + text + QStringLiteral("/1000 = ") +
            Fig.mark(ColumnQ::Mcx, colfmt::DDecimals(MomCapX), false) + QStringLiteral(" kNm"));
    }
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
        if (!fQuiet) {
            Fig.set(ColumnQ::Mbs, Mbs);
            Fig.same(ColumnQ::Mbs, ColumnQ::Mcx);
        }
        return;
    }
    // BS 5950-1 4.7.7: lambdaLT = 0.5L/ry; pb from it by Annex B.2 (Table 16).
    const float pb = s.PbValue(pyDes, Llt, !fQuiet);
    Mbs = double(pb) * double(modulus) / 1000.0;
    if (fQuiet)
        return;
    Fig.set(ColumnQ::Mbs, Mbs);
    const QString pbText = colfmt::D(pb);
    PrintLines << QString()
               << QStringLiteral("Equivalent slenderness, <*>l<-><\\>LT</> = 0.5 x ") +
                      Fig.mark(ColumnQ::Length, 2, false) + QStringLiteral(" x 100/") + M(s.RadMinor) +
                      QStringLiteral(" = ") + M(Llt) + QStringLiteral(" <r>[§4.7.7]")
               << QString()
               << QStringLiteral("Bending strength, p<\\>b</> = ") + pbText +
                      QStringLiteral(" N/mm<2> (Table 16)");
    QString text;
    if (semi) {
        PrintLines << QString()
                   << QStringLiteral("<!>P<\\>z</> = A<\\>g</>.p<\\>y</> = ") +
                          Fig.mark(ColumnQ::Ag, colfmt::MDecimals(s.CSA), true) +
                          QStringLiteral(" x 100 x ") + pyMark() + QStringLiteral("/1000 = ") + M(Pz) +
                          QStringLiteral(" kN")
                   << QStringLiteral("<!>F<\\>c</>/P<\\>z</> = ") +
                          Fig.mark(ColumnQ::Fc, colfmt::M4Decimals(F), true) + QLatin1Char('/') + M(Pz) +
                          QStringLiteral(" = ") + M(F / Pz) + QStringLiteral(";  S<\\>eff</> = ") +
                          M(modulus) + QStringLiteral(" cm<3>");
        text = QStringLiteral("p<\\>b</>.S<\\>eff</> = ") + pbText + QStringLiteral(" x ") + M(modulus);
    } else {
        text = QStringLiteral("p<\\>b</>.S<\\>x</> = ") + pbText + QStringLiteral(" x ") + M(modulus);
    }
    PrintLines << QString()
               << QStringLiteral("Buckling resistance moment, M<\\>bs</> = ") + text +
                      QStringLiteral("/1000 = ") + Fig.mark(ColumnQ::Mbs, colfmt::DDecimals(Mbs), false) +
                      QStringLiteral(" kNm");
}

void TVTStanchion::CheckMinorBending()
{
    TStlSection& s = *StlSec;
    MomCapY = double(s.Zy()) * double(pyDes) / 1000.0;
    const double my = NetMomentMin();
    if (fQuiet)
        return;
    Fig.set(ColumnQ::Mcy, MomCapY);
    PrintLines << QStringLiteral("<½>")
               << QStringLiteral("<e>Ben<>>ding about minor axis: ") +
                      (my == 0.0f ? QStringLiteral("<-> N/A") : QString());
    if (my == 0.0f)
        return;
    PrintLines << QString()
               << QStringLiteral("Moment capacity, M<\\>cy</> = p<\\>y</>.Z<\\>y</> = ") +
                      Fig.mark(ColumnQ::Py, 0, false) + QStringLiteral(" x ") + M(s.Zy()) +
                      QStringLiteral("/1000 = ") + Fig.mark(ColumnQ::Mcy, colfmt::DDecimals(MomCapY), false) +
                      QStringLiteral(" kNm");
}

void TVTStanchion::CheckCombined()
{
    const double F = TotLoadFact(), mx = NetMomentMaj(), my = NetMomentMin();
    const double pc = PcCompResist;
    // The ratios are worked in double precision and kept in single; one whose demand exceeds its
    // capacity never reads as 1 there (it would pass a load above Pc that the Pc line fails).
    const auto single = [](double r, bool exceeds) {
        const float f = float(r);
        return exceeds && !(f > 1.0f) ? std::nextafter(1.0f, 2.0f) : f;
    };
    const double ratioF = double(F) / pc;
    const double ratioMx = mx == 0.0f ? 0.0 : (Mbs > 0.0 ? double(mx) / Mbs : 999.0);
    const double ratioMy = double(my) / MomCapY;
    StressRatio[0] = single(ratioF, double(F) > pc);
    StressRatio[1] = single(ratioMx, ratioMx > 1.0);
    StressRatio[2] = single(ratioMy, ratioMy > 1.0);
    fQAMomCapY = float(MomCapY);
    if (!fQuiet) {
        fQARatio1 = colfmt::R(StressRatio[0]);
        fQARatio2 = colfmt::R(StressRatio[1]);
        fQARatio3 = colfmt::R(StressRatio[2]);
    }
    const double total = ratioF + ratioMx + ratioMy;
    SumStress = single(total, total > 1.0 || double(F) > pc);
    fQASumStress = SumStress;
    // The ratios as worked, in double precision (their single-precision copies would print binary
    // rounding, "1.0000001192"); one whose demand exceeds its capacity never reads as 1.
    const auto worked = [](double r, bool exceeds) {
        return exceeds && !(r > 1.0) ? std::nextafter(1.0, 2.0) : r;
    };
    SumStressWorked = std::isfinite(SumStress) ? worked(total, SumStress > 1.0f) : double(SumStress);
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
    // The summary block: each demand over its capacity (F in format R of Pc, the capacities in
    // format M) with the ratio to three decimals.
    const auto ratioText = [](double r) { return colfmt::Fixed(r, 3); };
    PrintLines << QStringLiteral("!-44,-50,52");
    DispLines << QStringLiteral("!-39,-45,47");
    PrintLines << QStringLiteral("<½>") << QString(QChar(31)) + QChar(5);
    const double pcTaken = Fig.value(fPcQ);
    // [1] above 1 fails the member alone: that line prints it with the digits that tell it from 1,
    // and says so after it.
    QString r1 = ratioText(worked(ratioF, double(F) > pc)), fails;
    if (StressRatio[0] > 1.0f) {
        const double r = worked(ratioF, true);
        const int d = VerdictDecimals(r, 1.0, 3);
        const QString tie = VerdictTieNote(r, 1.0, d);
        r1 = colfmt::Fixed(r, d);
        fails = (tie.isEmpty() ? QStringLiteral(" > 1") : tie) + QStringLiteral(" <e>FAIL<->");
    }
    AddLine(QStringLiteral("<e>Summary:<-><!> =") +
            Fig.mark(ColumnQ::Fc, colfmt::RDecimals(F, pcTaken), false) + QLatin1Char('/') +
            Fig.mark(fPcQ, colfmt::MDecimals(pcTaken), true) + QStringLiteral(" =") +
            QStringLiteral("<\\>c</>/P<\\>c</>F<!>") + r1 + QStringLiteral("<!>[1]") + fails);
    if (StressRatio[1] != 0.0f) {
        AddLine(QStringLiteral("<r>[§4.7.7]<-><!> =") +
                Fig.mark(ColumnQ::Mx, colfmt::RDecimals(mx, Mbs), false) + QLatin1Char('/') +
                Fig.mark(ColumnQ::Mbs, colfmt::MDecimals(Mbs), true) + QStringLiteral(" =") +
                QStringLiteral("<\\>bs</>/M<\\>x</>M<!>") + ratioText(ratioMx) + QStringLiteral("<!>[2]"));
    } else {
        AddLine(QStringLiteral("<!> =<\\>bs</>/M<\\>x</>M<!>0.000<!>[2]"));
    }
    if (StressRatio[2] != 0.0f) {
        AddLine(QStringLiteral("<!> =") + Fig.mark(ColumnQ::My, colfmt::RDecimals(my, MomCapY), false) +
                QLatin1Char('/') + Fig.mark(ColumnQ::Mcy, colfmt::MDecimals(MomCapY), true) +
                QStringLiteral(" =") + QStringLiteral("<\\>y</>.Z<\\>y</>/p<\\>y</>M<!>") +
                ratioText(ratioMy) + QStringLiteral("<!>[3]"));
    } else {
        AddLine(QStringLiteral("<!> =<\\>y</>.Z<\\>y</>/p<\\>y</>M<!>0.000<!>[3]"));
    }
    // The sum against 1, with the digits that tell it from 1 where three would not.
    AddLine(QStringLiteral("<e><!><->Sum of stress ratios  [1] + [2] + [3] =<!><e><O>") +
            colfmt::SumAgainstOne(SumStressWorked, 3) + QStringLiteral("<o><-><!>") +
            (SumStress <= 1.0f ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->")));
}

} // namespace vt
