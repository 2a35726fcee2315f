// The plate (cleat) length and bolt rows the program lays out: a length of 0 typed, or an untouched
// length that does not suit a new supported beam. The least length on a 10 mm step, each with the
// most bolt rows that fit it at the pitch (then fewer), that passes every check the connection then
// makes of it: the detailing rules of check 1 (P212, BS 5950-1 Table 29) and every capacity against
// the factored shear. Where no length within the beam's limit passes, the sheet says so with the
// length needed and the limit.

#include "connections/BaseConnect.h"
#include "connections/ConnFields.h"

#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "loads/LoadMessages.h"
#include "project/StlSection.h"

#include <algorithm>
#include <cmath>

namespace vt
{

namespace
{

using conn_text::Num;

// The most bolt rows of a connection, as its domain takes them.
constexpr int kMostBoltRows = static_cast<int>(kConnBolts.hi);

QString Bolts(int n)
{
    return Num(n) + (n == 1 ? QStringLiteral(" bolt") : QStringLiteral(" bolts"));
}

// "Fin plate", "Cleat", "End plate": what the length measures, as the sheet starts its note.
QString LengthWord(TItemTypes what)
{
    switch (what) {
    case WebCleat:
        return QStringLiteral("Cleat");
    case FinPlate:
        return QStringLiteral("Fin plate");
    case EndPlate:
        return QStringLiteral("End plate");
    default:
        return QStringLiteral("Plate");
    }
}

int StepUp(double mm)
{
    return static_cast<int>(std::ceil(mm / kLengthStep - 1e-9)) * kLengthStep;
}

int StepDown(double mm)
{
    return static_cast<int>(std::floor(mm / kLengthStep + 1e-9)) * kLengthStep;
}

} // namespace

void TBaseConnect::ResetFlags()
{
    ok = true;
    detailingFailed_ = false;
    failLines_.clear();
    undetermined_ = false;
    FlagModes.clear();
}

void TBaseConnect::ResetResults()
{
    ResetFlags();
    UltLoad = 0;
    GovCheck = 2;
    for (double& u : Ult)
        u = kUltNotChecked;
}

int TBaseConnect::BoltsThatFit(int L) const
{
    // The least end distance of the top and bottom bolts: 2d on a fin plate (P212), 1.25 times the
    // hole elsewhere (BS 5950-1 Table 29), as the detailing rules test it.
    const int d = Data.Bolt.Diam, p = Data.Bolt.Pitch;
    const double least = Data.What == FinPlate ? 2.0 * d : 1.25 * Dh;
    int n = 1;
    while (n < kMostBoltRows && BoltGroupEndDistance(L, n + 1, p) >= least)
        ++n;
    return n;
}

bool TBaseConnect::TrialPasses(int L, int n)
{
    Data.PlateLen = L;
    Data.Bolt.No = static_cast<std::uint16_t>(n);
    ResetResults();
    // Nothing a trial would say is shown: only the layout chosen is checked for the sheet.
    QuietLoadMessages quiet;
    const bool carries = CheckSizes();
    quiet.take();
    return carries && !detailingFailed_ && !undetermined_;
}

TBaseConnect::LengthLayout TBaseConnect::LayOutLength(int fixedBolts)
{
    LengthLayout lay;
    const TStlSection& b = *BeamStlSec;
    const double D = AsGiven(b.Depth);
    lay.limit = ConnLengthLimit(b, SupStlSec, Data.ConnTo, Data.TopCl, Data.NDT, Data.NDB);
    // A fin plate's single bolt carries no moment (check 2 gives no capacity): two at least.
    const int fewest = Data.What == FinPlate ? 2 : 1;
    lay.least = std::max(StepUp(0.6 * D), kLengthStep);
    const int longest = StepDown(lay.limit.mm);
    // Each length with the most bolt rows that fit it, then fewer (fewer holes leave more net area).
    const auto passesAt = [&](int L, int& n) {
        const int most = fixedBolts > 0 ? fixedBolts : BoltsThatFit(L);
        const int lowest = fixedBolts > 0 ? fixedBolts : fewest;
        for (n = most; n >= lowest; --n)
            if (TrialPasses(L, n))
                return true;
        return false;
    };
    for (int L = lay.least; L <= longest; L += kLengthStep) {
        int n = 0;
        if (passesAt(L, n)) {
            lay.L = L;
            lay.n = n;
            lay.fits = true;
            return lay;
        }
    }
    // None within the limit: the least longer length that would pass with the limits lifted (up to
    // the beam's depth), to say what is needed. A top above the flat web fails at any length.
    const bool topOnWeb = !IsAboveFlatWeb(FlatWeb().PartAt(Data.TopCl));
    liftLengthLimits_ = true;
    for (int L = std::max(lay.least, longest + kLengthStep); topOnWeb && L <= StepUp(D); L += kLengthStep) {
        int n = 0;
        if (passesAt(L, n)) {
            lay.needed = L;
            lay.neededBolts = n;
            break;
        }
    }
    liftLengthLimits_ = false;
    // The length checked on the sheet: the one needed (its detailing names the limit it breaks), or
    // else the longest within the limit (its checks name what fails), or the least tried.
    if (lay.needed > 0) {
        lay.L = lay.needed;
        lay.n = lay.neededBolts;
    } else {
        lay.L = longest >= lay.least ? longest : lay.least;
        lay.n = fixedBolts > 0 ? fixedBolts : std::max(fewest, BoltsThatFit(lay.L));
    }
    return lay;
}

QString TBaseConnect::LayoutNote(const LengthLayout& lay, bool fromZero) const
{
    const QString start = LengthWord(Data.What) +
                          (fromZero ? QStringLiteral(" length: 0 mm typed")
                                    : QStringLiteral(" length laid out again for ") + Data.SupportedSecName);
    if (lay.fits) {
        QString used = Num(lay.L) + QStringLiteral(" mm with ") + Bolts(lay.n) + QStringLiteral(" used (");
        if (fromZero && Data.BoltsTyped > 0 && Data.BoltsTyped != lay.n)
            used += Bolts(Data.BoltsTyped) + QStringLiteral(" typed; ");
        return start + QStringLiteral(", ") + used + QStringLiteral("laid out by the program for ") +
               Data.SupportedSecName + QStringLiteral(": the least length on a ") + Num(kLengthStep) +
               QStringLiteral(" mm step that passes every check)");
    }
    const QString most = QStringLiteral("at most ") +
                         Num(static_cast<int>(std::floor(std::max(lay.limit.mm, 0.0) + 1e-9))) +
                         QStringLiteral(" mm possible");
    const QString limit = most + QStringLiteral(" (") + lay.limit.why + QLatin1Char(')');
    if (lay.needed > 0)
        return start + QStringLiteral(": no length within the limit passes every check: ") + Num(lay.needed) +
               QStringLiteral(" mm with ") + Bolts(lay.neededBolts) + QStringLiteral(" needed, ") + limit;
    if (StepDown(lay.limit.mm) < lay.least)
        return start + QStringLiteral(": no length passes every check: at least ") + Num(lay.least) +
               QStringLiteral(" mm needed (0.6 x beam depth), ") + limit;
    return start + QStringLiteral(": no length from ") + Num(lay.least) + QStringLiteral(" to ") +
           Num(StepDown(lay.limit.mm)) + QStringLiteral(" mm passes every check (") + most +
           QStringLiteral(": ") + lay.limit.why + QStringLiteral("); ") + Num(lay.L) +
           QStringLiteral(" mm with ") + Bolts(lay.n) + QStringLiteral(" checked below");
}

bool TBaseConnect::CheckLaidOut()
{
    if (layout_ == Layout::none) {
        // A length typed (or untouched and suiting its beam) is checked as it is.
        if (!Data.LengthFromZero && Data.LaidOutSection().isEmpty())
            Data.LaidOutNote.clear();
        ResetResults();
        return CheckSizes();
    }
    const bool fromZero = layout_ == Layout::fromZero;
    if (!Data.Refused.empty() || loadUnread_ || loadMissing_) {
        // Nothing is checked: the length stands in until the input can be read.
        if (fromZero)
            Data.LaidOutNote = LengthWord(Data.What) +
                               QStringLiteral(" length: 0 mm typed, laid out by the program once the input "
                                              "that cannot be read is corrected");
        ResetResults();
        return CheckSizes();
    }
    const LengthLayout lay = LayOutLength(fromZero || !relayKeepsBolts_ ? 0 : Data.Bolt.No);
    Data.PlateLen = lay.L;
    Data.Bolt.No = static_cast<std::uint16_t>(lay.n);
    Data.LaidOutNote = fromZero || !lay.fits ? LayoutNote(lay, fromZero) : QString();
    if (layout_ == Layout::relay) {
        Data.NoteLaidOut(Data.SupportedSecName);
        if (Data.PlateLen != relayFromLen_ || Data.Bolt.No != relayFromBolts_) {
            QString what = LengthWord(Data.What).toLower();
            if (Data.What == WebCleat)
                what = QStringLiteral("cleats");
            ShowFlashMessage(QStringLiteral("Connection ") + Num(Id()) + QStringLiteral(": ") + what +
                                 QStringLiteral(" laid out again for ") + Data.SupportedSecName,
                             lay.fits ? Num(Data.PlateLen) + QStringLiteral(" mm long with ") +
                                            Bolts(Data.Bolt.No) + QStringLiteral(" (sizes you type are kept)")
                                      : QStringLiteral("no length within the limit passes every check"));
            // The new sizes are part of the project: the user is asked to save them.
            PostToMain(Msg::wmProjectChanged);
        }
    }
    ResetResults();
    return CheckSizes();
}

} // namespace vt
