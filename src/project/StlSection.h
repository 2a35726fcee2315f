#pragma once

// One steel section of the catalogue: its dimensions and properties as read from the steel data
// file (TBaseStlSection), and what depends on BS 5950-1:2000 (TStlSection): classification to
// Tables 11 and 12, effective properties of semi-compact and slender sections (3.6, Annex H.3),
// the axial load at which the section becomes slender, the stress ratios r1 and r2 (3.5.5),
// the limiting slenderness of Table 15 and the bending strength pb of Annex B.2.1.
//
// Units: dimensions mm; areas cm2; moduli cm3; second moments cm4; radii cm; mass kg/m;
// design strengths and pb N/mm2; axial loads kN (compression positive). Values are single
// precision like the data file; every derived value is cached per section (and per grade) on
// first read, NaN marking "not yet computed".

#include "project/SteelUtils.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

namespace vt
{

// A column of the bar-data table (BarDataHeaderLine) as a viewer shows it: a caption that names
// the quantity with its unit ("rx cm" for the file's "ix", "Ix cm⁴" for "Ix") and a description
// for the column's hint. An unknown key is shown as it is.
struct BarDataColumn {
    QString caption;
    QString description;
};
BarDataColumn BarDataColumnOf(const QString& key);

class TBaseStlSection
{
public:
    TBaseStlSection() = default;
    virtual ~TBaseStlSection() = default;
    TBaseStlSection(const TBaseStlSection&) = delete;
    TBaseStlSection& operator=(const TBaseStlSection&) = delete;

    // Fields from the data file, in file order.
    QString SecFamily;                      // the family field, double quotes removed
    QString NomD;                           // nominal depth designation ('_' read as a blank)
    QString NomW;                           // nominal width designation
    QString NomWt;                          // nominal mass designation, rounded to a whole number
    float Wt = 0;                           // kg/m = A x 0.785
    float Depth = 0;                        // D, mm (outside diameter of a CHS)
    float Width = 0;                        // B, mm
    float WebT = 0;                         // t, mm (wall thickness of hollow sections)
    float FlangeT = 0;                      // T, mm
    float IMajor = 0, IMinor = 0;           // Ix, Iy, cm4
    float SMajor = 0, SMinor = 0;           // Sx, Sy, cm3 (Sy is not in the file)
    float ZMajor = 0;                       // Zx, cm3
    float RadMajor = 0, RadMinor = 0;       // rx, ry, cm
    float WarpConstIw = 0, TorsConstIt = 0; // not in the file
    std::uint32_t SizeIdx = 0;
    float RootRad = 0;                      // r, mm
    float DBF = 0;                          // d, depth between fillets, mm
    float CSA = 0;                          // A, cm2
    float BuckP = 0;                        // buckling parameter u
    float TorsIdx = 0;                      // torsional index x
    float CentroidFmWeb = 0;                // centroid from the back of a channel's web, cm
    std::array<TBaseStlSection*, 4> Next{}; // by TStlOrder; the soCheck element stays null

    // Parses one data line (blanks already stripped, any ">" marker already cut off). Returns
    // false for a line whose D, B, t, T, A, Ix, Iy, rx, ry, Zx or Sx is not greater than 0, or a
    // CHS whose B differs from D: such a line must not become a section.
    bool ProcessFileDataLine(TSteelDataFileFormat fmt, const QString& qData);
    // The same for the line as read from the file (Windows-1252 bytes, blanks stripped, marker cut
    // off), read without a text copy of every field. Gives exactly what ProcessFileDataLine gives.
    bool ProcessFileDataBytes(TSteelDataFileFormat fmt, std::string_view data);
    // True when the line gave no buckling parameter u or torsional index x for an I section or a
    // channel and they were filled in (u by BS 5950-1 B.2.3 or 0.9; x = D/T).
    bool BucklingFilledIn() const { return fBucklingFilledIn; }
    void CheckAdvance();
    void SetSecCode(QChar code);
    void ZapName();
    // Counts every ZapName of any section: a name found before is the same while it stands.
    static std::uint64_t NamesGeneration();

