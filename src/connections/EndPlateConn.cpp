#include "connections/EndPlateConn.h"

#include "core/MessageBoxes.h"
#include "loads/LoadMessages.h"
#include "project/StlSection.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace vt
{

namespace
{

using conn_text::Num;

constexpr double kWeldPw = 220; // fillet weld design strength, S275 (BS 5950-1 Table 37)

} // namespace

TVTEndPlateConn::TVTEndPlateConn(TItemTypes Wht, int xId, int wn, TWinOps wco)
    : TBaseConnect(Wht, xId, wn, wco)
{
    SetWhat(EndPlate);
    HlpCtx = 100033;
    Data.What = EndPlate;
    Data.WeldSize = 6;
    // 90 mm cross-centres leave room for the bolt heads beside the beam web and its welds.
    Data.Offset = 90;
    Data.PlateWid = 150;
}

std::unique_ptr<TBaseItem> TVTEndPlateConn::CreateCopy() const
{
    try {
        auto copy = std::make_unique<TVTEndPlateConn>(EndPlate, 0, 0, woConn);
        copy->Data.Assign(Data);
        return copy;
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("End plate connection error"),
                        QStringLiteral("Error making copy of end plate connection data"),
                        QString::fromUtf8(e.what()));
        return nullptr;
    }
}

QString TVTEndPlateConn::PrintDesc(int) const
{
    return QStringLiteral("End plate connection");
}

QString TVTEndPlateConn::DescriptionLine() const
{
    return QStringLiteral("End plate connection");
}

QString TVTEndPlateConn::HintLine() const
{
    const QChar cr(13);
    return DescriptionLine() + cr + LoadLine() + cr + QStringLiteral("Use ") + Num(Data.PlateLen) +
           QStringLiteral("mm long ") + Num(Data.PlateThk) + QStringLiteral("mm plate") + cr +
           QStringLiteral("with ") + Num(Data.Bolt.No) + QStringLiteral(" rows of M") + Num(Data.Bolt.Diam) +
           QStringLiteral(" bolts at ") + Num(Data.Bolt.Pitch) + QStringLiteral("mm c/s") + cr +
           CapacityLine();
}

QString TVTEndPlateConn::CheckName(int x) const
{
    switch (x) {
    case 2:
        return QStringLiteral("Capacity of welds connecting end plate to supported beam web");
    case 3:
        return QStringLiteral("N/A");
    case 4:
        return QStringLiteral("Shear strength of beam web at end plate");
    case 9:
        return QStringLiteral("Shear and bearing capacity of end plate");
    default:
        return TBaseConnect::CheckName(x);
    }
}

QString TVTEndPlateConn::RecalcErrorTitle() const
{
    return QStringLiteral("End plate connection recalculation error");
}

bool TVTEndPlateConn::RunCheck()
{
    UltLoad = 0;
    if (!StartCheck())
        return false;
    const QString idText = QString::number(Id());
    // Older project files may hold no cross-centres or plate width.
    if (Data.Offset == 0) {
        Data.Replace(QStringLiteral("Horizontal bolt centres"), &TConnData::Offset, 90,
                     QStringLiteral("room for the bolt heads beside the beam web"));
        LoadWarning(QStringLiteral("Connection ") + idText +
                    QStringLiteral(" bolt horizontal centres have been changed to 90mm"));
    }
    if (Data.PlateWid == 0) {
        Data.Replace(QStringLiteral("End plate width"), &TConnData::PlateWid,
                     Data.Offset + 3 * Data.Bolt.Diam,
                     QStringLiteral("the cross-centres and 1.5d beyond each bolt line"));
        LoadWarning(QStringLiteral("Connection ") + idText +
                    QStringLiteral(" plate width has been changed to ") + Num(Data.PlateWid) +
                    QStringLiteral("mm"));
    }
    CheckNotchDims();
    return CheckLaidOut();
}

