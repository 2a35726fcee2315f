#pragma once

// The base of the simple beam connection items (angle web cleats, fin plate, flexible end plate),
// designed to the SCI/BCSA guide P212 (2002) with BS 5950-1:2000. It owns the connection data,
// finds the supported beam, the supporting member and the end shear through the main-window
// messages, derives the bolt edge and end distances, runs the shared detailing rules (check 1),
// the supported-beam checks 4 to 7 and the support-side checks 8 to 10, and writes the report
// frame: opening lines, summary table, governing check and capacity.
//
// Units: dimensions mm, forces kN, moments kNm, stresses N/mm2, Zn cm3. Everything is computed in
// double. Ult[i] holds the capacity of check i (kN, zero or more) or a status code (below). A
// check that could not be made (-3 after the kind ran it) fails the connection with no capacity.

#include "connections/ConnData.h"
#include "connections/ConnFormats.h"
#include "core/NumberText.h"
#include "project/BaseItem.h"
#include "project/FlatWeb.h"

#include <QString>

#include <QStringList>
#include <optional>

#include <array>
#include <cmath>
#include <vector>

namespace vt
{

class TBaseStlSection;
class TStlSection;
class TBaseConnect;
class ItemKindRegistry;

// The window side of connections: the report window, and the editor and drawing windows. Every
// method does nothing by default except the editor and the drawing, which say in a flash message
// that this build has none yet; the main window installs its own port.
class ConnWindowPort
{
public:
    virtual ~ConnWindowPort() = default;
    // Shows the connection's report window (found or created) with its print lines when it shows
    // details, else its display lines; with `bringToFront` the window is restored and raised.
    // `wasNew`: the connection was new when shown (a new one is expanded under the project
    // manager's expand lock).
    virtual void showReport(TBaseConnect& conn, bool bringToFront, bool wasNew) {}
    // When the report window is open: its lines and caption follow the connection.
    virtual void updateReport(TBaseConnect& conn) {}
    virtual void editConn(TBaseConnect& conn);
    // Opens the connection's drawing window, or brings the open one to the front.
    virtual void drawConn(TBaseConnect& conn);
    // When the drawing window is open: to the front in normal state, repainted.
    virtual void bringDwgToFront(TBaseConnect& conn) {}
};

// The port in use (never null: the default port until the main window installs one).
ConnWindowPort& ConnWindows();
// Installs the port; nullptr restores the default port. Not owned.
void SetConnWindowPort(ConnWindowPort* port);

// Registers the connection kinds: angle web cleats (W), flexible end plate (E), fin plate (F).
void RegisterConnectionKinds(ItemKindRegistry& registry);

// Status codes of Ult.
inline constexpr double kUltNA = -2;           // not applicable
inline constexpr double kUltNotChecked = -3;   // not (yet) checked
inline constexpr double kUltSatisfied = -4;    // passes without a capacity
inline constexpr double kUltDetailing = -5;    // detailing requirements not met (check 1)
inline constexpr double kUltFurtherCheck = -6; // outside the simple rules: further check required

// A single-precision value (a load, a section's dimension) as the decimal it was given as: the
// shortest text that reads back as the same float (7.4f is 7.4, not 7.4000001), so that the
// figures printed and the values worked with agree.
double AsGiven(float v);

// The least notch length for a supporting section s and an end clearance (whole mm, even): the
// supporting flange's outstand from the web and 6 mm (a channel: its width and 10 mm), less the
// clearance.
int NotchLengthFor(const TBaseStlSection& s, int endCl);
// The supported beam's flange zone a top notch takes off: (D - d)/2 up to a whole and then an even
// millimetre (mm).
int NotchBeamZone(const TBaseStlSection& beam);
// The supporting beam's depth a top notch clears at the beam's end: its flange zone (D - d)/2 less
// the part of its root radius r that the end clearance c leaves free, sqrt(r^2 - (r - c)^2), up to a
// whole millimetre (mm).
int NotchSupportZone(const TBaseStlSection& support, int endCl);
// The least notch a beam framing into a supporting beam's web keeps as typed (mm): the notch
// length above; the top notch depth the greatest of the two zones above and the larger flange and
// root of the two members with the 2 mm it is cut with (Trunc(T + r + 2)); and a bottom notch depth where the
// beam reaches below the supporting beam's bottom flange and root (0 where it does not). One least on every
// path: the editor takes no less, and the check raises a smaller one (read from a file, or left from other
// members) to it.
struct TNotchLeast {
    int NL = 0, NDT = 0, NDB = 0;
};
TNotchLeast LeastNotch(const TBaseStlSection& beam, const TBaseStlSection& support, int endCl);

// The notch a beam framing into a supporting beam's web is checked with, from the notch typed: each
// dimension raised to the least the members need (the notch length that clears the supporting
// flange, a top depth below the larger flange and root of the two members, a bottom depth where the
// beam reaches below the supporting beam's bottom flange and root); a larger one typed is kept.
TNotchLeast NotchTaken(const TBaseStlSection& beam, const TBaseStlSection& support, int endCl, int nl,
                       int ndt, int ndb);

// A new connection's plate (cleat) length and bolt count, laid out for its default beam, the fourth
// universal beam in table order (null when the catalogue holds none).
inline constexpr std::int32_t kNewConnPlateLen = 160;
inline constexpr std::uint16_t kNewConnBolts = 2;
TStlSection* NewConnectionBeam();

// The step of the plate and cleat lengths the program lays out, mm.
inline constexpr int kLengthStep = 10;
// The flat of the supported beam's web that a plate or cleat lies on (project/FlatWeb.h), its
// dimensions as given: from T + r below the top to T + r above the bottom, or, into a supporting
// beam's web, from the top notch `ndt` and to the bottom notch `ndb` where they cut further in.
TFlatWeb ConnFlatWeb(const TBaseStlSection& beam, TConnTo to, int ndt, int ndb);
// The length of a plate or cleat `L` long, its top `topCl` below the beam's top, that lies on the
// flat web (mm); 0 when none does.
double LengthAlongsideWeb(const TFlatWeb& web, int topCl, int L);
// The longest plate or cleat a supported beam takes (mm, on no step) and what limits it: on the flat
// web below the top clearance (clear of the beam's lower root, or above the bottom notch into a
// supporting beam's web), between the beam's fillets and between a supporting beam's fillets (the
// detailing rules of check 1 fail a longer one); 0 where the top clearance puts the top off the flat
// web (on the flange or root, in the top notch, or above the beam). `support` may be null (no
// supporting-beam limit).
// A bolt group of `rows` rows at `pitch` placed on a plate or cleat `length` long (mm): centred,
// each end bolt (length - (rows - 1) x pitch)/2 from its end, half an odd millimetre at each end
// (negative where the group is longer than the plate).
double BoltGroupEndDistance(int length, int rows, int pitch);
// The two bolt lines of an end plate `width` wide at cross-centres `gauge` (mm), centred: each
// (width - gauge)/2 from its edge.
double BoltLinesEdgeDistance(int width, int gauge);
// The longest whole-millimetre length within a limit of `mm` (a plate or cleat is sized in whole
// millimetres; a hair of rounding over a whole number is that number).
int LongestWholeMm(double mm);

// Whether a supported beam's flanges pass between the flanges of the column whose web it frames
// into: its flange width B against the column's depth between its flanges, D - 2T (mm).
struct TColumnWebFit {
    bool fits = true;
    double B = 0;     // the beam's flange width
    double D = 0;     // the column's depth
    double T = 0;     // the column's flange thickness
    double clear = 0; // D - 2T
    // "Beam flange width B = 189.9mm is more than the column's depth between its flanges, D - 2T =
    // 203.2 - 2 x 11 = 181mm: the beam's flanges must be cut back to fit between the column's
    // flanges"; empty when it fits.
    QString Text() const;
    // D - 2T as the sheet and the drawing print it: worked out, in the dimension style, with the
    // digits that show B above it where those would read alike.
    QString ClearText() const;
};
TColumnWebFit ColumnWebFit(const TBaseStlSection& beam, const TBaseStlSection& column);
// The same from the dimensions (mm, as the catalogue gives them to a hundredth).
TColumnWebFit ColumnWebFit(double B, double D, double T);

struct TLengthLimit {
    double mm = 0;
    QString why; // e.g. "clear of the beam's lower root below the 20 mm top clearance"
};
TLengthLimit ConnLengthLimit(const TBaseStlSection& beam, const TBaseStlSection* support, TConnTo to,
                             int topCl, int ndt, int ndb);

// The first line of a block of n lines that a printout keeps together.
QString BlockStart(int n);
// The governing mark of a capacity line.
inline const QString kGovMark = QStringLiteral("<*> \u00AC");
// The spacer line that opens every check.
QString SpacerLine();
// True when a print line is a check's title: "<e>Check ", one or more digits 0-9 and ":", after
// the two characters of a block start when it has one.
bool IsCheckTitleLine(QStringView line);

// Working values of the shared checks, kept from the last Check for the report and for tests.
struct TBeamBoltLineValues { // check 4: areas mm2, capacities kN
    double Av = 0, Avnet = 0, Pv = 0, Pvnet = 0, Pr = 0, Lv = 0, Lt = 0;
};
struct TNotchValues { // checks 5 and 6: PvN, Vm kN; McN kNm; limits mm
    double PvN = 0, McN = 0, Vm = 0, lengthLimit = 0, depthLimit = 0;
};
struct TSupportLocalValues { // check 10, per bolt line: mm, mm2, kN
    double ts = 0, at = 0, ab = 0, Av = 0, Avnet = 0, Pv = 0, Pvnet = 0, pb = 0, npb = 0;
};

class TBaseConnect : public TBaseItem
{
public:
    TBaseConnect(TItemTypes Wht, int xId, int wn, TWinOps wco);
    ~TBaseConnect() override;

