#pragma once

// The base of the project items that calculate (beams, columns, stand-alone splices): the record
// of the checks a member fails or comes close to failing, the messages built from it, and the
// design operations every calculation kind supplies.

#include "project/BaseItem.h"

#include <memory>
#include <vector>

namespace vt
{

// What an item's project-file lines are written from, held field by field so that two states
// compare without writing the lines: states that compare the same write the same lines (a state
// may hold more than the lines show; it then compares different more often, never less).
class TSaveInputs
{
public:
    virtual ~TSaveInputs() = default;
    virtual bool Same(const TSaveInputs& other) const = 0;
};

class TCalcItem : public TBaseItem
{
public:
    using TBaseItem::TBaseItem;

    // The inputs AddSaveLines writes, as a TSaveInputs; none (nullptr) where the kind keeps no
    // such record (its lines are then compared as written).
    virtual std::unique_ptr<TSaveInputs> SaveInputs() { return nullptr; }

    TFailModes FailModes; // checks the member fails
    TFailModes FlagModes; // checks whose utilisation exceeds the flagging limit without failing
    ABlock CBV;           // section values kept for the kind's calculation

    void AddQALines(QStringList& ts) override;

    // --- design operations ---
    virtual bool Calc(bool CheckAll) { return true; }
    // Steel grade as the steel tables number it (0 S275, 1 S355).
    virtual void SetStlGrade(int Gr) {}
    // Fills the dead, live, total and brought-forward values of reaction ReactNo (1 or 2) with 0;
    // duNone is left as it is.
    virtual void FillReacts(int ReactNo, TDurValueArray& values);
    virtual QString ExtSectName() const { return {}; }
    virtual QString ExtSectNameTagged() const { return {}; }
    // "Member fails: " + the failed modes, or empty when none fails; with an input that could not
    // be read, "Member fails: " + what could not be read and why. Op does not change it.
    virtual QString FailMsg(int Op) const;
    virtual int GetStlGrade() const;
    virtual double NetWidth() const { return 0; }
    virtual double OAWidth() const { return 0; }
    // Own weight in kg/m.
    virtual double OWkgm() const { return 0; }
    virtual bool Recalc(bool CheckAll) { return false; }
    virtual QString ShortSectName() const { return {}; }
    // A steel beam keeps the rectangle of its steel report window apart from its loads window.
    virtual void SetStlWinRect(const TItemRect& r) { (void)r; }
    virtual void RCDesign();
    virtual void StlCheck();
    virtual void StlDesign();
    virtual void TimDesign();

    int StlGrade() const { return GetStlGrade(); }

    void AddFailMode(TFailMode fm) { FailModes.include(fm); }
    // Forgets both sets and the inputs noted as unread by the last calculation.
    void AddFlagMode(TFailMode fm) { FlagModes.include(fm); }
    void ClearFailModes();
    void ZapFailModes();
    bool MemberFails() const { return !FailModes.empty(); }
    bool MemberFlagged() const { return !FlagModes.empty(); }
    // True when no check fails; flagged checks do not count.
    bool MemberOK() const { return FailModes.empty(); }
    // The flagged modes + " exceeds <FlagPC>% of allowable value" (" exceed ... values" for a
    // list); empty when nothing is flagged.
    QString FlagMsg(int FlagPC) const;

    // --- values of the project file that were refused ---
    // A number field of the item's project-file lines that is not a plain number in the file's
    // form, or is out of its range, is never read as another number: it is kept as read (key and
    // text), the item stays undesigned with a line naming it in its report, its results answer as
    // missing, and saving writes the text back unchanged. The first refusal of an item shows one
    // warning, unless `tell` is false (a line the reader could not take, which the read's own
    // "Project read with errors" notice names already).
    struct RefusedValue {
        QString key;   // the line's key, e.g. "L:"
        QString field; // the field as the engineer knows it, e.g. "span"
        QString text;  // the value as read
        QString why;   // what is wrong with it
        bool operator==(const RefusedValue&) const = default;
    };
    void RefuseFileValue(const QString& key, const QString& field, const QString& text, const QString& why,
                         bool tell = true);
    bool HasRefusedValues() const { return !refused_.empty(); }
    // True when a line of the item's data is missing from its project file.
    bool HasMissingLines() const;
    bool HoldsFileValueAsRead(const QString& key) const override { return RefusedValueOf(key) != nullptr; }
    // The text read for a refused key; empty when that key was not refused.
    const RefusedValue* RefusedValueOf(const QString& key) const;
    const std::vector<RefusedValue>& RefusedValues() const { return refused_; }
    // The report lines of an undesigned item, one per refused value.
    QStringList RefusedValueLines() const;
    // A value given for the key (by the editor) replaces the refused one.
    void AcceptFileValue(const QString& key);

    // --- inputs a calculation could not read ---
    // A load expression that does not evaluate, a load position outside the member, a reaction
    // brought forward from an item that is gone or fails, a value refused in the project file: no
    // capacity is checked against a load that is not there. The calculation notes each such input
    // (which sets fmUnreadInput, so the member fails, its caption and project-manager line carry
    // "!!! " and items taking reactions from it see it as failing), writes UnreadInputLines and
    // stops. ClearFailModes forgets the noted inputs; refused file values stay until corrected.
    struct UnreadInput {
        QString input;  // what the engineer entered it as, e.g. "load 2 \"Floor live\""
        QString reason; // the input's invalid state, e.g. "invalid load expression"
        // A line missing from the project file (no input): its name for the failure line, the
        // reason being the whole of what the sheet tells of it (MissingLineTold).
        QString missingLine;
    };
    void NoteUnreadInput(const QString& input, const QString& reason);
    // A line of the item's data missing from its project file, named by its field: the sheet
    // tells it in the words of the read's warning (what follows, `follows`), the failure line
    // names it.
    void NoteMissingLine(const QString& field, const QString& follows);
    // Forgets the noted inputs (not the refused file values) and, with them, fmUnreadInput.
    void ClearUnreadInputs();
    // True when the last calculation noted an unread input or a file value was refused.
    bool HasUnreadInput() const { return !unread_.empty() || !refused_.empty(); }
    // Every unread input and refused value as "input: reason", joined by "; ".
    QString UnreadInputText() const;
    // The report lines of a calculation stopped by unread inputs: one bold line per input, then
    // the line saying that nothing was checked.
    QStringList UnreadInputLines() const;

private:
    std::vector<RefusedValue> refused_;
    std::vector<UnreadInput> unread_;
};

// The report texts of the modes in the set, in enumeration order, as "A, b and c" (first letter
// upper case); empty for an empty set.
QString FailModeList(TFailModes modes);

} // namespace vt
