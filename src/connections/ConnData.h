#pragma once

// The input record of one simple shear connection (SCI/BCSA P212): which beam is supported and by
// what, which end, the factored end shear, the bolt group, clearances, notch, plate or cleat
// sizes, notes and print option. Dimensions are whole millimetres, the load is in kN.

#include "project/ItemTypes.h"
#include "project/SteelUtils.h"

#include <QString>
#include <QStringList>

#include <vector>

#include <cstdint>

namespace vt
{

// What the supported beam frames into.
enum TConnTo : std::uint8_t { cnBeamWeb, cnStnFlange, cnStnWeb };
// Whether the printout carries the connection drawing, and which way round.
enum TConnPrintOp : std::uint8_t { cpNo, cpRHBeam, cpLHBeam };

// The bolt group: number of rows, nominal diameter (mm), vertical pitch (mm), property class.
struct BoltBlock {
    std::uint16_t No = 2;
    std::uint16_t Diam = 20;
    std::uint16_t Pitch = 70;
    TBoltGrade Grade = TBoltGrade::bg88;
};

// A whole-number value of the project file that was refused: kept as read and written back.
struct TConnRefusedValue {
    QString key;   // the line's key, e.g. "fn"
    QString field; // the field as the engineer knows it, e.g. "number of bolts"
    QString text;  // the value as read
    QString why;   // what is wrong with it
};

class TConnData
{
public:
    TItemTypes What = Nul;
    std::int32_t BeamNo = 0;
    QString SupportedSecName;
    TStlGrade SupportedSecGrade = TStlGrade::S275;
    std::int32_t SupportNo = 0;
    QString SupportSecName;
    TStlGrade SupportSecGrade = TStlGrade::S275;
    std::uint16_t ReactNo = 1; // 1 = R1 (left end), 2 = R2 (right end)
    TConnTo ConnTo = cnBeamWeb;
    float ConnLoad = 0; // kN
    // The entered load as read from a project file when it is not a number: kept and written back
    // as read, and the connection fails instead of checking 0 kN. Empty when ConnLoad holds it.
    QString ConnLoadUnread;
    // Whole-number values of the project file that are not plain whole numbers or are outside
    // their physical range: the fields keep their previous values, the connection fails naming
    // these, and saving writes them back as read. The editor's Apply clears them.
    std::vector<TConnRefusedValue> Refused;
    QString Location;
    BoltBlock Bolt;
    std::int32_t EndCl = 10;
    std::int32_t TopCl = 50;
    std::int32_t NL = 0;
    std::int32_t NDT = 0;
    std::int32_t NDB = 0;
    std::int32_t PlateLen = 170;
    std::int32_t PlateWid = 0;
    std::int32_t PlateThk = 8;
    std::int32_t WeldSize = 8;
    std::int32_t Offset = 50;
    bool ShowDetails = false;
    bool ShowLocOnDwg = false;
    QStringList Notes;
    TConnPrintOp PrintOp = cpRHBeam;

    // The notch as typed (or read) where the check takes another: raised to the least the members
    // need, or none for a connection to a column. NL, NDT and NDB hold the notch checked (and
    // saved); this keeps what was typed, so that the sheet and the editor say so, until the notch
    // is typed again. `notes`: the last check's words, one line per dimension changed.
    struct TNotchTyped {
        bool set = false;
        std::int32_t NL = 0, NDT = 0, NDB = 0;
        QStringList notes;
    };
    TNotchTyped NotchAsTyped;
    // The plate (cleat) length was typed (or read) as 0, which leaves the length and the bolt count
    // to the program: each check lays them out again for the members, notch, clearances and load as
    // they are then, and the sheet and the editor say so (LaidOutNote) until a length is typed.
    bool LengthFromZero = false;
    // The bolt count typed with a length of 0, where the layout uses another (0: not known, or the
    // same).
    std::uint16_t BoltsTyped = 0;
    // What the last check's layout of a length of 0 gave, as the sheet and the editor say it: the
    // length and bolts used, or that none within the limits passes, with the length needed and the
    // limit. Empty when the length is not the program's.
    QString LaidOutNote;
    // The section a project file says the program laid the length out for (an untouched length laid
    // out again for a new beam): counted as the program's at the first check after the read.
    QString LaidOutForRead;
    std::uint16_t LaidOutBoltsRead = 0;

