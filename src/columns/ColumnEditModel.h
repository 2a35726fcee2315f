#pragma once

// The column editor without widgets: the column item it is bound to (by item number only: the
// column's data and load list are asked of the main window at each read and write), an edited
// copy of the three pages (loads, section, base), the changed flag, and the rules of the load
// grid, binding, Apply, Undo and closing. Questions go through UserPrompts (or the confirmation
// installed).
//
// The load grid has at least 25 rows and always shows every load of the column, growing to one
// free row beyond the last load. Adding, copying or bringing forward a load writes only into
// free rows; with no room nothing is overwritten and the user is told.

#include "columns/ColumnDrawing.h"
#include "project/ItemTypes.h"
#include "project/SteelUtils.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vt
{

enum ColumnEditPage : int { cpLoads = 0, cpSection = 1, cpBase = 2 };

inline constexpr int kColumnGridRows = 25;

struct ColumnGridRow {
    QString Pos = QStringLiteral("-"); // "A", "1" to "4", or "-" for an empty row
    QString Dur;                       // "D" or "L"
    QString Desc;
    QString Load;   // kN expression
    QString Offset; // mm expression ("N/A" for an axial load)
    bool IsLoad() const;
    bool IsFace() const;
    // Why a value typed into the description (3), load (4) or offset (5) cell is refused for this
    // row; empty when the cell takes one, and for the position and duration cells (set by keys).
    QString TypedRefusal(int col) const;
};

struct ColumnEditFields {
    QString Location;
    QStringList Notes;
    bool Details = false;
    QString Length = QStringLiteral("0.00");
    QString LexXP = QStringLiteral("0.85L");
    QString LeyXP = QStringLiteral("0.85L");
    // The effective lengths were empty when the page was read: only then is an empty one taken
    // (read as 0); one the engineer cleared is refused.
    bool LexEmptyWhenRead = false, LeyEmptyWhenRead = false;
    bool Above = false;
    QString LenAbove = QStringLiteral("0.00");
    QString MxxXP, MyyXP, MomDesc;
    QString UseWhat;
    TStlGrade Grade = TStlGrade::S275;
    TStlOrder Order = TStlOrder::soWeight;
    QString CheckName; // the section to check (its catalogue name)
    bool Base = false;
    QString BaseB = QStringLiteral("0"), BaseD = QStringLiteral("0"), BaseT = QStringLiteral("0");
    TConcGrade Fcu = C2025;
    int PctDead = 0, PctLive = 100;
    QString MinB, MinD, MinT; // "(n)"
    QString SectionName;      // "SECTION SIZE: ..." when known
    TSteelCrossSectionType Shape = TSteelCrossSectionType::xsIBeam;
    std::vector<ColumnGridRow> Rows = std::vector<ColumnGridRow>(kColumnGridRows);
};

// The sum-of-stress panel: its text and whether it shows a failure (red, white text).
struct StressPanel {
    QString Text;
    bool Fail = false;
};
// "0.00" for 0; else with thousands separators and 3 decimals below 10, 1 below 100, none above;
// near 1 as many more as tell it from 1 (colfmt::SumAgainstOne), as the sheet prints the sum.
QString StressSumText(double sum);
// OK up to 1.000, FAIL above it or for NaN, and FAIL with the failure text when the member fails
// for another reason.
StressPanel MakeStressPanel(double sum, const QString& failText);

// The check button's caption: the section's name with " x " written as "x".
QString CheckButtonCaption(QString name);
// The section type letters offered to columns: the setting's letters without F, G, Y and Z.
QString ColumnShowList();

class ColumnEditModel
{
public:
    // caption, message, buttons (pbYes | pbNo | pbCancel) -> mrYes (apply), mrNo (abandon) or
    // mrCancel (keep editing); ConfirmChanges unless replaced.
    using ConfirmFn = std::function<int(const QString&, const QString&, int)>;

    ColumnEditModel();
    void SetConfirm(ConfirmFn fn) { confirm_ = std::move(fn); }
    // Called when the editor must close (the item's data or loads are gone).
    void SetCloseRequest(std::function<void()> fn) { closeRequest_ = std::move(fn); }

    int ItemId() const { return itemId_; }
    ColumnEditFields& Fields() { return f_; }
    const ColumnEditFields& Fields() const { return f_; }
    bool Changed() const { return changed_; }
    void SetChanged(bool v = true) { changed_ = v; }
    bool CanClose() const { return !changed_; }
    StressPanel Panel() const { return panel_; }

    // "ITEM n COLUMN"; per page "ITEM n: COLUMN LOADING" etc.
    QString Caption() const;
    QString PageCaption(int page) const;
    static int PageHelp(int page) { return 100027 + page; }

    // Binds the editor to item id; unapplied edits of the current item are asked about first. False,
    // with the editor kept on its item and the edits, when the question is cancelled or the edits
    // cannot be applied (a field refused).
    bool SetItemId(int id);
    bool Gather();
    bool Scatter();
    bool Apply();
    // A field Apply cannot read: its page, the field's name, the load grid row (from 0; -1 for a
    // field outside the grid) and grid column, and why. `field` empty: none.
    struct FieldRefusal {
        int page = cpLoads;
        QString field;
        int row = -1;
        int col = 0;
        QString reason;
        QString text;
    };
    // The first field of the pages that cannot be read: a load or offset the evaluator refuses or
    // that is empty where the load needs it, a reaction brought forward that names no earlier item,
    // a length that is not a number above 0, an effective length or moment the evaluator refuses
    // ("L" the length, "W" the design load), an effective length cleared, a base plate size that is
    // empty or not a whole number of mm within its range. Numbers take any number of digits: the
    // value is checked, never the length of the text.
    FieldRefusal FirstUnreadableField() const;
    const FieldRefusal& LastRefusal() const { return refusal_; }
    void Undo() { Gather(); }
    // The closing query: true when the editor may close (false on Cancel, and when the edits
    // cannot be applied: the field refused keeps its text).
    bool CloseQuery();

    // --- the load grid ---
    int RowCount() const { return int(f_.Rows.size()); }
    ColumnGridRow& Row(int r) { return f_.Rows.at(std::size_t(r)); }
    // The first row whose position is "-"; -1 when none.
    int FirstFreeRow(int from = 0) const;
    // Column 1 key: true when the key was taken (the cursor then goes to column 2 for a position).
    bool PositionKey(int row, QChar key);
    // Column 2 key: true when "D" or "L" was stored.
    bool DurationKey(int row, QChar key);
    QString NextPos() const { return nextPos_; }
    void SetNextPos(const QString& p) { nextPos_ = p; }
    // Adds a dead or live load at the next position in the first free row; -1 (and the flash
    // message) when there is none.
    int AddLoad(bool live);
    int CopyLoad(int row);
    void DeleteLoad(int row);
    // The dead and live pair brought forward from reaction `react` of item `item`; the dead load's
    // row, -1 (and the flash message) without two free rows.
    int BringForward(int item, int react, const QString& desc);

    // --- other pages ---
    void SetAbove(bool ticked);
    void SetOrder(TStlOrder order);
    // Another section chosen for the check: the panel is emptied.
    void SetCheckName(const QString& name);
    // The type boxes: enabled while the section is selected (not checked) and the letter has a code.
    bool TypeBoxEnabled(QChar letter) const;
    void SetTypeTicked(QChar letter, bool ticked);
    // Reset: the three plate dimensions become 0 and the editor applies.
    bool BaseReset();

private:
    int confirm(const QString& caption, const QString& text, int buttons);
    void ensureFreeRow();

    ConfirmFn confirm_;
    std::function<void()> closeRequest_;
    int itemId_ = -1;
    bool changed_ = false;
    QString nextPos_ = QStringLiteral("A");
    ColumnEditFields f_;
    FieldRefusal refusal_;
    StressPanel panel_;
};

} // namespace vt
