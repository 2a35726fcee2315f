#pragma once

// The steel page of the beam editor without widgets: the design choices of a steel beam as the
// page's controls hold them (texts and choices), read from and written into a TBeamSteelData, and
// the rules of the page: restraint choices and what they enable, the end-condition codes of
// BS 5950-1:2000 Table 13 (A to G) shown in the two support memos, and the texts stored when a
// box is left empty.

#include "core/TypedNumber.h"
#include "project/ItemTypes.h"
#include "project/SteelUtils.h"

#include <QString>
#include <QStringList>

#include <QSet>

#include <array>

namespace vt
{

class TBeamSteelData;

struct SteelPageFields {
    int MinW = 0; // mm, overall section widths considered
    int MaxW = 0;
    QString CantR1EffL, CantR2EffL;
    bool Destab = false;
    TRestraintConditions Restraint = srcNone; // srcFull, srcNone, srcSome or srcUser
    std::array<QString, 6> RestPos;           // 1..5; "N/A" while disabled
    bool PositionsEnabled = false;
    QString UserEffL;
    bool UserEffLEnabled = false;
    QString MemoR1, MemoR2; // end condition texts ("E: ...") or "N/A"
    bool MemosEnabled = false;
    QString SpanMaxDef, CantR1MaxDef, CantR2MaxDef;
    TStlOrder Consider = TStlOrder::soWeight; // soCheck, soWeight or soDepth
    QString SectionName;                      // the section to check ("457x191x67 UB")
    // The beam chooses its section and was not designed: SectionName is only the catalogue's
    // placeholder, not a section the beam has.
    bool NotDesigned = false;
    // The section the file named is not in the section tables: SectionName is the name as read,
    // which the page cannot apply until a section is chosen (or the beam chooses its own).
    bool SectionRefused = false;
    int Members = 1;                          // 1..3
    QString ShowList;                         // section-type letters offered
    QString Ticked;                           // letters of ShowList ticked
    TStlGrade Grade = TStlGrade::S275;
    int FlagIf = 0;
    bool WebCheckR1 = false, WebCheckR2 = false;
    bool FullPb = false, Details = true;
    QStringList Notes;
    // The number boxes as typed ("MinW", "MaxW", "FlagIf").
    TypedTexts Typed;
    // The texts that take a default when left empty ("CantEffL1", "CantEffL2", "UserEffL",
    // "SpanMaxDef", "CantMaxDef1", "CantMaxDef2") that were empty when the page was read: only
    // these take their default; one the engineer cleared is refused.
    QSet<QString> EmptyWhenRead;
};

// The section-type letters offered (setting cfgSteelSecTypes; the default letters, written back,
// when it is empty).
QString SteelPageShowList();
// The caption of the section button: the member prefix ("2No " for twins) and the name; "Not
// designed" while a beam that was not designed still chooses its section (by weight or depth).
QString SectionButtonCaption(const SteelPageFields& f);

// The page filled from the record.
void StlGatherFields(const TBeamSteelData& data, SteelPageFields& f);
// A restraint choice and what it enables: positions for srcSome ("N/A" and disabled otherwise),
// the user length for srcUser, the memos for srcNone and srcSome (a memo showing "N/A" gets
// condition E); otherwise both memos "N/A" and disabled.
void ChooseRestraint(SteelPageFields& f, TRestraintConditions choice);
// The code 1..7 of a memo text from its first letter; 0 when it is not "A" to "G".
int MemoCode(const QString& memoText);
// A key in a memo: Up the previous code (not below 1), Down the next (not above 7), "A".."G" that
// code. The memo's new text; `handled` false (text unchanged) for other keys or a disabled memo.
QString MemoKey(const SteelPageFields& f, const QString& memoText, int key, bool* handled);
// The destabilising switch: both memos rewritten from the other table.
void SetDestabilising(SteelPageFields& f, bool on);

// The page written into `out` (a copy the caller assigns to the item in one step), once
// FirstSteelFieldProblem has found nothing to refuse: empty cantilever lengths "2.5L" and
// deflection limits "L/360" and "L/180" where they were read empty, the widths as typed, a user
// length "6" stored "6.0 m", "5.5" "5.5 m", empty "1.0L" (flashText then says so), memo codes
// or 5, the section index of the name when checking one section, the ticked types, the grade.
void StlScatterFields(const SteelPageFields& f, TBeamSteelData& out, QString* flashText = nullptr);

} // namespace vt
