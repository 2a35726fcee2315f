#pragma once

// The steel choice data of one steel beam: grade, number of identical members side by side,
// check or choose a section (and in which order), the section types and flange widths allowed,
// the lateral restraint input, the deflection limits, the web checks, the flag percentage and the
// steel notes. Input only: results live on the steel beam calculation (StlBeam.h).
//
// One program-wide default record (DefaultBeamSteelData) holds the values a new beam starts from.

#include "project/ItemTypes.h"
#include "project/SteelUtils.h"
#include "steelbeam/FileRefusals.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace vt
{

// The fields of the steel data, copied and compared whole (a beam's inputs compared before and
// after a recalculation, TStlBeam::SaveInputs).
struct TBeamSteelFields {
    // Fields in their declared order.
    int fStlSecIdx = -1; // index of the chosen section in the loaded catalogue; negative: none
    int fId = 0;         // item number; kept, not used
    bool AutoAddMultiSecNote = false;
    TC1source C1Source = TC1source::c1TakeAs1;  // copied, not used
    std::array<std::uint8_t, 24> C1Value{};     // copied, not used
    QString CantR1EffLXP;                       // effective length of the R1 cantilever ("L" = its length)
    QString CantR1MaxDefXP;                     // deflection limit of the R1 cantilever
    QString CantR2EffLXP;                       // effective length of the R2 cantilever
    QString CantR2MaxDefXP;                     // deflection limit of the R2 cantilever
    bool Destab = false;                        // loads destabilising
    TBFExposure Exposure = TBFExposure::BFOmit; // not copied by Assign, not used
    int FlagIf = 0;                             // percent of a limit above which a passing check is flagged
    int MaxW = 0;                               // mm, widest flange allowed when a section is chosen
    int MinW = 0;                               // mm, narrowest flange allowed
    int Multi = 0;                              // members side by side less one (0..2)
    QStringList Notes;                          // steel notes
    bool PrintFullPbCalc = false;
    TRestraintConditions RestCond = srcUnknown;
    std::array<QString, 7> RestXP;        // restraint positions; indexes 1..5 used
    std::array<std::uint8_t, 3> RSup{};   // Table 13 condition code at R1 [1] and R2 [2]; [0] unused
    std::array<float, 3> SBL{};           // stiff bearing lengths at R1 [1] and R2 [2]; copied, not used
    bool ShowDetails = true;              // the view shows the full print lines
    QString SpanEffLXP;                   // older files' span effective length; read and copied only
    QString SpanMaxDefXP;                 // deflection limit of the span
    TStlOrder SSort = TStlOrder::soCheck; // check the chosen section, or choose by weight or depth
    TStlGrade StlGrade = TStlGrade::S275;
    TStlTable Table = TStlTable::Table3; // copied, not used
    QString UserEffLXP;                  // user-entered effective length of the span
    QString UseWhat;                     // section type letters allowed; empty is read as "BC"
    bool WebCheckR1 = false;
    bool WebCheckR2 = false;
    // Values of the file that could not be read (flag %, widths); not copied by Assign: the editor
    // drops them when it writes the page.
    FileRefusals Refused;

    bool operator==(const TBeamSteelFields&) const = default;
};

class TBeamSteelData : public TBeamSteelFields
{
public:
    // Copies the default record (made on first use); then every RSup entry that is 0 becomes 5
    // (condition E), ShowDetails is set and the section is the catalogue's default beam section
    // ("127x76x13 UB"; negative when the catalogue lacks it).
    TBeamSteelData();
    ~TBeamSteelData();
    TBeamSteelData(const TBeamSteelData&) = delete;
    TBeamSteelData& operator=(const TBeamSteelData&) = delete;

    int Id() const { return fId; }
    void SetId(int v) { fId = v; }
    int NoOfSecs() const { return Multi + 1; }
    // 1, 2 or 3; any other value is ignored.
    void SetNoOfSecs(int n);
    int StlSecIdx() const { return fStlSecIdx; }
    void SetStlSecIdx(int v) { fStlSecIdx = v; }

    // Copies every field of sbd except fId and Exposure.
    void Assign(const TBeamSteelData& sbd);
    // This record becomes the program-wide defaults.
    void MakeDefault() const;
    // The program-wide defaults are copied into this record.
    void CopyDefaults();

    // Sets the start values of the program-wide default record.
    void SetStartValues();
};

// The program-wide default record, created on first use with its start values.
TBeamSteelData& DefaultBeamSteelData();
bool DefaultBeamSteelDataExists();
// Frees the default record (program end; tests).
void FreeDefaultBeamSteelData();
// Resets part of the default record: grade (the program's default grade), section types "BC",
// order by weight, support conditions E and E, details shown, flag at 99 %. The rest is kept.
void SetDefaultBeamSteelData();
// Every field of the default record back to its start values (a project emptied: New, Open,
// Close), so that no new beam starts from choices made in another project.
void ResetDefaultBeamSteelData();
// The program's default steel grade of new members.
TStlGrade DefaultStlGrade();

} // namespace vt
