#include "loads/ReactionSource.h"

#include "core/MainLink.h"
#include "core/NumberText.h"
#include "project/BaseItem.h"
#include "project/ItemTypes.h"
#include "project/ProjectReader.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vt
{
namespace
{

// The dead load factor of the items that give reactions (BS 5950-1 Table 2).
constexpr double kDeadFactorOfItems = 1.4;

MainWindowReactionSource g_mainSource;
ReactionSource* g_source = nullptr;
std::vector<ReactionAsked>* g_recorder = nullptr;

} // namespace

ReactionRef ParseReactionRef(const QString& text)
{
    ReactionRef r;
    QString t = text;
    t.remove(QLatin1Char(' '));
    const auto refuse = [&r](const QString& why) {
        r.problem = why;
        return r;
    };
    if (!t.startsWith(QLatin1Char('#')))
        return refuse(QStringLiteral("it does not begin with \"#\""));
    int i = 1;
    int start = i;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
        ++i;
    if (i == start)
        return refuse(QStringLiteral("no item number after \"#\""));
    if (i - start > 9)
        return refuse(QStringLiteral("the item number %1 is too long").arg(t.mid(start, i - start)));
    r.item = t.mid(start, i - start).toInt();
    if (r.item <= 0)
        return refuse(QStringLiteral("there is no item %1 (items are numbered from 1)").arg(r.item));
    if (i >= t.size() || t[i].toUpper() != QLatin1Char('R'))
        return refuse(QStringLiteral("no \"R1\" or \"R2\" after the item number"));
    ++i;
    if (i >= t.size() || (t[i] != QLatin1Char('1') && t[i] != QLatin1Char('2'))) {
        qsizetype end = i;
        while (end < t.size() && t[end].isDigit())
            ++end;
        return refuse(
            QStringLiteral("\"R%1\" is no reaction (an item has R1 and R2)").arg(t.mid(i, end - i)));
    }
    r.reaction = t[i] == QLatin1Char('1') ? 1 : 2;
    ++i;
    if (i < t.size()) {
        const QChar k = t[i].toUpper();
        if (k == QLatin1Char('D'))
            r.kind = ReactionKind::Dead;
        else if (k == QLatin1Char('L'))
            r.kind = ReactionKind::Live;
        else
            return refuse(
                QStringLiteral("\"%1\" after the reaction is neither D (dead) nor L (live)").arg(t.mid(i)));
        ++i;
    }
    if (i != t.size())
        return refuse(QStringLiteral("\"%1\" follows the reference").arg(t.mid(i)));
    r.valid = true;
    return r;
}

QString MarkedReactionRefProblem(const QString& text)
{
    QString t = text.trimmed();
    if (!t.startsWith(QLatin1Char('?')))
        return {};
    t = t.mid(1).trimmed();
    if (!t.startsWith(QLatin1Char('#')))
        return {};
    const ReactionRef ref = ParseReactionRef(t);
    return ref.valid ? QString() : QStringLiteral("not a reaction reference: ") + ref.problem;
}

Msg ReactionMessage(int reactionNo, ReactionKind kind)
{
    switch (kind) {
    case ReactionKind::Dead:
        return reactionNo == 1 ? Msg::wmGetItemR1Dead : Msg::wmGetItemR2Dead;
    case ReactionKind::Live:
        return reactionNo == 1 ? Msg::wmGetItemR1Live : Msg::wmGetItemR2Live;
    case ReactionKind::Total:
        break;
    }
    return reactionNo == 1 ? Msg::wmGetItemR1Total : Msg::wmGetItemR2Total;
}

double MainWindowReactionSource::reaction(int item, int reactionNo, ReactionKind kind)
{
    if (!MainLink::current())
        return std::nan("");
    // The item itself gives the value it worked (the figure its sheet prints); the message's reply
    // is a single-precision copy of it.
    if (TBaseItem* it = ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, item, 0)))
        return ItemReaction(*it, reactionNo, kind);
    return static_cast<double>(SendToMainFloat(ReactionMessage(reactionNo, kind), item, 0));
}

