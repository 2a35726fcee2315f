#pragma once

// The enumerations and plain records every project item, the item list and the project-file code
// share: item kinds with their kind letters, window kinds, load durations with a value per
// duration, failure modes with their report texts, the project details record, the counter of
// unique item ids and the names of the standard loads. No objects live here; the globals last for
// the whole run.

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace vt
{

// Item kinds of the project format (stored as one byte; the order is part of the file format).
enum TItemTypes : std::uint8_t {
    Nul,
    whLdOnlyBeam,
    whStlBeam,
    whTimBeam,
    whStlTimBeam,
    whRCBeam,
    whStlCol,
    whTimPost,
    UTP,
    PTP,
    ScriptPage,
    WebHole,
    Conn,
    WebCleat,
    EndPlate,
    FinPlate,
    BeamFPSplice,
    BeamEPSplice,
    FPSplice,
    EPSplice,
    OLE,
};
inline constexpr int kItemTypeCount = 21;

// The kind of an item's window, passed to the item constructor and kept in the item.
enum TWinOps : std::uint8_t {
    woUnknown,
    woLoads,
    woStlBeam,
    woStlA,
    woTimBeam,
    woTimA,
    woRCBeam,
    woStanch,
    woPost,
    woText,
    woScriptPage,
    woHole,
    woConn,
    woOLE,
    woSplice,
};

// Display name of a kind ("Steel beam", "Column", ...); "???" for Nul and out-of-range values.
QString ItemTypeName(TItemTypes kind);
// The window kind the item list gives a new item of this kind; woUnknown for kinds it never creates.
TWinOps ItemTypeWinOp(TItemTypes kind);
// True for the kinds the item list creates (beams, columns, text pages, connections, stand-alone
// splices and embedded documents); web openings and beam splices belong to their beam.
bool ItemTypeIsCreatable(TItemTypes kind);
// The kind named by the first character of an item header text, case-insensitive; Nul otherwise.
TItemTypes ItemTypeFromLetter(QChar letter);

// Load durations; duBF is a load brought forward from another item.
enum TLoadDur : std::uint8_t { duDead, duLive, duTotal, duNone, duBF };
inline constexpr int kLoadDurCount = 5;

// A set of load durations (bit n = duration n).
class TLoadDurs
{
public:
    constexpr TLoadDurs() = default;
    constexpr TLoadDurs(std::initializer_list<TLoadDur> durs)
    {
        for (TLoadDur d : durs)
            bits_ |= static_cast<std::uint8_t>(1u << d);
    }
    constexpr bool contains(TLoadDur d) const { return (bits_ >> d) & 1u; }
    constexpr void include(TLoadDur d) { bits_ |= static_cast<std::uint8_t>(1u << d); }
    constexpr void exclude(TLoadDur d) { bits_ &= static_cast<std::uint8_t>(~(1u << d)); }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool operator==(const TLoadDurs&) const = default;

private:
    std::uint8_t bits_ = 0;
};

// Short code of a duration: "D", "L", "T", "-", "BF".
QString LoadDurCode(TLoadDur d);
// A duration code text counts as dead when, upper-cased, it is "D".
bool IsDeadCode(const QString& code);

// One single-precision value per load duration, all 0 when made. A brought-forward value always
// reads 0: brought-forward loads are already held in their dead and live parts.
class TDurValueArray
{
public:
    float GetDurVal(TLoadDur ld) const;
    void SetDurVal(TLoadDur ld, float value);

private:
    std::array<float, kLoadDurCount> values_{};
};

// The ways a member fails or comes close to failing, in report order.
enum TFailMode : std::uint8_t {
    fmBending,
    fmBuckling,
    fmShear,
    fmBendShear,
    fmShearBuck,
    fmBrittle,
    fmDeflection,
    fmCantDef,
    fmWebCapac,
    fmCompression,
    fmCombined,
    fmFPBending,
    fmSlenderness,
    fmNoSection,
    fmSN048limit,
    fmSlenderSection,
    fmTimBearing,
    fmSpliceDims,
    fmSpliceBending,
    fmSpliceShear,
    fmCover,
    fmUplift,
    fmCannotHandle,
    fmTeeAxial,
    fmVierendeel,
    fmFurtherCheck,
    fmBearing, // bearing stress on masonry exceeded
    fmTeeShear,
    fmUnreadInput,   // an input of the item could not be read: nothing was checked against it
    fmOpeningLimits, // a web opening larger, or further off centre, than the section takes
    // a padstone or plate not designed: no size within the program's limits carries its load, its
    // masonry code is not valid, or its load is not a number
    fmBearingNotDesigned,
    // the web left between two web openings (a web post) fails in horizontal shear, buckling or
    // bending
    fmWebPost,
};
inline constexpr int kFailModeCount = 32;
// TFailModes holds the modes in one 32-bit word: a mode beyond it would be dropped unseen (a member
// failing by it would pass), so one more mode needs a wider word first.
static_assert(kFailModeCount <= 32, "TFailModes holds 32 failure modes at most");

// Report text of a failure mode ("bending", "deflection (cantilever)", ...); empty out of range.
QString FailModeText(TFailMode mode);

// A set of failure modes in one 32-bit word (bit n = mode n). Modes at or above 32 are ignored.
class TFailModes
{
public:
    constexpr TFailModes() = default;
    constexpr TFailModes(std::initializer_list<TFailMode> modes)
    {
        for (TFailMode m : modes)
            include(m);
    }
    static constexpr TFailModes fromBits(std::uint32_t bits)
    {
        TFailModes s;
        s.bits_ = bits;
        return s;
    }
    constexpr std::uint32_t bits() const { return bits_; }
    constexpr bool contains(TFailMode m) const { return m < 32 && ((bits_ >> m) & 1u); }
    constexpr void include(TFailMode m)
    {
        if (m < 32)
            bits_ |= 1u << m;
    }
    constexpr void exclude(TFailMode m)
    {
        if (m < 32)
            bits_ &= ~(1u << m);
    }
    constexpr void clear() { bits_ = 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool operator==(const TFailModes&) const = default;

private:
    std::uint32_t bits_ = 0;
};

// How sections of the Advance range are treated by section selection.
enum TUseAdvSteel : std::uint8_t { uAdvUse, uAdvFlag, uAdvIgnore };

enum TLiveOn : std::uint8_t { loMax, loSpanOnly, loCantOnly, loAll };
enum TDispOps : std::uint8_t { doDefault, doSummary, doDetails, doOpp };
enum TConcGrade : std::uint8_t { C1620, C2025, C2530, C2835, C3037, C3240, C3545, C4050 };
// "C16/20" .. "C40/50"; empty out of range.
QString ConcGradeText(TConcGrade grade);
enum TBeamType : std::uint8_t { btSteel, btTimber };
enum TEquation : std::uint8_t { eqNoFactor, eqNoFactorAllLoads, eqFactored };
enum TUseEquation : std::uint8_t { ueqUnf, ueqFact };
enum TSpliceType : std::uint8_t { sptNone, sptBeamEndPlate, sptBeamFlangePlate, sptEndPlate, sptFlangePlate };
enum TRestraintConditions : std::uint8_t { srcUnknown, srcFull, srcNone, srcSome, srcUser };

// Section values kept by a calculation item: elastic modulus, shear area, flexural rigidity (kNm2,
// in double precision: the deflections printed are worked from E and I as printed, to their last
// digit).
struct ABlock {
    float Z = 0;
    float ShrArea = 0;
    double EI = 0;
    bool IsTimber = false;
};

// One beam load as entered (texts are the input expressions).
struct TBeamLoadRec {
    QChar TypChr;
    TLoadDur Dur = duDead;
    QString LdName;
    QString Ld1XP;
    QString FromXP;
    QString Ld2XP;
    QString ThruXP;
    // The duration letter of a project file's load header when it is none of "D" and "L": kept as
    // read (Dur then means nothing; the load is counted nowhere until a duration is given) and
    // written back unchanged. Empty when the file gave a duration.
    std::optional<QString> DurAsRead;
    // Lines of the load's block in a project file that could not be read (a key that is none of
    // the writer's, a value line without "="), as read: written back after the load's own lines,
    // and the load is counted nowhere while it holds any.
    QStringList UnreadLines;
    // With DurAsRead: the whole header after its load number as read ("UX [new load] note"),
    // written back in place of the writer's header so that nothing after the duration is lost.
    QString HeaderAsRead;
    // An own weight's form letter as a file's header gave it ("U", "R" or "O"): written back while
    // the own weight keeps its positions as read (they are not laid out again); else the header
    // takes the form the span gives. Null when no file gave one.
    QChar OWFormAsRead;
    // With OWFormAsRead: an own weight's start and end positions as the file gave them (the laying
    // out of the own weight over the member as the file is read may put others in their place: a
    // cantilever's "0" to "L" runs over its length). Written back as read while the own weight is
    // not laid out anew; empty when no file gave them.
    QString OWFromAsRead, OWThruAsRead;
    // Values of the load's lines refused when a project file was read (longer than their field,
    // beyond the physical range): the field keeps the text as read, written back unchanged, and
    // the load is counted nowhere, with the reason, while the field holds that text.
    struct RefusedText {
        char field = '1'; // '1' Ld1XP, '2' Ld2XP, 'f' FromXP, 't' ThruXP
        QString text;
        QString why;
        bool operator==(const RefusedText&) const = default;
    };
    std::vector<RefusedText> RefusedOnRead;
    bool operator==(const TBeamLoadRec&) const = default;
};
using TBeamLoadBuffer = std::array<TBeamLoadRec, 51>;

// One column load as entered.
struct TColumnLoadRec {
    QChar ActsAt;
    TLoadDur Dur = duDead;
    QString LdName;
    QString LoadXP;
    QString OffsetXP;
};

// The project details. One global instance (PRJInfo()) for the whole run.
class TPRJInfo
{
public:
    QString Started;                // date + " by " + initials
    std::array<QString, 5> Field{}; // project fields 1..4 (index 0 unused)
    bool SummaryNotes = false;
    bool PrtLoadDiagram = false;
    bool PrtBMSFDiagram = false;
    bool PrtPrjIncSummary = false;
    bool NewBeamAutoOW = false;
    TUseEquation UseEq = ueqUnf;
    TUseAdvSteel UseAdvSteel = uAdvUse;
    bool MakeQAFile = false;

    // The project id "VT-yyyymmdd-nnnnn", made from Started (or today) when empty.
    QString GetProjectId();
    // Forgets the id so that the next request makes a new one.
    void ResetProjectId() { fProjectId.clear(); }
    void SetProjectId(const QString& id) { fProjectId = id; }
    // Loads are always entered as dead and live.
    bool DeadLive() const { return true; }

    // --- project lines kept as read ---
    // A project line ("js", "jl", "jqa") whose value is none of the codes the program writes is
    // refused: the project reads as if the line set nothing, and saving writes the line's value
    // back as read for as long as the settings the line carries are left as they were read. The
    // print diagrams line ("jg") is kept whole the same way: its letters count wherever they
    // stand in it.
    void KeepLineAsRead(const QString& key, const QString& text);
    // The value to write for the key's line: the text as read while it is kept, else `value`.
    QString LineValue(const QString& key, const QString& value) const;
    // The line's value was read (or the project is new): nothing is kept for it any more.
    void AcceptLine(const QString& key);
    void ForgetKeptLines()
    {
        fKept.clear();
        UnreadLines.clear();
        fStartedAsRead.reset();
    }
    // The project-started line a file gave, kept as read: `value` is what Started took from it and
    // `wholeLine` the line itself where it must go back whole (its label does not close), else
    // empty. An empty value is a line read all the same: a save never puts today's date in its
    // place while Started is still the value read.
    void KeepStartedAsRead(const QString& value, const QString& wholeLine = QString())
    {
        fStartedAsRead = StartedLine{wholeLine, value};
    }
    // While Started is the value read: the started line as read (empty: the writer's line of
    // Started as it stands). Nothing when no line was read or Started has been changed since.
    std::optional<QString> StartedLineAsRead() const
    {
        if (fStartedAsRead && fStartedAsRead->value == Started)
            return fStartedAsRead->line;
        return std::nullopt;
    }
    // Lines of the project's part of a file (before its first item) that no reader took: named
    // when the file is read and written back as read after the project lines.
    QStringList UnreadLines;
    // The options of the "js" line to their state with nothing set (a project read from a file
    // takes its own, never those of the project open before it).
    void ClearOptions();

private:
    // The settings a kept line carries, packed, as they were when the line was read.
    int LineState(const QString& key) const;
    struct KeptLine {
        QString key, text;
        int state = 0;
    };
    QString fProjectId;
    std::vector<KeptLine> fKept;
    struct StartedLine {
        QString line, value;
    };
    std::optional<StartedLine> fStartedAsRead;
};

TPRJInfo& PRJInfo();

// Unique item ids: the counter never goes below 2000, so the first id of a run is 2001.
int NextUniqueId();
// Raises the counter to at least `value` (never lowers it).
void RaiseUniqueIdCounter(int value);
// Sets the counter to exactly 2000 (a project file header line does this).
void ResetUniqueIdCounter();
int UniqueIdCounter();

// Text settings read by this unit (standard load descriptions 4228..4267, project field labels
// 4273..4276). The settings store installs its reader at start-up; without one every text is empty.
using TextSettingReader = std::function<QString(int id)>;
void SetTextSettingReader(TextSettingReader reader);
QString TextSetting(int id);

// Name of standard load `index` (0..39): its description up to the first "|"; empty out of range.
QString StdLoadName(int index);

} // namespace vt
