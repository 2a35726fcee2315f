#pragma once

// The base of the project items that calculate (beams, columns, stand-alone splices): the record
// of the checks a member fails or comes close to failing, the messages built from it, and the
// design operations every calculation kind supplies.

#include "project/BaseItem.h"

#include <vector>

namespace vt
{

class TCalcItem : public TBaseItem
{
public:
    using TBaseItem::TBaseItem;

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
    // "Member fails: " + the failed modes, or empty when none fails. Op does not change it.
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
    // warning.
    struct RefusedValue {
        QString key;   // the line's key, e.g. "L:"
        QString field; // the field as the engineer knows it, e.g. "span"
        QString text;  // the value as read
        QString why;   // what is wrong with it
    };
    void RefuseFileValue(const QString& key, const QString& field, const QString& text, const QString& why);
    bool HasRefusedValues() const { return !refused_.empty(); }
    // The text read for a refused key; empty when that key was not refused.
    const RefusedValue* RefusedValueOf(const QString& key) const;
    // The report lines of an undesigned item, one per refused value.
    QStringList RefusedValueLines() const;
    // A value given for the key (by the editor) replaces the refused one.
    void AcceptFileValue(const QString& key);

private:
    std::vector<RefusedValue> refused_;
};

// The report texts of the modes in the set, in enumeration order, as "A, b and c" (first letter
// upper case); empty for an empty set.
QString FailModeList(TFailModes modes);

} // namespace vt
