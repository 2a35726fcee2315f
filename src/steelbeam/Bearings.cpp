#include "steelbeam/Bearings.h"

#include "core/Evaluator.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "core/TextUtils.h"
#include "loads/CustomBeam.h"
#include "loads/LoadMessages.h"
#include "loads/ReactionSource.h"
#include "project/BaseItem.h"
#include "project/ProjectReader.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"
#include "steelbeam/BearingsEditPage.h"
#include "steelbeam/BearingsText.h"
#include "steelbeam/Masonry.h"
#include "steelbeam/SteelBeamText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>

namespace vt
{

// The standard thicknesses a bearing plate is laid out in (mm): those of RoundUpPlateThickness up to
// 50 mm, then 10 mm steps up to 150 mm, the thickest BS 5950-1 Table 9 gives a design strength for.
constexpr int kPlateThicknessesMm[] = {5,  6,  8,  10, 15,  20,  25,  30,  40,  50,
                                       60, 70, 80, 90, 100, 110, 120, 130, 140, 150};
constexpr int kMaxPlateThicknessMm = 150;

// The lines of one designed end, made in the design stages and written in the report stages.
struct TBearings::EndLines {
    QString A, B, C, E, F, G, H, I, J, K, M;
    QString invalid; // the masonry code is not valid: the end is not designed
    QString along;   // the projection beyond the beam's end along the beam governs
    QString uplift;  // the end lifts under its least factored load: a hold-down is needed
};

namespace
{

float askFloat(Msg id, int item)
{
    return SendToMainFloat(id, item, 0);
}

// True for an expression already marked as in error.
bool markedBad(const QString& xp)
{
    return FirstChar(xp) == QLatin1Char('?');
}

void bfLoadError(int ownerId, const QString& xp)
{
    LoadTaskMessage(
        QStringLiteral("B/F load error"),
        QStringLiteral("Item ") + QString::number(ownerId) + QStringLiteral(" invalid load expression"), xp);
}

// Evaluates one additional-load expression (dead or live). A "#" text that is not a reaction
// reference counts 0 and is kept as entered (the beam fails naming it); a reference that reads but
// gives no value now, or names a reaction of the other duration, is kept as written and counts 0,
// and the beam fails naming it until it is corrected or the item named gives its reaction.
// `factored`: the load factored (1.4 dead, 1.6 live, or the factored value the item named counts
// for its reaction where that is more).
double evalAddLoad(QString& xp, int ownerId, bool dead, double& factored, double& leastFactored)
{
    const double factor = dead ? 1.4 : 1.6, leastFactor = dead ? 1.0 : 0.0;
    factored = 0.0;
    leastFactored = 0.0;
    if (FirstChar(xp) == QLatin1Char('#')) {
        if (!ReactionDurationProblem(xp, dead).isEmpty())
            return 0.0;
        // A reference with no duration takes the reaction of this load's, as a beam's load does.
        QString probe = ReferenceOfDuration(xp, dead);
        const ReactionRefResult r = ReactionRefValue(probe, ownerId);
        if (!r.ok) {
            // The beam fails naming it (NoteUnreadBearingLoads); the text stays as entered, so the
            // save writes it back unchanged.
            return 0.0;
        }
        if (!std::isfinite(r.value)) {
            // An item that is not designed tells its own reason.
            if (!r.waiting)
                bfLoadError(ownerId, xp);
            return 0.0;
        }
        // Where it harms and where it relieves, as the item counts it (BroughtForwardFactorsOf).
        // The reaction as its item worked it: the figure its sheet prints.
        const BroughtForwardFactors f =
            BroughtForwardFactorsOf(r.value, r.factored, r.factoredLeast, factor, leastFactor);
        factored = f.greatest;
        leastFactored = f.least;
        return f.given; // a reaction that is nothing but a rounding trace is none
    }
    if (markedBad(xp))
        return 0.0;
    const double v = EvaluateExpression(xp, 8);
    // A load acting down at its full factor where it adds to the load on the bearing; one acting
    // up at its least there (BS 5950-1:2000 2.4.1).
    factored = v >= 0.0 ? factor * v : leastFactor * v;
    leastFactored = v >= 0.0 ? leastFactor * v : factor * v;
    return v;
}

// An additional load as its lines print it (the report number format).
QString addLoadText(double v)
{
    return DecimalsText(v, PropDecimals(v), true);
}

// One term of the factored additional load: "-3.00 x 1.0", "2.00 x 0", "12.00 x 1.6", or the
// value a reaction brought forward carries with where it comes from.
QString additionalTerm(const QString& xp, bool dead, double given, double factored)
{
    const double full = dead ? 1.4 : 1.6, least = dead ? 1.0 : 0.0;
    const QString value = addLoadText(given);
    if (factored == full * given)
        return value + (dead ? QStringLiteral(" x 1.4") : QStringLiteral(" x 1.6"));
    if (factored == least * given)
        return value + (dead ? QStringLiteral(" x 1.0") : QStringLiteral(" x 0"));
    return DecimalsText(factored, 2) + QStringLiteral(" (") +
           BroughtForwardFactoredNote(ReferenceOfDuration(xp, dead), given, factored, 2) + QLatin1Char(')');
}

// Why an end was not designed, for its summary line: a masonry code that is not valid, a masonry
// strength below the least taken, or no size within the program's limits.
QString notDesignedWhy(const TBearingData& d, std::size_t i)
{
    if (!MasonryCodeProblem(d.MasRef[i]).isEmpty())
        return QStringLiteral("masonry code not valid");
    if (d.MasRef[i].isEmpty() && !(d.MasonryStress[i] >= static_cast<float>(kMasonryMin)))
        return QStringLiteral("masonry strength below the least taken");
    return QStringLiteral("no size within the program's limits");
}

// The one-line summary of an end, with the sizes the calculation took (an end that could not be
// designed says why instead).
QString summaryOf(const TBearingData& d, int end, std::uint8_t typ)
{
    const std::size_t i = TBearingData::idx(end);
    switch (typ) {
    case kBearUser: {
        const QStringList details = d.DetailLinesOrEmpty(end);
        if (!details.isEmpty() && !PRJInfo().SummaryNotes)
            return details.first();
        return QStringLiteral(" ");
    }
    case kBearPadstone: {
        if (d.NotDesigned[i])
            return QStringLiteral("padstone not designed: ") + notDesignedWhy(d, i);
        QString s = QString::number(d.UsedLen[i]) + QStringLiteral(" x ") + QString::number(d.UsedWid[i]);
        if (d.UsedHt[i] > 0)
            s += QStringLiteral(" x ") + QString::number(d.UsedHt[i]) + QStringLiteral("h");
        return s + QStringLiteral(" mm padstone");
    }
    case kBearPlate:
        if (d.NotDesigned[i])
            return QStringLiteral("m.s. bearing plate not designed: ") + notDesignedWhy(d, i);
        return QString::number(d.UsedHt[i]) + QStringLiteral(" mm m.s. bearing plate, size ") +
               QString::number(d.UsedLen[i]) + QStringLiteral(" x ") + QString::number(d.UsedWid[i]) +
               QStringLiteral(" mm");
    default:
        return {};
    }
}

bool detailTextEmpty(const TBearingData& d, int end)
{
    const QStringList lines = d.DetailLinesOrEmpty(end);
    return std::all_of(lines.begin(), lines.end(), [](const QString& l) { return l.trimmed().isEmpty(); });
}

// Whole millimetres of a length in mm, held inside the int range.
int wholeMm(double v, bool up)
{
    if (!(v > 0.0))
        return 0;
    const double r = up ? std::ceil(v) : std::nearbyint(v); // nearbyint: halves to even
    return r >= INT_MAX / 4 ? INT_MAX / 4 : static_cast<int>(r);
}

// A length or thickness beyond the range of a bearing, as whole millimetres (it may be beyond the
// range of an int).
QString beyondRange(double mm)
{
    return std::isfinite(mm) ? QString::number(mm, 'f', 0) : QStringLiteral("no finite length");
}

QString bearingTag(int n)
{
    return QString(QChar(31)) + QChar(n);
}

void addBoth(TBearings& b, const QString& line)
{
    b.DispLines << line;
    b.PrintLines << line;
}

void addSpacedBoth(TBearings& b, const QString& line)
{
    addBoth(b, QString());
    addBoth(b, line);
}

QString intText(int v)
{
    return QString::number(v);
}

// A length of a bearing's working (a stiff bearing length, a projection along the beam): one
// decimal, trimmed.
QString lengthText(float v)
{
    return FloatToStrTrim(1, false, v);
}

// "<`>(3 x 0.78 x 196.6 x 196.6/275) = 18.2 mm": the plate thickness for a stress f under it, a
// projection c and the plate's design strength p, t = sqrt(3 f c^2 / p) (6 m / p with m = f c^2 / 2);
// the stress with two decimals, c and t in the report number format.
QString thicknessText(float f, float c, float p, float t)
{
    const QString cText = DecimalsText(c, PropDecimals(c), true);
    return QStringLiteral("<`>(3 x ") + DecimalsText(f, 2) + QStringLiteral(" x ") + cText +
           QStringLiteral(" x ") + cText + QStringLiteral("/") + BearingFixed(0, p) + QStringLiteral(") = ") +
           DecimalsText(t, PropDecimals(t), true) + QStringLiteral(" mm");
}

} // namespace

TBearings::TBearings(TBeamType beamType, int id) : fId(id)
{
    Data.BeamType = beamType;
    if (beamType == btSteel)
        Data.CopyFrom(DefaultBearingData());
    Data.BTyp = {kBearNone, kBearNone};
    Data.BearLen = {0, 0};
}

void TBearings::Assign(const TBearings& other)
{
    Data.CopyFrom(other.Data);
}

QString TBearings::SummaryLine(int end) const
{
    return TBearingData::validEnd(end) ? Data.SummaryLine[TBearingData::idx(end)] : QString();
}

int TBearings::ProvidedBearingWidth(int end) const
{
    if (!TBearingData::validEnd(end))
        return 0;
    const std::uint8_t t = WorkedTypes()[TBearingData::idx(end)];
    if ((t != kBearPadstone && t != kBearPlate) || WidthLaidOut(end))
        return 0;
    return Data.BearWid[TBearingData::idx(end)];
}

bool TBearings::WidthLaidOut(int end) const
{
    if (!TBearingData::validEnd(end))
        return false;
    const std::size_t i = TBearingData::idx(end);
    const std::uint8_t t = WorkedTypes()[i];
    return (t == kBearPadstone || t == kBearPlate) && Data.BearWid[i] < kMinBearingWidthMm;
}

std::array<std::uint8_t, 2> TBearings::WorkedTypes() const
{
    std::array<std::uint8_t, 2> t = Data.BTyp;
    const auto designed = [](std::uint8_t x) { return x == kBearPadstone || x == kBearPlate; };
    // A circular hollow section has no flat bearing face: a padstone or plate is left to the user.
    if (Data.IsStlBeam())
        if (const auto* sec = ResultAsObject<TStlSection>(SendToMain(Msg::wmGetItemSteelSection, fId));
            sec && sec->IsCHS())
            for (std::uint8_t& x : t)
                if (designed(x))
                    x = kBearUser;
    if (askFloat(Msg::wmGetBeamSpan, fId) == 0.0f) {
        // A cantilever alone: R1 is its only support and carries no padstone or plate.
        if (designed(t[0]))
            t[0] = kBearNone;
        t[1] = kBearNone;
    }
    // A user-defined bearing with no text is none (its notes, if blank, are kept as written).
    for (int end = 1; end <= 2; ++end)
        if (const std::size_t i = TBearingData::idx(end); t[i] == kBearUser && detailTextEmpty(Data, end))
            t[i] = kBearNone;
    return t;
}

QStringList TBearings::ShownDetailLines(int end) const
{
    if (!TBearingData::validEnd(end) || WorkedTypes()[TBearingData::idx(end)] == kBearNone)
        return {};
    return Data.DetailLinesOrEmpty(end);
}

void TBearings::Redo()
{
    int stage = 1;
    try {
        redoStages(stage);
        fOK = !fStressExceeded && !fNotDesigned;
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Bearing Redo error"),
                        QStringLiteral("Steel") + QStringLiteral(" bearing redo error: ") +
                            QString::fromUtf8(e.what()),
                        QStringLiteral("Error ") + QString::number(stage));
        fOK = !fStressExceeded && !fNotDesigned;
    }
}