double MainWindowReactionSource::factoredReaction(int item, int reactionNo, ReactionKind kind)
{
    if (!MainLink::current())
        return std::nan("");
    TBaseItem* it = ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, item, 0));
    return it ? ItemFactoredReaction(*it, reactionNo, kind) : std::nan("");
}

double MainWindowReactionSource::leastFactoredReaction(int item, int reactionNo, ReactionKind kind)
{
    if (!MainLink::current())
        return std::nan("");
    TBaseItem* it = ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, item, 0));
    return it ? ItemFactoredReaction(*it, reactionNo, kind, true) : std::nan("");
}

ReactionItem MainWindowReactionSource::itemKind(int item)
{
    if (!MainLink::current())
        return ReactionItem::BeamOrColumn;
    return ReactionItemOfType(static_cast<int>(SendToMain(Msg::wmGetItemType, item, 0)));
}

ReactionItem ReactionItemOfType(int itemType)
{
    switch (itemType) {
    case Nul:
        return ReactionItem::None;
    case whLdOnlyBeam:
    case whStlBeam:
    case whTimBeam:
    case whStlTimBeam:
    case whRCBeam:
    case whStlCol:
    case whTimPost:
        return ReactionItem::BeamOrColumn;
    default:
        return itemType > Nul && itemType < kItemTypeCount ? ReactionItem::Other : ReactionItem::None;
    }
}

ReactionSource& Reactions()
{
    return g_source ? *g_source : g_mainSource;
}

void SetReactions(ReactionSource* source)
{
    g_source = source;
}

QString ReactionRefReadProblem(const QString& text, int ownerId)
{
    const ReactionRef r = ParseReactionRef(text);
    if (!r.valid)
        return QStringLiteral("not a reaction reference: ") + r.problem;
    if (ItemBeyondProject(r.item))
        return QStringLiteral("there is no item %1").arg(r.item);
    if (ownerId > 0 && r.item == ownerId)
        return QStringLiteral("item %1 cannot take its own reaction").arg(r.item);
    if (ownerId > 0 && r.item > ownerId)
        return QStringLiteral("item %1 comes after item %2").arg(r.item).arg(ownerId);
    return {};
}

ReactionRefResult ReactionRefValue(QString& text, int ownerId)
{
    ReactionRefResult res;
    const ReactionRef ref = ParseReactionRef(text);
    if (!ref.valid) {
        text.prepend(QLatin1Char('?'));
        res.missing = ref.problem;
        return res;
    }
    res.ok = true;
    const QString item = QString::number(ref.item);
    // Loads come only from earlier items (list order is dependency order): a later item's
    // reaction is not asked for, so no recalculation runs in a circle.
    if (ownerId > 0 && ref.item >= ownerId) {
        res.value = std::nan("");
        // (While a project is read the later items are not there yet: whether one exists is not
        // asked, so the reason is the same during and after the read.)
        if (ref.item == ownerId)
            res.missing = QStringLiteral("item %1 cannot take its own reaction").arg(item);
        else if (const int items = ItemsOfFileBeingRead();
                 items >= 0 ? ref.item > items : Reactions().itemKind(ref.item) == ReactionItem::None)
            res.missing = QStringLiteral("there is no item %1").arg(item);
        else
            res.missing = QStringLiteral("item %1 comes after item %2").arg(item).arg(ownerId);
        return res;
    }
    res.value = Reactions().reaction(ref.item, ref.reaction, ref.kind);
    if (std::isfinite(res.value)) {
        res.factored = Reactions().factoredReaction(ref.item, ref.reaction, ref.kind);
        res.factoredLeast = Reactions().leastFactoredReaction(ref.item, ref.reaction, ref.kind);
    }
    if (g_recorder)
        g_recorder->push_back(
            ReactionAsked{ref.item, ref.reaction, ref.kind, res.value, res.factored, res.factoredLeast});
    if (!std::isfinite(res.value)) {
        switch (Reactions().itemKind(ref.item)) {
        case ReactionItem::None:
            res.missing = QStringLiteral("there is no item %1").arg(item);
            break;
        case ReactionItem::Other:
            res.missing = QStringLiteral("item %1 is not a beam or column").arg(item);
            break;
        case ReactionItem::BeamOrColumn:
            res.missing = QStringLiteral("item %1 is not designed").arg(item);
            res.waiting = true;
            break;
        }
    }
    return res;
}

