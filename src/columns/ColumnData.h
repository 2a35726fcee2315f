#pragma once

// The column data record: which section a steel column uses or how one is selected, in which
// grade, whether a baseplate is designed and on which concrete, the report's detail mode, the
// flag level of the stress sum and the item's notes. One program-wide default record holds the
// choices of the column last calculated; every new column copies it.

#include "project/ItemTypes.h"
#include "project/SteelUtils.h"

#include <QString>
#include <QStringList>

namespace vt
{

class TBaseColData
{
public:
    TBaseColData() = default;
    virtual ~TBaseColData() = default;
    TBaseColData(const TBaseColData&) = delete;
    TBaseColData& operator=(const TBaseColData&) = delete;

    virtual bool GetBase() const = 0;
    virtual int GetBaseB() const = 0;
    virtual int GetBaseD() const = 0;
    virtual int GetBasefck() const = 0;
    virtual int GetBaseMinB() const = 0;
    virtual int GetBaseMinD() const = 0;
    virtual float GetBaseMinT() const = 0;
    virtual int GetBaseT() const = 0;
    virtual bool GetIsSteel() const { return false; }
    virtual bool GetIsTimber() const { return false; }
    virtual TStlGrade GetStlGrade() const = 0;
    virtual int GetStlSecIdx() const = 0;
    virtual TStlOrder GetStlSort() const = 0;
    virtual QString GetUseWhat() const = 0;
    virtual void SetBase(bool v) = 0;
    virtual void SetBaseB(int v) = 0;
    virtual void SetBaseD(int v) = 0;
    virtual void SetBasefck(int v) = 0;
    virtual void SetBaseMinB(int v) = 0;
    virtual void SetBaseMinD(int v) = 0;
    virtual void SetBaseMinT(float v) = 0;
    virtual void SetBaseT(int v) = 0;
    virtual void SetStlGrade(TStlGrade v) = 0;
    virtual void SetStlSecIdx(int v) = 0;
    virtual void SetStlSort(TStlOrder v) = 0;
    virtual void SetUseWhat(const QString& v) = 0;

    // Copies the flag level, the detail mode and the notes (nothing for a null source).
    virtual void Assign(const TBaseColData* source);
    virtual void CopyDefault() = 0;
    virtual void MakeDefault() = 0;

    bool DeadLive() const { return true; }
    bool IsSteel() const { return GetIsSteel(); }
    bool IsTimber() const { return GetIsTimber(); }

    int FlagIf = 0; // percent; above 0 flags a stress sum above FlagIf/100
    int Id = 0;     // the owning item's number
    bool ShowDetails = false;
    QStringList Notes;
};

class TColumnData : public TBaseColData
{
public:
    // Empty notes, the default column section, detailed display; everything else zero.
    TColumnData();

    bool GetBase() const override { return fBase; }
    int GetBaseB() const override { return fBaseB; }
    int GetBaseD() const override { return fBaseD; }
    int GetBasefck() const override { return fBasefck; }
    int GetBaseMinB() const override { return fBaseMinB; }
    int GetBaseMinD() const override { return fBaseMinD; }
    float GetBaseMinT() const override { return fBaseMinT; }
    int GetBaseT() const override { return fBaseT; }
    bool GetIsSteel() const override { return true; }
    TStlGrade GetStlGrade() const override { return fStlGrade; }
    int GetStlSecIdx() const override { return fStlSecIdx; }
    TStlOrder GetStlSort() const override { return fStlSort; }
    QString GetUseWhat() const override { return fUseWhat; }
    void SetBase(bool v) override { fBase = v; }
    void SetBaseB(int v) override { fBaseB = v; }
    void SetBaseD(int v) override { fBaseD = v; }
    void SetBasefck(int v) override { fBasefck = v; }
    void SetBaseMinB(int v) override { fBaseMinB = v; }
    void SetBaseMinD(int v) override { fBaseMinD = v; }
    void SetBaseMinT(float v) override { fBaseMinT = v; }
    void SetBaseT(int v) override { fBaseT = v; }
    void SetStlGrade(TStlGrade v) override { fStlGrade = v; }
    void SetStlSecIdx(int v) override { fStlSecIdx = v; }
    void SetStlSort(TStlOrder v) override { fStlSort = v; }
    void SetUseWhat(const QString& v) override { fUseWhat = v; }

    // The base copy, then (from a TColumnData) the selection, grade, baseplate and section
    // fields and the notes; Id and Basefck are not copied.
    void Assign(const TBaseColData* source) override;
    // Assign from the program-wide default record (made on first use).
    void CopyDefault() override;
    // The program-wide default record takes this record's choices; its notes are cleared.
    void MakeDefault() override;

    float BaseFactor = 0;       // load factor kept with the data; the baseplate uses 1.4D + 1.6L
    TConcGrade Basefcu = C1620; // concrete under the baseplate

private:
    bool fBase = false;
    int fBaseB = 0, fBaseD = 0, fBaseT = 0, fBasefck = 0;
    int fBaseMinB = 0, fBaseMinD = 0;
    float fBaseMinT = 0;
    TStlGrade fStlGrade = TStlGrade::S275;
    int fStlSecIdx = -1;
    TStlOrder fStlSort = TStlOrder::soCheck;
    QString fUseWhat;
};

// Cube strength fcu (N/mm2) of a concrete grade: 20, 25, 30, 35, 37, 40, 45, 50.
int ConcGradeFcu(TConcGrade grade);

// The program-wide default record; made on first use with "BC", the program's default grade,
// the default column section, selection by weight and detailed display.
TColumnData& DefaultColumnData();
// Resets the default record's "BC", grade (the program's default), order by weight and
// detailed display; other fields keep their values.
void SetDefaultColumnData();
// Every field of the default column data back to its start values (a project emptied: New, Open,
// Close), so that no new column starts from the choices of another project's columns.
void ResetDefaultColumnData();
// Frees the default record; the next use makes a fresh one.
void FreeDefaultColumnData();
// The program's default steel grade (the "DefStlGrade" setting).
TStlGrade ProgramDefaultStlGrade();

} // namespace vt
