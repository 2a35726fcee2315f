#pragma once

// The steel column checked to BS 5950-1:2000: classification (Tables 11 and 12), compression
// resistance (4.7.4, Annex C strut curves), moment capacities (4.2.5, 4.3.6), the simple-column
// check of 4.7.7 (F/Pc + Mx/Mbs + My/(py Zy) <= 1) and the maximum slenderness of 4.7.3.2
// (180). Lengths m, section dimensions mm, areas cm2, moduli cm3, radii cm, stresses N/mm2,
// forces kN, moments kNm. Every calculation rebuilds the print lines (the calculation) and the
// display lines (the summary).

#include "columns/BaseColumn.h"
#include "project/SteelUtils.h"

namespace vt
{

enum class TStrutAxis { Major, Minor };

struct TStrutResult {
    float pc = 0;     // N/mm2
    char curve = 'a'; // strut curve of Table 23
    float a = 2.0f;   // Robertson constant
};

class TVTStanchion : public TBaseStanchion
{
public:
    using TBaseStanchion::TBaseStanchion;

    // Checks the column with its current section; CheckAll false is the quick pass of a
    // selection (no compression lines, no baseplate, no notes). True when every check passes
    // (stress sum not above 1, no failure).
    bool Calc(bool CheckAll) override;
    void AddSectLines();
    void AddSummaryLines(QStringList& ts) override;
    std::unique_ptr<TBaseItem> CreateCopy() const override;

    // Strut curve (Table 23) and pc for one axis.
    TStrutResult StrutStrength(TStrutAxis axis, float slenderness);

    TSectClass BendClass = TSectClass::seUnknown;
    TSectClass CompClass = TSectClass::seUnknown;
    bool BuckChkReqd = false;
    float eps = 0;
    float Llt = 0;
    // Capacities are worked in double precision from the section's and the strength's values.
    double Mbs = 0;
    double MomCapX = 0;
    double MomCapY = 0;
    double PcCompResist = 0;
    float pyDes = 0;
    double Pz = 0;
    float r1v = 0, r2v = 0;
    TStlSection* StlSec = nullptr;
    float Table15SRLimit = 0;
    float Table15LenLimit = 0;

private:
    // Evaluates the inputs and derives the values the checks use; false when input is missing
    // or refused (the line naming it is in `fMissingLine`).
    bool EvalData();
    bool AddHeadingLines();
    void AddSlenderLines();
    void ClassifyCHS();
    void ClassifyCFRHS();
    void ClassifyHFRHS();
    void ClassifyRHS(bool coldFormed);
    void ClassifyChannel();
    void ClassifyISection();
    void addFlangeClassLines(int& flangeClass);
    void addClosingClassLine();
    void CheckCompression(bool CheckAll);
    void CheckMajorBending();
    void CheckMinorBending();
    void CheckCombined();
    bool validSection() const;

    QString fMissingLine;
    // A selection's trial pass: the verdict only, no report lines.
    bool fQuiet = false;
    // The compression resistance finally taken (the gross section's, the revised one, or the
    // slender load) and the buckling resistance moment, as quantities of the sheet.
    ColumnQ fPcQ = ColumnQ::Pc;
    // The quantities the calculation prints in more than one place, set once it has worked them.
    void setLoadFigures();
    // A resistance judged against the factored load Fc: the resistance q as its line prints it
    // (`decimals`, grouped where `grouped`), " kN", then " >= Fc = ... kN OK" or " < Fc = ... kN
    // FAIL", the two with the digits that tell them apart and, where they still read the same, the
    // words that say which side the verdict takes.
    QString judgedResistance(ColumnQ q, int decimals, bool grouped, bool ok);
};

} // namespace vt
