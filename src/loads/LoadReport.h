#pragma once

// The load analysis report of a beam or cantilever: the marked-up lines that the loads window
// shows (display lines) and that print as "Beam loads only" (print lines). From the load list
// after its recalculation: the heading, the load table with its column widths and tab stops,
// unfactored dead, live and total reactions (kN), factored totals or, with cantilevers, the worst
// factored reactions (1.4 dead + 1.6 live where they increase the reaction, 1.0 dead alone on the
// opposing cantilever, BS 5950-1:2000 Table 2) and the uplift checks, the keys, the maximum
// moment (kNm) and shear (kN) with their positions (m from R1), deflections as EI x deflection
// (shown as x 10^8/EI with E in N/mm2 and I in cm4), and the load notes.
//
// A tab-stop line begins "!" followed by comma-separated columns (a negative column is a
// right-aligned stop); "<!>" moves to the next stop. The recalculation runs as six groups, each
// guarded on its own: an exception in one is shown once (the standard message box titled with
// the item) and written at the top of the report, and the other groups still run.

#include "loads/BeamFigures.h"
#include "loads/BeamLoadList.h"
#include "loads/NotesScript.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vt
{

// "unfactored", "unfactored (all loads applied)", "factored".
QString EquationName(TEquation eq);

// A cantilever's greatest factored moment and shear (kNm, kN; left: beyond R1, else beyond R2 or a
// cantilever alone) with where they act and their patterns (at the root for loads acting down),
// and the decimals the load sheet's pair prints them with (the sheet's own format, one of those
// the one figure of each is taken from: BeamFigures.h). The moment hogging negative, the shear as SFat gives
// it beside the root.
struct CantRootActions {
    double moment = 0, shear = 0;
    int decimals = 0;
    double root = 0, momentPos = 0, shearPos = 0; // m from R1
    double shearAtMoment = 0;                     // the worst shear where the moment acts
    TLoadPattern momentPattern, shearPattern;
    bool momentAtRoot() const { return momentPos == root; }
};
CantRootActions CantRoot(TBeamLoadList& loads, bool left);

// The standard phrase that places a result on a member of this span: " at R1" at exactly 0,
// " at R2" within half a millimetre of the span, otherwise " at 2.35 m. from R1".
QString StandardPositionText(double x, double span);

// The places a beam's deflections are worked at.
enum class DeflectionPlace { MidSpan, LHTip, RHTip };
// What a place's imposed-load deflection takes, in words: "Live loads on span only", "Live loads on
// cantilever only", or, where the parts of its sense stand elsewhere too, "Live loads where they
// push the tip down, on the span or a cantilever". bothCantilevers: a tip of a beam with two
// cantilevers (its label names both when it takes no load).
QString LiveDeflectionTakesText(const PlaceDeflections& d, DeflectionPlace place,
                                bool bothCantilevers = false);
// The name of one sense's total: "dead with live loads pushing down" or "dead with live loads
// lifting".
QString TotalDeflectionSenseText(bool pushingDown);
// The totals a place prints: one (downward, or upward where only that is real), or both where one
// sense pushes the place down and the other lifts it; each with its sense.
struct PrintedTotal {
    double value = 0;
    bool pushingDown = true;
};
std::vector<PrintedTotal> PrintedDeflectionTotals(const PlaceDeflections& d);

// What the report needs of the beam item beyond its load list.
struct LoadReportBeam {
    int itemId = 0;
    int uniqueId = 0;    // put in place of "$QAId" in the location
    bool rcBeam = false; // a reinforced-concrete beam has no deflection lines after its shear
    // The beam's position phrase; empty: StandardPositionText on the list's span.
    std::function<QString(double)> positionText;
};

// Writes the report lines of one load list into two line lists. The list must be recalculated
// (RedoAll) first. Each Add... step appends; nothing is cleared here.
class LoadReportWriter
{
public:
    LoadReportWriter(TBeamLoadList& loads, const LoadReportBeam& beam, QStringList& display,
                     QStringList& print);

    // "NO LOAD ENTERED" for a list without loads, else the heading and the load table.
    void AddHeadingAndTable();
    // The result lines of the member's shape (a beam without loads gets the span results).
    void AddResultLines();
    // The load notes after a blank line in both lists. Notes that are a script (NoteFormat) print
    // what `runScript` gives: its output lines, or the line saying why it stopped; without
    // `runScript` they print as they stand.
    void AddNotes(const std::function<NotesScriptResult(const QStringList&)>& runScript = {});

    void AddHeadingLines();
    void AddLoadTableLines();
    void AddSpanResultLines();
    void AddCantBeamResultLines();
    void AddCantResultLines();

    // True when an uplift check found a minimum factored reaction of 0 or less (or not a number).
    bool Uplift() const { return uplift_; }
    // Column widths W1..W10 and the tab line T after AddHeadingLines.
    const std::array<int, 10>& Widths() const { return w_; }
    const QString& TabLine() const { return t_; }

private:
    void addLine(const QString& s);
    void addSpacedLine(const QString& s);
    QString positionText(double x) const;
    QString location() const;
    void addUpliftCheck(bool atR1);
    QString factoredText(const TLoadPattern& pattern) const;
    // The decimals of the figures the beam's pages share, worked out once per report.
    const BeamFigureDecimals& figures();

    TBeamLoadList& loads_;
    const LoadReportBeam& beam_;
    QStringList& display_;
    QStringList& print_;
    std::array<int, 10> w_{};
    int b1_ = 0, b2_ = 0, b3_ = 0;
    QString t_;
    bool uplift_ = false;
    std::optional<BeamFigureDecimals> figures_;
};

// The six groups of a beam's recalculation, in the order they run.
enum class LoadReportGroup { LoadList = 1, Table, Results, DiagramData, Notes, Steel };
// The context put in front of a group's error message, e.g. "Loads RedoAll error: ".
QString LoadReportGroupPrefix(LoadReportGroup group);
// The title of the box that shows a group's error: "Beam " + item number + " error" ("Error" for
// the notes).
QString LoadReportGroupTitle(LoadReportGroup group, int itemId);

// The item's own steps among the groups; an empty step does nothing, except recalcLoads whose
// default is the load list's RedoAll.
struct LoadReportSteps {
    std::function<void()> recalcLoads;   // group 1: own weight (steel kinds) and the load list
    std::function<void()> fillChartData; // group 4: run only when the list has loads
    std::function<void()> refreshSteel;  // group 6
    // group 5: runs the notes when they are a script (the beam's own values)
    std::function<NotesScriptResult(const QStringList&)> runNotesScript;
    // Asked after group 1: true when a load could not be read, so that the results (reactions,
    // moments, shears, deflections) are not given without it (groups 3 and 4 are left out).
    std::function<bool()> stopResults;
};

struct LoadReportOutcome {
    bool uplift = false;
    // One text per failed group: its prefix and the exception's message.
    QStringList errors;
};

// Clears both lists and runs the six groups. A failed group is shown once in the standard message
// box, its text goes to the top of both lists in bold, and the later groups still run.
LoadReportOutcome RunLoadReport(TBeamLoadList& loads, const LoadReportBeam& beam, QStringList& display,
                                QStringList& print, const LoadReportSteps& steps = {});

} // namespace vt