bool TVTEndPlateConn::CheckSizes()
{
    AddBasisLines(Data.ConnTo == cnBeamWeb ? QStringLiteral("Notched beam flexible end plate")
                                           : QStringLiteral("Flexible end plate"));
    if (!AddCorrectionLines())
        return false;
    const int n = Data.Bolt.No, d = Data.Bolt.Diam, p = Data.Bolt.Pitch, tp = Data.PlateThk, g = Data.Offset;
    AddSpacedLine(QStringLiteral("<e>Use ") + Num(Data.PlateLen) + QStringLiteral(" x ") +
                  Num(Data.PlateWid) + QStringLiteral(" x ") + Num(tp) +
                  QStringLiteral("mm end plate with ") + Num(n) + QStringLiteral("No pair") +
                  (n == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" of M") + Num(d) +
                  QLatin1Char(' ') + BoltGradeText() + QStringLiteral(" bolts"));
    PrintLines << SpacerLine()
               << QStringLiteral("Bolt centres: ") +
                      (n >= 2 ? Num(p) + QStringLiteral("mm (v) x ") : QString()) + Num(g) +
                      QStringLiteral("mm (h)");

    ok = true;
    CheckDetailing();
    const double tw = AsGiven(BeamStlSec->WebT);
    if (SupStlSec->IsCHS())
        AddFailLine(QStringLiteral("End plate connection to CHS falls outside program constraints"));
    else if (SupStlSec->IsRHS() || SupStlSec->IsSHS())
        PrintLines << QString() << QStringLiteral("Check on design practicability has not been made");
    if (n == 0)
        AddFailLine(QStringLiteral("Number of bolts cannot be zero"));
    const double room = 1.8 * d + tw + 2 * Data.WeldSize;
    if (room > g)
        AddFailLine(QStringLiteral("Bolt cross spacing (") + Num(g) + QStringLiteral(" mm) does not allow ") +
                    QStringLiteral("enough room for bolt heads (") + Num(static_cast<int>(std::trunc(room))) +
                    QStringLiteral(" mm required)"));
    if (tp < 6 || tp > 12)
        AddFailLine(QStringLiteral("Plate thickness should be between 6mm and 12mm"));
    if (Data.ConnTo == cnStnWeb && AsGiven(SupStlSec->DBF) < Data.PlateWid)
        AddFailLine(
            QStringLiteral("Plate (") + Num(Data.PlateWid) +
            QStringLiteral("mm wide) cannot be accommodated between supporting column fillets (limit = ") +
            ConnMmStr(AsGiven(SupStlSec->DBF)) + QStringLiteral("mm)"));
    if (!ok)
        return FailDetailing(
            QStringLiteral("Flexible end plate calculation cannot be done for reason(s) above"));

    const bool usual = (tp >= 8 && tp <= 10) || (tp < 8 && tw < 7.0);
    AddCheck1Lines(usual ? QString() : QStringLiteral("Plate thickness should generally be 8mm or 10mm"));
    CheckWelds();
    PrintLines << SpacerLine() << QStringLiteral("<e>Check 3:<-> N/A");
    Ult[3] = kUltNA;
    CheckBeamWebAtPlate();
    CheckNotchShearBending();
    CheckNotchStability();
    CheckBoltGroupToSupport(QStringLiteral("end plate"));
    CheckShearBearingAtSupport(QStringLiteral("plate"));
    AddCheck10Heading();
    CheckSupportLocalCapacity();
    return FinishCheck();
}

void TVTEndPlateConn::CheckWelds()
{
    const int s = Data.WeldSize;
    // Only weld on web that is there counts: the plate's length alongside it.
    const double L = WebLength();
    PrintLines << SpacerLine()
               << QStringLiteral("<e>Check 2: Capacity of welds connecting end plate to supported beam web");
    const double a = 7 * s / 10.0; // throat 0.7s, as the decimal it is
    PrintLines << QStringLiteral("Use ") + Num(s) + QStringLiteral("mm fillet welds  a = 0.7s = ") +
                      ConnFixedStr(a, 1) + QStringLiteral("mm");
    // One weld each side of the web, each shortened by 2s for its end returns.
    const double lwe = std::max(0.0, 2 * (L - 2 * s));
    PrintLines << QStringLiteral("Effective weld length, l<\\>we</> = 2 x (") + ConnTrimStr(L) +
                      QStringLiteral(" - 2 x ") + Num(s) + QStringLiteral(") = ") + ConnTrimStr(lwe) +
                      QStringLiteral("mm");
    Ult[2] = kWeldPw * lwe * a / 1000;
    const VerdictText capacity =
        CheckCapacityAgainstFv(AddCheckCapacity(2, Ult[2], ConnForceDecimals(Ult[2])));
    PrintLines << QStringLiteral("Weld capacity = 220 x ") + ConnTrimStr(lwe) + QStringLiteral(" x ") +
                      ConnFixedStr(a, 1) + QStringLiteral("/1000 = ") + capacity.figure +
                      QStringLiteral(" kN") + capacity.mark;
}

void TVTEndPlateConn::CheckBeamWebAtPlate()
{
    const double tw = AsGiven(BeamStlSec->WebT), py = BeamPy;
    PrintLines << SpacerLine() << QStringLiteral("<e>Check 4: Shear capacity of supported beam web");
    // The web's shear area along the plate where the web is there (BS 5950-1 4.2.3, 0.9 for the
    // welded length).
    const double L = WebLength();
    const double Av = 0.9 * L * tw;
    Ult[4] = 0.6 * py * Av / 1000;
    const VerdictText capacity =
        CheckCapacityAgainstFv(AddCheckCapacity(4, Ult[4], ConnForceDecimals(Ult[4])));
    const QString avText = ConnDimStr(Av);
    PrintLines << QStringLiteral("A<\\>v</> = 0.9 x ") + ConnTrimStr(L) + QStringLiteral(" x ") +
                      ConnFixedStr(tw, 1) + QStringLiteral(" = ") + avText + QStringLiteral(" mm<2>");
    // The web's verdict reads OK with no load too.
    PrintLines << QStringLiteral("Web capacity = 0.6 p<\\>y</> A<\\>v</> = 0.6 x ") + ConnFixedStr(py, 0) +
                      QStringLiteral(" x ") + avText + QStringLiteral("/1000 = ") + capacity.figure +
                      QStringLiteral(" kN") +
                      (FactLoad > 0 ? capacity.mark : CapOKif(Carries(Ult[4], FactLoad)));
}

} // namespace vt
