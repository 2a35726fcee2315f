// Bending of a simple-construction column and the combined check of BS 5950-1:2000 4.7.7:
// F/Pc + Mx/Mbs + My/(py Zy) <= 1, with Mbs from pb of Table 16 at lambdaLT = 0.5 L/ry.

#include "columns/ColumnFigures.h"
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
    const float seff = semi ? s.GetSxxEff(g, F, true) : s.SMajor;
    using Form = ColumnFigures::Form;
    const auto mark = &ColumnFigures::mark;
    const auto product = [](const std::vector<double>& v) { return v[0] * v[1] / 1000.0; };
    // The modulus the capacities use (Sx, or Seff of a semi-compact section) and Mcx as figures.
    int modulus = -1, mcx = -1;
    QString text;
    // The section's moduli as their tables give them (the decimals their single-precision values
    // read as), as the lines print them.
    const double modulusValue = ColumnSingleFigure(semi ? seff : s.SMajor);
    MomCapX = double(py) * modulusValue / 1000.0;
    if (!fQuiet) {
        modulus = semi ? Fig.addSingle(seff, Form::Prop) : fIds.sx;
        mcx = Fig.add(MomCapX, Form::M4);
        Fig.formula(mcx, {fIds.py, modulus}, product);
        text =
            (semi ? QStringLiteral("p<\\>y</>.S<\\>eff</> = ") : QStringLiteral("p<\\>y</>.S<\\>x</> = ")) +
            mark(fIds.py) + QStringLiteral(" x ") + mark(modulus);
        AddSpacedPrintLine(QStringLiteral("Moment capacity, M<\\>cx</> = ") + text +
                           QStringLiteral("/1000 = ") + mark(mcx) + QStringLiteral(" kNm"));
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
        fIds.mbs = mcx;
        return;
    }
    // BS 5950-1 4.7.7: lambdaLT = 0.5L/ry, worked from ry as the section tables give it (as its line
    // prints it), and pb from that lambdaLT as printed (Annex B.2; LambdaLTAsPrinted).
    const double lambdaLT =
        LambdaLTAsPrinted(0.5 * double(GetLengthm()) * 100.0 / ColumnSingleFigure(s.RadMinor));
    const float pb = s.PbValue(pyDes, float(lambdaLT), !fQuiet);
    Mbs = ColumnSingleFigure(pb) * modulusValue / 1000.0;
    if (fQuiet)
        return;
    // The column's length is one figure with the heading's "Length: ... m.": at least its digits.
    const int length = Fig.addSingle(GetLengthm(), Form::Fixed, 2);
    {
        const QString heading = FloatToStrMin1Dec(GetLengthm());
        const qsizetype sep = heading.lastIndexOf(CurrentNumberLocale().decimalSeparator);
        if (sep >= 0)
            Fig.atLeast(length, int(heading.size() - sep - 1));
    }
    // lambdaLT with the decimals pb is worked from, never more.
    const int llt = Fig.addSingle(lambdaLT, Form::Fixed, kLambdaLTDecimals);
    Fig.formula(llt, {length, fIds.ry},
                [](const std::vector<double>& v) { return 0.5 * v[0] * 100.0 / v[1]; });
    const int pbFig = Fig.addSingle(pb, Form::M4);
    // pb follows from lambdaLT as printed to its last digit.
    {
        TStlSection* sec = StlSec;
        const float pyv = pyDes;
        Fig.formula(pbFig, {llt}, [sec, pyv](const std::vector<double>& v) {
            return ColumnSingleFigure(sec->PbValue(pyv, float(v[0]), false));
        });
    }
    fIds.mbs = Fig.add(Mbs, Form::M4);
    Fig.formula(fIds.mbs, {pbFig, modulus}, product);
    PrintLines << QString()
               << QStringLiteral("Equivalent slenderness, <*>l<-><\\>LT</> = 0.5 x ") + mark(length) +
                      QStringLiteral(" x 100/") + mark(fIds.ry) + QStringLiteral(" = ") + mark(llt) +
                      QStringLiteral(" <r>[§4.7.7]")
               << QString()
               << QStringLiteral("Bending strength, p<\\>b</> = ") + mark(pbFig) +
                      QStringLiteral(" N/mm<2> (Table 16)");
    if (semi) {
        const int pz = Fig.add(Pz, Form::M);
        Fig.formula(pz, {fIds.ag, fIds.py},
                    [](const std::vector<double>& v) { return v[0] * 100.0 * v[1] / 1000.0; });
        const int fc = FcFigure();
        const int ratio = Fig.add(F / Pz, Form::M);
        Fig.formula(ratio, {fc, pz}, [](const std::vector<double>& v) { return v[0] / v[1]; });
        PrintLines << QString()
                   << QStringLiteral("<!>P<\\>z</> = A<\\>g</>.p<\\>y</> = ") + mark(fIds.ag) +
                          QStringLiteral(" x 100 x ") + mark(fIds.py) + QStringLiteral("/1000 = ") +
                          mark(pz) + QStringLiteral(" kN")
                   << QStringLiteral("<!>F<\\>c</>/P<\\>z</> = ") + mark(fc) + QLatin1Char('/') + mark(pz) +
                          QStringLiteral(" = ") + mark(ratio) + QStringLiteral(";  S<\\>eff</> = ") +
                          mark(modulus) + QStringLiteral(" cm<3>");
        text =
            QStringLiteral("p<\\>b</>.S<\\>eff</> = ") + mark(pbFig) + QStringLiteral(" x ") + mark(modulus);
    } else {
        text = QStringLiteral("p<\\>b</>.S<\\>x</> = ") + mark(pbFig) + QStringLiteral(" x ") + mark(modulus);
    }
    PrintLines << QString()
               << QStringLiteral("Buckling resistance moment, M<\\>bs</> = ") + text +
                      QStringLiteral("/1000 = ") + mark(fIds.mbs) + QStringLiteral(" kNm");
}

