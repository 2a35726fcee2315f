#pragma once

// Reactions brought forward from an earlier item: "#", the item number, "R1" or "R2" and
// optionally "D" (dead) or "L" (live), e.g. "#3R1D". Items never hold each other: the value is
// asked of a ReactionSource, whose default asks the main window by message number.

#include <QString>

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
    // What the item number names (no calculation is started). A source that cannot tell answers
    // BeamOrColumn, so a missing reaction reads as one of an item that is not designed.
    virtual ReactionItem itemKind(int item)
    {
        (void)item;
        return ReactionItem::BeamOrColumn;
    }
};

// Asks the main window: wmGetItemR1Dead/Live/Total or wmGetItemR2Dead/Live/Total; the item's
// kind by wmGetItemType.
class MainWindowReactionSource : public ReactionSource
{
public:
    double reaction(int item, int reactionNo, ReactionKind kind) override;
    ReactionItem itemKind(int item) override;
};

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
    bool ok = false;
    QString missing; // empty when the value is given; with ok false, why the text is no reference
    // True when the item named is a beam or column that gives no value now (it is not designed):
    // the reference itself is right and the item tells its own reason.
    bool waiting = false;
};
ReactionRefResult ReactionRefValue(QString& text, int ownerId);
// The reason an item taking the reaction fails with: "reaction #1R1D not available: item 1 is
// not designed" (the reference as written, blanks trimmed).
QString ReactionMissingText(const QString& ref, const QString& missing);

// A reaction given by ReactionRefValue: what was asked and the value given.
struct ReactionAsked {
    int item = 0;
    int reaction = 1;
    ReactionKind kind = ReactionKind::Total;
    double value = 0.0;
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
// True when every reaction in `asked` is given now as it was (bit for bit; missing as missing).
bool ReactionsAsAsked(const std::vector<ReactionAsked>& asked);

} // namespace vt
