#pragma once

// The beam editor without widgets: the beam item it is bound to (by item number only: nothing of
// the item is held across events), an edited copy of each page (the loads page's fields and grid,
// the steel page's fields), the changed flag of each page, and the rules of binding, changing
// the page, Apply, Undo and closing. Pages are read from and written to the item through the main
// window's messages; questions go through UserPrompts (or the confirmation installed).
//
// A page is written whole or not at all: the loads page checks its span and builds its loads
// before the item's loads are replaced, the steel page writes a copy of the steel data that is
// assigned in one step. An item that is gone is refused.

#include "loads/BeamLoadList.h"
#include "loads/LoadGrid.h"
#include "project/ItemTypes.h"
#include "steelbeam/BearingsEditPage.h"
#include "steelbeam/OpeningsEditPage.h"
#include "steelbeam/SpliceEditPage.h"
#include "steelbeam/SteelEditPage.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <initializer_list>

namespace vt
{

struct PageFieldProblem;

enum BeamEditPage : int { bpLoads = 0, bpSteel = 1, bpBearings = 2, bpOpenings = 3, bpSplices = 4 };
inline constexpr int kBeamEditPageCount = 5;

struct LoadPageFields {
    QString Location;
    QString Span = QStringLiteral("0.00");
    TItemTypes What = whLdOnlyBeam;
    bool PrintLoadDiagram = false;
    bool PrintBMSFDiagram = false;
    bool AutoOW = false;
    QStringList Notes;
    TNoteFormat NoteFormat = nfText; // "Text" or "Pascal script", as chosen
    TLoadGrid Grid;
};

class BeamEditModel
{
public:
    // caption, message, help context: mrYes (apply), mrNo (abandon) or mrCancel.
    using ConfirmFn = std::function<int(const QString&, const QString&, int)>;

    BeamEditModel();

    void SetConfirm(ConfirmFn fn) { confirm_ = std::move(fn); }
    // Called when the editor must close (the item's load list is gone).
    void SetCloseRequest(std::function<void()> fn) { closeRequest_ = std::move(fn); }

    int ItemId() const { return itemId_; }
    TItemTypes What() const { return loads_.What; }
    int Page() const { return page_; }
    LoadPageFields& Loads() { return loads_; }
    SteelPageFields& Steel() { return steel_; }
    BearingPageFields& Bearings() { return bear_; }
    OpeningPageFields& Openings() { return hole_; }
    SplicePageFields& Splices() { return splice_; }
    bool HasSteelData() const { return hasSteel_; }
    // The section the beam has, as the beam names it ("2No 152x152x37 UC"; "Not designed" while it
    // chooses its section and was not designed; empty for a beam without steel): what every page
    // that names the beam's section shows. Asked of the beam each time, never of a page's fields,
    // which hold what was typed or what the beam had when the page was last read.
    QString ItemSectionName() const { return itemSectionName(); }
    QString FailMsg() const { return failMsg_; }
    // "ITEM n"; with the page title "ITEM n: BEAM LOADING".
    QString Caption() const;
    QString PageCaption() const;
    static QString PageTitle(int page);
    static QString ConfirmText(int page);

    bool Changed(int page) const;
    void SetChanged(int page, bool value);
    // Apply and Undo are enabled exactly when the shown page holds changes.
    bool ApplyEnabled() const { return Changed(page_); }
    // The pages this build edits (all five).
    static bool PageBuilt(int page) { return page >= bpLoads && page <= bpSplices; }
    // The beam's section is an I-section that is not asymmetric and the beam has one member: the
    // openings and splices pages are offered only then.
    bool SingleSymmetricISection() const;
    // A beam of two or three members that holds what the Splices (a splice) or Openings page
    // (web openings) removes: the page is shown so that it can be removed, with nothing to add.
    bool RemovalOnly(int page) const;
    // The Openings or Splices page may be shown: SingleSymmetricISection, or RemovalOnly.
    bool PageOffered(int page) const { return SingleSymmetricISection() || RemovalOnly(page); }

    // Binds the editor to item id; unapplied pages are asked about first (in the closing order).
    // False when the switch was cancelled (the editor keeps its item and edits) or failed.
    bool SetItemId(int id);
    void SetInitialPage(int page)
    {
        initialPage_ = ((page % kBeamEditPageCount) + kBeamEditPageCount) % kBeamEditPageCount;
    }