void TBearings::redoStages(int& stage)
{
    TBearingData& D = Data;
    // Stage 1: start.
    stage = 1;
    PrintLines.clear();
    DispLines.clear();
    const float span = askFloat(Msg::wmGetBeamSpan, fId);
    // The types as worked: the stored input is never changed here.
    const std::array<std::uint8_t, 2> typ = WorkedTypes();
    fOK = true;
    fStressExceeded = false;
    fNotDesigned = false;
    fEndLifts = false;
    fReinforcementUnchecked = {false, false};
    // Every size is taken as typed until the design of its end takes another.
    for (std::size_t i = 0; i < 2; ++i) {
        D.UsedLen[i] = D.BearLen[i];
        D.UsedWid[i] = D.BearWid[i];
        D.UsedHt[i] = D.BearHt[i];
        D.SizeNotes[i].clear();
        D.NotDesigned[i] = false;
    }
    // The beam's reactions as it worked them (the figures its loads sheet prints), where the beam
    // answers; else the single-precision replies of the messages.
    auto* own = dynamic_cast<TCustomBeam*>(ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, fId, 0)));
    const auto reaction = [own, this](Msg id, int reactNo, ReactionLoads which, bool factored,
                                      EnvelopeSide side = EnvelopeSide::Max) -> double {
        if (!own)
            return askFloat(id, fId);
        const double v =
            factored ? own->FactoredReactionValue(reactNo, which, side) : own->ReactionGiven(reactNo, which);
        // A beam that stopped at an input it could not read gives no reactions (as the messages).
        return own->InputUnread() ? std::nan("") : v;
    };
    const std::array<double, 2> dead{reaction(Msg::wmGetItemR1Dead, 1, ReactionLoads::Dead, false),
                                     reaction(Msg::wmGetItemR2Dead, 2, ReactionLoads::Dead, false)};
    const std::array<double, 2> live{reaction(Msg::wmGetItemR1Live, 1, ReactionLoads::Imposed, false),
                                     reaction(Msg::wmGetItemR2Live, 2, ReactionLoads::Imposed, false)};
    const std::array<double, 2> worst{reaction(Msg::wmGetItemR1Total, 1, ReactionLoads::All, true),
                                      reaction(Msg::wmGetItemR2Total, 2, ReactionLoads::All, true)};
    // The least factored reactions (the loads report's uplift check: dead load alone where it holds
    // the end down, full factored load where it lifts it).
    const std::array<double, 2> least{
        reaction(Msg::wmGetBeamR1FactMin, 1, ReactionLoads::All, true, EnvelopeSide::Min),
        reaction(Msg::wmGetBeamR2FactMin, 2, ReactionLoads::All, true, EnvelopeSide::Min)};

    // Stage 2: reactions, additional loads and summary line of each end.
    std::array<double, 2> factAdd{};
    // The factored additional dead load, where a reaction brought forward is factored otherwise
    // than 1.4 x its value by the item that gives it.
    std::array<double, 2> factAddDead{};
    // The same for the additional imposed load, and the least factored values of both (the uplift
    // check's).
    std::array<double, 2> factAddLive{}, leastAddDead{}, leastAddLive{};
    // The reactions and additional loads in double precision.
    std::array<double, 2> react{}, addDead{}, addLive{};
    std::array<double, 2> total{};
    std::array<double, 2> leastTotal{};
    std::array<bool, 2> worstGoverns{};
    // What the summary of a padstone or plate under an end that lifts adds to its sizes.
    std::array<QString, 2> liftNote;
    // The ends that lift under every pattern (their figures are the greatest lift's).
    std::array<bool, 2> lifts{};
    for (int end = 1; end <= 2; ++end) {
        stage = 2;
        const std::size_t i = TBearingData::idx(end);
        D.UFReact[i] = dead[i] + live[i];
        const double split = 1.4 * dead[i] + 1.6 * live[i];
        // The worst factored reaction of the load patterns (the one the web is checked for).
        react[i] = std::isnan(worst[i]) ? split : worst[i];
        D.FactReact[i] = react[i];
        // The formula 1.4 x dead + 1.6 x live is printed only where it gives the reaction taken (to
        // single precision, as the messages give it where the beam does not answer); where another
        // pattern gives more, that reaction is printed as such.
        worstGoverns[i] = !(std::fabs(react[i] - split) <= 1e-5 * std::max(1.0, std::fabs(split)));
        if (!D.IncAddLoad[i]) {
            // No additional load: its description and expressions, input the engineer may tick
            // back on, stay as they are (the sheet, the save and the XML take them only when on).
            D.AddLoadDead[i] = 0.0;
            D.AddLoadLive[i] = 0.0;
        } else {
            if (D.AddLoadDeadXP[i].isEmpty())
                D.AddLoadDeadXP[i] = QStringLiteral("0");
            if (D.AddLoadLiveXP[i].isEmpty())
                D.AddLoadLiveXP[i] = QStringLiteral("0");
            addDead[i] = evalAddLoad(D.AddLoadDeadXP[i], fId, true, factAddDead[i], leastAddDead[i]);
            addLive[i] = evalAddLoad(D.AddLoadLiveXP[i], fId, false, factAddLive[i], leastAddLive[i]);
            D.AddLoadDead[i] = addDead[i];
            D.AddLoadLive[i] = addLive[i];
            stage = 3;
        }
        if (factAddDead[i] == 1.4 * addDead[i] && factAddLive[i] == 1.6 * addLive[i])
            factAdd[i] = 1.4 * addDead[i] + 1.6 * addLive[i];
        else
            factAdd[i] = factAddDead[i] + factAddLive[i];
        total[i] = react[i] + factAdd[i];
        // The least load on the bearing: the least reaction with the additional loads at the
        // factors that lower it (dead x 1.0 where it holds the end down, x 1.4 where it lifts it;
        // imposed x 0 or x 1.6; a reaction brought forward at the least value its item counts).
        leastTotal[i] = least[i] + leastAddDead[i] + leastAddLive[i];
        D.SummaryLine[i] = summaryOf(D, end, typ[i]);
        // A padstone or plate under an end that lifts is not a bearing the program checks: the
        // summary says so rather than give its size alone.
        if (typ[i] == kBearPadstone || typ[i] == kBearPlate) {
            if (total[i] < 0.0f)
                liftNote[i] = QStringLiteral(" - end lifts: hold-down required (not designed)");
            else if (leastTotal[i] < 0.0f)
                liftNote[i] = QStringLiteral(" - end can lift: hold-down required (not designed)");
            D.SummaryLine[i] += liftNote[i];
            fEndLifts = fEndLifts || total[i] < 0.0f || leastTotal[i] < 0.0f;
            // An end that lifts under every pattern is held down, not borne: what holds it down
            // takes its greatest lift, so the reaction, the additional load and the total the sheet
            // gives are the least (each load at the factor that lifts the end), never the least lift.
            if (total[i] < 0.0f && leastTotal[i] < total[i]) {
                lifts[i] = true;
                react[i] = least[i];
                D.FactReact[i] = react[i];
                worstGoverns[i] = !(std::fabs(react[i] - (1.4 * dead[i] + 1.6 * live[i])) <=
                                    1e-5 * std::max(1.0, std::fabs(react[i])));
                factAddDead[i] = leastAddDead[i];
                factAddLive[i] = leastAddLive[i];
                factAdd[i] = leastAddDead[i] + leastAddLive[i];
                total[i] = leastTotal[i];
            }
        }
    }
    if (typ[0] == kBearNone && typ[1] == kBearNone)
        return;

    // Stage 4: heading.
    stage = 4;
    const int n = static_cast<int>(SendToMain(Msg::wmGetBeamNoOfSecs, fId));
    const float B = askFloat(Msg::wmGetBeamSectionWidth, fId);
    D.MinLen = wholeMm(static_cast<double>(B) * n, true);
    DispLines << QString() << QStringLiteral("<e>Bearings");
    // How far the beam runs on past each support as a cantilever, mm (0 where it does not).
    const std::array<float, 2> runOn{1000.0f * askFloat(Msg::wmGetBeamLHCantLen, fId),
                                     1000.0f * askFloat(Msg::wmGetBeamRHCantLen, fId)};
    const bool cantilevers = runOn[0] != 0.0f || runOn[1] != 0.0f;
    PrintLines << QStringLiteral("<\u00BD>")
               << bearingTag(5) +
                      (cantilevers ? QStringLiteral("<h><c>- Bearings -") : QStringLiteral("<h>Bearings"));

    // Stage 5: stiff bearing length b1 of the member(s).
    stage = 5;
    auto designed = [&typ](std::size_t i) { return typ[i] == kBearPadstone || typ[i] == kBearPlate; };
    float b1 = 0.0f;
    if (designed(0) || designed(1)) {
        auto* sec = ResultAsObject<TStlSection>(SendToMain(Msg::wmGetItemSteelSection, fId));
        if (sec) {
            QString line = sec->LongName();
            if (sec->IsHFRHS())
                line += QStringLiteral(" stiff bearing length, b<\\>1</> taken as B - 3t = ");
            else if (sec->IsCFRHS())
                line += QStringLiteral(" stiff bearing length, b<\\>1</> taken as B - 5t = ");
            else if (sec->IsChannel())
                line += QStringLiteral(" stiff bearing length, b<\\>1</> = t + 0.8r + T = ");
            else
                line += QStringLiteral(" stiff bearing length, b<\\>1</> = t + 1.6r + 2T = ");
            const float s = sec->SBL();
            b1 = n >= 2 ? (sec->IsChannel() ? s * static_cast<float>(n) : s + static_cast<float>(n - 1) * B)
                        : s;
            line += lengthText(s) + QStringLiteral(" mm");
            if (n >= 2)
                line += QStringLiteral("; O/A b<\\>1</> taken as ") + lengthText(b1) + QStringLiteral(" mm");
            PrintLines << QStringLiteral("<\u00BD>") << line;
        }
    }

    // The figures the bearings share with the beam's other pages: each reaction (BeamFiguresOf).
    std::array<int, 2> worstDec{}, leastDec{};
    {
        BeamPages steelPages;
        steelPages.steel = true;
        std::optional<BeamFigureDecimals> fig;
        if (own && !own->InputUnread())
            fig = BeamFiguresOf(own->Loads());
        for (std::size_t i = 0; i < 2; ++i) {
            worstDec[i] = fig ? fig->worst[i] : ReactionFigureDecimals(worst[i], steelPages);
            leastDec[i] = fig ? fig->least[i] : ReactionFigureDecimals(least[i], steelPages);
        }
    }

    // Stages 6 to 10: design of each padstone or plate.
    std::array<EndLines, 2> L;
    bool invalidNoticeGiven = false;
    for (int end = 1; end <= 2; ++end) {
        const std::size_t i = TBearingData::idx(end);
        if (!designed(i))
            continue;
        stage = 6;
        EndLines& e = L[i];
        // The load on the bearing: the reaction, the additional load and the total. At an end that
        // lifts, an additional load is printed also where it adds to the lift.
        const bool withAdd = D.IncAddLoad[i] && (factAdd[i] > 0.0 || (lifts[i] && factAdd[i] != 0.0));
        const double ad = addDead[i];
        const double al = addLive[i];
        const bool addDeadAsItsItem = factAddDead[i] != 1.4 * ad;
        // Terms printed each with its own factor: an imposed load not at 1.6, or a dead load acting
        // up that its item factors otherwise than 1.4.
        // At an end that lifts each term is at the factor that lifts it.
        const bool addAsTerms = lifts[i] || factAddLive[i] != 1.6 * al || (addDeadAsItsItem && ad < 0.0);
        // The reaction as its one figure on the beam's pages; the total, where an additional load
        // makes it a quantity of its own, by its magnitude (the total of a bearing without one is
        // the reaction).
        const int reactDec = lifts[i] ? leastDec[i] : worstDec[i];
        const int totalDec = factAdd[i] == 0.0 ? reactDec : DecPlacesForValue(static_cast<float>(total[i]));
        const QString reactText = DecimalsText(react[i], reactDec);
        const QString factAddText = DecimalsText(factAdd[i], 2);
        const QString totalText = DecimalsText(total[i], totalDec);
        const auto loadLines = [&]() {
            if (worstGoverns[i])
                e.E = QStringLiteral("Worst case factored reaction = ") + reactText + QStringLiteral(" kN");
            else
                e.E = QStringLiteral("Factored reaction = 1.4 x ") +
                      DecimalsText(dead[i], kReactionDecimals) + QStringLiteral(" + 1.6 x ") +
                      DecimalsText(live[i], kReactionDecimals) + QStringLiteral(" = ") + reactText +
                      QStringLiteral(" kN");
            if (!withAdd)
                return;
            e.A = QStringLiteral("Additional load on bearing: ") + ReportQuoted(D.AddLoadDesc[i]) +
                  QStringLiteral(": Dead: ") + ExprEqualsPrefix(D.AddLoadDeadXP[i]) + addLoadText(ad) +
                  QStringLiteral(" kN") + QStringLiteral("   Live: ") + ExprEqualsPrefix(D.AddLoadLiveXP[i]) +
                  addLoadText(al) + QStringLiteral(" kN");
            // A reference given without its duration: how it was taken.
            for (const bool isDead : {true, false})
                if (const QString note =
                        DurationTakenNote(isDead ? D.AddLoadDeadXP[i] : D.AddLoadLiveXP[i], isDead);
                    !note.isEmpty())
                    e.A += QStringLiteral("  (") + note + QLatin1Char(')');
            if (addAsTerms) {
                // A load acting up at its least factor (dead 1.0, imposed 0), or a reaction brought
                // forward as its item factors it: each factored value, and where it comes from.
                e.B = QStringLiteral("Factored additional load = ") +
                      additionalTerm(D.AddLoadDeadXP[i], true, ad, factAddDead[i]) + QStringLiteral(" + ") +
                      additionalTerm(D.AddLoadLiveXP[i], false, al, factAddLive[i]) + QStringLiteral(" = ") +
                      factAddText + QStringLiteral(" kN");
            } else if (addDeadAsItsItem) {
                // A dead reaction brought forward as its item factors it: that value, and where it
                // comes from.
                e.B = QStringLiteral("Factored additional load = ") + DecimalsText(factAddDead[i], 2) +
                      QStringLiteral(" + ") + addLoadText(al) + QStringLiteral(" x 1.6 = ") + factAddText +
                      QStringLiteral(" kN  (dead ") +
                      BroughtForwardFactoredNote(ReferenceOfDuration(D.AddLoadDeadXP[i], true), ad,
                                                 factAddDead[i], 2) +
                      QLatin1Char(')');
            } else {
                e.B = QStringLiteral("Factored additional load = ") + addLoadText(ad) +
                      QStringLiteral(" x 1.4 + ") + addLoadText(al) + QStringLiteral(" x 1.6 = ") +
                      factAddText + QStringLiteral(" kN");
            }
            e.C = QStringLiteral("Total factored load on bearing = ") + reactText + QStringLiteral(" + ") +
                  factAddText + QStringLiteral(" = ") + totalText + QStringLiteral(" kN");
        };

        // Masonry: from its code, or the strength as entered.
        // A code any part of which lies outside its domain gives no strength: the end is not
        // designed, never worked from another strength.
        const QString& code = D.MasRef[i];
        const bool fromCode = !code.isEmpty();
        if (fromCode) {
            if (const QString problem = MasonryCodeProblem(code); !problem.isEmpty()) {
                e.invalid =
                    QStringLiteral("Masonry code ") + code + QStringLiteral(" is not valid: ") + problem;
                fNotDesigned = true;
                D.NotDesigned[i] = true;
                // Read from a project file, the read's warning has named it.
                if (!invalidNoticeGiven && !ReadNoticesOpen())
                    WarningMsg(e.invalid);
                invalidNoticeGiven = true;
                loadLines();
                continue;
            }
            e.F = QStringLiteral("Masonry: ") + MasonryDescription(code);
            D.MasonryStress[i] = LocalDesignStrength(code);
        }
        // The strength line: a code's strength with two decimals, one typed in the report number
        // format.
        const auto strengthLine = [&D, i, &code, fromCode]() {
            if (fromCode)
                return LocalStrengthLine(code);
            return QStringLiteral("Local design strength of masonry (factored) = ") +
                   BearingProp(D.MasonryStress[i]) + QStringLiteral(" N/mm<2>") +
                   QStringLiteral(" (User-entered value)");
        };

        // Stages 8 to 10: the sizes, the bearing stress and the padstone or plate. A size typed is
        // taken where it passes every check made of it; one typed too small, or 0 (which leaves it
        // to the program), is taken at the least size on its step that passes them, and the sheet
        // says so with both. The record keeps the sizes as typed: they are what is saved, and the
        // sizes taken follow from them and the loads at every calculation.
        stage = 8;
        const int typedWid = D.BearWid[i];
        const int typedLen = D.BearLen[i];
        const int typedHt = D.BearHt[i];
        int& wid = D.UsedWid[i];
        int& len = D.UsedLen[i];
        int& ht = D.UsedHt[i];
        float& fm = D.MasonryStress[i];
        // Why a size was taken otherwise than typed (empty while it is as typed).
        QString widWhy, lenWhy, htWhy;
        const auto design = [&]() {
            if (wid < kMinBearingWidthMm) {
                // The program's width, 100 mm; where the web needs a longer stiff bearing (its
                // b1), that in 5 mm steps.
                const double webB1 = D.WebStiffBearing[i];
                // A beam that runs on past the support less than half the width covers only half of
                // it and the run-on: the width that puts b1 under its flange.
                const double webWidth = std::max(webB1, static_cast<double>(D.WebBearingWidth[i]));
                const double forWeb = webWidth > 0.0 ? 5.0 * std::ceil(webWidth / 5.0) : 0.0;
                if (forWeb > kMaxBearingSizeMm) {
                    e.H = (webWidth > webB1
                               ? QStringLiteral("Width needed to put the web's stiff bearing, b<\\>1</> = ") +
                                     beyondRange(webB1) + QStringLiteral(" mm, under the beam's flange = ") +
                                     beyondRange(webWidth)
                               : QStringLiteral("Width needed for the web's stiff bearing, b<\\>1</> = ") +
                                     beyondRange(webB1)) +
                          QStringLiteral(" mm: wider than the widest bearing taken (") +
                          QString::number(kMaxBearingSizeMm) + QStringLiteral(" mm) - not designed") +
                          BearingVerdict(false);
                    D.NotDesigned[i] = true;
                    fNotDesigned = true;
                    return;
                }
                if (forWeb > 100.0) {
                    wid = static_cast<int>(forWeb);
                    widWhy = QStringLiteral("the stiff bearing the web needs (b<\\>1</> = ") +
                             BearingFixed(0, static_cast<float>(webB1)) + QStringLiteral(" mm)") +
                             (webWidth > webB1
                                  ? QStringLiteral(" under the beam's flange, which covers half "
                                                   "the width and the cantilever beyond the "
                                                   "support (") +
                                        BearingFixed(0, static_cast<float>(webWidth)) + QStringLiteral(" mm)")
                                  : QString()) +
                             QStringLiteral(", in 5 mm steps");
                } else {
                    wid = 100;
                    widWhy = QStringLiteral("the width the program takes for one below ") +
                             QString::number(kMinBearingWidthMm) + QStringLiteral(" mm");
                }
            }
            if (len < D.MinLen) {
                len = D.MinLen;
                lenWhy = n >= 2 ? QStringLiteral("the overall width of the members")
                                : QStringLiteral("the width of the beam");
            }
            // A strength below the least taken is no masonry this calculation sizes a bearing on:
            // the end is not designed (never worked from a strength put in its place).
            if (!(fm >= static_cast<float>(kMasonryMin))) {
                e.H = QStringLiteral("Local design strength of masonry (factored) = ") +
                      (std::isfinite(fm) ? BearingFixed(3, fm) : QStringLiteral("not a number")) +
                      QStringLiteral(" N/mm<2>: below the least taken (") +
                      FloatToStrTrim(2, false, static_cast<float>(kMasonryMin)) +
                      QStringLiteral(" N/mm<2>) - not designed") + BearingVerdict(false);
                D.NotDesigned[i] = true;
                fNotDesigned = true;
                return;
            }
            // The decimals the strength prints with, which a stress checked against it is read against.
            const int strengthDec = fromCode ? 2 : PropDecimals(fm);
            e.G = strengthLine();
            if (!std::isfinite(total[i])) {
                e.H = QStringLiteral("Factored load on bearing is not a number - not designed") +
                      BearingVerdict(false);
                fNotDesigned = true;
                return;
            }
            // An end that lifts puts no stress on the masonry: the padstone or plate is not checked
            // and keeps its sizes; what holds the end down is not designed here.
            if (total[i] < 0.0f) {
                e.H = QStringLiteral("Factored load on bearing = ") + totalText +
                      QStringLiteral(" kN (upward): <e>the end lifts<-> - bearing not checked; hold-down "
                                     "required (not designed)");
                return;
            }
            if (leastTotal[i] < 0.0f) {
                if (leastTotal[i] == least[i]) {
                    // The least reaction as the load sheet's uplift check prints it, with the digits
                    // that tell it from 0 (the check's verdict is its side of 0).
                    e.uplift = QStringLiteral("N.B. Least factored reaction (uplift check) = ") +
                               EdgeOfZeroText(least[i], leastDec[i]) + QStringLiteral(" kN");
                } else {
                    const float addLeast = leastTotal[i] - least[i];
                    e.uplift = QStringLiteral("N.B. Least factored load on bearing (uplift check) = ") +
                               DecimalsText(least[i], leastDec[i]) + QStringLiteral(" + ") +
                               DecimalsText(addLeast, 2) + QStringLiteral(" = ") +
                               EdgeOfZeroText(leastTotal[i], DecPlacesForValue(leastTotal[i])) +
                               QStringLiteral(" kN");
                }
                e.uplift += QStringLiteral(": <e>the end can lift<-> - hold-down required (not designed)");
            }
            // The stress under a length, as the check below works it out and compares it.
            const auto stressAt = [&](int length) {
                return static_cast<float>(static_cast<double>(total[i]) * 1000.0 /
                                          (static_cast<double>(length) * static_cast<double>(wid)));
            };
            const double lengthNeeded =
                static_cast<double>(total[i]) * 1000.0 / (static_cast<double>(wid) * fm);
            // The length the masonry needs: the least whole millimetre whose stress is within the
            // strength, as the check compares them (never a length rounded down to one that fails).
            int required = 0;
            if (lengthNeeded > kMaxBearingSizeMm + 1.0) {
                required = wholeMm(lengthNeeded, true);
            } else if (lengthNeeded > 0.0) {
                required = std::max(1, static_cast<int>(std::floor(lengthNeeded)));
                while (required <= kMaxBearingSizeMm && !(stressAt(required) <= fm))
                    ++required;
            }
            D.ReqdLen[i] = required;
            // A bearing longer than any the program takes (5,000 mm, as the project file and the
            // editor hold it) is no padstone or plate anybody builds: the end fails with the length it
            // would need, and is not designed.
            if (required > kMaxBearingSizeMm) {
                // The length with the digits that show it beyond the longest (5000.3 mm, not 5000).
                const int lenDec =
                    VerdictDecimalsUpTo(lengthNeeded, kMaxBearingSizeMm, 0, kBeamVerdictDigits);
                e.H = QStringLiteral("Required bearing length = ") + totalText + QStringLiteral(" x 1000/(") +
                      QString::number(wid) + QStringLiteral(" x ") + DecimalsText(fm, strengthDec) +
                      QStringLiteral(") = ") +
                      (lenDec == 0 ? beyondRange(lengthNeeded) : DecimalsText(lengthNeeded, lenDec)) +
                      QStringLiteral(" mm") + VerdictTieNote(lengthNeeded, kMaxBearingSizeMm, lenDec) +
                      QStringLiteral(": longer than the longest bearing taken (") +
                      QString::number(kMaxBearingSizeMm) + QStringLiteral(" mm) - not designed") +
                      BearingVerdict(false);
                D.NotDesigned[i] = true;
                fNotDesigned = true;
                return;
            }
            // A length that the masonry does not take is raised to the least size on its step
            // (RoundUpTo25) that it takes.
            if (!(stressAt(len) <= fm)) {
                int raised = RoundUpTo25(required);
                while (raised < kMaxBearingSizeMm && !(stressAt(raised) <= fm))
                    raised = RoundUpTo25(raised + 1);
                len = raised;
                lenWhy = QStringLiteral("the least the masonry takes");
            }
            // The stress as its figures give it, checked against the strength as it is (never taken
            // as equal to it when near it: a stress a hair above the strength fails).
            const float stress = stressAt(len);
            const bool ok = stress <= fm;
            if (!ok)
                fStressExceeded = true;
            // The stress with two decimals, or on its verdict's line the digits that show it against
            // the strength as printed.
            const auto stressLine = [&](float f) {
                const VerdictFigure fig = DemandFigure(f, 2, fm, strengthDec);
                return totalText + QStringLiteral(" x 1000/(") + intText(len) + QStringLiteral(" x ") +
                       intText(wid) + QStringLiteral(") = ") + DecimalsText(f, fig.decimals) +
                       QStringLiteral(" N/mm<2>") + fig.note;
            };
            e.H =
                QStringLiteral("Factored stress under padstone = ") + stressLine(stress) + BearingVerdict(ok);
            float c = (static_cast<float>(len) - b1) / 2.0f;
            if (c < 0.0f) {
                len = D.MinLen;
                c = (static_cast<float>(len) - b1) / 2.0f;
            }
            // Along the beam: the reaction acts at the middle of the width, and where the beam runs
            // on past the support less than half the width its end stops on the bearing, which
            // projects beyond it by w/2 - a. Where that is more than the projection across the beam,
            // the padstone's spread and the plate's bending are worked from it.
            const float across = c;
            const bool alongGoverns = runOn[i] > 0.0f && static_cast<float>(wid) / 2.0f - runOn[i] > c;
            if (alongGoverns) {
                c = static_cast<float>(wid) / 2.0f - runOn[i];
                e.along = QStringLiteral("Projection beyond the beam's end, which runs on ") +
                          lengthText(runOn[i]) + QStringLiteral("mm past the support = ") + intText(wid) +
                          QStringLiteral("/2 - ") + lengthText(runOn[i]) + QStringLiteral(" = ") +
                          lengthText(c) + QStringLiteral("mm: more than across the beam, (") + intText(len) +
                          QStringLiteral(" - ") + lengthText(b1) + QStringLiteral(")/2 = ") +
                          lengthText(across) + QStringLiteral("mm");
            }

            if (typ[i] == kBearPadstone) {
                // Stage 9: a 45 degree spread through an unreinforced padstone needs a height of c,
                // printed to the whole mm, or as the projection along the beam prints it where that
                // governs (one figure).
                stage = 9;
                const QString cText = e.along.isEmpty() ? BearingFixed(0, c) : lengthText(c);
                e.I.clear();
                D.ReqdThk[i] = c;
                // A height not given (0) is laid out as the length is: the least height, in 25 mm
                // steps and at least 50 mm, that carries the spread over the projection.
                if (D.UnreinfPS[i] || ht <= 0) {
                    if (c > static_cast<float>(ht) || ht <= 0) {
                        double needed =
                            std::max(25.0 * std::ceil(std::max(static_cast<double>(c), 0.0) / 25.0), 50.0);
                        while (needed < static_cast<double>(c))
                            needed += 25.0;
                        // Higher than any padstone the program takes (5,000 mm): the end fails.
                        if (needed > kMaxBearingHeightMm) {
                            e.I =
                                QStringLiteral("Padstone height needed to spread the load at 45 degrees = ") +
                                beyondRange(needed) +
                                QStringLiteral(" mm: higher than the highest padstone taken (") +
                                QString::number(kMaxBearingHeightMm) + QStringLiteral(" mm) - not designed") +
                                BearingVerdict(false);
                            D.NotDesigned[i] = true;
                            fNotDesigned = true;
                            return;
                        }
                        ht = static_cast<int>(needed);
                        htWhy = c <= 25.0f ? QStringLiteral("the least padstone height taken")
                                           : QStringLiteral("the least that spreads the load at 45 degrees "
                                                            "over the projection (") +
                                                 cText + QStringLiteral(" mm)");
                    }
                } else if (ht > 0 && c > static_cast<float>(ht)) {
                    // A reinforced padstone lower than its projection: its reinforcement is not
                    // designed here, and the beam is flagged for it.
                    e.I = QStringLiteral("N.B. Padstone height is less than projection (") + cText +
                          QStringLiteral("mm): reinforcement required - not checked");
                    fReinforcementUnchecked[i] = true;
                }
                return;
            }

            // Stage 10: S275 bearing plate bending as a cantilever of length c beyond b1:
            // f_b = 6 m / T^2 <= p_y, m = f c^2 / 2.
            stage = 10;
            const float f = std::max(stress, 0.0f);
            const QString plateStress = stressLine(f);
            const float m = std::max(f * c * c / 2.0f, 0.0f);
            const auto pAt = [](int t) {
                return static_cast<float>(SteelFy(TStlGrade::S275, static_cast<float>(t)));
            };
            const auto fbAt = [m](int t) {
                return 6.0f * m / (static_cast<float>(t) * static_cast<float>(t));
            };
            int T = ht;
            // A thickness typed beyond BS 5950-1 Table 9 has no design strength: not designed.
            if (T > kMaxPlateThicknessMm) {
                e.K = QStringLiteral("Bearing plate thickness ") + QString::number(T) +
                      QStringLiteral(" mm: thicker than ") + QString::number(kMaxPlateThicknessMm) +
                      QStringLiteral(" mm, the thickest BS 5950-1 Table 9 gives a design strength for - not "
                                     "designed") +
                      BearingVerdict(false);
                e.H = bearingTag(3) + QStringLiteral("Factored stress under plate = ") + plateStress +
                      BearingVerdict(f <= fm);
                if (!(f <= fm))
                    fStressExceeded = true;
                D.NotDesigned[i] = true;
                fNotDesigned = true;
                return;
            }
            // A thickness typed is kept when it is at least the thinnest plate taken (5 mm) and
            // carries the bending; otherwise the least plate of the standard thicknesses that does.
            if (!(T >= 5 && fbAt(T) <= pAt(T))) {
                const float first = std::sqrt(6.0f * m / pAt(0));
                T = kMaxPlateThicknessMm + 1; // none of them carries it
                for (const int t : kPlateThicknessesMm)
                    if (fbAt(t) <= pAt(t)) {
                        T = t;
                        break;
                    }
                htWhy = T == 5 && std::ceil(first) < 5.0f
                            ? QStringLiteral("the thinnest plate taken")
                            : QStringLiteral("the least standard thickness that carries the plate's bending");
            }
            const float p = pAt(std::min(T, kMaxPlateThicknessMm));
            D.ReqdThk[i] = std::sqrt(6.0f * m / p);
            // A plate that no standard thickness within Table 9 carries fails the end.
            if (T > kMaxPlateThicknessMm) {
                e.K = QStringLiteral("Required plate thickness = ") + thicknessText(f, c, p, D.ReqdThk[i]) +
                      QStringLiteral(": thicker than the thickest bearing plate taken (") +
                      QString::number(kMaxPlateThicknessMm) +
                      QStringLiteral(" mm, the thickest BS 5950-1 Table 9 gives a design strength for) - not "
                                     "designed") +
                      BearingVerdict(false);
                e.H = bearingTag(3) + QStringLiteral("Factored stress under plate = ") + plateStress +
                      BearingVerdict(f <= fm);
                if (!(f <= fm))
                    fStressExceeded = true;
                htWhy.clear();
                D.NotDesigned[i] = true;
                fNotDesigned = true;
                return;
            }
            ht = T;
            const float fb = fbAt(T);
            // The projection in the report number format wherever the plate's lines print it.
            const QString cText = DecimalsText(c, PropDecimals(c), true);
            if (alongGoverns)
                e.J = QStringLiteral("Bearing plate projection beyond the beam's end = ") + intText(wid) +
                      QStringLiteral("/2 - ") + lengthText(runOn[i]) + QStringLiteral(" = ") + cText +
                      QStringLiteral("mm (across the beam (") + intText(len) + QStringLiteral("-") +
                      lengthText(b1) + QStringLiteral(")/2 = ") + lengthText(across) + QStringLiteral("mm)");
            else
                e.J = QStringLiteral("Bearing plate projection beyond stiff bearing length = (") +
                      BearingFixed(0, static_cast<float>(len)) + QStringLiteral("-") + lengthText(b1) +
                      QStringLiteral(")/2 = ") + cText + QStringLiteral("mm");
            e.H = bearingTag(3) + QStringLiteral("Factored stress under plate = ") + plateStress +
                  BearingVerdict(ok);
            e.K = QStringLiteral("Required plate thickness = ") + thicknessText(f, c, p, D.ReqdThk[i]);
            if (static_cast<float>(T) != D.ReqdThk[i])
                e.K += QStringLiteral(": use ") + QString::number(T) + QStringLiteral("mm");
            e.M = QStringLiteral("Factored bending stress in plate = ") + DecimalsText(f, 2) +
                  QStringLiteral(" x ") + cText + QStringLiteral(" x (") + cText + QStringLiteral("/2)/(") +
                  intText(T) + QStringLiteral(" x ") + intText(T) + QStringLiteral("/6) = ") +
                  DecimalsText(fb, PropDecimals(fb), true) + QStringLiteral(" N/mm<2>") +
                  QStringLiteral(" (p<\\>y</>=") + BearingFixed(0, p) + QStringLiteral(" N/mm<2>") +
                  QStringLiteral(")") + VerdictTieNote(fb, p, PropDecimals(fb)) + BearingVerdict(fb <= p);
        };
        design();
        loadLines();

        // The sizes taken otherwise than typed, each with both and the reason. An end that could
        // not be designed lays out nothing: only a width taken for its calculation is said.
        const auto taken = [&D, i](const QString& what, int typed, int used, const QString& why) {
            D.SizeNotes[i] << what + QStringLiteral(": typed ") + QString::number(typed) +
                                  QStringLiteral(" mm, ") + QString::number(used) +
                                  QStringLiteral(" mm used: ") + why;
        };
        if (wid != typedWid && !widWhy.isEmpty())
            taken(QStringLiteral("Width"), typedWid, wid, widWhy);
        if (D.NotDesigned[i]) {
            len = typedLen;
            ht = typedHt;
            continue;
        }
        if (len != typedLen && !lenWhy.isEmpty())
            taken(QStringLiteral("Length"), typedLen, len, lenWhy);
        if (ht != typedHt && !htWhy.isEmpty())
            taken(typ[i] == kBearPlate ? QStringLiteral("Plate thickness")
                                       : QStringLiteral("Padstone height"),
                  typedHt, ht, htWhy);
    }

    // Stage 11: the same masonry under both ends is described once.
    stage = 11;
    if (!L[0].F.isEmpty() && !L[0].G.isEmpty() && !L[1].F.isEmpty() && !L[1].G.isEmpty() &&
        L[0].F == L[1].F && L[0].G == L[1].G) {
        addSpacedBoth(*this, L[0].F);
        addBoth(*this, L[0].G);
        for (EndLines& e : L) {
            e.F.clear();
            e.G.clear();
        }
    }

    // Stages 12 to 15: the lines of each end.
    const bool r2Shown = !(span <= 0.0f); // a span above 0, or not a number
    const bool r2AsR1 = R2SameAsR1();
    for (int end = 1; end <= 2; ++end) {
        const std::size_t i = TBearingData::idx(end);
        stage = end == 1 ? 12 : 14;
        if (end == 2 && r2AsR1) {
            addSpacedBoth(*this, QStringLiteral("<e>R2 as R1"));
            continue;
        }
        PrintLines << QStringLiteral("<\u00BD>");
        if (end == 1 || r2Shown) {
            static const int kPrefix[4]{0, 4, 5, 8};
            const int t = typ[i];
            const QString prefix = t >= 1 && t <= 3 ? bearingTag(kPrefix[t]) : QString();
            addBoth(*this, prefix + QStringLiteral("<e>R") + QString::number(end) + QStringLiteral(": ") +
                               BearDesc(end));
            // The sizes taken otherwise than typed, said under the bearing they describe.
            for (qsizetype k = 0; k < D.SizeNotes[i].size(); ++k)
                k == 0 ? addSpacedBoth(*this, D.SizeNotes[i].at(k)) : addBoth(*this, D.SizeNotes[i].at(k));
        }
        const EndLines& e = L[i];
        if (designed(i)) {
            addSpacedBoth(*this, e.E);
            if (!e.invalid.isEmpty()) {
                addSpacedBoth(*this, ReportQuoted(e.invalid) + QStringLiteral(" - not designed") +
                                         BearingVerdict(false));
            } else {
                if (!e.C.isEmpty()) {
                    addSpacedBoth(*this, e.A);
                    PrintLines << e.B << e.C;
                }
                if (!e.F.isEmpty())
                    addSpacedBoth(*this, e.F);
                if (!e.G.isEmpty())
                    addSpacedBoth(*this, e.G);
                addSpacedBoth(*this, e.H);
                if (typ[i] == kBearPadstone && !e.along.isEmpty())
                    addSpacedBoth(*this, e.along);
                if (typ[i] == kBearPadstone && !e.I.isEmpty())
                    addSpacedBoth(*this, e.I);
                if (typ[i] == kBearPlate && !e.J.isEmpty()) {
                    addBoth(*this, QString());
                    PrintLines << e.J << e.K;
                    addBoth(*this, e.M);
                } else if (typ[i] == kBearPlate && !e.K.isEmpty()) {
                    addSpacedBoth(*this, e.K); // the plate that cannot be made
                }
                if (!e.uplift.isEmpty())
                    addSpacedBoth(*this, e.uplift);
            }
        }
        stage = end == 1 ? 13 : 15;
        if ((end == 1 || r2Shown) && !ShownDetailLines(end).isEmpty()) {
            PrintLines << QString();
            QStringList details = ShownDetailLines(end);
            MergeNotes(&details, &PrintLines, 0, false);
            MergeNotes(&details, &DispLines, 0, false);
        }
    }

    // Stage 16: summary lines, with the sizes taken.
    stage = 16;
    for (int end = 1; end <= 2; ++end) {
        const std::size_t i = TBearingData::idx(end);
        if (typ[i] == kBearPadstone || typ[i] == kBearPlate)
            D.SummaryLine[i] = summaryOf(D, end, typ[i]) + liftNote[i];
    }
    if (r2AsR1)
        D.SummaryLine[1] = QStringLiteral("As R1");
    if (typ[0] == kBearNone && typ[1] != kBearNone)
        D.SummaryLine[0] = QStringLiteral("Not specified");
    if (typ[1] == kBearNone && typ[0] != kBearNone)
        D.SummaryLine[1] = QStringLiteral("Not specified");
}

} // namespace vt