    // --- the kind's operations ---
    // Recalculates the connection and rebuilds its report; true when it carries its load. Any
    // exception is shown in the standard message box, written as a report line, and fails it.
    virtual bool Check();
    virtual QString DescriptionLine() const { return {}; }
    virtual QString HintLine() const = 0;
    // Name of check x (1 to 10); empty for other numbers.
    virtual QString CheckName(int x) const;

    // --- item operations ---
    // Mark, item number and kind: "!!! " when the connection fails, "??? " when it needs a
    // further check or its load is above 0.98 of its capacity.
    QString GetCaption() const override;
    QString ItemName() const override;
    // "!!! " when it fails (as its caption), "? " when it needs a further check or its load is
    // above 0.99 of its capacity, then the item number in 3 characters, ": " and ItemName.
    QString PrjMgrLine() const override;
    // The print lines (recalculated first when there are none).
    QStringList GetPrintLines(int PrintWhat) const override;
    int DefPrint() const override { return 1 << 7; }
    int ValidPrtOps() const override { return 1 | (1 << 7); }
    // Item OldId becomes NewId, and so do the supported beam and the support.
    bool Renumber(int OldId, int NewId) override;
    // True for the supported beam and the supporting item; the connection is then marked edited.
    bool UsesId(int xId) const override;
    // The print lines when it shows details, otherwise the display lines.
    const QStringList* ViewText() const override;
    void AddSummaryLines(QStringList& ts) override;
    void AddSaveLines(QStringList& ts) override;
    void Process(QString& lcm) override;
    // The connection's block has been read: with `currentForm` a line it needs that is missing is
    // refused as missing (the connection is not checked) or named with the default taken; the
    // check "fv" asked for is made.
    void FileBlockRead(const QStringList& lines, bool currentForm) override;
    // The connection's keys ("f"); its notes follow "f(" and "f)" directly.
    FileKeyOfLine FileKeyOf(const QString& line) const override;
    void XMLSaveToNode(TXmlNode& Node) override;
    void AddQALines(QStringList& ts) override;
    void Disp(bool BTF) override;
    void StlDisp(TDispOps TDO) override;
    void Refresh(int DebugTrack) override;
    void Edit() override;
    void PrintDiag(int DiagNo) override {}
    // The connection drawing as a JPEG picture of the size given (the image number is not used).
    std::unique_ptr<TJPEG> JPEG(int ImageNo, TBMPRect Sz) override;
    // Opens the drawing window; a channel beam or support is refused with a flash message.
    void Draw();
    void BringDwgToFront();