QString ReactionMissingText(const QString& ref, const QString& missing)
{
    return QStringLiteral("reaction %1 not available: %2").arg(ref.trimmed(), missing);
}

QString BroughtForwardFactoredNote(const QString& ref, double given, double factored, int decimals)
{
    const ReactionRef r = ParseReactionRef(ref);
    QString text = ref.trimmed();
    text.remove(QLatin1Char(' '));
    const QString item = QString::number(r.item);
    const QString head = text + QStringLiteral(": factored as item ") + item + QStringLiteral(" takes it = ");
    if (r.valid && r.kind == ReactionKind::Dead) {
        // factored = 1.4 x full + 1.0 x atOne, given = full + atOne.
        const double full = (factored - given) / (kDeadFactorOfItems - 1.0);
        const double atOne = given - full;
        return head + QStringLiteral("1.4 x ") + FloatToStrDP(decimals, false, full) +
               (atOne < 0.0 ? QStringLiteral(" - 1.0 x ") : QStringLiteral(" + 1.0 x ")) +
               FloatToStrDP(decimals, false, std::fabs(atOne)) + QStringLiteral(" = ") +
               FloatToStrDP(decimals, false, factored) +
               QStringLiteral(" kN: its dead load beyond the other "
                              "support, which lifts this one, at 1.0");
    }
    return head + FloatToStrDP(decimals, false, factored) +
           QStringLiteral(" kN, its own factored value for it");
}

QString ReactionDurationProblem(const QString& ref, bool deadLoad)
{
    const ReactionRef r = ParseReactionRef(ref);
    if (!r.valid || r.kind == ReactionKind::Total || (r.kind == ReactionKind::Dead) == deadLoad)
        return {};
    QString text = ref.trimmed();
    text.remove(QLatin1Char(' '));
    return QStringLiteral("%1 is the %2 reaction of item %3, in a %4 load: give the load the reaction's "
                          "duration, or the reference the load's")
        .arg(text, deadLoad ? QStringLiteral("live") : QStringLiteral("dead"), QString::number(r.item),
             deadLoad ? QStringLiteral("dead") : QStringLiteral("live"));
}

QString ReferenceOfDuration(const QString& ref, bool deadLoad)
{
    const ReactionRef r = ParseReactionRef(ref);
    if (!r.valid || r.kind != ReactionKind::Total)
        return ref;
    QString text = ref.trimmed();
    text.remove(QLatin1Char(' '));
    return text + (deadLoad ? QLatin1Char('D') : QLatin1Char('L'));
}

QString DurationTakenNote(const QString& ref, bool deadLoad)
{
    const ReactionRef r = ParseReactionRef(ref);
    if (!r.valid || r.kind != ReactionKind::Total)
        return {};
    QString text = ref.trimmed();
    text.remove(QLatin1Char(' '));
    return QStringLiteral(
               "%1: no D or L given, taken as %2, the %3 reaction of item %4 (the load's duration)")
        .arg(text, ReferenceOfDuration(ref, deadLoad),
             deadLoad ? QStringLiteral("dead") : QStringLiteral("live"))
        .arg(r.item);
}

bool IsReactionTrace(double kN)
{
    return std::fabs(kN) < kReactionTracekN;
}