    // A size of 0 that the check replaces (a fin plate's bolt offset or plate width, an end plate's
    // bolt cross-centres or width): said on the sheet and in the editor with the value typed and the
    // value used while the field holds the value used, until the field is typed again.
    struct TSizeReplaced {
        QString field; // "Bolt offset"
        std::int32_t TConnData::*member = nullptr;
        std::int32_t typed = 0, used = 0;
        QString why;
    };
    std::vector<TSizeReplaced> Replaced;
    // Replaces the value of `member` by `used`, noting it (a note of the same field goes first).
    void Replace(const QString& field, std::int32_t TConnData::*member, std::int32_t used,
                 const QString& why);
    // "Bolt offset: 0 mm typed, 50 mm used (why)" for each replacement still held; those no longer
    // held are forgotten.
    QStringList ReplacedNotes();
    // The field is typed again: its replacement is forgotten.
    void ForgetReplaced(std::int32_t TConnData::*member);

    // Copies every field; the notes are copied line by line, so the two records keep lists of
    // their own with equal lines (an empty list stays empty).
    void Assign(const TConnData& Src);
    // "10.9" for grade 10.9 bolts, otherwise "8.8".
    QString BoltGradeName() const;

    // --- the plate (cleat) length and bolt count the program laid out ---
    // A new connection's length and bolt count are laid out for its supported section. While the
    // length still holds that value the engineer never set it, and when the supported section
    // changes the length is laid out again for the new one, with the bolt count when that too
    // still holds its laid-out value. A length the engineer typed, or a project file gave, is kept
    // (and so is the bolt count with it).
    // Remembers the present length and bolt count as laid out for `section`.
    void NoteLaidOut(const QString& section);
    // The supported section is `section` now. True when the sizes were laid out for another
    // section and the length still holds its laid-out value: the length is then 0 (to be laid
    // out again), and so is the bolt count when it still holds its own; the layout is forgotten.
    bool ClearLaidOutFor(const QString& section);
    // The supported section is `section` now and the sizes laid out suit it: while untouched they
    // count as laid out for it. Always false (nothing is cleared).
    bool KeepLaidOutFor(const QString& section);
    // Forgets the layout (the sizes are the engineer's or a project file's).
    void ForgetLayout();
    // The section the length and bolt count were laid out for while the length is still the one
    // laid out; empty otherwise.
    QString LaidOutSection() const;
    // The bolt count laid out with it (a count typed since may differ).
    std::uint16_t LaidOutBolts() const { return laidBolts_; }
    // A project file gives the sizes: the layout is forgotten, and the first check after the read
    // compares the sizes with what the program lays out for the section as read (TakeSizesRead).
    void SizesRead();
    // True once after SizesRead (the caller then recognises the layout).
    bool TakeSizesRead();
    // The sizes read are those the program lays out for `section` (a length of `plateLen` with
    // `bolts` bolts) when the length holds `plateLen`: they count as laid out for it, the bolt
    // count too when it holds `bolts` (a count that differs is the engineer's and stays).
    void RecogniseLayout(const QString& section, std::int32_t plateLen, std::uint16_t bolts);

private:
    QString laidOutFor_;
    std::int32_t laidPlateLen_ = 0;
    std::uint16_t laidBolts_ = 0;
    bool sizesRead_ = false;
};

// "Fin plate length: 0 mm typed, 150 mm with 2 bolts used (laid out by the program ...)", or that
// none fits, while the length is the program's; empty otherwise.
QString ConnLengthLaidOutNote(const TConnData& d);

// The largest load the editor takes, kN (the limit of every load of the program).
inline constexpr double kMaxConnLoad_kN = 1.0e6;

// Why the load typed in the connection editor cannot be applied, in the words of its declared
// domain (kConnLoad): empty (no load entered), not a number, or beyond kMaxConnLoad_kN either way;
// empty when it can. A negative load is an upward end shear, checked for its magnitude, as the
// project file's reader and the check take it; 0 determines the connection's capacity.
QString ConnLoadEntryProblem(const QString& text);
// Why a project file's entered load cannot be read: the same reasons, and a formula (the writer
// writes a number) is "not a number"; empty when it is read.
QString ConnLoadFileProblem(const QString& text);

} // namespace vt
