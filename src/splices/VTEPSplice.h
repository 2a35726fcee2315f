#pragma once

// The bolted end-plate splice: TVTEPSplice adds the detailing and design checks (SCI P207 with
// BS 5950-1:2000 strengths) and the project-file lines to TBaseEPSplice; TVTEPBeamSplice is the
// splice a steel beam owns (type 1), TVTEPSpliceItem the stand-alone project item (type 3).

#include "splices/BaseSplice.h"
#include "splices/EPSpliceCalc.h"

namespace vt
{

class TVTEPSplice : public TBaseEPSplice
{
public:
    using TBaseEPSplice::TBaseEPSplice;

    void AddSaveLines(QStringList& ts) override;
    int BoltShearStrength() const override;
    int BoltTensionStrength() const override;
    // The plate and bolt dimensions of 0 laid out for the section (the detailing check's defaults);
    // false for a section the splice cannot take.
    bool LayOutSizes() override;
    // The detailing and design checks of the end-plate splice.
    bool CheckDetailingOK() override;
    void CheckSplice() override;

    // The design check's working from the record's sizes, its section and the weld sizes the
    // preliminaries give, worked once for a calculation: the sheet's figures are decided from it
    // before the sheet is written, and the design check prints it. `ok` false: no section to work
    // it for; `tabled` false: bolt pairs outside the row tables (the detailing check refuses them).
    struct Working {
        bool done = false, ok = false, tabled = false;
        EPSpliceInput in;
        EPBoltCaps caps;
        EPTStub ts;
        float lambda1 = 0, lambda2 = 0, alpha = 0;
        EPEffLengths len;
        EPRowTables rt;
        EPCapacity cap;
        // A beam splice's first position where its sagging moment or shear is beyond the capacities:
        // the table of its design moment.
        bool table1 = false;
        EPActionTable t1;
    };
    const Working& Work();

protected:
    // The positions' design actions by [A] of their mean magnitudes, and the design moment at
    // position 1 by the table that carries it, where one does.
    void AddActionPlaces(splfmt::ActionFigures& figures) override;

private:
    Working fWork;
};

class TVTEPBeamSplice : public TVTEPSplice
{
public:
    // Kind BeamEPSplice, window kind woSplice; the beam passes its calculation's window number
    // + 7 and its own item number.
    TVTEPBeamSplice(TItemTypes kind, int id, int winNo, TWinOps wco);

    void SetEdited(bool value) override;
    int DefPrint() const override { return 32; }
    TSpliceType GetSpliceType() const override { return sptBeamEndPlate; }
};

class TVTEPSpliceItem : public TVTEPSplice
{
public:
    // A new stand-alone splice in "305x165x40 UB" with default dimensions.
    TVTEPSpliceItem(TItemTypes kind, int id, int winNo, TWinOps wco);

    bool GetIfSpliced() const override { return true; }
    const QStringList* ViewText() const override { return &PrintLines; }
    std::unique_ptr<TBaseItem> CreateCopy() const override;
    int DefPrint() const override { return 32; }
    QString GetCaption() const override;
    QString ItemName() const override;
    QString PrintDesc(int Op) const override { return QStringLiteral("End plate splice"); }
    QString PrjMgrLine() const override;
    QString ProgramCodeStr() const override { return QStringLiteral("ZU305"); }
    int ValidPrtOps() const override { return 32; }
    void CopyFrom(const TBaseItem& other) override;
    void Edit() override;
    TSpliceType GetSpliceType() const override { return sptEndPlate; }
    QString GetStlSecName() const override;

    // The default dimensions of a new stand-alone end-plate splice from its section.
    void SetDefaultDimensions();
};

} // namespace vt