    // The verdict of the last Check as every mark shows it.
    bool Fails() const;
    bool NeedsFurtherCheck() const { return FlagModes.contains(fmFurtherCheck); }
    // The capacity line of the project summary.
    void AddConnCapacLines(QStringList& ts) const;

    // --- public operations ---
    int BoltDiam() const { return Data.Bolt.Diam; }
    int BoltNo() const { return Data.Bolt.No; }
    int BoltPitch() const { return Data.Bolt.Pitch; }
    // Shear capacity of one bolt in single shear, kN: At x ps (BS 5950-1 6.3.2, Table 30).
    double BoltShearCap(TBoltGrade grade) const;
    QString BeamName() const { return Data.SupportedSecName; }
    QString SupportName() const { return Data.SupportSecName; }
    QString ConnToDesc() const;
    // The pass mark of x against FactLoad: " OK" when x >= FactLoad, " <e>FAIL<->" otherwise,
    // empty when FactLoad is 0.
    QString CapOKif(double x) const;
    QString CapOKif(bool x) const;
    // The pass mark of a value against a demand other than FactLoad (empty when FactLoad is 0).
    QString PassMark(double value, double demand) const;
    // The decimals the factored shear Fv prints with on this sheet: the force style's, or the
    // dimension style's where those are more and the sheet prints Fv in that style too (the moment
    // at a notch, check 5; at a fin plate's bolt line, check 3). One figure on every line.
    int FvDecimals() const { return fvDecimals_; }
    // Fv as the sheet prints it (with thousands separators on the lines of the dimension style).
    QString FvFigure(bool thousands = false) const;
    // A figure beside its verdict: the figure, the pass mark and, where the figure and its demand's
    // printed elsewhere would read alike or the wrong way, the demand named with the digits that
    // show the verdict (ShowRelations).
    struct VerdictText {
        QString figure, mark, named;
    };
    // A capacity `cap` printed with `decimals` and its pass mark against Fv (a capacity of one of
    // `shares` equal parts against Fv/shares); with `note` its 0.75 P note's relation shown too.
    VerdictText AgainstFv(double cap, int decimals, double shares = 1, bool note = false,
                          bool thousands = false) const;
    // A capacity against another demand printed on the sheet (a moment at the notch or at the bolt
    // line) as `demandDecimals` print it, named `label` with `unit` where the line must name it.
    VerdictText AgainstDemand(double cap, int decimals, double demand, int demandDecimals,
                              const QString& label, const QString& unit, bool thousands = false) const;
    void GetBeam();
    void GetSupport();
    void GetLoad();
    QString LoadLine() const;
    QString CapacityLine() const;