    int IdxNo() const { return fIdxNo; }
    void SetIdxNo(int i) { fIdxNo = i; }
    QChar SecCode() const { return fSecCode; }

    QString Name();
    QString LongName();
    QString ExtendedName(TStlGrade grade);
    QString CheckListName();
    QString TrimName() { return GetTrimName(); }
    QString SortNameWeight() const;
    QString SortNameDepth() const;
    QString SortNameTable() const;
    // SortNameWeight, SortNameDepth and SortNameTable made together (the weight key once).
    std::array<QString, 3> SortNames() const;
    QString BarDataLine(bool isOdd) const;
    static QString BarDataHeaderLine();

    int GetPy(TStlGrade grade);
    int GetWebPy(TStlGrade grade);
    float GetSecEps(TStlGrade grade);
    float SBL();
    float Zy();
    float FlangeRad() const { return (Depth - DBF) / 2.0f; }
    // Distance of column face x (1..4) from the section's axis, mm.
    float GetOffsetAdj(int x);

    // Derived values filled in by the design layer.
    virtual float GetBeamSxxEff(TStlGrade) { return 0.0f; }
    virtual QString GetInfoLine() = 0;
    virtual float GetBoxLimit(TStlGrade) { return 0.0f; }
    virtual float GetTable15N() = 0;
    virtual TSectClass GetBeamClass(TStlGrade grade) = 0;
    virtual float GetShearArea() = 0;
    virtual QString GetShearAreaDesc() { return {}; }
    virtual QString GetShearAreaXP() = 0;
    virtual QString GetTrimName();
    virtual float GetWebSR() = 0;
    virtual float GetZxxEff(TStlGrade) { return std::numeric_limits<float>::quiet_NaN(); }
    virtual void AddBeamClassLines(QStringList& ts, TStlGrade grade) = 0;
    virtual QString GetDimLine() = 0;
    virtual QString GetInfoDimsLine() { return {}; }
    virtual float Pb(float pyv, float lambdaLT) { return std::numeric_limits<float>::quiet_NaN(); }
    QString WeightStr() const;

    // Family flags.
    bool IsIBeam() const { return fIsIBeam; }
    bool IsChannel() const { return fIsChannel; }
    bool IsHE() const { return fIsHE; }
    bool IsEuroI() const { return fIsEuroI; }
    bool IsSFB() const { return fIsSFB; }
    bool IsASB() const { return fIsASB; }
    bool IsHFHollow() const { return fIsHFHollow; }
    bool IsCFHollow() const { return fIsCFHollow; }
    // Cold-formed hollow sections (BS EN 10219, Hybox 355) are made in S355 only: in any other
    // grade the section is outside the program's limits. Every check, selection and editor asks
    // this one rule.
    bool NotMadeIn(TStlGrade grade) const { return fIsCFHollow && grade != TStlGrade::S355; }
    bool IsHollow() const { return fIsHollow; }
    bool IsHFCHS() const { return fIsHFCHS; }
    bool IsHFSHS() const { return fIsHFSHS; }
    bool IsHFRHS() const { return fIsHFRHS; }
    bool IsHFRHSz() const { return fIsHFRHSz; }
    bool IsHFRHSyy() const { return fIsHFRHSyy; }
    bool IsCFCHS() const { return fIsCFCHS; }
    bool IsCFSHS() const { return fIsCFSHS; }
    bool IsCFRHS() const { return fIsCFRHS; }
    bool IsCFRHSz() const { return fIsCFRHSz; }
    bool IsCFRHSyy() const { return fIsCFRHSyy; }
    bool IsCHS() const { return fIsCHS; }
    bool IsRHS() const { return fIsRHS; }
    bool IsSHS() const { return fIsSHS; }
    bool IsAdvance() const { return fIsAdvance; }
    bool ZGoverns() const { return fZGoverns; }

