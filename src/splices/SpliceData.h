#pragma once

// The input of one splice: a bolted end-plate splice (TEPSpliceData) or a bolted flange-plate
// splice (TFPSpliceData). The record holds what the engineer enters (section, grades, plates,
// bolts, positions on the span, location, notes) and what the splice fetches from its beam before
// each calculation (span, factored moments and shears). The splice item owns the record; the
// checks, drawings, editors and project-file lines read and write its fields directly. A record
// asks its beam only through the main window's messages.
//
// Units: positions and span m; moments kNm; shears kN; every plate and bolt dimension mm.

#include "project/ItemTypes.h"
#include "project/SteelUtils.h"

#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace vt
{

class TStlSection;
struct FieldDomain;

class TBaseSplice;

// Tells the engineer, in one flash message, that the splice of item `itemNo` had its plates laid
// out again for `section` (the sizes the engineer typed are kept).
void NoteSpliceRelaid(int itemNo, const QString& section);

// Why a bolt diameter is refused: "is not a bolt size (8, 10, 12, 16, 20, 22, 24, 27 or 30 mm)".
QString BoltDiameterProblem();

class TBaseSpliceData
{
public:
    // Owner (not owned) and splice type; grades S275, bolts 8.8, every number 0.
    TBaseSpliceData(TBaseSplice* owner, TSpliceType type);
    virtual ~TBaseSpliceData() = default;
    TBaseSpliceData(const TBaseSpliceData&) = delete;
    TBaseSpliceData& operator=(const TBaseSpliceData&) = delete;

    // --- fields, in their declared order ---
    // The actions fetched from the beam (span, moments, shears) are the beam's own doubles: a verdict
    // near its edge is not decided on a single-precision copy.
    double Span = 0; // span of the owning beam; 0 for a stand-alone splice
    int Id = 0;      // item number of the owning splice item (the beam's for a beam-owned splice)
    TSpliceType SplType = sptNone;
    double BM1 = 0;   // factored moment at xPos1
    double BM2 = 0;   // factored moment at xPos2; 0 without a second position
    double BMDes = 0; // larger magnitude of BM1 and BM2
    TBoltGrade BoltGrade = TBoltGrade::bg88;
    TStlGrade PlateGrade = TStlGrade::S275; // plates are S275 throughout
    TStlGrade BeamGrade = TStlGrade::S275;  // grade of the spliced section
    QString Location;
    double SF1 = 0;   // factored shear at xPos1
    double SF2 = 0;   // factored shear at xPos2
    double SFDes = 0; // larger magnitude of SF1 and SF2
    bool ShowLocOnDwg = false;
    // Catalogue index of the section; for a beam-owned splice -1 means "read the beam's again".
    int StlSecIdx = 0;
    float xPos1 = 0; // first splice position from R1 (beam-owned only)
    float xPos2 = 0; // second splice position from R1; 0 = none
    QStringList Notes;
    TBaseSplice* Owner = nullptr;

    // --- virtual operations ---
    // The section index, filled in first (the default section for a record without item number,
    // the beam's section and grade for a beam-owned record whose index is -1). A beam without a
    // section leaves the index negative.
    virtual int GetStlSecIdx() = 0;
    // Follows a new item number; a beam-owned record then reads its beam's section again.
    virtual void SetId(int value) = 0;
    // Stores a different index and marks the owner edited.
    virtual void SetStlSecIdx(int value) = 0;
    // Default dimensions from the section for a record whose plate width is 0.
    virtual void Normalize() = 0;
    // Reads one project-file "c" line; a line that is the splice's is emptied.
    virtual void Process(QString& line) = 0;
    // --- dimensions laid out by the program ---
    // A dimension the program filled in (a default of a new splice, the detailing check's default
    // for a dimension of 0, the editor's completion of a missing value) is remembered with the
    // section it was laid out for. While it still holds that value the engineer never set it, and
    // when the section changes it is laid out again for the new one; a value the engineer gave (or
    // a project file gave) is kept, and the detailing check reports it when it no longer suits.
    // Remembers `field`'s present value as laid out for `section` (a layout for another section
    // is forgotten first).
    void NoteLaidOut(int& field, const QString& section);
    // The section is `section` now: when the layout was made for another one, every dimension
    // still holding its laid-out value becomes 0 (to be laid out again) and the layout is
    // forgotten. True when any dimension was cleared.
    bool ClearLaidOutFor(const QString& section);
    // Forgets the layout (a project file gives the dimensions).
    void ForgetLayout();
    // Dimensions given as 0 (in the project file, or by the beam editor) that the program laid out:
    // `field` now holds the size laid out for it. The sheet names them while they hold that size;
    // a value given for the field (ForgetLaidOutFromZero) or a new read forgets it.
    void NoteLaidOutFromZero(int& field);
    bool LaidOutFromZero(const int& field) const;
    void ForgetLaidOutFromZero(const int& field);
    // The head of a size's project-file line, "ceh [End plate ht]=": for a size given as 0 and laid
    // out by the program (and holding that size) the comment says so, "ceh [End plate ht: 0 typed,
    // laid out by the program]=", and the value after it is the size laid out and checked.
    QString SizeLineHead(const char* key, const char* comment, const int& field) const;
    // A size line read into `field`: when its comment says the size was laid out from 0 (and the
    // size is not 0), the size is laid out again at the next check as one given as 0; any other
    // comment makes it a size given.
    void NoteSizeRead(const QString& line, int& field);
    // A project file gives the dimensions: the layout is forgotten, and the first detailing check
    // after the read counts those equal to what the program lays out for the section it then has
    // as laid out (TakeSizesRead, then NoteLaidOut); nothing is written back for it.
    void SizesRead();
    // True once after SizesRead.
    bool TakeSizesRead();

    // "S275" or "S355"; "8.8" or "10.9".
    QString BeamGradeName() const;
    QString BoltGradeName() const;
    // Span, location, section, moments and shears from the owning beam at the splice positions;
    // a stand-alone record zeroes span, positions and actions only.
    void GetSpanBMSF();
    bool IsBeamOwned() const { return SplType == sptBeamEndPlate || SplType == sptBeamFlangePlate; }
    // The text to save for a key: as read when the file's value was refused, else `value`.
    QString AsReadCode(const QString& key, const QString& value) const;
    // The span of the beam that owns the splice, m (0 when there is none).
    double OwnerBeamSpan() const;
    // The texts of the splice positions as the project file gave them ("cx1", "cx2").
    std::array<QString, 2> PositionsRead;
    // Values given by the editor for these keys replace any refused in the project file.
    void AcceptGiven(std::initializer_list<const char*> keys);

private:
    QString laidOutFor_;
    std::vector<std::pair<int*, int>> laidOut_;
    std::vector<std::pair<const int*, int>> fromZero_;
    bool sizesRead_ = false;

protected:
    // The keys both records read (unique id, bolt and beam grade, location, section, positions,
    // notes). True when the key was one of them.
    bool ProcessCommon(const QString& line);
    // The common inputs of Assign.
    void AssignCommon(const TBaseSpliceData& src);
    // A coded value of the line, refused on the owner when it is none of `codes`.
    std::optional<int> readCode(const QString& line, const QString& key, const char* field,
                                const QStringList& codes);
    // A splice position as a plain number within its domain (SpliceFields.h); otherwise refused on
    // the owner and the position left as it was.
    void readPosition(const QString& line, const FieldDomain& domain, float& pos);
    // The beam's section index and grade (wmGetItemSectionIndex, wmGetItemSteelGrade).
    void ReadBeamSection();
};

// Each dimension of `d` (of `fields`) that is not 0 and equals the same dimension of one of
// `layouts` counts as laid out for `section` (sizes read that are the program's own).
template <class Record, std::size_t N>
void RecogniseLayouts(Record& d, const std::array<int Record::*, N>& fields,
                      std::initializer_list<const Record*> layouts, const QString& section)
{
    for (int Record::*f : fields)
        for (const Record* layout : layouts)
            if (d.*f != 0 && d.*f == layout->*f) {
                d.NoteLaidOut(d.*f, section);
                break;
            }
}

class TEPSpliceData : public TBaseSpliceData
{
public:
    TEPSpliceData(TBaseSplice* owner, TSpliceType type);

    int EPBFWeldSize = 0; // bottom (tension) flange weld leg, set by the preliminaries
    int EPBolt1Down = 0;  // top of plate to the first (top) row
    int EPBolt2Down = 0;  // top of plate to the second row
    int EPBoltDiam = 0;
    int EPBoltHPitch = 0; // cross centres of the two bolts of a row
    int EPBoltPairs = 0;  // bolt rows, two bolts a row
    int EPBoltVPitch = 0; // pitch of rows 3 onwards
    int EPPlateHt = 0;
    int EPPlateThk = 0;
    int EPPlateWid = 0;
    int EPTFWeldSize = 0;  // top (compression) flange weld leg, set by the preliminaries
    int EPWebWeldSize = 0; // web weld leg, set by the preliminaries

    int GetStlSecIdx() override;
    void SetId(int value) override;
    void SetStlSecIdx(int value) override;
    void Normalize() override;
    void Process(QString& line) override;

    // Copies the inputs of another end-plate record (not its item number, owner, span, actions,
    // plate grade or weld sizes).
    void Assign(TEPSpliceData& src);
    // The text to save for the key "c<a><b>": the value as read when it was refused, else `value`.
    QString AsReadText(char a, char b, int value) const;

    // Distance of row k (1-based) below the top of the plate.
    int RowDown(int k) const;

    // The dimensions the detailing check gives a default when they are 0 (all but the diameter).
    static const std::array<int TEPSpliceData::*, 8>& LayoutFields();
    // Remembers every one of them as laid out for `section`.
    void NoteLayout(const QString& section);
    // The dimensions (and bolt diameter) of a new stand-alone splice on `sec`, laid out.
    void LayOutNewItem(TStlSection& sec);
    // The dimensions (and bolt diameter) Normalize gives a new beam splice on `sec`, laid out.
    void LayOutForSection(TStlSection& sec);
};

class TFPSpliceData : public TBaseSpliceData
{
public:
    TFPSpliceData(TBaseSplice* owner, TSpliceType type);

    int FPBolt1Pitch = 0; // between the two bolt pairs nearest the joint
    int FPBoltDiam = 0;
    int FPBoltHPitch = 0; // cross centres of the flange bolts
    int FPBoltLPitch = 0; // longitudinal pitch of the other flange bolts
    int FPBoltPairs = 0;  // bolt pairs per flange each side of the joint
    int FPPlateLen = 0;
    int FPPlateThk = 0;
    int FPPlateWid = 0;
    int FPWPBoltDiam = 0;
    int FPWPBoltHPitch = 0;
    int FPWPBoltPairs = 0;
    int FPWPBoltVPitch = 0;
    int FPWPHt = 0;
    int FPWPThk = 0;
    int FPWPWid = 0;

    int GetStlSecIdx() override;
    void SetId(int value) override;
    void SetStlSecIdx(int value) override;
    void Normalize() override;
    void Process(QString& line) override;

    // Copies the inputs of another flange-plate record; the section only from a stand-alone one.
    void Assign(TFPSpliceData& src);

    // The dimensions the detailing check gives a default when they are 0 (all but the diameters).
    static const std::array<int TFPSpliceData::*, 13>& LayoutFields();
    // Remembers every one of them as laid out for `section`.
    void NoteLayout(const QString& section);
    // The dimensions (and bolt diameters) of a new stand-alone splice on `sec`, laid out.
    void LayOutNewItem(TStlSection& sec);
    // The dimensions (and bolt diameters) Normalize gives a new beam splice on `sec`, laid out.
    void LayOutForSection(TStlSection& sec);
    // The text to save for the key "c<a><b>": the value as read when it was refused, else `value`.
    QString AsReadText(char a, char b, int value) const;
};

} // namespace vt