void TVTStanchion::CheckMinorBending()
{
    TStlSection& s = *StlSec;
    MomCapY = ColumnSingleFigure(s.Zy()) * double(pyDes) / 1000.0;
    const double my = NetMomentMin();
    if (fQuiet)
        return;
    PrintLines << QStringLiteral("<½>")
               << QStringLiteral("<e>Ben<>>ding about minor axis: ") +
                      (my == 0.0f ? QStringLiteral("<-> N/A") : QString());
    if (my == 0.0f)
        return;
    using Form = ColumnFigures::Form;
    fIds.mcy = Fig.add(MomCapY, Form::M4);
    Fig.formula(fIds.mcy, {fIds.py, fIds.zy},
                [](const std::vector<double>& v) { return v[0] * v[1] / 1000.0; });
    PrintLines << QString()
               << QStringLiteral("Moment capacity, M<\\>cy</> = p<\\>y</>.Z<\\>y</> = ") +
                      ColumnFigures::mark(fIds.py) + QStringLiteral(" x ") + ColumnFigures::mark(fIds.zy) +
                      QStringLiteral("/1000 = ") + ColumnFigures::mark(fIds.mcy) + QStringLiteral(" kNm");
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
    using Form = ColumnFigures::Form;
    const auto mark = &ColumnFigures::mark;
    const auto ratio = [](const std::vector<double>& v) { return v[0] / v[1]; };
    // 1, for telling the ratios and their sum from it (never printed as a figure).
    const int one = Fig.add(1.0, Form::Fixed, 0);
    // A ratio to three decimals, or as many more (up to six) as tell it from 1.
    const auto ratioFig = [&](double r) {
        const int i = Fig.add(r, Form::Fixed, 3);
        Fig.atLeast(i, VerdictDecimalsUpTo(r, 1.0, 3, 6, &PrintedFigure));
        return i;
    };
    const int fc = FcFigure();
    if (fIds.pc < 0)
        fIds.pc = Fig.add(pc, Form::M4);
    const int r1 = ratioFig(worked(ratioF, double(F) > pc));
    Fig.formula(r1, {fc, fIds.pc}, ratio);
    PrintLines << QStringLiteral("!-44,-50,52");
    DispLines << QStringLiteral("!-39,-45,47");
    PrintLines << QStringLiteral("<½>") << QString(QChar(31)) + QChar(5);
    // [1] above 1 fails the member alone: the relation where its figures show it, the note where
    // they read as 1.
    AddLine(QStringLiteral("<e>Summary:<-><!> =") + mark(fc) + QLatin1Char('/') + mark(fIds.pc) +
            QStringLiteral(" =") + QStringLiteral("<\\>c</>/P<\\>c</>F<!>") + mark(r1) +
            QStringLiteral("<!>[1]") +
            (StressRatio[0] > 1.0f ? Fig.relationMark(r1, one, QStringLiteral(" > 1"), QString()) +
                                         Fig.tieMark(r1, one) + QStringLiteral(" <e>FAIL<->")
                                   : QString()));
    std::vector<int> rows{r1};
    if (StressRatio[1] != 0.0f) {
        const int m = MxFigure();
        if (fIds.mbs < 0)
            fIds.mbs = Fig.add(Mbs, Form::M4);
        const int r2 = ratioFig(worked(ratioMx, false));
        Fig.formula(r2, {m, fIds.mbs}, ratio);
        rows.push_back(r2);
        AddLine(QStringLiteral("<r>[§4.7.7]<-><!> =") + mark(m) + QLatin1Char('/') + mark(fIds.mbs) +
                QStringLiteral(" =") + QStringLiteral("<\\>bs</>/M<\\>x</>M<!>") + mark(r2) +
                QStringLiteral("<!>[2]"));
    } else {
        AddLine(QStringLiteral("<!> =<\\>bs</>/M<\\>x</>M<!>0.000<!>[2]"));
    }
    if (StressRatio[2] != 0.0f) {
        const int m = MyFigure();
        if (fIds.mcy < 0)
            fIds.mcy = Fig.add(MomCapY, Form::M4);
        const int r3 = ratioFig(worked(ratioMy, false));
        Fig.formula(r3, {m, fIds.mcy}, ratio);
        rows.push_back(r3);
        AddLine(QStringLiteral("<!> =") + mark(m) + QLatin1Char('/') + mark(fIds.mcy) + QStringLiteral(" =") +
                QStringLiteral("<\\>y</>.Z<\\>y</>/p<\\>y</>M<!>") + mark(r3) + QStringLiteral("<!>[3]"));
    } else {
        AddLine(QStringLiteral("<!> =<\\>y</>.Z<\\>y</>/p<\\>y</>M<!>0.000<!>[3]"));
    }
    // The sum of the rows as printed, against 1 to the digits that tell it from 1.
    const int sum = ratioFig(SumStressWorked);
    Fig.formula(sum, rows, [](const std::vector<double>& v) {
        double t = 0;
        for (double x : v)
            t += x;
        return t;
    });
    AddLine(QStringLiteral("<e><!><->Sum of stress ratios  [1] + [2] + [3] =<!><e><O>") + mark(sum) +
            QStringLiteral("<o><-><!>") + Fig.tieMark(sum, one) +
            (SumStress <= 1.0f ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->")));
}

} // namespace vt
