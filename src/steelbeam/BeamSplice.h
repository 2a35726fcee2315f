#pragma once

// What a steel beam knows of its splice. The splice kinds (end plate, flange plate) live in the
// splices library, above this one; they register a factory here that makes the beam's splice of a
// type, and the beam asks the splice only through this interface.

#include "project/CalcItem.h"

#include <functional>
#include <memory>

namespace vt
{

class TSpliceCalcItem : public TCalcItem
{
public:
    using TCalcItem::TCalcItem;

    virtual TSpliceType GetSpliceType() const = 0;
    // First splice position, m from R1; a beam counts as spliced only when it is above 0.
    virtual float GetxPos1() = 0;
    // Second splice position, m from R1; 0 where there is none.
    virtual float GetxPos2() { return 0.0f; }
    // Copies the inputs of a splice of the same kind (a beam copy); nothing for another kind.
    virtual void AssignSplice(TSpliceCalcItem& src) = 0;
    // Normalises a new beam splice's dimensions from its section.
    virtual void NormalizeData() = 0;
    // The reasons the last check failed, one line each with its figures, for the beam's own
    // report (the splice's lines are a sheet of their own); empty when it passes.
    virtual QStringList FailReasonLines() const { return {}; }
};

// Makes the beam splice of a type (sptBeamEndPlate, sptBeamFlangePlate) for the beam whose
// calculation has window number winNo and item number id; null for another type.
using BeamSpliceFactory =
    std::function<std::unique_ptr<TSpliceCalcItem>(TSpliceType type, int winNo, int id)>;
// Installs the factory (an empty one: beams get no splice).
void SetBeamSpliceFactory(BeamSpliceFactory factory);
// The splice made by the installed factory; null without one.
std::unique_ptr<TSpliceCalcItem> MakeBeamSplice(TSpliceType type, int winNo, int id);

} // namespace vt
