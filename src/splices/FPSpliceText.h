#pragma once

// Small texts shared by the flange-plate splice report stages.

#include "project/SteelUtils.h"
#include "splices/SpliceFormats.h"

#include <QString>

namespace vt::fpsplice
{

// " OK" when the check passes, " <e>FAIL<->" when it does not (a NaN comparison fails).
inline QString OKFailText(bool pass)
{
    return pass ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->");
}

// The governing mark of a capacity line.
inline QString GovMark()
{
    return QStringLiteral("<*> \u00AC");
}

// The markup code of a square-root sign in front of a bracketed expression.
inline QString RootSign()
{
    return QStringLiteral("<`>");
}

// The reasons of a "further check required" verdict.
inline QString ReasonIyBelowBeam()
{
    return QStringLiteral("flange plate I<\\>y</> below beam");
}
inline QString ReasonIzBelowBeam()
{
    return QStringLiteral("flange plate I<\\>z</> below beam");
}
inline QString ReasonStrutAction()
{
    return QStringLiteral("strut action moment");
}

// The bearing strengths of the beam as the bolt lines print them: "460 N/mm<2> (S275)", or both
// strengths with "(S275/S355)" for an S355 beam.
inline QString BearingStrengthsText(TStlGrade grade)
{
    if (grade == TStlGrade::S355)
        return splfmt::I(GradePbs[0]) + QStringLiteral("/") + splfmt::I(GradePbs[1]) +
               QStringLiteral(" N/mm<2> (S275/S355)");
    return splfmt::I(GradePbs[0]) + QStringLiteral(" N/mm<2> (S275)");
}

// The text of a stage's error box: "Splice <stage> encountered an error".
inline QString StageError(const char* stage)
{
    return QStringLiteral("Splice ") + QString::fromLatin1(stage) + QStringLiteral(" encountered an error");
}

} // namespace vt::fpsplice
