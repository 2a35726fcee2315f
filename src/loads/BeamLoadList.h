#pragma once

// The ordered, owning list of the loads of one beam or cantilever with the member's span, and
// the only source of its results: reactions at R1 and R2 under the load patterns, the greatest
// span moment and shear with their positions, cantilever root actions, deflections at midspan and
// at the cantilever tips, and the load table.
//
// Load factors BS 5950-1:2000 Table 2: 1.4 dead, 1.6 imposed ("live"); every factored worst case
// is the envelope of the load patterns (LoadPatterns.h): each load part at its full factor where
// it adds to the effect, dead load at 1.0 and imposed load left off where it relieves it, for
// loads acting up as well as down. The cantilever lengths are not inputs: a cantilever exists where loads lie
// beyond the supports and ends at the farthest load end. A member with span 0 is a cantilever on its own.
// Units and signs: LoadTypes.h. Results are valid after RedoAll.

#include "loads/BeamFigures.h"
#include "loads/BeamLoad.h"
#include "loads/LoadPatterns.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vt
{

// A result worked from a list of notes, kept while the notes stay as they were: the copy kept
// shares the notes' text until either is changed, so a shared copy is the same notes without
// comparing them; a list no longer shared (a change, or a mere walk through the list that took its
// own copy) is compared line by line, far less work than searching and merging the notes again.
template <class T> class NotesMemo
{
public:
    template <class Work> const T& Get(const QStringList& notes, Work work)
    {
        if (!fValue || (!fOf.isSharedWith(notes) && fOf != notes))
            fValue = work();
        fOf = notes;
        return *fValue;
    }

private:
    QStringList fOf;
    std::optional<T> fValue;
};

enum TNoteFormat { nfText, nfPascal };

// The notes format as the project file's "ln" line writes it: "Text" or "Pascal".
QString NoteFormatFileText(TNoteFormat f);
// "Text" or "Pascal" (case ignored, surrounding blanks dropped); nothing for another word.
std::optional<TNoteFormat> NoteFormatFromFileText(const QString& text);

class TXmlNode;
struct TSpanEnvelope;

// Lines of a load block in a project file that could not be read as a load: a header whose kind
// or number is none the writer writes ("ld2QD [new load]", "ld1dD [new load]"), with the lines
// numbered for it, or lines numbered for no load read. Kept as read and written back in their
// place, after the loads read before them; the beam is not analysed while its list holds any.
struct TKeptLoadLines {
    int after = 0;     // the number of loads read before them
    QString number;    // the load number the lines carry after "ld", as read
    QStringList lines; // as read
    QString why;       // why the first line cannot be read
    bool operator==(const TKeptLoadLines&) const = default;
};

// What a load list's project-file lines are written from (AddSaveLines, and the location, notes
// and note format the beam writes), field by field: lists with the same inputs write the same
// lines. The span and cantilever lengths compare by their bits (a span that could not be read,
// NaN, is the same as itself); each load by its whole record as entered and whether it is the
// own weight.
struct TLoadListInputs {
    std::array<std::uint64_t, 3> lengthBits{};
    QString location;
    QStringList notes;
    std::optional<TNoteFormat> noteFormatChosen;
    std::vector<TKeptLoadLines> kept;
    std::vector<TBeamLoadRec> loads;
    std::vector<bool> ownWeight;
    bool operator==(const TLoadListInputs&) const = default;
};

// The imposed loads the span's mid-span live deflection takes: those on the span only, or also a
// cantilever's where it pushes the span down (or lifts it, where the upward deflection governs).
enum class SpanLiveDeflectionLoads { SpanOnly, WhereTheyPushDown, WhereTheyLift };

// Where the imposed load parts of one deflection stand: bits of the left cantilever, the span and
// the right cantilever.
enum DeflectionRegion : unsigned { kOnLHCant = 1u, kOnSpan = 2u, kOnRHCant = 4u };

// One place's deflection (EI x, kN m^3, downward positive) in each sense. The imposed load parts
// that push the place down act together, and the parts that lift it act together (where some
// imposed load acts up; with every load acting down the pushing parts alone are taken, as the
// imposed-load check always took them); each sense is taken with the whole dead load. The imposed
// deflection is the greater of the two; the total is worked both ways, and where one way pushes the
// place down and the other lifts it, both are real.
struct PlaceDeflections {
    double dead = 0.0;
    double liveDown = 0.0; // the parts pushing the place down, together (>= 0)
    double liveUp = 0.0;   // the parts lifting it, together (<= 0)
    bool liftingSense = false;
    unsigned downFrom = 0, upFrom = 0; // DeflectionRegion bits of each sense's parts

    bool liveUpGoverns() const { return liftingSense && -liveUp > liveDown; }
    double live() const { return liveUpGoverns() ? liveUp : liveDown; }
    unsigned liveFrom() const { return liveUpGoverns() ? upFrom : downFrom; }
    // The totals of the two senses: dead with the pushing parts, dead with the lifting parts.
    double totalPushing() const { return dead + liveDown; }
    double totalLifting() const { return liftingSense ? dead + liveUp : dead + liveDown; }
    // The greatest downward total (> 0) and the greatest upward total (< 0), where they exist.
    bool hasDownTotal() const { return std::max(totalPushing(), totalLifting()) > 0.0; }
    bool hasUpTotal() const { return std::min(totalPushing(), totalLifting()) < 0.0; }
    double downTotal() const { return std::max(totalPushing(), totalLifting()); }
    double upTotal() const { return std::min(totalPushing(), totalLifting()); }
    bool bothSensesReal() const { return hasDownTotal() && hasUpTotal(); }
    // The total of greater size (downward on a tie); not a number where a part is not one.
    double total() const
    {
        const double a = totalPushing(), b = totalLifting();
        if (std::isnan(a) || std::isnan(b))
            return std::nan("");
        if (bothSensesReal())
            return -upTotal() > downTotal() ? upTotal() : downTotal();
        return hasUpTotal() ? upTotal() : downTotal();
    }
};

class TBeamLoadList
{
public:
    TBeamLoadList();
    ~TBeamLoadList();
    TBeamLoadList(const TBeamLoadList&) = delete;
    TBeamLoadList& operator=(const TBeamLoadList&) = delete;

    // ---- loads ----
    int Count() const { return static_cast<int>(fLoads.size()); }
    TCustomBeamLoad* Load(int x) const;
    // The factory: the kind follows the letter and whether the member has a span; nullptr for
    // an unknown letter. A "U" on a member without span becomes a part load with a blank end
    // (reported invalid until positions are entered).
    TCustomBeamLoad* AddLoad(const TBeamLoadRec& rec);
    void ZapLoads();
    void Assign(const TBeamLoadList& src);
    std::unique_ptr<TBeamLoadList> CopyOfLoadList() const;
    // The editor's rows of inputs from row `start` (rows beyond the buffer are not written; a
    // list longer than the editor holds is edited in parts), the rest emptied.
    void FillBuffer(TBeamLoadBuffer& buf, int start);
    // Every load's inputs from row `start`; the rows grow to hold them (at least 51 rows).
    void FillRows(LoadRecRows& rows, int start);

    // ---- member ----
    double Span() const { return fSpan; }
    // The span is not known (a span in a project file that could not be read): NaN, which keeps
    // the loads a beam's (they are read and kept as written) until a span is set.
    void SetSpanUnknown();
    // A negative span is refused (reported; false). Crossing between 0 and a span re-creates the
    // loads as the kinds of the new shape.
    bool SetSpan(double spanM);
    double LHCantLen() const { return fLHCantLen; }
    double RHCantLen() const { return fRHCantLen; }
    int OwnerId() const { return fOwnerId; }
    void SetOwnerId(int id) { fOwnerId = id; }
    QString Location() const { return fLocation; }
    void SetLocation(const QString& s) { fLocation = s; }
    bool AutoOW() const { return fAutoOW; }
    void SetAutoOW(bool b) { fAutoOW = b; }
    bool PrintLoadDiagram() const { return fPrintLoadDiagram; }
    void SetPrintLoadDiagram(bool b) { fPrintLoadDiagram = b; }
    bool PrintBMSFDiagram() const { return fPrintBMSFDiagram; }
    void SetPrintBMSFDiagram(bool b) { fPrintBMSFDiagram = b; }
    bool Edited() const { return fEdited; }
    void SetEdited(bool b) { fEdited = b; }
    bool DeadLive() const { return true; }
    QStringList& Notes() { return fNotes; }
    // What the notes are: the kind the engineer chose ("Text" or "Pascal script") when one was
    // chosen or read from the project file, else the kind the text suggests (NotesLookLikeScript).
    TNoteFormat NoteFormat() const;
    // The kind the text suggests: a non-empty line that begins "//", holds ":=" after its first
    // character, or holds "OUTPUT.ADD" (any case) makes it a script.
    bool NotesLookLikeScript() const;
    // The notes as a sheet prints them (MergeNotes, no indent, no blank line first).
    const QStringList& MergedNotes() const;
    // The engineer's choice; kept until the notes are cleared.
    void SetNoteFormat(TNoteFormat f) { fNoteFormatChosen = f; }
    // Forgets the choice (the text decides again).
    void ClearNoteFormat() { fNoteFormatChosen.reset(); }
    // The choice when it differs from what the text suggests: the project file keeps only that.
    std::optional<TNoteFormat> NoteFormatToSave() const;

    bool IsBeam() const { return fIsBeam; }
    bool IsBeamNoCants() const { return fIsBeamNoCants; }
    bool IsCantOnly() const { return fIsCantOnly; }
    bool IsCantBeam() const { return fIsCantBeam; }
    bool IsLHCantBeam() const { return fIsLHCantBeam; }
    bool IsRHCantBeam() const { return fIsRHCantBeam; }
    double MinFrom() const { return fMinFrom; }
    double MaxFrom() const { return fMaxFrom; }
    double MinThru() const { return fMinThru; }
    double MaxThru() const { return fMaxThru; }
    int PLCount() const { return fPLCount; }
    int FirstOWLoad() const { return fFirst[aOW]; }
    int FirstUDL() const { return fFirst[aUDL]; }
    int FirstRL() const { return fFirst[aRL]; }
    int FirstVL() const { return fFirst[aVL]; }
    int FirstPL() const { return fFirst[aPL]; }
    int LastOWLoad() const { return fLast[aOW]; }
    int LastUDL() const { return fLast[aUDL]; }
    int LastRL() const { return fLast[aRL]; }
    int LastVL() const { return fLast[aVL]; }
    int LastPL() const { return fLast[aPL]; }
    int LastLoad() const { return Count() - 1; }
    int LoadCount() const { return Count(); }

    // ---- recalculation ----
    void RedoAll();
    // After only the own-weight load's value changed (a section tried in a selection): that load
    // and the list's results are worked out again, the other loads are kept as evaluated. Anything
    // else edited since the last RedoAll makes it a full RedoAll. Without tableTexts the loads'
    // deflection column is left as it was (for trial passes that print nothing).
    void RedoOwnWeight(bool tableTexts = true);
    void ResetFields();
    void MarkAllChanged();
    void CheckListStatus();
    void CalcLoadCount();
    void CalcExtents();

    // ---- reactions ----
    // Factored (eqFactored): the greatest reaction (R1FactMax, R2FactMax).
    double ReactR1(TEquation eq);
    double ReactR2(TEquation eq);
    // The greatest and least factored reactions: the envelope of the load patterns.
    double R1FactMax();
    double R1FactMin();
    double R2FactMax();
    double R2FactMin();
    double R1UnfAllDeadLoads();
    double R1UnfAllLiveLoads();
    double R1UnfAllLoads();
    double R2UnfAllDeadLoads();
    double R2UnfAllLiveLoads();
    double R2UnfAllLoads();
    // The parts of the unfactored live reaction R1 (R2) that push the support down (`down`, each
    // load part whose component is positive) or lift it (the negative ones): the live reaction
    // given to other items ("#nR1L") is their sum, each taken by the item that takes it at the
    // factor that harms (1.6 x the one, 0 x the other; see ReactionEnvelope).
    double UnfLivePart(int reactNo, bool down);
    // The factored dead reactions given to other items with "#nR1D": the dead loads' part of
    // R1FactMax (R2FactMax), each load part at its full factor where it adds to the reaction and at
    // 1.0 where it lifts it (on the cantilever beyond the other support, or acting up).
    double R1FactDead();
    double R2FactDead();
    void FillReacts(int reactNo, TDurValueArray& byDur);

    // ---- moments and shears ----
    // Factored (eqFactored): the envelope of the loads of durs; in the span its sagging side (the
    // span loaded), on a cantilever its side of greater magnitude. Unfactored: the live-load
    // selector ll says where live load acts.
    double BMat(double p, TLiveOn ll, TLoadDurs durs, TEquation eq);
    double PatternBMat(double p, TEquation eq);
    // Every load fully factored on every part (no pattern).
    double ChartBMat(double p);
    // Factored: the envelope's hogging side in the span (0 outside it).
    double HoggingSpanBMat(double p, TLoadDurs durs, TEquation eq);
    // The factored shear of greatest magnitude at p (the envelope's side of greater magnitude, the
    // greatest on a tie), whatever ll and eq say; with `pattern`, the pattern that gives it.
    double SFat(double p, TLiveOn ll = loAll, TEquation eq = eqFactored, TLoadPattern* pattern = nullptr);
    double ChartSFat(double p) { return SFat(p, loAll, eqFactored); }
    TValPos SpanMaxBM();
    TValPos SpanMaxBMunf();
    TValPos SpanMaxSF(TLiveOn ll);
    TValPos SpanMaxSFUnf(TLiveOn ll);
    TValPos SFatMaxBMRec();
    double SFatMaxBM();
    // The greater magnitude of the worst shear 1 mm either side of x in the span (at x at a
    // support): the shear that coexists with a moment there.
    double SFatNear(double x);
    TValPos CalcSpanMaxBM(bool factored);
    TValPos CalcSpanMaxSF(TLiveOn ll, TEquation eq);

    // ---- the envelope of the load patterns (LoadPatterns.h) ----
    // The greatest (Max) or least (Min) factored moment at p over the loads of durs, and its
    // pattern.
    double EnvelopeBMat(double p, EnvelopeSide side, TLoadPattern* pattern = nullptr,
                        TLoadDurs durs = kAllDurs);
    // The greatest (Max) or least (Min) factored value of a sum of moments at several places, each
    // times its weight ({place m, weight}), and its pattern: each load part at the factor that moves
    // the sum that way (the change of a tee's axial force between two web openings, M(b)/hb - M(a)/ha,
    // is such a sum).
    double EnvelopeBMSum(std::span<const std::pair<double, double>> placesAndWeights, EnvelopeSide side,
                         TLoadPattern* pattern = nullptr, TLoadDurs durs = kAllDurs);
    // The greatest or least factored shear at p (at p as SFat takes it), and its pattern.
    double EnvelopeSFat(double p, EnvelopeSide side, TLoadPattern* pattern = nullptr);
    // The moment and the shear at p under one pattern.
    double BMatUnder(double p, const TLoadPattern& pattern);
    double SFatUnder(double p, const TLoadPattern& pattern);
    void EnvelopeSFatBoth(double p, double& greatest, double& least);
    // Every load part that can be analysed acts down (AllLoadsActDown; kept until the next
    // recalculation, RedoAll).
    bool LoadsActDown();
    // The greatest or least factored reaction at R1 (reactNo 1) or R2 of the loads `which` (the
    // dead or imposed loads only: the factored values of the reactions given to other items).
    double ReactionEnvelope(int reactNo, EnvelopeSide side, TLoadPattern* pattern = nullptr,
                            ReactionLoads which = ReactionLoads::All);
    // SpanMaxBM is the greatest moment of the envelope's sagging side over the span (the span's
    // greatest sagging moment, the span loaded; a support's hogging moment is the hogging side's);
    // this the least of its hogging side (the span's greatest hogging moment), with their patterns.
    TValPos SpanMaxHogBM();
    TLoadPattern SpanMaxBMPattern();
    TLoadPattern SpanMaxHogPattern();
    // The pattern of the greatest span shear SpanMaxSF.
    TLoadPattern SpanMaxSFPattern();
    // Whether the span is checked on the hogging side as well: for loads that all act down where a
    // cantilever's root moment exceeds the greatest span moment with the span loaded (the span
    // unloaded and the cantilevers loaded then hog it more); with a load acting up wherever some
    // pattern hogs the span.
    bool SpanHoggingChecked();
    // The moment of greatest magnitude of one side of the envelope within [a, b] of the span: at a
    // and b, every load point and part end between and every zero of the shear between; its place
    // and pattern (the earlier place of equal magnitudes).
    TPatternValue SpanExtreme(double a, double b, EnvelopeSide side);
    // The moment of greatest magnitude within [a, b] of the span under one pattern: at a and b,
    // every load point and part end between and every zero of that pattern's shear between; its
    // place (the earlier of equal magnitudes). A buckling segment's Mx under that pattern.
    TPatternValue SpanExtremeUnder(const TLoadPattern& pattern, double a, double b);
    // The span moment at x (0 <= x <= span) under the pattern of one part of the span of a side
    // (TPatternValue::region; SpanRegionAt finds the part holding a place), from the side's cubic
    // pieces: the envelope's own moment where x lies in that part.
    double SpanRegionMoment(EnvelopeSide side, int region, double x);
    int SpanRegionAt(EnvelopeSide side, double x);
    // The moment (or shear) of greatest magnitude of the envelope on a cantilever (left: beyond
    // R1; else beyond R2, or a cantilever on its own): at the root for loads acting down. The
    // shear as the load beyond the section (positive for loads acting down).
    TPatternValue CantMax(bool left, bool moment);

    // Cantilever root actions per equation, and the cantilever maxima.
    double RootBMLHCant(TEquation eq);
    double RootBMRHCant(TEquation eq);
    double RootSFLHCant(TEquation eq);
    double RootSFRHCant(TEquation eq);
    // The factored maxima are CantMax's, at the place it finds.
    TValPos LHCantMaxBM() { return cantMax(true, true, true); }
    TValPos LHCantMaxSF() { return cantMax(true, false, true); }
    TValPos RHCantMaxBM() { return cantMax(false, true, true); }
    TValPos RHCantMaxSF() { return cantMax(false, false, true); }
    TValPos LHCantMaxBMUnf() { return cantMax(true, true, false); }
    TValPos LHCantMaxSFUnf() { return cantMax(true, false, false); }
    TValPos RHCantMaxBMUnf() { return cantMax(false, true, false); }
    TValPos RHCantMaxSFUnf() { return cantMax(false, false, false); }

    // ---- deflections (EI x, kN m^3, downward positive) ----
    double SpanDefDead();
    double SpanDefLive();
    // The loads the span's live deflection takes (a cantilever's imposed load where it harms).
    SpanLiveDeflectionLoads SpanDefLiveTakes();
    double SpanDefTotal();
    double LHCantDefDead();
    double LHCantDefLive();
    double LHCantDefTotal() { return LHCantDefs().total(); }
    double RHCantDefDead();
    double RHCantDefLive();
    double RHCantDefTotal() { return RHCantDefs().total(); }
    // Each place's deflection in each sense, as the figures above are taken from it.
    const PlaceDeflections& SpanDefs();
    const PlaceDeflections& LHCantDefs();
    const PlaceDeflections& RHCantDefs();
    int DefDP() const { return fDefDP; }

    // ---- the pages the list's results print on ----
    // What its owner's pages hold beyond the load sheet (BeamFigures.h): the formats of the figures
    // the pages share follow from it. Set before RedoAll.
    const BeamPages& Pages() const { return fPages; }
    void SetPages(const BeamPages& pages) { fPages = pages; }

    // ---- loads and positions ----
    double TotLoad(TEquation eq);
    double DistLoadAt(double p, TLoadDurs durs, TEquation eq);
    double LoadBetweenUnf(double p1, double p2);
    double PLDeadAt(double p);
    double PLLiveAt(double p);
    bool HasPLBetween(double x1, double x2);
    double PLpercent();
    // The widest load name as printed (PrintedWidthInChars), at least 9 character widths.
    int LoadNameMaxLength() const;

    // ---- own weight ----
    // The own-weight load (made where there is none and `create`), laid out over the member; with
    // `place` false an own weight the list already held is not laid out here, for a caller that
    // runs RedoAll next (which lays it out over the extents it finds, every load worked out first).
    TCustomBeamLoad* OWLoad(bool create, bool place = true);
    // The own-weight load (kN/m, rounded up to 0.05) raised to kgPerM when it is less; with
    // lowerToo it is set to that value either way. True when it changed.
    bool SetOWkgm(double kgPerM, bool lowerToo = false);
    // The own-weight load SetOWkgm gives for a section weight in kg/m: kN/m rounded up to 0.05.
    static double OWkNmOf(double kgPerM);
    double OWLoadkNm();
    bool RemoveCants();

    // ---- references to other items ----
    bool UsesId(int x);
    bool CheckHash(int chId) const;
    bool Renumber(int oldId, int newId);

    // ---- project-file lines and XML (LoadLines.cpp, LoadXml.cpp) ----
    // Appends the list's load block: an empty line before every load, one at the end.
    void AddSaveLines(QStringList& ts) const;
    TLoadListInputs SaveInputs() const;
    // Consumes a load line ("ld" + load number + key) and empties lcm; other lines are left.
    // Every load line is read or kept: a header that cannot be read is kept with its lines
    // (KeptLines), a line of a load read that cannot be read is kept on the load.
    void Process(QString& lcm);
    // The beam's block of a project file has been read. A value line held for a load whose header
    // never came is kept as read; with `currentForm` (the writer wrote every line of each load) a
    // load missing a line of its kind is named, and a value or position missing is left empty,
    // so that the load is refused until it is given.
    void FileBlockRead(bool currentForm);
    const std::vector<TKeptLoadLines>& KeptLines() const { return fKept; }
    // Writes the "Loads", "NoteLines" and "NoteFormat" attributes and the LOAD_n and NOTES
    // children into the beam's element.
    void XMLSaveToNode(TXmlNode& node) const;

    // ---- load table ----
    void AddTableLines(QStringList& ts);
    void AddCantLines(QStringList& ts) { AddTableLines(ts); }
    QString LoadTypesKey() const;
    static QString LoadDurationsKey() { return QStringLiteral("Load durations: D: Dead; L: Live"); }
    // One line per load that cannot be analysed as entered: "Load n (name): invalid - reason".
    QStringList InvalidLoadLines();
    // A line for each dead point load brought forward at its item's own factored value (a beam's
    // dead load on a cantilever that lifts the support at 1.0): where that value comes from.
    QStringList BroughtForwardLines();

private:
    // `entered`: the load is being entered (AddLoad), so a full-span UDL on a member without span
    // is told; a load only made again for a changed span is not.
    TCustomBeamLoad* makeLoad(const TBeamLoadRec& rec, bool cantOnly, bool entered = false);
    void sortByType();
    void placeOWLoad();
    // The own weight keeps its positions as read, never laid out again: the beam's extents are not
    // known (its span could not be read, a load position is held as read, lines of the list are
    // kept as read, or a load cannot be counted) and it has positions, or its own positions (or
    // other lines of it) were refused or could not be read. Asked by the placing and the writer.
    bool OWKeepsPositionsAsRead(TCustomBeamLoad& ow) const;
    TValPos cantMax(bool left, bool moment, bool factored);
    TPatternValue CantMaxOf(bool left, bool moment, bool rootOnly, bool withPattern = true);
    std::shared_ptr<const TSpanEnvelope> SpanEnvelopeOf(EnvelopeSide side);
    TPatternValue SpanMaxOf(EnvelopeSide side);
    double WorstShearAt(double x, int side, TLoadPattern* pattern = nullptr);
    bool hoggingChecked();
    void calcSpanDefs();
    // A load's contributions to the deflection at mid-span and at the right tip p: from its part
    // on the left cantilever, on the span and on the right cantilever.
    std::array<double, 3> spanDefsOf(TCustomBeamLoad& ld) const;
    std::array<double, 3> rhTipDefsOf(TCustomBeamLoad& ld, double p) const;
    void calcLHCantDefs();
    void calcRHCantDefs();
    void formatLoadDefs();
    void calcResults(bool tableTexts = true);
    double sumR(int reactNo, bool live);

    std::vector<std::unique_ptr<TCustomBeamLoad>> fLoads;
    std::vector<TKeptLoadLines> fKept;

public:
    // A load's position line refused whole on reading and held as read by the beam (a ";" in its
    // value): the beam's extents are not known, so the own weight keeps its positions as read.
    bool PositionHeldAsRead = false;

private:
    // Reading: the load number of the last header read, and whether its block is kept.
    QString fReadNumber;
    bool fReadingKept = false;
    // Reading a file of the current form, whose loads' lines may come in any order: the loads read
    // by their numbers with the keys each was given, and value lines whose header is still to come.
    struct ReadLoad {
        QString number;
        TCustomBeamLoad* load = nullptr;
        QStringList keys;
    };
    std::vector<ReadLoad> fReadLoads;
    QStringList fHeldLines;
    // A load line of the block being read has come and the block has not yet ended (a load's
    // missing line is marked only at its end): the own weight is not laid out meanwhile.
    bool fBlockOpen = false;
    // Makes the load again as the kind the span gives (a beam's or a cantilever's), its record,
    // number as read and place in the list kept. The load made, or `ld` when it is that kind.
    TCustomBeamLoad* remakeForSpan(TCustomBeamLoad* ld, bool cantOnly);
    void readValueLine(TCustomBeamLoad& ld, const QString& line, int loadNo);
    QString fLocation;
    QStringList fNotes;
    std::optional<TNoteFormat> fNoteFormatChosen;
    // What is worked from the notes, kept until they change: a long text is searched for a script
    // and merged once, not at every recalculation.
    mutable NotesMemo<bool> fLookLikeScript;
    mutable NotesMemo<QStringList> fMerged;
    double fSpan = 0.0, fLHCantLen = 0.0, fRHCantLen = 0.0;
    double fMinFrom = 0.0, fMaxFrom = 0.0, fMinThru = 0.0, fMaxThru = 0.0;
    int fOwnerId = 0;
    bool fEdited = false, fAutoOW = false, fPrintLoadDiagram = false, fPrintBMSFDiagram = false;
    bool fIsBeam = true, fIsBeamNoCants = true, fIsCantOnly = false, fIsCantBeam = false;
    bool fIsLHCantBeam = false, fIsRHCantBeam = false;
    std::array<int, 6> fFirst{}, fLast{};
    int fPLCount = 0;
    int fDefDP = 3;
    BeamPages fPages;
    // Cached results (NaN: not computed since the last change).
    TValPos fSpanMaxBM, fSpanMaxBMUnf, fSFatMaxBM;
    std::array<TValPos, kLiveOnCount> fSpanMaxSF{}, fSpanMaxSFUnf{};
    bool fMaxBMValid = false, fMaxSFValid = false;
    TLoadPattern fSpanMaxBMPattern, fSpanMaxHogPattern;
    int fSpanMaxBMRegion = -1;
    TValPos fSpanMaxHog;
    bool fHogValid = false;
    bool fDownKnown = false, fDown = true;
    int fHogChecked = -1;
    double fSpanMaxSFX = 0.0;
    int fSpanMaxSFSide = 0;
    std::array<std::shared_ptr<const TSpanEnvelope>, 2> fSpanEnv;
    std::array<TPatternValue, 4> fCantMax;
    std::array<bool, 4> fCantMaxValid{};
    PlaceDeflections fSpanDef, fLHDef, fRHDef;
    bool fSpanDefValid = false, fLHDefValid = false, fRHDefValid = false;
};

using TCustomBeamLoadList = TBeamLoadList;

} // namespace vt