    // --- state after Check ---
    // True when a check the kind runs could not be made (Ult still -3), or the load was missing.
    bool CapacityUndetermined() const { return undetermined_; }
    // True when the load could not be read: an entered load that is not a number, or a reaction
    // brought forward from an item that is gone or fails.
    // A whole-number field of the project file that is not a plain whole number or is out of its
    // physical range is refused too: kept as read, saved back unchanged, and the connection fails
    // naming it until the editor gives the values again.
    // A supported beam or supporting member of the project that gives no section now (it is not
    // designed, or no section suits it) fails the connection the same way.
    bool LoadUnread() const
    {
        return loadUnread_ || loadMissing_ || !Data.Refused.empty() || !waitingFor_.isEmpty();
    }

    // --- whole-number values of the project file that were refused (kept in Data) ---
    using RefusedValue = TConnRefusedValue;
    // Keeps the value as read; the first refusal of a connection tells it once (unless `tell` is
    // false: a line the reader could not take, named by the read's own notice).
    void RefuseFileValue(const QString& key, const QString& field, const QString& text, const QString& why,
                         bool tell = true);
    bool HasRefusedValues() const { return !Data.Refused.empty(); }
    // The text to save for a key: the text read when its value was refused, else `value`.
    QString AsReadText(const QString& key, const QString& value) const;
    // True while the key's value is kept as read.
    bool IsRefused(const QString& key) const;
    bool HoldsFileValueAsRead(const QString& key) const override { return IsRefused(key); }
    // Every refused value as "field "text" why", joined by "; ".
    QString RefusedValuesText() const;

    // True when the end shear is upward (a negative reaction or load): FactLoad is then its
    // magnitude, which the connection is checked for.
    bool UpwardLoad() const { return upwardLoad_ < 0; }

