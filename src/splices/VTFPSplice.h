#pragma once

// The bolted flange-plate splice: TVTFPSplice adds the detailing and design checks (BS 5950-1:2000,
// plate stiffness after SCI AD243) and the project-file lines to TBaseFPSplice; TVTFPBeamSplice
// is the splice a steel beam owns (type 2), TVTFPSpliceItem the stand-alone project item (type 4).

#include "splices/BaseSplice.h"
#include "splices/FPSpliceCalc.h"

#include <exception>

namespace vt
{

class TVTFPSplice : public TBaseFPSplice
{
public:
    using TBaseFPSplice::TBaseFPSplice;

    // Working values of one calculation; nothing is saved.
    float AFlange = 0;         // gross area of one beam flange, B x T, mm2
    float AFlangeNet = 0;      // net area of one beam flange, mm2
    float EndClrWebPlate = 0;  // vertical end clearance of the web-plate bolts, mm
    float EdgeClrWebPlate = 0; // horizontal edge clearance of the web-plate bolts, mm
    float LA = 0;              // lever arm between the flange forces, D - T, mm
    float Pax = 0;             // axial capacity of the flange connection, kN
    QString qMomCap;           // what governs Pax
    QString qShearCap;         // what governs SFUlt
    double TensTot = 0;        // axial force in each flange from the design moment, kN

    void AddSaveLines(QStringList& ts) override;
    int BoltShearStrength() const override;
    int BoltTensionStrength() const override;
    // The plate and bolt dimensions of 0 laid out for the section (the detailing check's defaults);
    // false for a section the splice cannot take.
    bool LayOutSizes() override;
    // The detailing and design checks of the flange-plate splice.
    bool CheckDetailingOK() override;
    void CheckSplice() override;

private:
    // The design stages of CheckSplice, in their order.
    void FPCheckStiffness();
    void FPCalcPlateArea();
    void FPCheckFlangePlates();
    void FPCheckFlangeBolts();
    void FPCheckWebPlates();
    void FPCheckWebBolts();
    // Where the moment at a position reverses: the line that says the other sense is covered.
    void FPReversedMomentLines();
    // A stage that ended on an error: its message box, and the splice cannot pass an unfinished
    // check (fmCannotHandle).
    void FPStageFailed(const char* stage, const std::exception& e);

    // The beam is restrained against lateral-torsional buckling (set by FPCheckStiffness).
    bool fBeamRestrained = false;
    // Why the splice needs a further check (plate stiffness, strut action), for the closing line.
    QStringList fFurtherChecks;
    // The flange stages' working, worked once by FPCheckFlangePlates for the flange stages, and the
    // web stages', by FPCheckWebPlates: the governing capacity of each is known before its lines are
    // written, so that a capacity that is the splice's prints as one figure with it.
    fpsplice::FlangeCapacities fFlange;
    fpsplice::FlangeBoltGroup fFlangeBolts;
    bool fFlangeWorked = false;
    fpsplice::WebPlateShear fWebPlates;
    fpsplice::WebBoltGroup fWebBolts;
    bool fWebWorked = false;

protected:
    // The design moment and shear by [A] of their own magnitudes: the flange force's and the web
    // stages' lines.
    void AddActionPlaces(splfmt::ActionFigures& figures) override;
};

class TVTFPBeamSplice : public TVTFPSplice
{
public:
    TVTFPBeamSplice(TItemTypes kind, int id, int winNo, TWinOps wco);

    void SetEdited(bool value) override;
    int DefPrint() const override { return 32; }
    TSpliceType GetSpliceType() const override { return sptBeamFlangePlate; }
};

class TVTFPSpliceItem : public TVTFPSplice
{
public:
    // A new stand-alone splice in "305x165x40 UB" with default dimensions, calculated once.
    TVTFPSpliceItem(TItemTypes kind, int id, int winNo, TWinOps wco);

    bool GetIfSpliced() const override { return true; }
    const QStringList* ViewText() const override { return &PrintLines; }
    std::unique_ptr<TBaseItem> CreateCopy() const override;
    int DefPrint() const override { return 32; }
    QString GetCaption() const override;
    QString ItemName() const override;
    QString PrintDesc(int Op) const override { return QStringLiteral("Flange plate splice"); }
    QString PrjMgrLine() const override;
    QString ProgramCodeStr() const override { return QStringLiteral("ZU305"); }
    int ValidPrtOps() const override { return 32; }
    void CopyFrom(const TBaseItem& other) override;
    void Edit() override;
    TSpliceType GetSpliceType() const override { return sptFlangePlate; }
    QString GetStlSecName() const override;

    void SetDefaultDimensions();
};

} // namespace vt
