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
};

// Parses "#nR1", "#nR2D", "#nR1L" (blanks ignored). Anything else is not valid.
ReactionRef ParseReactionRef(const QString& text);

class ReactionSource
{
public:
    virtual ~ReactionSource() = default;
    // The unfactored dead or live reaction, or the maximum factored (Total) reaction, in kN;
    // NaN when the item does not exist or is neither a beam nor a column.
    virtual double reaction(int item, int reactionNo, ReactionKind kind) = 0;
};

// Asks the main window: wmGetItemR1Dead/Live/Total or wmGetItemR2Dead/Live/Total.
class MainWindowReactionSource : public ReactionSource
{
public:
    double reaction(int item, int reactionNo, ReactionKind kind) override;
};

// The source in use (never null; the main-window source unless another is installed).
ReactionSource& Reactions();
// Installs a source (not owned); nullptr restores the main-window source.
void SetReactions(ReactionSource* source);

// The value of a reference text for the item `ownerId`. A text that cannot be read, or that
// names the item itself or a later item (ownerId > 0 and item >= ownerId), gets "?" put in
// front and gives 0 with ok false; an item that gives no value gives NaN.
struct ReactionRefResult {
    double value = 0.0;
    bool ok = false;
};
ReactionRefResult ReactionRefValue(QString& text, int ownerId);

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
