#pragma once

// The number format of every figure a splice sheet prints, for tests: a table of the sheet's lines
// (plain text, blanks simplified), each with the mark of each figure it prints, read back from a
// sheet. A figure printed wider than its mark (more decimals), or narrower, is a fault; so is a line
// that prints a figure and that no row of the table names. The words a verdict adds where its
// figures, printed apart, would not show it ("(capacity 93.23 kNm >= demand 93.22 kNm)") are the
// verdict's digits, not the line's figures, and are left out.
//
// Marks (one or more, "|" between, any of them fits):
//   I     an integer: no decimal point
//   0 1 2 fixed with so many decimals
//   T     one decimal, a trailing zero and point dropped (40 or 37.5)
//   N0 N1 no decimal or one, grouped
//   A     by its own magnitude: 3 decimals below 0.5, 2 below 25, 1 below 100, else none
//   B     0.00 for 0; 3 decimals below 1, 2 below 10, 1 below 100, else none
//   C     0.000 for 0; 4 below 1, 3 below 10, 2 below 100, 1 below 1000, else none
//   AB    the more exact of A and B (one quantity printed by both marks)
//   1A    from one decimal up to the more exact of one and A (a total of a column of [1] that is
//         also printed by A, here or in the summary)
//   P     a position on the span: one to three decimals, trailing zeros dropped but one
//   H     a section dimension on hundredths: up to two decimals, trailing zeros dropped
//   X     a design action, by A of one of the references the sheet prints it by: up to three
//   2π    the coefficient at its cap
// A mark followed by "V" is a figure of a relation on a verdict's line: it may print up to six more
// decimals than its mark, where its two figures so printed would not show the relation.