    bool LoadGather();
    bool LoadScatter();
    bool StlGather();
    bool StlScatter();
    // The bearings page from and into the beam's bearings (wmGetBeamBearings); the scatter makes
    // the masonry the default of new steel beams.
    bool StlBearGather();
    bool StlBearScatter();
    // "Recalc" of an end: its length and plate or padstone height set to 0 and the bearings
    // worked out, on a copy, for the page as it stands; the boxes take the sizes and minimums
    // found and the page is marked changed. The beam is not touched: Apply writes the page, Undo
    // or abandoning it leaves the beam as it was. False when the page cannot be worked out (a
    // field is refused, the beam has no bearings).
    bool RecalcBearingEnd(int end);
    // The openings page (BeamEditOpenings.cpp). Add, Delete and the moves act on the item at
    // once; the inputs wait for Apply. Clicking another opening writes the shown one's edits. The
    // beam's first opening adds the web-openings print option (16).
    bool HoleGather();
    bool HoleScatter();
    // Apply of the page: written, the item recalculated (which orders the openings by position)
    // and the shown opening found again.
    bool HoleApply();
    void ShowHoleLimits();
    void HoleAdd();
    // Asks first; false when not deleted.
    bool HoleDelete();
    void HoleMove(bool up);
    void HoleSelect(int index);
    // An input, stiffener or print choice changed: the drawing waits for Apply.
    void HoleEdited();

    // The splices page (BeamEditSplices.cpp): everything waits for Apply; the scatter stores the
    // positions normalised and makes or drops the beam's splice; a beam that becomes spliced gains
    // the splices print option (32).
    bool SpliceGather();
    bool SpliceScatter();
    bool SpliceApply();
    void SpliceTypeChosen(int type);
    // A position box changed (its BM/SF text emptied) or was left (the text read again).
    void SplicePositionEdited(int which);
    void SplicePositionLeft(int which);
    void SpliceEdited();

    // A tab click: false when refused ("Loads only", a page not built, Cancel, a failed write).
    bool ChangePage(int page);
    // Shows a page without asking (the opener's page after binding).
    void ShowPage(int page);
    bool Apply();
    // The field the last Apply refused (page, field name, and the grid row and column of a load
    // cell; row 0 for a field outside the grid; on the other pages the field's key of
    // BeamEditChecks.h); an empty field when it refused none.
    struct FieldRefusal {
        int page = -1;
        QString field;
        int row = 0;
        int col = 0;
        QString key;
    };
    const FieldRefusal& LastRefusal() const { return refusal_; }
    void ForgetRefusal() { refusal_ = {}; }
    void Undo();
    // The closing query: true when the editor may close.
    bool CloseQuery();
    // wmGetCanClose: false while load, steel or bearing changes are unapplied.
    bool CanClose() const;
    // The kind buttons: the item's kind is changed at once through the main window.
    void SetKind(TItemTypes kind);

private:
    FieldRefusal refusal_;
    void refillHoleList();
    void refuseOpenings();
    void refuseSplices();
    // The page's first unreadable field refused: the refusal noted and the message shown.
    bool refuseField(int page, const PageFieldProblem& p);
    double itemSpan() const;
    // The beam's short section name ("Not designed" while it chooses its section and was not
    // designed: it then holds only the catalogue's placeholder).
    QString itemSectionName() const;
    bool itemNotDesigned() const;
    // The beam gained something to print (its first web opening, 16; a splice, 32): the option is
    // added to its print options, as Print Project then prints it.
    void addPrintOption(int option);
    static double ParseFloatSpan(const QString& text);
    int confirmPage(int page);
    // Asks about each page of `order` that holds changes: Yes writes it, No abandons it (read
    // again from the item when `regather`), Cancel stops. False when cancelled or when a page
    // could not be written (its field refused); `written` tells whether a page was written.
    bool askPages(std::initializer_list<int> order, bool regather, bool& written);
    bool scatter(int page);
    bool gather(int page);

    ConfirmFn confirm_;
    std::function<void()> closeRequest_;
    int itemId_ = 0;
    int page_ = bpLoads;
    int initialPage_ = bpLoads;
    std::array<bool, kBeamEditPageCount> changed_{};
    LoadPageFields loads_;
    SteelPageFields steel_;
    BearingPageFields bear_;
    OpeningPageFields hole_;
    SplicePageFields splice_;
    bool hasSteel_ = false;
    QString failMsg_;
};

} // namespace vt