    // BS 5950-1 Table 23 by the kind of section. A universal column is a rolled H-section whatever
    // its D/B; the other rolled I and H families (UB, joists, Euronorm sections) are told apart by
    // D/B, an I-section being one with D > 1.2B. Hollow sections and channels are not I or H
    // sections.
    bool IsRolledHSection() const;
    // The strut curves of Table 23 about the major and the minor axis ('a' to 'd'), and whether
    // the section's kind is known: a hollow section flagged neither hot-finished nor cold-formed
    // takes the lower curve c about both axes and is not known. Rolled I-section: a/b with flanges
    // up to 40 mm, b/c over 40 mm; rolled H-section: b/c up to 40 mm, c/d over 40 mm; hot-finished
    // hollow a/a; cold-formed hollow and channels c/c.
    struct StrutCurves {
        char major = 'c';
        char minor = 'c';
        bool known = true;
    };
    StrutCurves StrutCurvesOfTable23() const;

protected:
    static constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    using GradeFloats = std::array<float, kGradeCount>;
    static GradeFloats nanPair() { return {kNaN, kNaN}; }
    // The thickness text t*: one decimal, trailing zeros and separator removed, "." separator.
    static QString thicknessText(float v);

    int fIdxNo = -1;
    QChar fSecCode;
    bool fBucklingFilledIn = false;

    QString fLongName, fCheckListName, fName, fWeightStr;
    std::array<QString, kGradeCount> fExtendedName;
    std::array<int, kGradeCount> fPy{0, 0}, fWebPy{-1, -1};
    GradeFloats fSecEps = nanPair();
    float fSBL = kNaN, fZy = kNaN;
    std::array<float, 4> fOffsetAdj{kNaN, kNaN, kNaN, kNaN};

    bool fIsIBeam = false, fIsChannel = false, fIsHE = false, fIsEuroI = false, fIsSFB = false,
         fIsASB = false, fIsHFHollow = false, fIsCFHollow = false, fIsHollow = false, fIsHFCHS = false,
         fIsHFSHS = false, fIsHFRHS = false, fIsHFRHSz = false, fIsHFRHSyy = false, fIsCFCHS = false,
         fIsCFSHS = false, fIsCFRHS = false, fIsCFRHSz = false, fIsCFRHSyy = false, fIsCHS = false,
         fIsRHS = false, fIsSHS = false, fIsAdvance = false, fZGoverns = false;

private:
    // The fields in file order: the family field as written, NomD, NomW, and every number
    // (0 for a field that is not a number).
    bool assignFields(TSteelDataFileFormat fmt, const QString& family, const QString& nomD,
                      const QString& nomW, const std::array<double, 23>& num);
    void fillBucklingProperties();
    QString sortNameDepth(const QString& weight) const;
    QString sortNameTable(const QString& weight) const;
};

// The design layer of a section to BS 5950-1:2000. Created only as one of its subclasses.
// The decimals a caller's sheet prints lambdaLT and pb with on lines of its own (-1: none): the
// bending strength's working lines print them with no fewer (TStlSection::PbValue).
struct PbLineFigures {
    int lambdaLT = -1;
    int pb = -1;
};

class TStlSection : public TBaseStlSection
{
public:
    // Stress ratios of 3.5.5 for an axial load F (kN, compression positive).
    float r1(TStlGrade grade, float load);
    float r2(TStlGrade grade, float load);
    // Limiting b/T (D/t for CHS) of class cl, Tables 11 and 12.
    float FlangeLimit(TStlGrade grade, TSectClass cl);
    // Limiting d/t of class cl under an axial load (kN), Tables 11 and 12.
    float WebLimit(TStlGrade grade, TSectClass cl, float axialLoad);
    TSectClass WebClass(TStlGrade grade, float axialLoad, bool axialOnly);
    TSectClass FlangeClass(TStlGrade grade);
    TSectClass BeamClass(TStlGrade grade) { return GetBeamClass(grade); }
    float b(); // flange width used for classification, mm
    float FlangeSR();
    float WebSR() { return GetWebSR(); }
    // The figures WebSR is the ratio of, as a working prints them: its name and the two dimensions
    // (mm). A section with a web takes its depth between fillets over its web thickness ("d/t"); a
    // circular hollow section, which has no web, its diameter over its wall ("D/t").
    struct RatioFigures {
        QString name;
        float over = 0, under = 0;
    };
    virtual RatioFigures WebSRFigures() { return {QStringLiteral("d/t"), DBF, WebT}; }
    // Axial load (kN) at which the web becomes slender.
    float SlenderLoad(TStlGrade grade);
    // Effective plastic modulus of a column section under an axial load, cm3 (not cached).
    float GetSxxEff(TStlGrade grade, float axialLoad, bool bending);
    float AEff(TStlGrade grade);
    float ShearArea() { return GetShearArea(); }
    QString ShearAreaXP() { return GetShearAreaXP(); }
    QString ShearAreaDesc() { return GetShearAreaDesc(); }
    float Table15N() { return GetTable15N(); }
    float BoxLimit(TStlGrade grade) { return GetBoxLimit(grade); }
    QString DimLine() { return GetDimLine(); }
    QString InfoLine() { return GetInfoLine(); }
    // Working lines of the last Pb (created on first use).
    QStringList& pbLines() { return fPbLines; }

