#pragma once

// The beam editor's load grid without widgets: 50 load rows of 8 text columns (0 the row number,
// 1 type letter, 2 duration code, 3 description, 4 W1, 5 start or position, 6 W2, 7 end), and
// every rule of editing it: the type and duration keys, a row normalised on leaving, which cells
// a load type uses, their colours, adding, copying, deleting and bringing forward loads, standard
// loads, and the load records the grid stands for.
//
// Type letters: U uniform load over the span, R part uniform load, V varying load, P point load,
// O own weight, "-" an empty or deleted row. Durations: D dead, L live (imposed). Loads in kN or
// kN/m, positions in m from R1, all as expression texts the load list evaluates.

#include "project/ItemTypes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace vt
{

class TBeamLoadList;

inline constexpr int kLoadGridRows = 50;
inline constexpr int kLoadGridColumns = 8;

enum class LoadCellLook { Normal, NoEdit, Missing };

// A load cell the editor cannot apply: its row (1..50; 0 when none), column (4..7), the column's
// name, the text and why it cannot be read.
struct LoadCellProblem {
    int row = 0;
    int col = 0;
    QString field;
    QString text;
    QString reason;
    // "Load row 3, Loading w1 "abc": <reason>"; empty when row is 0.
    QString Message() const;
};

class TLoadGrid
{
public:
    TLoadGrid();

    // Row 1..50, column 0..7; empty outside. Column 0 holds the row number.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    // The row's type letter (column 1's first character upper-cased); '-' for an empty cell.
    QChar TypeOf(int row) const;

    // Rows 1.. from the loads, the rest "-". An own-weight load (by its kind) shows "O".
    void Fill(TBeamLoadList& loads);
    void FillRecords(const std::vector<TBeamLoadRec>& loads);
    // The loads the grid stands for, grouped O, U, R, V, P, each group in row order: duration
    // dead for "D", live for "L" (either case; FirstUnreadableCell refuses any other);
    // rows with any other first character dropped.
    std::vector<TBeamLoadRec> Records() const;
    bool HasOwnWeightRow() const;
    // The first cell of a load row (U, R, V or P) that cannot be read on a span of `span` m, in
    // row order: a duration (of any load row, the own weight's too) that is neither "D" nor "L",
    // a cell its type needs left empty, a text the evaluator refuses, or a reaction
    // brought forward ("#nR1", "#nR2") anywhere but a point load's value or naming no earlier
    // item than `ownerId`. No dialog opens. Row 0 when every cell reads.
    LoadCellProblem FirstUnreadableCell(double span, int ownerId) const;

    // The row after the last row holding O, U, R, P or V; 1 when none; 0 when row 50 holds one.
    int FirstFreeLoadRow() const;
    // Whether the cell may become current; the hint line shown for it.
    bool CanSelect(int col, int row) const;
    QString HintLine(int col, int row) const;
    // Why a value typed into a cell (columns 3 to 7) the row's type does not use is refused, in
    // the engineer's words ("a full UDL covers the whole span: use R for a part UDL"); empty for
    // a cell that takes a value, and for the type and duration cells (set by their keys) except
    // the own weight's, which take no key.
    QString TypedRefusal(int col, int row) const;
    LoadCellLook Look(int col, int row, int currentRow) const;

    // A key typed in column 1 (type) or 2 (duration) of the row: the column to edit next (2 after
    // a type, 3 after a duration) or 0 when the key changes nothing. The key is never typed.
    int TypeKey(int row, QChar key);
    int DurationKey(int row, QChar key);
    // Leaving a row: P empties W2 and End; R empties W2; U sets Start "0", W2 empty, End "L".
    void NormaliseRow(int row);
    // Add: the first free row gets the letter and "L" (live) or "D"; 0 when the grid is full.
    int AddLoad(QChar letter, bool live);
    // Copy of columns 1..7 of the row into the first free row; 0 when the grid is full.
    int CopyRow(int row);
    // Every row below moves up one and row 50 becomes "-"; true when the row deleted held the
    // own-weight load.
    bool DeleteRow(int row);
    // Two point-load rows referring to the source's reaction (#<item>R<n>D and ...L); the first
    // row, or 0 when two free rows are not left.
    int BringForward(int itemNo, int reactNo, const QString& desc, const QString& position);
    // A standard load ("name|type|duration|value") into the row, filling only what is missing.
    void ApplyStandardLoad(int row, const QString& setting);
    // Moves a row (dragging) and renumbers column 0.
    void MoveRow(int from, int to);

private:
    std::array<std::array<QString, kLoadGridColumns>, kLoadGridRows + 1> cells_{};
    // The texts of columns 4 to 7 that the project file gave and its reading refused (too long,
    // beyond the range, a decimal comma): shown gold wherever they stand until they are changed,
    // as such a text is refused wherever it is typed.
    std::array<QStringList, kLoadGridColumns> refusedOnRead_{};
    void clearRow(int row);
};

// The names of the standard loads (settings cfgLoadDescBase + 0..39, name before the first "|"),
// in order; "o.w." alone when there is none.
QStringList StandardLoadNames();
// The setting text of the standard load of that name; empty when none.
QString StandardLoadSetting(const QString& name);

// The step of a length box's step keys (m): Page Up/Down +/-1, Up/Down +/-0.1; 0 for other keys.
double LengthKeyStep(int key);

// Span box rules (m). The span shown with up to 3 decimals and at least one.
QString SpanBoxText(double spanM);
// Page Up/Down +/-1.0, Up/Down +/-0.1 after rounding to 0.1 (halves to even), never below 0,
// one decimal; `handled` false (text unchanged) for other keys.
QString SpanKeyStep(const QString& text, int key, bool* handled);
// The up-down: +/-0.1 after rounding to 0.1, never below 0, up to 3 decimals.
QString SpanArrowStep(const QString& text, bool up);
// Leaving the box or applying the page: true with the text rewritten (at least one decimal) when it
// lies in the span's declared domain (kBeamSpan: a number from 0, a cantilever, up to kMaxSpan_m,
// read as the project file's reader reads it), false otherwise, an empty text included (it is
// refused, never read as 0).
bool CheckSpanText(QString& text, double* spanM = nullptr);
// The message of a span text CheckSpanText refuses: "Invalid span entered. " and the span's one
// reason from its declared domain, the reason the project file's reader gives for the same text
// ("Span \"-3\": is outside 0 to 1000 m").
QString SpanRefusalText(const QString& text);

} // namespace vt