BroughtForwardFactors BroughtForwardFactorsOf(double unfactored, double itemGreatest, double itemLeast,
                                              double rowHi, double rowLo)
{
    BroughtForwardFactors f;
    const double a = rowHi * unfactored, b = rowLo * unfactored;
    const double ownGreatest = std::max(a, b), ownLeast = std::min(a, b);
    // Only a real difference: the item's factored values are worked in single precision, so the
    // same 1.4 x dead may differ from this one in its last bits.
    const auto noise = [](double own, double item) { return 1e-6 * (std::fabs(own) + std::fabs(item)); };
    f.greatestSpecial =
        std::isfinite(itemGreatest) && itemGreatest > ownGreatest + noise(ownGreatest, itemGreatest);
    f.leastSpecial = std::isfinite(itemLeast) && itemLeast < ownLeast - noise(ownLeast, itemLeast);
    f.greatest = f.greatestSpecial ? itemGreatest : ownGreatest;
    f.least = f.leastSpecial ? itemLeast : ownLeast;
    f.given = f.value = unfactored;
    f.rowHi = rowHi;
    f.rowLo = rowLo;
    // The parts from the two factored values: greatest = hi x down + lo x up and least = lo x down +
    // hi x up (hi > lo >= 0).
    const double det = rowHi * rowHi - rowLo * rowLo;
    double dropped = 0.0; // the traces taken out of the parts
    const auto deriveParts = [&] {
        if (!(det > 0.0))
            return;
        f.down = (rowHi * f.greatest - rowLo * f.least) / det;
        f.up = (rowHi * f.least - rowLo * f.greatest) / det;
        // A part the item does not have (its rounding alone) is none.
        for (double* part : {&f.down, &f.up})
            if (IsReactionTrace(*part)) {
                dropped += std::fabs(*part);
                *part = 0.0;
            }
    };
    deriveParts();
    if (dropped > 0.0 && det > 0.0) {
        // The item's values worked again without the trace, and judged against the load's own
        // factors to within it: a reaction whose lifting part is a trace is a reaction that only
        // pushes, one whose pushing part is a trace one that only lifts.
        const double g = rowHi * f.down + rowLo * f.up, l = rowLo * f.down + rowHi * f.up;
        const double tol = rowHi * dropped;
        if (IsReactionTrace(f.down + f.up) && f.down == 0.0 && f.up == 0.0) {
            // Nothing but traces: the reaction is none.
            f.given = f.value = unfactored = 0.0;
            f.greatest = f.least = 0.0;
            f.greatestSpecial = f.leastSpecial = false;
        } else {
            f.greatestSpecial = g > ownGreatest + noise(ownGreatest, g) + tol;
            f.leastSpecial = l < ownLeast - noise(ownLeast, l) - tol;
            f.greatest = f.greatestSpecial ? g : ownGreatest;
            f.least = f.leastSpecial ? l : ownLeast;
        }
        dropped = 0.0;
        deriveParts();
    }
    // Nothing to factor (the parts cancel, or all but a trace of them): the load is analysed at the
    // factored value of greater magnitude / the row's factor, and its unfactored figures are that
    // value's times givenShare(), the reaction as given.
    const bool cancels =
        unfactored == 0.0 || (f.down != 0.0 && f.up != 0.0 && std::fabs(unfactored) < 1e-9 * (f.down - f.up));
    if (cancels && (f.greatest != 0.0 || f.least != 0.0))
        f.value = (std::fabs(f.greatest) >= std::fabs(f.least) ? f.greatest : f.least) / rowHi;
    if (f.value == 0.0) {
        f.lo = rowLo;
        f.hi = rowHi;
        return f;
    }
    // Each factor of the value gives one of the two; the greater factor gives the greater product
    // of a positive value and the lesser of a negative one.
    const double g = f.greatest / f.value, l = f.least / f.value;
    f.lo = std::min(g, l);
    f.hi = std::max(g, l);
    if (!f.special()) { // the row's factors exactly, not their quotients
        f.lo = rowLo;
        f.hi = rowHi;
    }
    return f;
}