    // What could not be read, e.g. entered load "abc".
    QString UnreadLoadInput() const;
    // "Fin plate length: 0 mm typed, 150 mm with 2 bolts used (laid out ...)", or that no length
    // fits, while the length is the program's; empty otherwise.
    QString LengthLaidOutNote() const;
    // Why the entered load kept as read cannot be used: not a number, or outside the range of loads.
    QString UnreadLoadWhy() const;
    // "Member fails: " + the unread load and why; empty when the load was read.
    QString UnreadLoadFailMsg() const;
    // True when the detailing rules failed at the last Check.
    bool DetailingFailed() const { return detailingFailed_; }
    // The requirements of check 1 the last check found not met, as the sheet words them (markup).
    const QStringList& DetailingFailures() const { return failLines_; }

    TConnData Data;
    int BeamCount = 0;
    TStlGrade BeamGrade = TStlGrade::S275;
    TStlGrade SupStlGrade = TStlGrade::S275;
    QString SupStlGradeName = QStringLiteral("S275");
    double Zn = 0; // cm3
    TStlSection* BeamStlSec = nullptr;
    TStlSection* SupStlSec = nullptr;
    double UltLoad = 0;
    double FactLoad = 0;
    int HlpCtx = 0;
    int Dh = 22;
    bool ok = true;
    double BeamPy = 275;
    double PlatePy = 275;
    double SupportPy = 275;
    double BeamKe = 1.2;
    double SuppKe = 1.2;
    double PlateKe = 1.2;
    int BeamPbb = 460;
    int GovCheck = 2;
    std::array<double, 11> Ult{}; // entries 1..10 used
    // fmFurtherCheck when check 6 or 7 needs a further check.
    TFailModes FlagModes;
    TBeamBoltLineValues Check4;
    TNotchValues Notch;
    TSupportLocalValues Check10;

    // --- geometry (mm) ---
    double PlateEndDist() const;   // e1
    double PlateEdgeDist() const;  // e2
    double WebTopEdgeDist() const; // et
    double WebBottomEdgeDist() const;
    double WebMinEdgeDist() const;
    int WebEndDist() const; // e3
    // The flat web of the supported beam the plate (cleats) lies on (ConnFlatWeb), with the notch
    // checked.
    TFlatWeb FlatWeb() const;
    // The plate's (cleats') length on the flat web (LengthAlongsideWeb): what the welds, shear areas
    // and every figure of the supported beam at the connection count.
    double WebLength() const;

    void CheckBoltDiameter();
    int NotchLength(const TStlSection* s) const;
    void CheckNotchDims();
    void AddFailLine(const QString& text);
    void CheckDetailing();
    void AddCheck1Lines(const QString& extra = {});

    // --- shared checks ---
    double CheckBeamAtBoltLine();
    double MomCapAtNotch();
    double CheckNotchShearBending();
    void CheckNotchStability();
    void CheckBoltGroupToSupport(const QString& part);
    void CheckShearBearingAtSupport(const QString& part);
    double AddCheck10Heading();
    void CheckSupportLocalCapacity();

protected:
    // The kind's recalculation (inside Check's exception guard): the members, load and corrections
    // of entered values, then CheckLaidOut.
    virtual bool RunCheck() = 0;
    // The kind's checks from the report's opening lines on, for the sizes in Data; the verdict.
    virtual bool CheckSizes() = 0;
    // Lays out the plate (cleat) length and its bolt rows where they are the program's (a length of
    // 0 typed, or an untouched length that does not suit a new supported beam), then CheckSizes.
    bool CheckLaidOut();
    // Title of the kind's recalculation error box.
    virtual QString RecalcErrorTitle() const = 0;

