#pragma once

// The loads of a steel column: vertical loads entered as expressions (kN) or brought forward
// from a reaction of an earlier item, each dead or live, axial or on a face with an offset (mm).
// The list also keeps the column's length (m), its effective lengths as expressions in "L", the
// length of the member above and two user moments (factored, kNm; "W" is the design load). It
// works out, with caching (a NaN marks a value to work out again): totals per duration
// (factored 1.4 dead + 1.6 live), eccentricity moments about both axes, the design moments, the
// moment share of BS 5950-1 4.7.7, effective lengths, and the marked-up load table.

#include "columns/ColumnFields.h"
#include "core/NumberForm.h"
#include "loads/ReactionSource.h"
#include "project/BaseItem.h"
#include "project/ItemTypes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vt
{

class TColLoadList;
class ColumnFigures;

// An input text the evaluator refused with no dialog to correct it.
struct TColInputError {
    QString field;
    QString text;
    QString message;
};

class TBaseColLoad
{
public:
    explicit TBaseColLoad(TColLoadList* owner);
    virtual ~TBaseColLoad() = default;
    TBaseColLoad(const TBaseColLoad&) = delete;
    TBaseColLoad& operator=(const TBaseColLoad&) = delete;

    virtual void Redo() { SetEdited(); }
    // Marks the inputs changed: every cached value becomes NaN.
    void SetEdited();
    // The lever arms changed: the moments are worked out again, the load is kept.
    void ClearMoments();

    const TColumnLoadRec& slData() const { return fData; }
    void SetslData(const TColumnLoadRec& d);
    QString LdName() const { return fData.LdName; }
    void SetLdName(const QString& v);
    QChar ActsAt() const { return fData.ActsAt; }
    void SetActsAt(QChar v);
    TLoadDur Dur() const { return fData.Dur; }
    void SetDur(TLoadDur v);
    QString LoadXP() const { return fData.LoadXP; }
    void SetLoadXP(const QString& v);
    QString OffsetXP() const { return fData.OffsetXP; }
    void SetOffsetXP(const QString& v);
    // "D", "L", "T", "-", "BF"; writing stores duDead for "D" (any case), else duLive.
    QString DurStr() const { return LoadDurCode(fData.Dur); }
    void SetDurStr(const QString& v);

    // Load in kN (unfactored or factored); see the list's header comment. Factored, each load at
    // the factor that raises the column's compression (BS 5950-1:2000 2.4.1, Table 2): 1.4 dead
    // and 1.6 imposed on a load that pushes down, 1.0 and 0 on one that pulls up; a reaction brought
    // forward at the greatest value its item counts for it.
    double GetLoadkN(TEquation eq);
    // The factored load at the factor that lowers the compression (1.0 dead and 0 imposed on a load
    // that pushes down, 1.4 and 1.6 on one that pulls up; a reaction brought forward at the least
    // value its item counts for it, which is negative where the item can lift the column).
    double LeastFactoredkN();
    // The factored moments (kNm) of that least load at the load's lever arm.
    double LeastMomMaj();
    double LeastMomMin();
    // Offset from the face in mm as entered (0 for "A", -1 for "Y" and "Z").
    double Offset();
    // The offset the nominal moment is taken at: for a face load the entered offset, but never
    // less than kMinFaceOffset_mm (BS 5950-1 4.7.6); otherwise as Offset().
    double MomentOffset();
    // The entered offset of a face load is less than the offset the moment is taken at.
    bool OffsetRaised();
    double GetMomMaj(TEquation eq);
    double GetMomMin(TEquation eq);
    // The factored moment (kNm, signed) about the major (minor) axis that makes the net moment
    // greatest in one sense. A load that pushes down at its least value acts at its factored value
    // in both senses (BS 5950-1 4.7.7: no pattern loading of the downward loads); one that can lift
    // the column (CanLift) gives, for sense > 0, the greater of its moments at its greatest and
    // least factored values, for sense < 0 the lesser.
    double SenseMoment(bool major, int sense);
    // The load's least factored value acts up (an uplift brought forward, a load typed acting up).
    bool CanLift();
    // SenseMoment in both senses (+1, -1), worked together.
    std::pair<double, double> SenseMoments(bool major);
    // The factored moment as the column's net moment takes it (SenseMoment in the sense of the
    // governing net moment), and whether that is worked from the load's least factored value
    // (LeastFactoredkN), not from its factored load of the table (a load that can lift the column,
    // taken lifting where that harms the net moment).
    double UsedMoment(bool major);
    bool AtLeastValue(bool major);
    // The factor of the least factored value (1.0 or 0 on a load that pushes down, 1.4 or 1.6 on
    // one that pulls up).
    double LeastFactor() { return sideFactor(false); }
    bool IsActive() const;
    bool IsFace() const;
    // True when the load is a brought-forward reference that could not be resolved ("?" text).
    bool IsUnresolvedRef() const;

    void RedoColText(int loadDec, int momDec);
    std::array<QString, 11> ColText;
    std::array<int, 11> ColWid{};
    TColLoadList* Owner = nullptr;
    bool Edited = true;
    // The evaluator refused the load text (no dialog to correct it): the value reads 0.
    bool InputRefused = false;
    // A brought-forward reference that reads but gives no value now, or is refused: why ("reaction
    // #1R1D not available: item 1 is not designed"; "#1R1L is the live reaction of item 1, in a dead
    // load: ..."); empty otherwise. The text is kept as written.
    QString Unavailable;
    // A reaction brought forward that the item named factors otherwise than this load's factor
    // would (a beam's dead load on a cantilever beyond its other support, at 1.0): the value it
    // gives, the factored value being the item's (GetLoadkN(eqFactored)); NaN otherwise.
    double BroughtForwardGiven() const { return fBFGiven; }
    // How that reaction is factored (its greatest and least values), when BroughtForwardGiven is
    // not NaN.
    const BroughtForwardFactors& BroughtForward() const { return fBF; }
    // A position the project file gave that is none of the positions ("A", "1" to "4", "-"): the
    // text as read and the key it was refused under on the column. Such a load acts nowhere, but
    // it is kept (never dropped as a row without a load) and its position is saved as read until
    // the engineer gives one.
    bool PosRefused = false;
    QString PosAsRead;
    QString PosKey;
    // A load a project file gives as 0 kN on its own line (not the other half of the pair the
    // reader makes of each load): kept with its name, offset and position, never dropped as no load.
    bool KeptAtZero = false;
    // A value or offset the project file gave that its reading refused (a decimal comma where the
    // locale's decimal separator is ","): the text as read, saved back as read until the editor
    // gives the load anew.
    std::optional<QString> LoadAsRead, OffsetAsRead;
    // The load's description line as the file gave it where its label does not close: its
    // description is not read (empty), and the line is saved back whole in its place while the
    // description is still empty.
    std::optional<QString> NameLineAsRead;

private:
    static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    void evalLoad();
    double factor() const { return fData.Dur == duLive ? 1.6 : 1.4; }
    double leastFactor() const { return fData.Dur == duLive ? 0.0 : 1.0; }
    // The factor of the unfactored load on the side sought (the greater factor raises a load that
    // pushes down, the lesser one that pulls up).
    double sideFactor(bool greatest);
    double leastMoment(bool major);
    double FactoredMoment(double arm_mm);

    TColumnLoadRec fData;
    // The loads and moments in double precision: a reaction brought forward carries the exact value
    // its item worked (never a single-precision copy), and the table's moments and totals are
    // worked from it.
    std::array<double, 3> fLoadkN{kNaN, kNaN, kNaN};
    double fOffset = kNaN;
    std::array<double, 3> fMomMaj{kNaN, kNaN, kNaN};
    std::array<double, 3> fMomMin{kNaN, kNaN, kNaN};
    double fBFGiven = kNaN;
    double fLeastkN = kNaN;
    BroughtForwardFactors fBF;
};

// A moment of the load table with the table's moment decimals.
QString ColumnMomentText(int momDec, double v);
// The line that gives the share of the applied moment a length carries where the ratio of the
// lengths above and below is outside 1.5:1 (BS 5950-1 4.7.7), from the texts of its figures.
QString MomentShareLine(const QString& lengthAbove, const QString& length, const QString& share);

// BS 5950-1 4.7.6: a beam reaction on a column in simple construction acts at least 100 mm from
// the face of the column.
inline constexpr double kMinFaceOffset_mm = 100.0;

class TColLoadList
{
public:
    TColLoadList();
    virtual ~TColLoadList();
    TColLoadList(const TColLoadList&) = delete;
    TColLoadList& operator=(const TColLoadList&) = delete;

    int Count() const { return int(fLoads.size()); }
    TBaseColLoad* At(int i) const { return fLoads.at(std::size_t(i)).get(); }
    TBaseColLoad* AddLoad();
    // The load at index, appending new loads until the list is long enough.
    TBaseColLoad* GetLoad(int index);
    void Delete(int index);
    int GetLoadIndex(const TBaseColLoad* load) const;
    void ZapLoads();
    void MarkAllChanged();
    // The section changed (face offsets): only the moments are worked out again.
    void MarkSectionChanged();
    void ResetAll() { MarkAllChanged(); }
    bool ReactLoads() const;
    // Lever arm (mm) of face position 1..4 for an offset (mm).
    double ReactLA(int reactNo, double offset) const;
    void Assign(const TColLoadList& source);
    void SortLoads();
    void FillReacts(int reactNo, TDurValueArray& values);
    bool UsesId(int id) const;
    virtual bool Renumber(int oldId, int newId);
    // The load table; with `figures` (a column's sheet being printed) the totals that the column's
    // pages print elsewhere too are marks of its figures.
    void AddLoadLines(QStringList& lines, ColumnFigures* figures = nullptr);

    // The least factored load (kN): each load at the factor that lowers the compression
    // (TBaseColLoad::LeastFactoredkN), of the dead or live loads or all. Negative: the column can
    // be in tension, which its design in compression does not check.
    double GetLeastLoad(int which = 0); // 0 all, 1 dead, 2 live
    // A load can pull the column (its least factored value is below 0).
    bool HasLiftingLoad();
    virtual double GetTotDead(TEquation eq);
    virtual double GetTotLive(TEquation eq);
    virtual double GetTotLoad(TEquation eq);
    virtual double GetDesTotLoad() { return GetTotLoad(eqFactored); }
    double DesTotLoad() { return GetDesTotLoad(); }
    double GetTotMomentMaj(TEquation eq);
    double GetTotMomentMin(TEquation eq);
    double AddMomentMaj();
    double AddMomentMin();
    // The net factored moments (kNm, magnitudes): the user's moments and the loads' moments about
    // that axis by BS 5950-1 4.7.7: each load at its factored value (1.4 dead, 1.6 imposed; a
    // reaction brought forward at the greatest value its item counts for it), loads on opposite
    // faces cancelling, no pattern loading; a load that can lift the column (CanLift) at whichever
    // of its greatest and least values gives the greater net moment.
    double DesTotMomentMaj();
    double DesTotMomentMin();
    // The sense (+1 or -1) of the net moment about the major (minor) axis: the one in which the
    // loads at the factors that harm it give the greater magnitude (+1 on a tie).
    int NetMomentSense(bool major);
    // The signed sum of the loads' moments as the net moment takes them (UsedMoment), without the
    // user's moments.
    double NetLoadMoment(bool major);
    // A load, its position, its lever arm or a user moment changed: the net moments are worked again
    // when next asked.
    void ForgetNetMoments();
    float MomProp();
    const QString& MomPropLine() const { return fMomPropLine; }
    double NetMomentMaj();
    double NetMomentMin();
    float EffLenMajormm();
    float EffLenMinormm();
    float EffLenMajorm();
    float EffLenMinorm();

    const QString& EffLenXPMajor() const { return fEffLenXPMajor; }
    const QString& EffLenXPMinor() const { return fEffLenXPMinor; }
    void SetEffLenXPMajor(const QString& v);
    void SetEffLenXPMinor(const QString& v);
    float Lengthm() const { return fLengthm; }
    void SetLengthm(float v);
    const QString& AddMxxXP() const { return fAddMxxXP; }
    const QString& AddMyyXP() const { return fAddMyyXP; }
    void SetAddMxxXP(const QString& v);
    void SetAddMyyXP(const QString& v);

    int OwnerId = 0;
    QString Location;
    bool ExtendsAbove = false;
    float LenAbove = 0;
    // The project file gave a length above (0 too): the save writes it back.
    bool LenAboveRead = false;
    bool Reacts = false;
    QString AddMomDesc;
    double OffDim12 = 0, OffDim3 = 0, OffDim4 = 0;

    // The first input the evaluator refused since the last ClearInputError (empty field: none).
    TColInputError InputError;
    void ClearInputError() { InputError = {}; }
    void NoteInputError(const QString& field, const QString& text, const QString& message);
    // Messages for the user go here (the column collects them and shows them once).
    std::function<void(const QString& title, const QString& text, const QString& footer)> Notify;

private:
    static constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    float effLenmm(const QString& xp, const QString& field);
    double addMoment(QString& xp, const QString& field);

    std::vector<std::unique_ptr<TBaseColLoad>> fLoads;
    float fLengthm = 0;
    QString fEffLenXPMajor, fEffLenXPMinor, fAddMxxXP, fAddMyyXP;
    float fEffLenMajormm = kNaN, fEffLenMinormm = kNaN;
    // The effective-length texts last read without fault (as evaluated, the length put in) and
    // their values in mm.
    struct EffLenRead {
        QString text;
        QChar separator;
        float mm = 0;
    };
    std::array<EffLenRead, 2> fEffLenRead;
    std::size_t fNextEffLenRead = 0;
    static constexpr double kNaND = std::numeric_limits<double>::quiet_NaN();
    std::array<double, 3> fTotDead{kNaND, kNaND, kNaND}, fTotLive{kNaND, kNaND, kNaND},
        fTotLoad{kNaND, kNaND, kNaND};
    std::array<double, 3> fTotMomentMaj{kNaND, kNaND, kNaND}, fTotMomentMin{kNaND, kNaND, kNaND};
    double fAddMomentMaj = kNaND, fAddMomentMin = kNaND;
    float fMomProp = kNaN;
    QString fMomPropLine;
    // The net load moment about each axis and its sense, once worked (sense 0: not yet).
    double netLoadMoment(bool major, int& sense);
    std::array<double, 2> fNetLoadMoment{kNaND, kNaND};
    std::array<int, 2> fNetSense{};
};

// The form of a column input of the quantity, as the project file and the editor read it: its
// unit after a number (kN, mm, m, kNm), "L" (the column length) in an effective length, "W" (the
// design load) in an additional moment, and a reaction brought forward as a whole load.
NumberForm ColumnNumberForm(ColumnQuantity q);

// Why a column input cannot be read as the quantity: its form (NumberFormProblem), the
// evaluator's refusal of `evaluated` (the text with its symbols put in), or its range; empty when
// it can. The project file's reading and the editor's Apply both ask this.
QString ColumnInputProblem(const QString& text, const QString& evaluated, ColumnQuantity q);

// An effective-length (or user-moment) text made ready for the evaluator: every "L" or "l"
// standing alone (no letter beside it but "x", which multiplies) becomes the value `value` in
// brackets, with "*" supplied where it multiplies ("0.85L", "2(L)"); a trailing unit "m" after a
// number is dropped.
QString SubstituteSymbol(const QString& text, QChar symbol, const QString& value);
// Why an effective-length text cannot be taken for its value: 0 m or less ("0", "-0", "0L") would
// design the column with no flexural buckling about that axis (BS 5950-1 Table 22's least factor is
// 0.7L). The text is worked out with "L" the column length `length_m`, or, while no length is given
// (0), with "L" as 1, its factor. Empty when it is above 0, or when the text cannot be worked out
// (its form and the evaluator name that).
QString EffectiveLengthProblem(const QString& text, double length_m);
// The reason an effective length of 0 is refused.
QString ZeroEffectiveLengthReason();
// Writing an effective-length text: "l" becomes "L" (unless the text is "0"); digits only get
// ".0 m", another plain number " m".
QString NormaliseEffLenText(const QString& text);

} // namespace vt