#include "PrintedFormula.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vt::test
{

namespace format_detail
{

struct FormatRow {
    const char* pattern; // the whole line; each figure a group
    const char* marks;   // the marks of the groups, in order, blank between
    // The table the line stands in, where the rows of tables read alike: "row" (the row capacity
    // table), "capacity" (the moment and shear capacity table), "action" (a design moment's table).
    const char* table = nullptr;
};

// Figures in words and names the table leaves as they are: "8.8" and "10.9" bolts, "S275", "P207",
// "AD243", "BS 5950-1", "6.2.2.5" clause numbers are written into the patterns.
#define VT_F "(-?[0-9][0-9,]*(?:\\.[0-9]+)?)"
#define VT_GRADE "(?:8\\.8|10\\.9)"
#define VT_VERDICT "(?:OK|FAIL)"
const FormatRow kRows[] = {
    // ---- the preliminaries
    {"^Beam:(?: .*)? " VT_F " m\\.$", "P"},
    {"^(?:Section|Desc/Location): .*$", ""}, // a section's name, a location as typed
    {"^Splice \\d: " VT_F " m\\. from R1\\. B\\.M\\.: " VT_F " kNm S\\.F\\.: " VT_F
     " kN \\((?:factored|do\\.)\\)$",
     "P X X"},
    {"^Design splices for a B\\.M\\. of " VT_F " kNm and S\\.F\\. of " VT_F " kN$", "X X"},
    {"^Section dims: D = " VT_F " B = " VT_F " T = " VT_F " t = " VT_F " d = " VT_F " r = " VT_F "$",
     "1 1 1 1 1 1"},
    {"^Use S275 end plates " VT_F " x " VT_F " x " VT_F " mm, " VT_F " pairs of M" VT_F " " VT_GRADE
     " bolts$",
     "I I I I I"},
    {"^Bolts are at " VT_F " mm cross centres; top of plate to top row of bolts: " VT_F
     " mm; second row: " VT_F " mm(?:; rows 3- spaced at " VT_F " mm)?$",
     "I I I I"},
    {"^Sizes given as 0, laid out by the program: (.*)$", "*I"},
    // ---- the program's layout, where none carries the actions: its sizes, and each capacity and
    // action it names by [A] (with the digits that show a relation where they would not)
    {"^Limits: (.*)$", "*I|T|A|1"},
    {"^No end plate layout within the program's limits carries the design actions: the strongest, " VT_F
     " pairs of M" VT_F " bolts in a " VT_F " mm plate, has (?:a sagging moment capacity of " VT_F
     " kNm < " VT_F " kNm)?(?: and )?(?:a shear capacity of " VT_F " kN < " VT_F
     " kN)?(?:too little shear .*)? FAIL$",
     "I I I AV AV AV AV"},
    {"^No end plate layout within the program's limits carries the hogging moment of " VT_F
     " kNm (?:at the splice"
     "(?: as well as the sagging of " VT_F
     " kNm another load pattern puts on it)?|that another load pattern puts on "
     "the splice as well as the sagging actions): the strongest turned over, " VT_F " pairs of M" VT_F
     " bolts in a " VT_F " mm plate, has (?:a hogging moment capacity of " VT_F " kNm < " VT_F
     " kNm|too little shear \\(" VT_F " kN\\) with its rows loaded as the hogging moment needs) FAIL$",
     "AV A I I I AV AV A"},
    {"^No flange plate layout within the program's limits carries the design moment: the strongest, " VT_F
     " x " VT_F " x " VT_F " mm plates with " VT_F " pairs of M" VT_F
     " bolts a side, has a moment capacity of " VT_F " kNm (.*) FAIL$",
     "I I I I I AV *AV"},
    {"^No web plate layout within the program's limits carries the design shear: the strongest, " VT_F
     " x " VT_F " x " VT_F " mm plates with " VT_F " rows of M" VT_F " bolts, has a shear capacity of " VT_F
     " kN < " VT_F " kN FAIL$",
     "I I I I I AV AV"},
    {"^Turned over, the top flange's " VT_F " mm fillet weld \\(below T/1\\.4 = " VT_F
     " mm, not full strength\\) limits the total bolt tension to " VT_F " kN, whatever the rows and plate$",
     "I 1 A"},
    {"^No flange plate layout within the program's limits passes the detailing rules: the flange, " VT_F
     " mm wide, is too narrow for M" VT_F " flange bolts FAIL$",
     "1 I"},
    {"^Their washers need cross centres of at least " VT_F
     " mm, clear of the web's roots, and edge distances of "
     "1\\.25Dh = " VT_F " mm: " VT_F " mm in all$",
     "I T T"},
    {"^No (?:end|flange|web) plate layout within the program's limits passes the detailing rules(.*)FAIL$",
     "*I"},
    {"^[a-z][a-z' ]+? " VT_F " mm (?:<|>) [^=]+ = " VT_F " mm(?:: .*)?$", "T T|1|H"},
    {"^flange plate length " VT_F " mm reaches past a support from the splice at " VT_F " m$", "T P"},
    {"^[a-z][a-z ]+ " VT_F " mm > 11tε = " VT_F " mm \\(t = " VT_F " mm [a-z ]+, py = " VT_F " N/mm²\\)$",
     "TV|1V TV T I"},
    {"^Another load pattern hogs the splice as well: a hogging moment of " VT_F
     " kNm, for the plates turned over to carry$",
     "A"},
    {"^" VT_GRADE " bolt strength: Shear, ps = " VT_F " N/mm², tension pt = " VT_F
     " N/mm² \\[Tables 30/34\\]$",
     "I I"},
    {"^Minimum fillet weld sizes: Top \\(compression\\) flange: nominal " VT_F
     " mm \\(bearing fit assumed\\)$",
     "I"},
    {"^(?:Bottom \\(tension\\) flange|Web): " VT_F "/\\(2 x 0\\.7\\) = " VT_F " mm, say " VT_F
     " mm \\(full strength\\)$",
     "1 1 I"},
    {"^(?:Bottom \\(tension\\) flange|Web): " VT_F " x " VT_F "/\\(2 x 0\\.7 x 1\\.25 x 220\\) = " VT_F
     " mm, say " VT_F " mm \\(full strength\\)$",
     "1 I 1 I"},
    {"^N\\.B\\. " VT_F "mm welds may not be practicable$", "I"},
    {"^Use " VT_F " x " VT_F " x " VT_F " mm S275 flange plates \\+ " VT_F " x " VT_F " x " VT_F
     " mm S275 web plates$",
     "I I I I I I"},
    {"^Flange plates resist bending: Use " VT_F " pairs of M" VT_F " " VT_GRADE " bolts at " VT_F
     " mm cross centres; inmost pairs of bolts " VT_F " mm apart, " VT_F " further sets of bolts at " VT_F
     " mm pitch$",
     "I I I I I I"},
    {"^Web plates resist shear: Use " VT_F " pairs of M" VT_F " " VT_GRADE " bolts at " VT_F
     " mm \\(H\\) and " VT_F " mm \\(V\\)$",
     "I I I I"},
    // ---- the detailing checks
    {"^(?:Flange/Flange Plates: |Web/Web Plates: )?Using M" VT_F " bolts(?: \\(" VT_F
     " mm holes\\))?, washer diameter " VT_F " mm$",
     "I I I"},
    {"^Check plate (?:height|width) \\(" VT_F " mm\\) (?:>=|<) section (?:depth|width) \\((?:" VT_F
     " mm taken down to the whole mm = )?" VT_F " mm\\) " VT_VERDICT "$",
     "I H I"},
    {"^Check (?:top|bottom) bolt washer clears (?:top|bottom) flange weld: top of plate to (?:top|bottom) "
     "bolt \\(" VT_F " mm\\) (?:>=|<|<=|>) (?:" VT_F " mm taken (?:up|down) to the whole mm = )?" VT_F
     " mm " VT_VERDICT "$",
     "I H I"},
    {"^Check top bolt washer clears top flange weld: the top bolts fall above the plate by " VT_F
     " mm \\((?:" VT_F " mm taken up to the whole mm = )?" VT_F " mm required\\) FAIL$",
     "I H I"},
    {"^Check (?:top|bottom) bolt washer clears (?:top|bottom) flange weld: cannot be met, the plate \\(" VT_F
     " mm\\) is shorter than the section depth \\((?:" VT_F " mm taken down to the whole mm = )?" VT_F
     " mm\\) FAIL$",
     "I H I"},
    {"^Check bolt washers clear web welds: bolt cross centres \\(" VT_F " mm\\) (?:>=|<) (?:" VT_F
     " mm taken up to the whole mm = )?" VT_F " mm ?" VT_VERDICT "$",
     "I H I"},
    {"^Check flange bolt washer clear beam web: pitch \\(" VT_F " mm\\) (?:>=|<) (?:" VT_F
     " mm taken up to the whole mm = )?" VT_F " mm " VT_VERDICT "$",
     "0 H I"},
    {"^Check bolt cross centres (?:>=|<) 2\\.5D \\(" VT_F " mm\\) " VT_VERDICT "$", "1"},
    {"^Check bolt vertical centres \\(" VT_F " mm\\) (?:>=|<) 2\\.5D \\(" VT_F " mm\\) " VT_VERDICT "$",
     "I 1"},
    {"^Bolt edge distance \\(" VT_F " mm\\) (?:>=|<) 1\\.25Dh \\(" VT_F " mm\\) " VT_VERDICT "$", "1V 1V"},
    {"^(?:Top|Bottom) bolt end distance \\(" VT_F " mm\\) (?:>=|<) 1\\.25Dh \\(" VT_F " mm\\) " VT_VERDICT
     "$",
     "TV 1V"},
    {"^Bolt edge distance: the bolts fall outside the plate by " VT_F " mm \\(1\\.25Dh = " VT_F
     " mm required\\) FAIL$",
     "1 1"},
    {"^(?:Top|Bottom) bolt end distance: the (?:top|bottom) bolts fall (?:above|below) the plate by " VT_F
     " mm \\(1\\.25Dh = " VT_F " mm required\\) FAIL$",
     "T 1"},
    {"^(?:Flange plate bolt edge distance|Flange bolt edge distance|Flange plate bolt end distance|Flange "
     "bolt end "
     "distance) \\(" VT_F " mm\\) (?:>=|<) 1\\.25Dh \\(" VT_F " mm\\) " VT_VERDICT
     "(?: \\(n\\.b\\. bearing capacity is reduced as <2\\.0d\\))?$",
     "TV TV"},
    {"^(?:Flange plate bolt edge distance|Flange bolt edge distance|Flange plate bolt end distance|Flange "
     "bolt end "
     "distance): the (?:end )?bolts fall [a-z ]+ by " VT_F " mm \\(1\\.25Dh = " VT_F " mm required\\) FAIL"
     "(?: \\(n\\.b\\. bearing capacity is reduced as <2\\.0d\\))?$",
     "T T"},
    {"^(?:Flange bolt spacing|Web plate bolt pitch) \\(" VT_F " mm\\) (?:>=|<) 2\\.5D \\(" VT_F
     " mm\\) " VT_VERDICT "$",
     "TV TV"},
    {"^(?:Web plate bolt end distance [HV]|Web bolt end clearance) \\(" VT_F " mm\\) (?:>=|<) 2\\.0D \\(" VT_F
     " mm\\) " VT_VERDICT "$",
     "TV TV"},
    {"^(?:Flange bolt spacing|Web plate bolt pitch|Web plate bolt end distance [HV]|Web bolt end clearance): "
     "the "
     "bolts [a-z ]+?(?: by " VT_F " mm)? \\((?:2\\.5D|2\\.0D) = " VT_F " mm required\\) FAIL$",
     "T T"},
    {"^Check web plate clears beam roots: plate height, " VT_F " mm (?:<|<=|>) d, " VT_F
     " mm(?:: .*)? " VT_VERDICT "$",
     "T 1"},
    {"^.* bolts: largest edge/end distance \\(" VT_F " mm\\) <= 11tε \\(t = " VT_F " mm [a-z ]+, py = " VT_F
     " N/mm²\\) = " VT_F " mm \\[§6\\.2\\.2\\.5\\] OK$",
     "TV|1V T I TV"},
    {"^.* \\(" VT_F " mm\\) > 11tε \\(t = " VT_F " mm [a-z ]+, py = " VT_F " N/mm²\\) = " VT_F
     " mm \\[§6\\.2\\.2\\.5\\] FAIL$",
     "TV|1V T I TV"},
    {"^Bolt pairs \\(" VT_F "\\) > " VT_F " FAIL$", "I I"},
    {"^Splice \\d cannot be (?:be )?within (?:L/10|flange plate length) of either end$", ""},
    // ---- the end plate's design check
    {"^Bolt bearing capacity on plate = " VT_F " x " VT_F " x 460/1000 = " VT_F " kN ?(?:←)?$", "I I A"},
    {"^Bolt shear capacity = " VT_F " x " VT_F "/1000 = " VT_F " kN ?(?:←)?$", "B I A"},
    {"^Enhanced bolt tension capacity, Pt' = " VT_F " x " VT_F "/1000 = " VT_F " kN$", "B I A"},
    {"^Max tensile length of web per bolt row, Lt = \\(" VT_F "/2\\) x tan 60 = " VT_F
     " mm above and below each row$",
     "I B"},
    {"^Web tensile capacity per mm = " VT_F " x " VT_F "/1000 = " VT_F " kN/mm$", "1 B A"},
    {"^m[12], bolt centre to 20% into (?:web|bottom flange) weld = " VT_F " mm \\(" VT_F
     "mm fillet welds assumed\\)$",
     "1 I"},
    {"^λ1 = m1/\\(m1 \\+ e\\) = " VT_F " λ2 = m2/\\(m1 \\+ e\\) = " VT_F
     " α = (2π|[0-9.]+) \\(P207 Appendix iii\\)$",
     "2 2 C|2π"},
    {"^n, effective edge distance = min \\{edge distance, 1\\.25m\\} = " VT_F " mm$", "1"},
    {"^Leff\\(i\\) = 2πm = " VT_F "mm Leff\\(ii\\) = 4m \\+ 1\\.25e = " VT_F "mm Leff\\(iii\\) = αm = " VT_F
     "mm \\(Table 2\\.4, α = (2π|[0-9.]+)\\)$",
     "1 1 1 C|2π"},
    {"^Leff for bolts acting (?:alone \\(Table 2\\.5\\)|as a group \\(Table 2\\.6\\)) Bottom row: Leff = .* "
     "= " VT_F " mm$",
     "1"},
    {"^(?:Other rows: Leff = min\\{ii,i\\}|Intermediate rows: Leff = p|Non-bottom end row: Leff = ii/2\\+ "
     "p/2) = " VT_F " mm$",
     "1"},
    {"^Mp, end plate T-stub plastic moment capacity = Leff x t² x py/4 \\(t = " VT_F " mm, py = " VT_F
     " N/mm²\\)$",
     "I I"},
    {"^Mode [123] \\(.*$", ""},
    {"^Bolt rows are numbered from the bottom \\(bottom pair = 1; top pair = " VT_F "\\)$", "I"},
    {"^Row Leff Mp Mode 1 Mode 2 Mode 3 Lt,web Pt,web Pt,group Pt$", ""},
    // A row acting alone: its length and resistance to the tenth, the mode or web that gives it as one
    // figure with it.
    {"^\\d+ " VT_F " " VT_F " " VT_F " " VT_F " " VT_F "(?: " VT_F " " VT_F ")? " VT_F "(?: ←)?$",
     "1 N0 N0|N1 N0|N1 N0|N1 0 0|1 1", "row"},
    {"^\\[\\d+(?:\\+|\\.\\.)\\d+\\] " VT_F " " VT_F " " VT_F " " VT_F " " VT_F "(?: " VT_F " " VT_F ")? " VT_F
     "$",
     "0 N0 N0 N0 N0 0 0 0", "row"},
    {"^(?:\\d+|\\[\\d+(?:\\+|\\.\\.)\\d+\\])-(?:\\d+|\\[\\d+(?:\\+|\\.\\.)\\d+\\]) " VT_F "(?: ←)?$", "1",
     "row"},
    {"^Compressive resistance of (?:top|bottom) flange = 1\\.4 x " VT_F " x " VT_F " x " VT_F "/1000 = " VT_F
     " kN$",
     "0 T|1 1 A|1A"},
    {"^Bolt line Bolt LA mm kN.*$", ""},
    {"^\\d+ " VT_F " [#*]*" VT_F " " VT_F " (?:" VT_F "|Bearing) " VT_F "$", "0 N1 1 2 1|2", "capacity"},
    {"^Totals " VT_F " " VT_F " " VT_F "$", "1 1A 1A"},
    {"^Section ultimate moment capacity = py(?:Sx|Sx,eff|Zx) = " VT_F " kNm; Splice moment capacity = " VT_F
     " kNm \\(" VT_F "%\\)$",
     "A 1A 1"},
    {"^Splice \\d: Design moment: " VT_F " kNm Design SF: " VT_F " kN$", "X X"},
    {"^Sagging moment checked = " VT_F
     " kNm \\(the greatest under any load pattern\\)(?:; the hogging moment " VT_F
     " kNm is checked below, the plates turned over)?$",
     "X X"},
    {"^No load pattern sags the beam here: the hogging moment " VT_F
     " kNm is checked below, the plates turned over$",
     "X"},
    {"^No further checking necessary$", ""},
    {"^\\d+ " VT_F " [#c*]*" VT_F " " VT_F " " VT_F " (?:" VT_F "|Bearing) " VT_F "$", "0 1 1 1 2 2",
     "action"},
    {"^Totals " VT_F " kN " VT_F " kNm " VT_VERDICT " " VT_F " kN " VT_VERDICT "$", "1 1|X 1"},
    {"^(?:Moment|Shear) capacity insufficient: splice (?:moment|shear) capacity = " VT_F
     " kNm? (?:<|,) design (?:moment|shear) = " VT_F " kNm?(?: \\(the same[^)]*\\))? - FAIL$",
     "1AV XV"},
    {"^Splice \\d: the moment (?:reverses|hogs under every load pattern): .*?" VT_F " kNm.*?(?: " VT_F
     " kNm.*?)? at " VT_F " m\\. from R1$",
     "X X P"},
    {"^Hogging: tension in the top flange\\..* design S\\.F\\. " VT_F " kN \\(the greatest at the splice\\)$",
     "X"},
    {"^m1 = " VT_F " mm; m2, top bolt row to 20% into top flange weld = " VT_F " - \\(" VT_F " \\+ " VT_F
     " \\+ 0\\.8 x " VT_F "\\) = " VT_F " mm; α = (2π|[0-9.]+); Leff top row alone = " VT_F " mm$",
     "1 I 1 1 I 1 C|2π 1"},
    {"^Top flange weld " VT_F " mm >= " VT_F " mm \\(T/1\\.4\\): full strength$", "I 1V"},
    {"^Top flange weld " VT_F " mm < " VT_F
     " mm \\(T/1\\.4\\), not full strength: resistance = 220 x 0\\.7 x " VT_F " x " VT_F "/1000 = " VT_F
     " kN \\(BS 5950-1 6\\.8\\.7\\.3; L = 2B - t - 2r\\), a limit on the total bolt "
     "tension$",
     "I 1V I 1 A|1A"},
    {"^Compression centre at the centre of the bottom flange, yc = ep \\+ D - T/2 = " VT_F " \\+ " VT_F
     " - " VT_F "/2 = " VT_F " mm below the top of the plate; .*$",
     "1 1 1 1"},
    {"^Row \\d+: LA = " VT_F " - " VT_F " = " VT_F " mm, Fr = [#*]*" VT_F " kN, moment = " VT_F " x " VT_F
     "/1000 = " VT_F " kNm$",
     "1 I 1 1 1 1 1"},
    {"^Hogging moment capacity = " VT_F " kNm (?:>=|<) " VT_F " kNm(?: \\(the same[^)]*\\))? " VT_VERDICT "$",
     "1V XV"},
    {"^Shear capacity with the rows in tension the hogging moment needs = " VT_F " kN (?:>=|<) " VT_F
     " kN(?: \\(the same[^)]*\\))? " VT_VERDICT "$",
     "1V XV"},
    {"^N\\.B\\. This splice (?:has been designed using|design uses) 10\\.9 bolts; lower strength bolts must "
     "not be "
     "substituted$",
     ""},
    // ---- the flange plate's design check
    {"^Beam/plate Iy: " VT_F "/" VT_F " cm\\^4; Iz: " VT_F "/" VT_F " cm\\^4$", "N0 N0 N0 N0"},
    {"^Axial force in beam flanges = " VT_F " x 1000/\\(" VT_F "-" VT_F "\\) = " VT_F " kN$", "X 1 1 B"},
    {"^Beam flange area, gross = " VT_F " mm², net = " VT_F " mm²; Flange plate area: gross = " VT_F
     " mm², net = " VT_F " mm²$",
     "N0 N0 N0 N0"},
    {"^(?:Axial capacities: )?(?:Plate|Beam flange): " VT_F " x " VT_F "/1000 = " VT_F
     " kN(?: ←)?(?: " VT_VERDICT ")?$",
     "N0 0 A"},
    {"^(?:Plate net|Beam flange net): " VT_F " x " VT_F " x " VT_F "/1000 = " VT_F " kN(?: ←)?(?: " VT_VERDICT
     ")?$",
     "1 N0 0 A"},
    {"^Plate block shear: 0\\.6 x " VT_F " x " VT_F " x \\[" VT_F " \\+ 1\\.2 x \\(" VT_F " - 2\\.5 x " VT_F
     "\\)\\]/1000 = " VT_F " kN(?: " VT_VERDICT ")? \\(Ke = 1\\.2; k = 2\\.5\\) \\[6\\.2\\.4\\]$",
     "0 I 0 T I B|AB"},
    {"^Strut action moment: Flange(?: effective)? area: " VT_F " mm² Plate(?: effective)? area: " VT_F
     " mm²$",
     "N0 N0"},
    {"^Flange modulus, Zy: " VT_F "cm³ Plate modulus, Zy: " VT_F " cm³$", "A A"},
    {"^(?:Moment from strut action should be checked if beam is not restrained|Check for strut action moment "
     "not "
     "required)$",
     ""},
    {"^Bolts: M" VT_F " " VT_GRADE ", net CSA " VT_F " mm², ps = " VT_F " N/mm², pbs = " VT_F "(?:/" VT_F
     ")? N/mm² \\((?:S275|S275/S355)\\) \\[Tables 30/32\\]$",
     "I B B I I"},
    {"^Shear resistance per bolt: " VT_F " x " VT_F "/1000 = " VT_F " kN$", "B I B"},
    {"^Beam flange bearing resistance per bolt: " VT_F " x " VT_F " x " VT_F "/1000 = " VT_F " kN$",
     "I 1 0 B"},
    {"^Beam flange end bolt bearing resistance \\(reduced as e<2d\\) = 0\\.5 x " VT_F " x " VT_F " x " VT_F
     "/1000 = " VT_F " kN \\[§6\\.3\\.3\\.3\\]$",
     "T 1 I B"},
    {"^Flange plate bearing resistance per bolt: " VT_F " x " VT_F " x 460/1000 = " VT_F " kN$", "I I B"},
    {"^Flange plate end bolt bearing resistance \\(reduced as e<2d\\) = 0\\.5 x " VT_F " x " VT_F
     " x 460/1000 = " VT_F " kN \\[§6\\.3\\.3\\.3\\]$",
     "T I B"},
    {"^(?:Beam flange bolt shear group|Bolt bearing on flange group|Beam flange bolt group|Flange plate bolt "
     "group) "
     "resistance = 2 x " VT_F " x " VT_F " = " VT_F " kN$",
     "I B A"},
    {"^(?:Bolt bearing on flange group|Flange plate bolt group) resistance = 2 x \\(" VT_F " - 1\\) x " VT_F
     " \\+ 2 x " VT_F " = " VT_F " kN$",
     "I B B A"},
    {"^Long joint: bolt shear reduced by \\(5500 - " VT_F "\\)/5000 = " VT_F "(?: \\(lower limit\\))? "
     "\\[§6\\.3\\.2\\.5\\]$",
     "0 B"},
    {"^Reduced bolt shear group resistance = " VT_F " x " VT_F " = " VT_F " kN$", "B A A"},
    {"^Moment capacity = " VT_F " x " VT_F "/1000 = " VT_F " kNm$", "A|AB 1 A"},
    {"^Splice moment capacity = " VT_F " kNm \\([a-z ()]+ governs\\)(?: " VT_VERDICT ")?$", "A"},
    {"^Check splice with SF = " VT_F " kN$", "X"},
    {"^Shear: Gross area, Av = 2 x 0\\.9 x " VT_F " x " VT_F " = " VT_F " mm² \\[§4\\.2\\.3\\]$", "I I N0"},
    {"^\\(2 plates\\) Net area, Av,net = " VT_F " - \\(2 x " VT_F " x " VT_F " x " VT_F "\\) = " VT_F " mm²$",
     "N0 I I I N0"},
    {"^As Av,net (?:<|>=) 0\\.85Av/Ke \\(" VT_F " , Ke = " VT_F "\\), .* \\[§6\\.2\\.3\\]$", "N0 1"},
    {"^Shear capacity = 0\\.7\\.py\\.Ke\\.Av,net = 0\\.7 x " VT_F " x " VT_F " x " VT_F "/1000 = " VT_F
     " kN " VT_VERDICT " \\[§6\\.2\\.3\\]$",
     "0 1 N0 A"},
    {"^Shear capacity = 0\\.6\\.py\\.Av = 0\\.6 x " VT_F " x " VT_F "/1000 = " VT_F " kN " VT_VERDICT
     " \\[§4\\.2\\.3\\]$",
     "N0 0 A"},
    {"^Plate block shear: 2 x 0\\.6 x " VT_F " x " VT_F " x \\[" VT_F " \\+ 1\\.2 x \\(" VT_F
     " - 0\\.5 x " VT_F "\\)\\]/1000 = " VT_F " kN " VT_VERDICT " \\(Ke = 1\\.2; k = 0\\.5\\)$",
     "0 I 0 1 I B|AB"},
    {"^Shear capacity per bolt = 2 x " VT_F " x " VT_F "/1000 = " VT_F " kN \\(double shear\\)(?: ←)?$",
     "B I B|AB"},
    {"^Web plate bearing capacity per bolt: 2 x " VT_F " x " VT_F " x " VT_F "/1000 = " VT_F " kN(?: ←)?$",
     "I I 0 B|AB"},
    {"^Beam web bearing capacity per bolt: " VT_F " x " VT_F " x " VT_F "/1000 = " VT_F " kN(?: ←)?$",
     "I 1 0 B|AB"},
    {"^Load per bolt Shear on each bolt = " VT_F "/" VT_F " = " VT_F " kN$", "X I A"},
    {"^Modulus of web bolt group = n\\(n \\+ 1\\)p/6 = " VT_F " x " VT_F " x " VT_F "/6 = " VT_F " mm$",
     "I I I B"},
    {"^Moment load on outermost bolts = " VT_F " x " VT_F "/" VT_F " = " VT_F " kN$", "X T B A"},
    {"^Load on outermost bolts = √\\(" VT_F "² \\+ " VT_F "²\\) = " VT_F " kN " VT_VERDICT "$", "A A A"},
    {"^Shear on outermost bolts per kN SF = 1\\.00/" VT_F " = " VT_F " kN$", "I A"},
    {"^Moment load on outermost bolts per kN SF = 1\\.00 x " VT_F "/" VT_F " = " VT_F " kN$", "T B A"},
    {"^Net load per bolt per kN shear = √\\(" VT_F "² \\+ " VT_F "²\\) = " VT_F " kN$", "A A A"},
    {"^Bolt group shear capacity = " VT_F "/" VT_F " = " VT_F " kN$", "AB A A"},
    {"^Splice shear capacity = " VT_F " kN \\([a-z ]+ governs\\)$", "A|AB"},
    {"^N\\.B\\. The moment at splice \\d \\(" VT_F " m\\. from R1\\) reverses: sagging " VT_F
     " kNm, hogging " VT_F " kNm under different load patterns\\..* moment capacity " VT_F
     " kNm checked against " VT_F " kNm covers " VT_F " kNm by symmetry$",
     "P X X A X X"},
};
#undef VT_F
#undef VT_GRADE
#undef VT_VERDICT

// The decimals of a figure as printed; its value's magnitude.
inline int Decimals(const QString& f)
{
    const qsizetype dot = f.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : int(f.size() - dot - 1);
}
inline double Magnitude(const QString& f)
{
    return std::fabs(QString(f).remove(QLatin1Char(',')).toDouble());
}
inline int ADec(double m)
{
    return m < 0.5 ? 3 : m < 25 ? 2 : m < 100 ? 1 : 0;
}
inline int BDec(double m)
{
    return m == 0 ? 2 : m < 1 ? 3 : m < 10 ? 2 : m < 100 ? 1 : 0;
}
inline int CDec(double m)
{
    return m == 0 ? 3 : m < 1 ? 4 : m < 10 ? 3 : m < 100 ? 2 : m < 1000 ? 1 : 0;
}

// The decimals a mark allows a figure of magnitude `m`: from `least` to `most`.
inline bool Allowed(const QString& mark, double m, int& least, int& most)
{
    int d = -1;
    if (mark == QLatin1String("I") || mark == QLatin1String("0") || mark == QLatin1String("N0"))
        d = 0;
    else if (mark == QLatin1String("1") || mark == QLatin1String("N1"))
        d = 1;
    else if (mark == QLatin1String("2"))
        d = 2;
    else if (mark == QLatin1String("A"))
        d = ADec(m);
    else if (mark == QLatin1String("B"))
        d = BDec(m);
    else if (mark == QLatin1String("C"))
        d = CDec(m);
    else if (mark == QLatin1String("AB"))
        d = std::max(ADec(m), BDec(m));
    if (d >= 0) {
        least = most = d;
        return true;
    }
    if (mark == QLatin1String("T")) {
        least = 0;
        most = 1;
    } else if (mark == QLatin1String("1A")) {
        least = 1;
        most = std::max(1, ADec(m));
    } else if (mark == QLatin1String("P")) {
        least = 1;
        most = 3;
    } else if (mark == QLatin1String("H")) {
        least = 0;
        most = 2;
    } else if (mark == QLatin1String("X")) {
        least = 0;
        most = 3;
    } else {
        return false;
    }
    return true;
}

// Whether `figure` fits one of the marks of `marks` ("A|AB", "TV").
inline bool Fits(const QString& figure, const QString& marks)
{
    const int decimals = Decimals(figure);
    const double m = Magnitude(figure);
    for (QString mark : marks.split(QLatin1Char('|'))) {
        if (mark == figure)
            return true; // a literal ("2π")
        const bool verdict = mark.endsWith(QLatin1Char('V'));
        if (verdict)
            mark.chop(1);
        int least = 0, most = 0;
        if (!Allowed(mark, m, least, most))
            continue;
        // A mark that drops trailing zeros prints none.
        if ((mark == QLatin1String("T") || mark == QLatin1String("P") || mark == QLatin1String("H")) &&
            decimals > least && figure.endsWith(QLatin1Char('0')))
            continue;
        if (decimals >= least && decimals <= most + (verdict ? 6 : 0))
            return true;
    }
    return false;
}

} // namespace format_detail

// What is wrong with the number formats of a splice sheet as printed (plain lines): each figure not
// in its line's mark, and each line with a figure that no row of the table names. Empty when every
// figure is in its mark.
inline QStringList SpliceFormatFaults(const QStringList& plainLines)
{
    using namespace format_detail;
    struct Row {
        QRegularExpression re;
        QStringList marks;
        QString table;
    };
    static const std::vector<Row> rows = [] {
        std::vector<Row> out;
        for (const FormatRow& r : kRows)
            out.push_back({QRegularExpression(QString::fromUtf8(r.pattern)),
                           QString::fromUtf8(r.marks).split(QLatin1Char(' '), Qt::SkipEmptyParts),
                           QString::fromLatin1(r.table ? r.table : "")});
        return out;
    }();
    static const QRegularExpression words(QStringLiteral(" \\(capacity [^)]*\\)"));
    static const QRegularExpression figure(QStringLiteral("-?[0-9][0-9,]*(?:\\.[0-9]+)?"));
    QStringList faults;
    bool sheet = false;
    QString table; // the table the lines stand in
    for (const QString& raw : plainLines) {
        QString line = raw.simplified();
        if (line.startsWith(QLatin1String("End plate splice calculation")) ||
            line.startsWith(QLatin1String("Flange plate splice calculation")))
            sheet = true;
        if (!sheet)
            continue;
        if (line.startsWith(QLatin1String("Row Leff Mp")))
            table = QStringLiteral("row");
        else if (line.startsWith(QLatin1String("Bolt line Bolt LA mm")))
            table = QStringLiteral("capacity");
        else if (line.startsWith(QLatin1String("Bolt line Bolt LA")))
            table = QStringLiteral("action");
        else if (line.startsWith(QLatin1String("Totals")) || line.startsWith(QLatin1String("Check moment")))
            table.clear();
        line.remove(words);
        if (formula_detail::StandingFigures(line).isEmpty())
            continue;
        bool named = false;
        for (const auto& [re, marks, rowTable] : rows) {
            if (!rowTable.isEmpty() && rowTable != table)
                continue;
            const QRegularExpressionMatch m = re.match(line);
            if (!m.hasMatch())
                continue;
            named = true;
            for (int g = 1; g <= m.lastCapturedIndex() && g - 1 < marks.size(); ++g) {
                // A mark after "*" is that of every figure of a stretch of words.
                const bool each = marks[g - 1].startsWith(QLatin1Char('*'));
                const QString mark = each ? marks[g - 1].mid(1) : marks[g - 1];
                QStringList figures{m.captured(g)};
                if (each) {
                    figures.clear();
                    for (auto it = figure.globalMatch(m.captured(g)); it.hasNext();)
                        figures << it.next().captured(0);
                }
                for (const QString& f : figures)
                    if (!f.isEmpty() && !Fits(f, mark))
                        faults << QStringLiteral("\"%1\": %2 is not %3").arg(line, f, mark);
            }
            break;
        }
        if (!named)
            faults << QStringLiteral("\"%1\": a line with figures no format names").arg(line);
    }
    return faults;
}

} // namespace vt::test