    // Steps shared by the kinds' RunCheck. Start: clears the edited flag, finds beam, support and
    // load, corrects the bolt diameter. False (with its report line) when no section can be had.
    bool StartCheck();
    // After the opening lines: the corrections made to entered values, and a missing load.
    // False when the load could not be found (the connection then fails).
    bool AddCorrectionLines();
    // Check 2 of one vertical line of n bolts (the cleats, the fin plate; P212): the top bolt carries
    // Fv/n down and beta.Fv across, beta = 6a/(n(n + 1)p), and the line's capacity is
    // n.Pb/sqrt(1 + (beta.n)^2). The decimals of the governing bolt resistance Pb: its own lines'
    // styles (the bearing resistances' one decimal, or the bolt's shear style where that governs).
    // "6a/(n(n + 1).p1) = 6 x a/(n x (n + 1) x p) = beta".
    static QString BoltLineBetaText(int a, int n, int p, double beta);
    // The load on the top bolt: per bolt, across (with the beta line) and their resultant; with no
    // load the two formulas in symbols, and the beta line when `betaAtNoLoad`.
    void AddBoltLineLoads(int n, int a, int p, double beta, bool betaAtNoLoad);
    // "Bolt group capacity (single line) = ... = capacity kN" with its verdict; `pbDecimals` the
    // governing resistance's.
    QString BoltLineGroupLine(int n, double beta, double Pb, int pbDecimals, double group,
                              const QString& symbol);
    // The bolt resistance that governs check 2 of one line of bolts: the bearing on the beam web, on
    // the plate or cleats (when less) or the bolts' shear (when less still), with its symbol and the
    // reason printed after it.
    struct GoverningBolt {
        double Pb = 0;
        QString symbol, reason;
    };
    static GoverningBolt GoverningBoltResistance(double webBearing, double plateBearing, double boltShear,
                                                 const QString& plateReason, const QString& shearReason);
    // A check's capacity as its working prints it (the value Ult gives the check, not a part of it):
    // the summary table prints it too, so its figure takes the more exact of `decimals` (its lines'
    // styles) and the summary's decimals, which follow the connection's capacity. Its lines are
    // written with marks in its place, each filled once, when the summary is written
    // (FillCheckCapacities). Returns its number for the marks below.
    // (A check worked alone, outside a sheet, prints its figures at once in their own styles: no
    // summary prints them.)
    int AddCheckCapacity(int check, double value, int decimals);
    // Its figure on a line (with thousands separators on a line of the dimension style).
    QString CheckCapacityFigure(int id, bool thousands = false) const;
    // Its figure and pass mark against Fv on the line of its verdict (with its 0.75 P note's
    // relation where the line has one).
    VerdictText CheckCapacityAgainstFv(int id, bool note = false) const;
    // " (Fv<=0.75P)" or " (Fv>0.75P)" for the capacity `cap` of a line, P named by `symbol`.
    QString ShearNote(double cap, const QString& symbol) const;
    // Closes a connection whose detailing failed: the closing line, capacity 0, false.
    bool FailDetailing(const QString& closingLine);
    // Governing check, capacity, further-check flag and summary; the verdict.
    bool FinishCheck();

    // The three heading lines of the project summary block (the kinds add their own after them).
    void AddSummaryHead(QStringList& ts) const;
    // The kind's summary block: heading, the "Use ..."/"Consider ..." line from `what`, the
    // capacity line, the notes when the project asks for them; its first line starts a block.
    void AddKindSummary(QStringList& ts, const QString& what) const;
    // Reads one "f" line; false when the key is not a connection key.
    bool ProcessKey(const QString& line);
    // The notices of reading, collected while a project is read and shown once afterwards.
    void ReadNotice(const QString& title, const QString& text);

    void AddBasisLines(const QString& title);
    // Marks each check's title as the start of a block kept on one page with the check's body.
    void KeepChecksTogether();
    void AddSummaryBlock();
    QString BeamGradeName() const;
    QString BoltGradeText() const { return Data.BoltGradeName(); }
    QString BoltDiamText() const { return QString::number(Data.Bolt.Diam); }
    QString BoltNoText() const { return QString::number(Data.Bolt.No); }
    QString PlateLenText() const { return QString::number(Data.PlateLen); }
    QString PlateWidText() const { return QString::number(Data.PlateWid); }
    QString PlateThkText() const { return QString::number(Data.PlateThk); }

