// Section capacity of a steel beam to BS 5950-1:2000: shear (4.2.3) with the shear buckling
// resistance of a slender unstiffened web (4.4.5), and moment capacity by section class (4.2.5.2)
// reduced for high coexisting shear (4.2.5.3, Annex H.3).

#include "core/MessageBoxes.h"
#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"
#include "steelbeam/SteelBeamText.h"
#include "steelbeam/StlBeam.h"

#include <cmath>
#include <exception>

namespace vt
{

namespace
{

QString F0(double x)
{
    return FloatToStrFix(0, x);
}
QString CapF1(double x)
{
    return FloatToStrFix(1, x);
}
QString D(double x)
{
    return FloatToStrDec(x);
}

bool compactClass(TSectClass c)
{
    return c == TSectClass::sePlastic || c == TSectClass::seCompact;
}

} // namespace

// ---- shear ---------------------------------------------------------------------------------------------

void TStlBeam::CheckShear(float Fv)
{
    TStlSection& sec = *ThisStl();
    const TStlGrade grade = Data->StlGrade;
    const int n = NoOfSecs();
    const float py = static_cast<float>(sec.GetPy(grade));
    const float Av = CBV.ShrArea;
    const float q = 0.6f * py;
    float pv = q * Av / 1000.0f;
    // 4.4.5: a web with d/t above 63 epsilon is checked for shear buckling.
    const float limit = 63.0f * std::sqrt(275.0f / py);
    if (!(sec.WebSR() <= limit))
        pv = ShearBucklingCap();
    fPv = pv;
    fQAShearCap = pv;
    const bool ok = std::isfinite(pv) && Fv <= pv;

    if (fCheckAll) {
        PrintLines << QString(QChar(31)) + QChar(3) + QStringLiteral("<e>Shear");
        AddSpacedLine(QStringLiteral("Maximum S.F. = ") + FloatToStrMagBy(Fv, pv) + QStringLiteral(" kN"));
        const QString m = n >= 2 ? QString::number(n) + QStringLiteral(" x ") : QString();
        PrintLines << QString()
                   << QStringLiteral("Shear capacity = ") + sec.ShearAreaDesc() +
                          QStringLiteral(" = 0.6 x ") + F0(py) + QStringLiteral(" x ") + m +
                          sec.ShearAreaXP() + QStringLiteral("/1000 = ") + FloatToStrMag(pv) +
                          QStringLiteral(" kN") + PassMark(ok);
        DispLines << QString()
                  << QStringLiteral("Shear capacity = ") + D(pv) + QStringLiteral(" kN") + PassMark(ok);
    }
    if (!ok)
        AddFailMode(fmShear);
    else if (fCheckAll && pv > 0 && 100.0f * Fv / pv > static_cast<float>(Data->FlagIf))
        AddFlagMode(fmShear);
}

float TStlBeam::ShearBucklingCap()
{
    TStlSection& sec = *ThisStl();
    const float q0 = 0.6f * static_cast<float>(sec.GetWebPy(Data->StlGrade));
    const float dt = sec.WebSR();
    const float qe = (1000.0f / dt) * (1000.0f / dt);
    const float lambdaW = std::sqrt(q0 / qe);
    const float qw = lambdaW > 0.9f ? 0.9f * q0 / lambdaW : q0;
    return static_cast<float>(NoOfSecs()) * qw * sec.DBF * sec.WebT / 1000.0f;
}

// ---- moment capacity -----------------------------------------------------------------------------

float TStlBeam::MomCapacity(float F, float M)
{
    try {
        TStlSection& sec = *ThisStl();
        const TStlGrade grade = Data->StlGrade;
        const int n = NoOfSecs();
        const float nf = static_cast<float>(n);
        const float py = static_cast<float>(sec.GetPy(grade));
        const QString nx = n >= 2 ? QStringLiteral(" x ") + QString::number(n) : QString();
        const TSectClass cls = sec.GetBeamClass(grade);
        float Mc = 0;
        QString T;
        const auto compactOr12 = [&](float A, const QString& textA) {
            const float B = 1.2f * py * sec.ZMajor * nf / 1000.0f;
            if (!(B <= A)) {
                Mc = A;
                T = textA;
            } else {
                Mc = B;
                T = QStringLiteral("= 1.2.p<\\>y</>.Z<\\>x</> = 1.2 x ") + F0(py) + QStringLiteral(" x ") +
                    SteelPropStr(sec.ZMajor) + nx + QStringLiteral("/1000");
            }
        };
        if (compactClass(cls)) {
            SectionStr = QStringLiteral("compact");
            compactOr12(py * sec.SMajor * nf / 1000.0f, QStringLiteral("= p<\\>y</>.S<\\>x</> = ") + F0(py) +
                                                            QStringLiteral(" x ") + SteelPropStr(sec.SMajor) +
                                                            nx + QStringLiteral("/1000"));
        } else if (cls == TSectClass::seSemiCompact) {
            SectionStr = QStringLiteral("semi-compact");
            const float sxEff = sec.GetBeamSxxEff(grade);
            compactOr12(py * sxEff * nf / 1000.0f, QStringLiteral("= p<\\>y</>.S<\\>x, eff</> = ") + F0(py) +
                                                       QStringLiteral(" x ") + SteelPropStr(sxEff) + nx +
                                                       QStringLiteral("/1000"));
        } else if (cls == TSectClass::seSlender) {
            SectionStr = QStringLiteral("slender");
            const float zxEff = sec.GetZxxEff(grade);
            if (!std::isfinite(zxEff)) {
                // No effective elastic modulus for this section: never checked with a guessed one.
                fQAMomCap = 0;
                AddFailMode(fmSlenderSection);
                if (fCheckAll)
                    AddSpacedLine(
                        QStringLiteral("Class 4 slender section: Z<\\>x,eff</> not available, not checked"));
                return 0;
            }
            Mc = py * zxEff * nf / 1000.0f;
            T = QStringLiteral("= p<\\>y</>.Z<\\>x,eff</> = ") + CapF1(py) + QStringLiteral(" x ") +
                SteelPropStr(zxEff) + nx + QStringLiteral("/1000");
        } else {
            SectionStr = QStringLiteral("unknown");
            if (fCheckAll)
                WarningMsg(sec.LongName() + QStringLiteral(" classification unknown"));
            Mc = 1;
        }

        // 4.2.5.3: high shear at the position of the design moment.
        if (F > 0.6f * fPv) {
            const float Mv = HighShearMomCap(fCheckAll, fPv, F);
            if (!(Mc <= Mv)) {
                Mc = Mv;
                T = QStringLiteral("(reduced to allow for shear at max B.M.)");
            }
            if (!(M <= Mv))
                AddFailMode(fmBendShear);
            else if (fCheckAll && Mv != 0 && std::fabs(100.0f * M / Mv) > static_cast<float>(Data->FlagIf))
                AddFlagMode(fmBendShear);
        }
        if (!std::isfinite(Mc))
            Mc = 0; // a capacity that cannot be worked out carries nothing
        fQAMomCap = Mc;
        const bool ok = M <= Mc;
        if (!ok)
            AddFailMode(fmBending);
        else if (Mc > 0 && std::fabs(100.0f * M / Mc) > static_cast<float>(Data->FlagIf))
            AddFlagMode(fmBending);
        if (fCheckAll) {
            PrintLines << QString()
                       << QStringLiteral("Moment capacity, M<\\>c</> ") + T + QStringLiteral(" = ") +
                              FloatToStrMag(Mc) + QStringLiteral(" kNm") + PassMark(ok);
            DispLines << QStringLiteral("Moment capacity = ") + FloatToStrMag(Mc) + QStringLiteral(" kNm") +
                             PassMark(ok);
        }
        return Mc;
    } catch (const std::exception& e) {
        const QString title = QStringLiteral("TStlBeam MomCapacity error");
        const QString text = QStringLiteral("Error: ") + QString::fromUtf8(e.what());
        if (fCheckAll)
            ShowTaskMessage(title, text, QStringLiteral("Item ") + QString::number(Id()));
        else
            NoteNotice(title, text); // no box during a quick pass
        return 0;
    }
}

float TStlBeam::HighShearMomCap(bool Report, float Pv, float F)
{
    TStlSection& sec = *ThisStl();
    const TStlGrade grade = Data->StlGrade;
    const int n = NoOfSecs();
    const float nf = static_cast<float>(n);
    const float py = static_cast<float>(sec.GetPy(grade));
    const float rho = F > 0.6f * Pv ? std::pow(2.0f * F / Pv - 1.0f, 2.0f) : 0.0f;
    if (!(F < Pv)) {
        if (Report)
            AddSpacedPrintLine(QStringLiteral("Shear at position of max B.M. (") + D(F) +
                               QStringLiteral(" kN)  exceeds shear") + QStringLiteral(" capacity (") + D(Pv) +
                               QStringLiteral(" kN): moment capacity = 0"));
        return 0;
    }
    if (!(rho > 0))
        return 0;

    // Sv: plastic modulus of the shear area Av of one member (4.2.3: t.D for I-sections and
    // channels, A.D/(D+B) for RHS and SHS, both webs; 0.6A for CHS) taken over the depth, Av.D/4.
    const float av = sec.ShearArea();
    const float Sv = av * sec.Depth / 4000.0f;
    if (Report) {
        AddSpacedPrintLine(QStringLiteral("As S.F. (") + D(F) +
                           QStringLiteral(" kN) at position of max B.M. >") +
                           QStringLiteral(" 0.6P<\\>v</> (") + D(0.6 * Pv) +
                           QStringLiteral(" kN), reduce moment capacity as per \u00A74.2.5.3"));
        const QString rhoText =
            QStringLiteral(" cm<3>    Reduction factor, <*>r<-> = [2(F<\\>v</>/P<\\>v</>)-1]<2>") +
            QStringLiteral(" = [2(") + D(F) + QStringLiteral("/") + D(Pv) + QStringLiteral(") - 1]<2> = ") +
            D(rho) + QStringLiteral(" <r>[H3.2]");
        QString svText;
        if (!sec.IsHollow())
            svText = QStringLiteral("S<\\>v</> = ") + CapF1(sec.WebT) + QStringLiteral(" x ") +
                     CapF1(sec.Depth) + QStringLiteral(" x ") + CapF1(sec.Depth) +
                     QStringLiteral("/ 4000 = ") + D(Sv);
        else
            svText = QStringLiteral("S<\\>v</> = A<\\>v</>.D/4 = ") + D(av) + QStringLiteral(" x ") +
                     CapF1(sec.Depth) + QStringLiteral("/4000 = ") + D(Sv);
        AddSpacedPrintLine(svText + rhoText);
        PrintLines << QString();
    }
    const QString H = QStringLiteral("M<\\>c</> =") +
                      (n > 1 ? QString::number(n) + QStringLiteral(" x ") : QString()) +
                      QStringLiteral(" p<\\>y</>(");
    const QString tail = QStringLiteral(" x ") + D(Sv);
    float result = 0;
    QString line;
    const TSectClass cls = sec.GetBeamClass(grade);
    if (compactClass(cls)) {
        // Classes 1 and 2: Mv = py(Sx - rho Sv), not above 1.2 py(Zx - rho Sv/1.5).
        const float plastic = py * nf * (sec.SMajor - rho * Sv) / 1000.0f;
        const float elastic = 1.2f * py * nf * (sec.ZMajor - rho * Sv / 1.5f) / 1000.0f;
        if (plastic <= elastic) {
            result = plastic;
            line = H + QStringLiteral("S<\\>x</> - <*>r<->S<\\>v</>) = ") + F0(py) + QStringLiteral(" x (") +
                   SteelPropStr(sec.SMajor) + QStringLiteral(" - ") + D(rho) + tail +
                   QStringLiteral(")/1000 = ") + D(result) + QStringLiteral(" kNm");
        } else {
            result = elastic;
            line = QStringLiteral("M<\\>c</> =") +
                   (n > 1 ? QString::number(n) + QStringLiteral(" x ") : QString()) +
                   QStringLiteral(" 1.2p<\\>y</>(Z<\\>x</> - <*>r<->S<\\>v</>/1.5) = 1.2 x ") + F0(py) +
                   QStringLiteral(" x (") + SteelPropStr(sec.ZMajor) + QStringLiteral(" - ") + D(rho) + tail +
                   QStringLiteral("/1.5)/1000 = ") + D(result) + QStringLiteral(" kNm");
        }
    } else if (cls == TSectClass::seSemiCompact) {
        const float sxEff = sec.GetBeamSxxEff(grade);
        result = (sxEff - rho * Sv) * py * nf / 1000.0f;
        line = H + QStringLiteral("S<\\>x,eff</> - <*>r<->S<\\>v</>) = ") + F0(py) + QStringLiteral(" x (") +
               SteelPropStr(sxEff) + QStringLiteral(" - ") + D(rho) + tail + QStringLiteral(")/1000 = ") +
               D(result) + QStringLiteral(" kNm");
    } else if (cls == TSectClass::seSlender) {
        const float zxEff = sec.GetZxxEff(grade);
        result = (zxEff - rho * Sv / 1.5f) * py * nf / 1000.0f;
        line = H + QStringLiteral("Z<\\>x,eff</> - <*>r<->S<\\>v</>) = ") + F0(py) + QStringLiteral(" x (") +
               SteelPropStr(zxEff) + QStringLiteral(" - ") + D(rho) + tail + QStringLiteral("/1.5)/1000 = ") +
               D(result) + QStringLiteral(" kNm");
    }
    if (Report && !line.isEmpty())
        PrintLines << line;
    return std::isfinite(result) ? result : 0.0f;
}

} // namespace vt
