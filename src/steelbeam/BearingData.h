#pragma once

// The input and results of the two end bearings of one steel beam: R1 at the left-hand support,
// R2 at the right-hand one. A bearing is not specified, described by the user in free text, a
// concrete padstone or a mild steel bearing plate, each on masonry whose local design strength
// (BS 5628-1) is entered or computed from a masonry code (steelbeam/Masonry.h).
//
// Every two-element field holds R1 in element [0] and R2 in element [1]; the methods take the end
// number 1 or 2. Units: kN, mm, N/mm2.
//
// Geometry of a padstone or plate: BearLen is its length along the wall (at least the overall
// width of the beam's members; the plate cantilevers across the wall beyond the stiff bearing
// length), BearWid its width along the beam (across the wall), BearHt the padstone height or the
// plate thickness.

#include "project/ItemTypes.h"
#include "steelbeam/FileRefusals.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace vt
{

// Bearing types (BTyp).
enum : std::uint8_t { kBearNone = 0, kBearUser = 1, kBearPadstone = 2, kBearPlate = 3 };

struct TBearingData {
    std::array<double, 2> AddLoadDead{};  // additional dead load, evaluated, kN
    std::array<QString, 2> AddLoadDeadXP; // its expression ("0" when none; may be "#nR1[D|L]")
    std::array<QString, 2> AddLoadDesc;   // description of the additional load
    std::array<double, 2> AddLoadLive{};  // additional live load, evaluated, kN
    std::array<QString, 2> AddLoadLiveXP; // its expression
    TBeamType BeamType = btSteel;
    std::array<int, 2> BearHt{};        // padstone height (0 = not given) or plate thickness, mm
    std::array<int, 2> BearLen{};       // length along the wall, mm
    std::array<int, 2> BearWid{};       // width along the beam, mm
    std::array<std::uint8_t, 2> BTyp{}; // kBearNone, kBearUser, kBearPadstone, kBearPlate
    // Detail lines: the text of a user-defined bearing, notes below a designed one. An end may
    // have no list at all (the default record has none); DetailLines makes one on first use.
    std::array<std::optional<QStringList>, 2> Details;
    float Factor = 0; // overall factor of a total reaction; kept, not used by the calculation
    std::array<double, 2> FactReact{};    // factored reaction, kN, as the beam worked it
    std::array<bool, 2> IncAddLoad{};     // an additional load acts on the bearing
    std::array<float, 2> MasonryStress{}; // local design strength of the masonry, N/mm2
    int MinLen = 0;                       // overall width of the members, mm
    std::array<int, 2> ReqdLen{};         // bearing length the masonry needs, mm
    std::array<float, 2> ReqdThk{};       // padstone projection, or required plate thickness, mm
    int Secs = 0;                         // kept and copied only
    float SecWid = 0;                     // kept and copied only
    std::array<QString, 2> SummaryLine;   // one-line summary of each bearing
    std::array<float, 2> TimStressAct{};  // kept and copied only
    std::array<double, 2> UFReact{};      // unfactored reaction, dead + live, kN
    std::array<bool, 2> UnreinfPS{};      // the padstone is unreinforced
    std::array<QString, 2> MasRef;        // masonry code; empty when the strength is entered
    // The sizes the calculation took and checked (results): BearLen, BearWid and BearHt hold the
    // sizes as typed (and saved); where a typed size does not suffice, or is 0 to let the program
    // size it, these hold the least size on its step that passes every check made of it.
    std::array<int, 2> UsedLen{};
    std::array<int, 2> UsedWid{};
    std::array<int, 2> UsedHt{};
    // One line per size taken otherwise than typed, with both and the reason ("Length: typed 200
    // mm, 400 mm used: the least the masonry takes"); empty when every size is as typed.
    std::array<QStringList, 2> SizeNotes;
    // No size within the program's limits passes: the end is not designed (its sheet says what it
    // would need, and its sizes are as typed).
    std::array<bool, 2> NotDesigned{};
    // The stiff bearing length the web needs at each end (BS 5950-1 4.5.2 and 4.5.3, b1 of the
    // beam's web check; 0 where the web is not checked): a width the program lays out gives it.
    std::array<float, 2> WebStiffBearing{};
    // The bearing width along the beam that puts that b1 under the beam's flange: b1, or more where
    // the beam runs on past the support as a cantilever shorter than half of it (its end then stops
    // on the bearing, and only the part its flange covers bears).
    std::array<float, 2> WebBearingWidth{};
    // Values of the file that could not be read (sizes, masonry strength); the editor drops them
    // when it writes the page.
    FileRefusals Refused;
    // The masonry lines ("m", "s", "w", "l", "p", "u": bits 0 to 5) an end's block in the file
    // held after its type line: a type refused there writes back these lines and no others.
    std::array<std::uint8_t, 2> MasonryLinesRead{};

    bool IsBearPlate(int end) const { return validEnd(end) && BTyp[idx(end)] == kBearPlate; }
    bool IsPadstone(int end) const { return validEnd(end) && BTyp[idx(end)] == kBearPadstone; }
    bool IsStlBeam() const { return BeamType == btSteel; }
    bool IsTimBeam() const { return BeamType == btTimber; }

    // The detail lines of an end, made (empty) when the end has none yet.
    QStringList& DetailLines(int end);
    // The detail lines of an end; empty when it has none.
    QStringList DetailLinesOrEmpty(int end) const;

    // Copies every field of the source. Detail lines are copied, never shared: an end without a
    // list gets an empty one; it takes the source's lines when the source has a list for that end
    // and keeps its own otherwise.
    void CopyFrom(const TBearingData& source);
    // A steel beam's masonry strengths, masonry codes and Factor become the program's defaults,
    // so the next new beam starts on the same masonry. A timber beam's record changes nothing.
    void MakeDefault() const;

    static bool validEnd(int end) { return end == 1 || end == 2; }
    // Element of an end number (1 or 2); anything else is a programming error.
    static std::size_t idx(int end);
};

// The program-wide default record: steel beam, masonry strength 0.7 N/mm2 and width 100 mm at both
// ends, every other number 0, every text empty, no detail lines.
TBearingData& DefaultBearingData();
// Releases the default record's detail lines and texts (at program close).
void FreeBearingDefaults();
// Restores the default record to its start-up values (program start; tests).
void ResetBearingDefaults();

} // namespace vt
