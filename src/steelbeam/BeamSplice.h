#pragma once

// What a steel beam knows of its splice. The splice kinds (end plate, flange plate) live in the
// splices library, above this one; they register a factory here that makes the beam's splice of a
// type, and the beam asks the splice only through this interface.

#include "project/CalcItem.h"

#include <functional>
#include <memory>
#include <vector>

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

    // The factored moments at a splice position over every load pattern: the greatest (sagging
    // side) and the least (hogging side), kNm, x in m from R1.
    struct MomentRange {
        float x = 0;
        double greatest = 0, least = 0;
    };
    // The owning beam gives the ranges at the splice positions before each check, so that a moment
    // that reverses there is checked in both senses.
    void SetMomentRanges(std::vector<MomentRange> ranges) { fMomentRanges = std::move(ranges); }
    // The moment of the other sense at x where the moment reverses there (sagging and hogging under
    // different patterns) and `checked` is of the one sense: the least where `checked` sags, the
    // greatest where it hogs; 0 where it does not reverse or no range is known for x.
    double ReversedMomentAt(float x, double checked) const
    {
        for (const MomentRange& r : fMomentRanges)
            if (r.x == x && r.greatest > 0.0 && r.least < 0.0)
                return checked >= 0.0 ? r.least : r.greatest;
        return 0.0;
    }

protected:
    std::vector<MomentRange> fMomentRanges;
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