    float GetBeamSxxEff(TStlGrade grade) override;
    QString GetInfoLine() override;
    float GetBoxLimit(TStlGrade grade) override;
    float GetTable15N() override;
    TSectClass GetBeamClass(TStlGrade grade) override;
    QString GetShearAreaDesc() override;
    float GetWebSR() override;
    void AddBeamClassLines(QStringList& ts, TStlGrade grade) override;
    QString GetDimLine() override;
    // BS 5950-1 Annex B.2.1: bending strength pb (N/mm2) for py = pyv and slenderness lambdaLT,
    // E = 205000 N/mm2, alphaLT = 7.0; fills pbLines. lambdaLT = 0 gives pyv.
    float Pb(float pyv, float lambdaLT) override;
    // Pb without the working lines when workingLines is false (a section selection's quick
    // passes); an invalid input then gives 1E-7 without a message. `figures`: the decimals the
    // caller's sheet prints lambdaLT and pb with elsewhere, the least the lines print them with, so
    // that each is one figure on the sheet.
    float PbValue(float pyv, float lambdaLT, bool workingLines, const PbLineFigures& figures = {});
    virtual float GetAEff(TStlGrade grade) = 0;

protected:
    bool coldFormedInS275(TStlGrade grade) const { return NotMadeIn(grade); }
    // The ratio that the web limits of Tables 11 and 12 are compared with: WebSR (a CHS's D/t).
    float webRatio() { return WebSR(); }
    static float interpolateLinear(float z, float s, float beta3, float beta2, float ratio);
    static float interpolateSquared(float z, float s, float beta3, float beta2, float ratio);

    GradeFloats fAEff = nanPair(), fSlenderLoad = nanPair(), fBeamSxxEff = nanPair(), fBoxLimit = nanPair();
    GradeFloats fZxxEff = nanPair();
    std::array<TSectClass, kGradeCount> fBeamClass{TSectClass::seUnknown, TSectClass::seUnknown};
    float fb = kNaN, fWebSR = kNaN, fFlangeSR = kNaN, fShearArea = kNaN, fTable15N = kNaN;
    QString fInfoLine, fDimLine, fShearAreaXP;
    QStringList fPbLines;

private:
    // Coefficients k1, k2, k3 of the report's classification lines (limits divided by epsilon).
    struct Coeffs {
        float k1, k2, k3;
    };
    Coeffs flangeCoeffs(TStlGrade grade);
    Coeffs webCoeffs() const;
};

// Creates the section object for a family letter (null for a letter without a class).
std::unique_ptr<TStlSection> CreateStlSection(QChar letter);

} // namespace vt
