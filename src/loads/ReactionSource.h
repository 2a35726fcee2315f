#pragma once

// Reactions brought forward from an earlier item: "#", the item number, "R1" or "R2" and
// optionally "D" (dead) or "L" (live), e.g. "#3R1D". Items never hold each other: the value is
// asked of a ReactionSource, whose default asks the main window by message number.

#include "core/Msg.h"

#include <QString>

#include <cmath>
#include <vector>

namespace vt
{

enum class ReactionKind { Total, Dead, Live };

struct ReactionRef {
    bool valid = false;
    int item = 0;     // the referenced item's number
    int reaction = 1; // 1 or 2
    ReactionKind kind = ReactionKind::Total;
    // Why the text is no reference ("there is no item 0 (items are numbered from 1)"); empty when
    // it is one.
    QString problem;
};

// Parses "#nR1", "#nR2D", "#nR1L" (blanks ignored). Anything else is not valid, and says why.
ReactionRef ParseReactionRef(const QString& text);
// The reason a value marked "?" (a reference refused earlier, "?#0R2D" or "? #0R2D") is no
// reference: "not a reaction reference: ..."; empty when the text after the mark is no "#" text.
QString MarkedReactionRefProblem(const QString& text);

// What an item number names, for the reason a reaction is missing.
enum class ReactionItem { None, BeamOrColumn, Other };

class ReactionSource
{
public:
    virtual ~ReactionSource() = default;
    // The unfactored dead or live reaction, or the maximum factored (Total) reaction, in kN;
    // NaN when the item does not exist, is neither a beam nor a column, or cannot be worked out.
    virtual double reaction(int item, int reactionNo, ReactionKind kind) = 0;
    // The factored value the item counts for that reaction in its own worst case (kN): a beam's
    // dead R1 takes the dead load on its span and left cantilever at 1.4 and the dead load on its
    // right cantilever, which lifts R1, at 1.0 (R2 the mirror image); its live reaction 1.6 x the
    // live one; its total the maximum factored reaction. A column's are its factored totals. NaN
    // when the item gives none (then the reaction is factored as the load that takes it is).
    virtual double factoredReaction(int item, int reactionNo, ReactionKind kind)
    {
        (void)item;
        (void)reactionNo;
        (void)kind;
        return std::nan("");
    }
    // The least factored value of that reaction (kN), each part of the load that gives it at the
    // factor that lowers it: a beam's dead R1 its dead load on the span and left cantilever at 1.0
    // and on the right cantilever at 1.4; its live R1 1.6 x the live load that lifts R1 (on the
    // right cantilever, or acting up), the rest at 0. Negative: the reaction can pull. NaN when the
    // item gives none (then the load that takes it is factored at its own least factor).
    virtual double leastFactoredReaction(int item, int reactionNo, ReactionKind kind)
    {
        (void)item;
        (void)reactionNo;
        (void)kind;
        return std::nan("");
    }
    // What the item number names (no calculation is started). A source that cannot tell answers
    // BeamOrColumn, so a missing reaction reads as one of an item that is not designed.
    virtual ReactionItem itemKind(int item)
    {
        (void)item;
        return ReactionItem::BeamOrColumn;
    }
};

// The message that asks for a reaction: wmGetItemR1Dead/Live/Total or wmGetItemR2Dead/Live/Total.
Msg ReactionMessage(int reactionNo, ReactionKind kind);

// Asks the main window: the item found by wmGetItem gives its reaction in double precision
// (ItemReaction); where none is found, wmGetItemR1Dead/Live/Total or wmGetItemR2Dead/Live/Total
// answer it (single precision). The item's kind by wmGetItemType.
class MainWindowReactionSource : public ReactionSource
{
public:
    double reaction(int item, int reactionNo, ReactionKind kind) override;
    // The item found by wmGetItem, answered by ItemFactoredReaction.
    double factoredReaction(int item, int reactionNo, ReactionKind kind) override;
    double leastFactoredReaction(int item, int reactionNo, ReactionKind kind) override;
    ReactionItem itemKind(int item) override;
};

// The factored reaction of an item as ReactionSource::factoredReaction gives it (with `least`, as
// leastFactoredReaction gives it; a beam's from its loads, another kind's from the answer its code
// installs); NaN for an item that gives none.
class TBaseItem;
// The reaction of an item as ReactionSource::reaction gives it, in double precision: a beam's as its
// loads report prints it (ReactionGiven), another kind's from the answer its code installs
// (SetOtherItemReaction); NaN for an item that gives none.
double ItemReaction(TBaseItem& item, int reactionNo, ReactionKind kind);
double ItemFactoredReaction(TBaseItem& item, int reactionNo, ReactionKind kind, bool least = false);
using OtherItemFactoredReaction = double (*)(TBaseItem& item, int reactionNo, ReactionKind kind, bool least);
// The column code installs its answer when it registers its kind.
void SetOtherItemFactoredReaction(OtherItemFactoredReaction answer);

// The kind answer for an item type of the project format.
ReactionItem ReactionItemOfType(int itemType);

// The source in use (never null; the main-window source unless another is installed).
ReactionSource& Reactions();
// Installs a source (not owned); nullptr restores the main-window source.
void SetReactions(ReactionSource* source);

// The value of a reference text for the item `ownerId`. A text that cannot be read as a
// reference gets "?" put in front (the engineer must correct it) and gives 0 with ok false and
// `missing` saying why it is no reference. A
// reference that reads gives the reaction with ok true, or NaN with `missing` saying why there is
// none: the item named is this one or a later one (ownerId > 0 and item >= ownerId; nothing is
// asked then), there is no such item, it is neither a beam nor a column, or it is not designed.
// The text of a reference that reads is never changed: the value comes as soon as the item
// named gives it.
struct ReactionRefResult {
    double value = 0.0;
    // The factored value the item named counts for it (see ReactionSource::factoredReaction); NaN
    // when it gives none or the value is missing.
    double factored = std::nan("");
    // Its least factored value (see ReactionSource::leastFactoredReaction); NaN likewise.
    double factoredLeast = std::nan("");
    bool ok = false;
    QString missing; // empty when the value is given; with ok false, why the text is no reference
    // True when the item named is a beam or column that gives no value now (it is not designed):
    // the reference itself is right and the item tells its own reason.
    bool waiting = false;
};
ReactionRefResult ReactionRefValue(QString& text, int ownerId);
// Why a reaction reference read from a project file for item `ownerId` cannot be taken: no
// reference ("not a reaction reference: ..."), its own reaction, a later item's (loads come only
// from earlier items) or an item the file does not hold; empty when it names an earlier item.
// The reader names it in the read's warning; the item fails with the same words when worked out.
QString ReactionRefReadProblem(const QString& text, int ownerId);
// The reason an item taking the reaction fails with: "reaction #1R1D not available: item 1 is
// not designed" (the reference as written, blanks trimmed).
QString ReactionMissingText(const QString& ref, const QString& missing);

// A reference whose duration ("D" or "L" at its end) is not that of the load that takes it
// ("#2R2L" in a dead load): the reason it is refused ("#2R2L is the live reaction of item 2, in a
// dead load: give the load the reaction's duration, or the reference the load's"); empty for a
// reference of the load's duration, a reference with no duration, or a text that is no reference.
QString ReactionDurationProblem(const QString& ref, bool deadLoad);

// A reference with no duration ("#1R2") takes the reaction of the duration of the load that takes
// it, in every item that takes one (a beam's point load, a column's load, a bearing's additional
// load): "#1R2D" for a dead load, "#1R2L" for a live one. The reference to ask for (blanks taken
// out); the text unchanged when it gives its duration or is no reference. The text as typed is
// kept and saved; the sheet says how it was taken (DurationTakenNote).
QString ReferenceOfDuration(const QString& ref, bool deadLoad);
// "#1R2: no D or L given, taken as #1R2D, the dead reaction of item 1 (the load's duration)";
// empty for a reference that gives its duration or a text that is no reference.
QString DurationTakenNote(const QString& ref, bool deadLoad);

// How a load that takes a reaction brought forward is factored (BS 5950-1:2000 2.4.1, Table 2:
// each part at the factor that harms the effect in question). `greatest` and `least` are the
// factored values it carries where it adds to an effect and where it relieves one: the item's own
// (ReactionSource::factoredReaction and leastFactoredReaction) where they lie beyond the load's own
// factors (`rowHi` 1.4 dead or 1.6 imposed, `rowLo` 1.0 or 0) times its value, else those
// products. `value` is the load's value for the analysis (the reaction as given; when that is 0, or
// next to nothing beside its parts, while a factored value is not, the factored value of greater
// magnitude / `rowHi`), and `lo` <= `hi` the factors on it that give `least` and `greatest` (for a
// negative value the greater factor gives the least value). `special` when a factored value is the
// item's, not the row's. Every unfactored figure of the load is its figure at `value` times
// givenShare(): the reaction as given (0 where its parts cancel), never `value` itself.
struct BroughtForwardFactors {
    double given = 0.0; // the reaction as the item gives it
    double value = 0.0;
    double lo = 1.0, hi = 1.4;
    double greatest = 0.0, least = 0.0;
    bool greatestSpecial = false, leastSpecial = false;
    // The reaction's two parts, unfactored, each a load of its own at the row's factors (BS 5950-1
    // Table 2): `down` the load of the item that pushes its support down, `up` (0 or less) the
    // load that lifts it; greatest = rowHi x down + rowLo x up, least = rowLo x down + rowHi x up.
    // Every consumer takes them apart (strength, deflection, the load table, the pattern names),
    // never their sum alone.
    double down = 0.0, up = 0.0;
    double rowHi = 1.4, rowLo = 1.0;
    bool special() const { return greatestSpecial || leastSpecial; }
    // Both parts are there: the reaction pushes down under some loads of its item and lifts under
    // others.
    bool twoSenses() const { return down != 0.0 && up != 0.0; }
    // The reaction as given over the value the load is analysed at: 1 where they are one, 0 where
    // the parts cancel exactly. An unfactored figure (a reaction, a moment, the dead deflection, the
    // load table's rows) is the figure at `value` times this.
    double givenShare() const { return value != 0.0 && value != given ? given / value : 1.0; }
};
// A reaction's part (or the reaction itself) is zero to within the rounding of the reaction when
// it is below half the last digit a reaction is printed with (kN to two decimals): the giving
// item's own sheet reads it 0.00, and no load, pattern or label is made of it. Every item that
// takes a reaction brought forward takes its parts through BroughtForwardFactorsOf, which drops
// such traces: a reaction whose only lifting part is a trace only pushes, and one that is nothing
// but traces is none (`given` and `value` 0).
inline constexpr double kReactionTracekN = 0.005;
bool IsReactionTrace(double kN);
BroughtForwardFactors BroughtForwardFactorsOf(double unfactored, double itemGreatest, double itemLeast,
                                              double rowHi, double rowLo);

// The words under a load table for a load that takes reference `ref` at its item's own factored
// value: for a dead reaction, the part the item takes at 1.4 and the part at 1.0 ("#1R1D: factored
// as item 1 takes it = 1.4 x 12.00 - 1.0 x 10.00 = 6.80 kN: its dead load beyond the other support,
// which lifts this one, at 1.0"), every figure with `decimals` (no thousands separators); for
// another, the factored value alone.
QString BroughtForwardFactoredNote(const QString& ref, double given, double factored, int decimals);
// The same for a load whose least factored value is the item's own as well (or alone): the
// greatest and least values the load carries, e.g. "#1R1L: factored as item 1 takes it: 24.00 kN
// where it adds (1.6 x 15.00, its live load that pushes this support down), -1.60 kN where it
// relieves (1.6 x -1.00, its live load that lifts it)"; for a dead reaction the parts at 1.4 and
// 1.0 of each.
QString BroughtForwardRangeNote(const QString& ref, const BroughtForwardFactors& f, int decimals);

// A reaction given by ReactionRefValue: what was asked and the value given.
struct ReactionAsked {
    int item = 0;
    int reaction = 1;
    ReactionKind kind = ReactionKind::Total;
    double value = 0.0;
    double factored = std::nan("");
    double factoredLeast = std::nan("");
};
// While one is in scope, every reaction ReactionRefValue gives is appended to `asked` (the one
// in scope before is restored when it ends): the brought-forward inputs of one recalculation.
class ReactionRecorder
{
public:
    explicit ReactionRecorder(std::vector<ReactionAsked>& asked);
    ~ReactionRecorder();
    ReactionRecorder(const ReactionRecorder&) = delete;
    ReactionRecorder& operator=(const ReactionRecorder&) = delete;

private:
    std::vector<ReactionAsked>* fPrevious;
};
// True when every reaction in `asked` is given now as it was, with its factored value (bit for bit;
// missing as missing).
bool ReactionsAsAsked(const std::vector<ReactionAsked>& asked);

} // namespace vt