QString BroughtForwardRangeNote(const QString& ref, const BroughtForwardFactors& f, int decimals)
{
    const ReactionRef r = ParseReactionRef(ref);
    QString text = ref.trimmed();
    text.remove(QLatin1Char(' '));
    const QString head = text + QStringLiteral(": factored as item ") + QString::number(r.item) +
                         QStringLiteral(" takes it = ");
    // One side: the factored value as the sum of the load that pushes this support down and the
    // load that lifts it, each at its factor on that side.
    const auto side = [decimals](double factored, double fDown, double down, double fUp, double up) {
        const double sign = up < 0.0 ? -1.0 : 1.0;
        QString t;
        if (fDown != 0.0)
            t = FloatToStrDP(1, false, fDown) + QStringLiteral(" x ") + FloatToStrDP(decimals, false, down);
        if (fUp != 0.0)
            t += (t.isEmpty() ? (sign < 0.0 ? QStringLiteral("-") : QString())
                              : (sign < 0.0 ? QStringLiteral(" - ") : QStringLiteral(" + "))) +
                 FloatToStrDP(1, false, fUp) + QStringLiteral(" x ") +
                 FloatToStrDP(decimals, false, std::fabs(up));
        if (t.isEmpty())
            t = QStringLiteral("0");
        return t + QStringLiteral(" = ") + FloatToStrDP(decimals, false, factored) + QStringLiteral(" kN");
    };
    if (r.valid && r.kind == ReactionKind::Dead) {
        // greatest = 1.4 x down + 1.0 x up, least = 1.0 x down + 1.4 x up, given = down + up: each
        // side's parts from its own value (a side the item does not count otherwise is the row's
        // factor times the value: the greater for a load that pushes down, the lesser for one that
        // lifts).
        const double given = f.given;
        const double k = kDeadFactorOfItems - 1.0;
        const bool pushes = !(given < 0.0);
        QString greatest, least;
        if (f.greatestSpecial) {
            const double up = (kDeadFactorOfItems * given - f.greatest) / k;
            greatest = side(f.greatest, kDeadFactorOfItems, given - up, 1.0, up);
        } else {
            greatest = side(f.greatest, pushes ? kDeadFactorOfItems : 1.0, given, 0.0, 0.0);
        }
        if (f.leastSpecial) {
            const double up = (f.least - given) / k;
            least = side(f.least, 1.0, given - up, kDeadFactorOfItems, up);
        } else {
            least = side(f.least, pushes ? 1.0 : kDeadFactorOfItems, given, 0.0, 0.0);
        }
        return head + greatest + QStringLiteral(" where it adds, ") + least +
               QStringLiteral(" where it relieves: its dead load that lifts this support at 1.0 where "
                              "the reaction harms, at 1.4 where its lifting harms");
    }
    if (r.valid && r.kind == ReactionKind::Live) {
        // greatest = 1.6 x the load that pushes down, least = 1.6 x the load that lifts.
        constexpr double kImposed = 1.6;
        return head + side(f.greatest, kImposed, f.greatest / kImposed, 0.0, 0.0) +
               QStringLiteral(" where it adds, ") + side(f.least, 0.0, 0.0, kImposed, f.least / kImposed) +
               QStringLiteral(" where it relieves: its live load taken only where it harms");
    }
    return head + FloatToStrDP(decimals, false, f.greatest) + QStringLiteral(" kN where it adds, ") +
           FloatToStrDP(decimals, false, f.least) +
           QStringLiteral(" kN where it relieves, its own factored values");
}

ReactionRecorder::ReactionRecorder(std::vector<ReactionAsked>& asked) : fPrevious(g_recorder)
{
    g_recorder = &asked;
}

ReactionRecorder::~ReactionRecorder()
{
    g_recorder = fPrevious;
}

bool ReactionsAsAsked(const std::vector<ReactionAsked>& asked)
{
    const auto same = [](double now, double then) {
        return std::isnan(now) ? std::isnan(then) : now == then;
    };
    for (const ReactionAsked& a : asked) {
        const double now = Reactions().reaction(a.item, a.reaction, a.kind);
        if (!same(now, a.value))
            return false;
        const double factored =
            std::isfinite(now) ? Reactions().factoredReaction(a.item, a.reaction, a.kind) : std::nan("");
        if (!same(factored, a.factored))
            return false;
        const double least =
            std::isfinite(now) ? Reactions().leastFactoredReaction(a.item, a.reaction, a.kind) : std::nan("");
        if (!same(least, a.factoredLeast))
            return false;
    }
    return true;
}

} // namespace vt
