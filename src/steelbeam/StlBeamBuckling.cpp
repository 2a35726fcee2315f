// Bending of the span and of the cantilevers, and the restraint working values. Lateral-torsional
// buckling (BS 5950-1:2000 4.3) of a part that is not fully restrained is not yet worked out here:
// such a part fails with fmBuckling, so that nothing unchecked passes.

#include "core/Evaluator.h"
#include "core/NumberText.h"
#include "loads/BeamLoadList.h"
#include "steelbeam/SteelBeamText.h"
#include "steelbeam/StlBeam.h"

#include <cmath>
#include <optional>

namespace vt
{

void TStlBeam::EvalParams()
{
    FullyRestrained = Data->RestCond == srcFull;
    Destabilising = Data->Destab;
}

void TStlBeam::ltbNotYetChecked()
{
    AddFailMode(fmBuckling);
    if (fCheckAll)
        AddSpacedLine(QStringLiteral("Lateral-torsional buckling not yet checked"));
}

void TStlBeam::CheckSpanLTB()
{
    TBeamLoadList& L = *Loads;
    fQAMbRd[1] = 0;
    fQASegLen[1] = static_cast<float>(L.Span());
    const float M = static_cast<float>(std::fabs(L.SpanMaxBM().LdValue));
    if (fCheckAll) {
        if (!L.IsCantBeam())
            PrintLines << QStringLiteral("<\u00BD>");
        PrintLines << QStringLiteral("<e>Bending");
        QString note;
        if (L.IsLHCantBeam() && L.IsRHCantBeam())
            note = QStringLiteral("(span loaded, unfactored DLs only on cants)");
        else if (L.IsCantBeam())
            note = QStringLiteral("(span loaded, unfactored DLs only on cant)");
        AddSpacedLine(QStringLiteral("Maximum B.M. = ") + FloatToStrDec(M) + QStringLiteral(" kNm <n>") +
                      note);
        if (FullyRestrained)
            AddSpacedPrintLine(QStringLiteral("Beam has full lateral restraint"));
    }
    Mcx = MomCapacity(static_cast<float>(std::fabs(L.SFatMaxBM())), M);
    if (!(M <= Mcx))
        AddFailMode(fmBending);
    else if (fCheckAll && Mcx > 0 && 100.0f * M / Mcx > static_cast<float>(Data->FlagIf))
        AddFlagMode(fmBending);
    if (FullyRestrained)
        return;
    ltbNotYetChecked();
}

void TStlBeam::CheckCantLTB(int Cant)
{
    TBeamLoadList& L = *Loads;
    const double length = Cant == 1 ? L.LHCantLen() : L.RHCantLen();
    const double x = Cant == 1 ? -0.001 : L.Span() + 0.001;
    const TLoadDurs durs{duDead, duLive, duTotal, duBF};
    const float M = static_cast<float>(std::fabs(L.BMat(x, loCantOnly, durs, eqFactored)));
    const float V = static_cast<float>(std::fabs(L.SFat(x, loCantOnly, eqFactored)));
    const QString cant = QString::number(Cant);
    if (fCheckAll) {
        if (L.IsCantOnly()) {
            PrintLines << QStringLiteral("<\u00BD>");
        } else {
            PrintLines << QStringLiteral("<\u00BD>")
                       << QString(QChar(31)) + QChar(5) + QStringLiteral("<h><c>- Cantilever at R") + cant +
                              QStringLiteral(" -");
            DispLines << QStringLiteral("<h><c>- Cantilever at R") + cant + QStringLiteral(" -");
        }
        PrintLines << QStringLiteral("<e>Bending");
    }
    DispLines << QStringLiteral("Root moment = ") + FloatToStrMag(M) + QStringLiteral(" kNm");
    AddSpacedPrintLine(QStringLiteral("Root moment = ") + FloatToStrMag(M) + QStringLiteral(" kNm"));

    // Effective length: "L" is the cantilever length.
    QString& xp = Cant == 1 ? Data->CantR1EffLXP : Data->CantR2EffLXP;
    Data->CantR1EffLXP = Data->CantR1EffLXP.toUpper();
    Data->CantR2EffLXP = Data->CantR2EffLXP.toUpper();
    QString text = xp;
    text.replace(QStringLiteral("L"), QStringLiteral("*") + FloatToStrDP(4, false, length));
    double LE = 0;
    {
        std::optional<EvalNoDialogScope> quiet;
        if (!fCheckAll)
            quiet.emplace();
        LE = EvaluateExpression(text, static_cast<int>(text.size()) + 10);
    }
    if (LE == 0 && fCheckAll)
        AddSpacedPrintLine(QStringLiteral("Cantilever has full lateral restraint"));

    Mcx = MomCapacity(V, M);
    if (!(M <= Mcx))
        AddFailMode(fmBending);
    else if (fCheckAll && Mcx > 0 && 100.0f * M / Mcx > static_cast<float>(Data->FlagIf))
        AddFlagMode(fmBending);
    if (!(LE > 0))
        return;
    ltbNotYetChecked();
}

} // namespace vt