    // Corrections of entered values made by this recalculation, printed after the opening lines.
    QStringList corrections_;

private:
    // The length the program lays out: the least on the length step, each with the most bolt rows
    // that fit it at the pitch (then fewer), that passes every check CheckSizes makes; where none
    // within the limit does, the least longer one that would (the limits lifted), or else the
    // longest within the limit, and what the sheet says of it.
    struct LengthLayout {
        int L = 0, n = 0;
        bool fits = false; // L and n pass every check
        int needed = 0;    // none fits: the least length that would with the limits lifted (0: none)
        int neededBolts = 0;
        int least = 0;      // the least length tried (0.6 D up to the step)
        TLengthLimit limit; // the longest the beam takes
    };
    LengthLayout LayOutLength(int fixedBolts);
    // One trial of a layout, its messages dropped: true when it passes every check.
    bool TrialPasses(int L, int n);
    // The most bolt rows that fit a length at the pitch with the least end distance (at least 1).
    int BoltsThatFit(int L) const;
    QString LayoutNote(const LengthLayout& lay, bool fromZero) const;
    void ResetResults();
    // The verdict flags as ResetResults leaves them (the capacities aside).
    void ResetFlags();
    // What GetBeam found of the length at this check: the program's to lay out (a length of 0, or an
    // untouched length laid out again for a new supported beam, with its sizes before).
    enum class Layout { none, fromZero, relay };
    Layout layout_ = Layout::none;
    int relayFromLen_ = 0, relayFromBolts_ = 0;
    bool relayKeepsBolts_ = false;
    // Set during the trials that find the length needed beyond the limit: rules 5, 12 and 13 of
    // check 1 (the length limits) are not applied.
    bool liftLengthLimits_ = false;

    void noteChange(const QString& what, int from, int to);
    void addBoltDistanceRules(double e1, double e2, double e3, double et, double eb, double dh125);
    // Fails detailing when the plate (or cleat leg) reaches further beyond its bolt line, or its ends
    // further beyond the top and bottom bolts, than the largest edge distance, 11 t e (BS 5950-1
    // 6.2.2.5), naming the width or the end distance and the largest it may be.
    void checkLargestEdgeDistances();

    bool loadMissing_ = false;
    bool loadUnread_ = false; // the entered load is not a number
    // While a file is read: the keys read (a key read again is named, not read) and "fv" read.
    QStringList blockKeys_;
    bool checkAtBlockEnd_ = false;
    QString waitingFor_;       // the member item that gives no section now, and why
    bool linkRefused_ = false; // a member item that is no member the connection can take
    bool undetermined_ = false;
    bool detailingFailed_ = false;
    QStringList failLines_; // the failed requirements of check 1
    // The decimals of Fv on this sheet (FvDecimals), decided with the opening lines.
    int fvDecimals_ = 0;
    // "Factored shear at support, Fv = 107.03 kN", or what stands in its place.
    QString FvHeadLine() const;
    // The checks' capacities whose figures wait for the summary's decimals (AddCheckCapacity).
    struct CheckCapacity {
        int check = 0;
        double value = 0;
        int decimals = 0;
    };
    std::vector<CheckCapacity> checkCapacities_;
    // The first print line that may hold their marks (the lines written since the first was noted).
    qsizetype firstMarkedLine_ = 0;
    // True from the opening lines of a sheet until its summary is written.
    bool sheetOpen_ = false;
    // The decimals the summary prints check `check`'s capacity with (its working's figure where it
    // prints one), given the summary's own.
    int SummaryRowDecimals(int check, int summaryDecimals) const;
    // Writes the figures and marks of the checks' capacities into the print lines.
    void FillCheckCapacities(int summaryDecimals);
    // The text " (Fv = 237.65 kN)" of a figure's verdict where the line names Fv.
    QString NamedDemand(const TShownFigure& shown, double demand, const QString& label, const QString& unit,
                        bool fails) const;
    // An upward end shear: kept in upwardLoad_ (negative), FactLoad takes its magnitude.
    void TakeUpwardLoad();
    // The line under the factored shear that says the end shear is upward, or can reverse.
    QString UpwardLoadLine() const;
    double upwardLoad_ = 0;
    // The upward load is the beam's least factored reaction, of greater magnitude than its greatest
    // (upwardGreatest_, downward).
    bool upwardLeast_ = false;
    double upwardGreatest_ = 0;
    // The beam's least factored reaction where it is upward and of smaller magnitude than its
    // greatest (downward, which the connection is checked for); 0 where the shear does not reverse.
    double reversal_ = 0;
};

} // namespace vt
