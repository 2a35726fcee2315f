#pragma once

// The bearings page of the beam editor without widgets: for each end of a steel beam the bearing
// type, the masonry strength (and the masonry code it came from), the padstone or plate sizes,
// the additional load and the details, as the page's controls hold them; read from and written
// into a TBearingData, and the rules of the page (what each type enables, the plate box's label
// and range, the masonry box's green state, copying R1 to R2, the brought-forward load texts).

#include "core/TypedNumber.h"

#include <QString>
#include <QStringList>

#include <array>

namespace vt
{

struct TBearingData;

struct BearingEndFields {
    int Type = 0;       // 0 "Omit", 1 "User defined", 2 "Padstone", 3 "Bearing plate"
    double Masonry = 0; // N/mm2, 3 decimals, 0 to 19.999
    QString MasRef;     // the masonry code the value came from; empty when typed
    bool MasonryGreen = false;
    QString MasonryHint;   // the code's description without markup, or empty
    double OldMasonry = 0; // the value when the box was entered
    int Wid = 0;
    int Len = 0;
    int LenMin = 0;
    QString LenHint;
    int Plate = 0;
    int PlateStep = 10;
    int PlatePage = 25;
    QString PlateLabel = QStringLiteral("Padstone height:");
    bool Unreinf = false;
    QString MinLenText = QStringLiteral("(0)");
    QString MinThkText = QStringLiteral("(0)");
    QString MinThkHint = QStringLiteral("Min padstone height if unreinforced");
    // The sizes the last calculation took otherwise than typed, each with both and the reason
    // ("Length: typed 200 mm, 400 mm used: the least the masonry takes"), without markup.
    QStringList Taken;
    QStringList Details;
    bool IncAddLoad = false;
    QString AddDesc, AddDead, AddLive;

    // What the type enables.
    bool MasonryEnabled() const { return Type == 2 || Type == 3; } // with "...", width, length, plate
    bool DetailsEnabled() const { return Type != 0; }
    bool UnreinfEnabled() const { return Type == 2; }
};

struct BearingPageFields {
    std::array<BearingEndFields, 2> End; // R1, R2
    QString Reactions;
    QString SectionText; // "Section: ..." (filled by the steel page)
    // The number boxes as typed, by BearingKey ("R1.Masonry", "R2.Wid", ...).
    TypedTexts Typed;
    bool CopyToR2Enabled() const { return End[1].MasonryEnabled(); }
    BearingEndFields& at(int end) { return End[end == 2 ? 1 : 0]; }
};

// The least masonry strength taken (N/mm2): below 0.01 the bearing calculation cannot use it.
inline constexpr double kMasonryMin = 0.01;
// The narrowest bearing the calculation takes (mm).
inline constexpr int kMinBearingWidthMm = 25;
// The largest bearing width or length taken (mm): the project-file reader and the editor hold the
// same range.
inline constexpr int kMaxBearingSizeMm = 5000;
// The largest padstone height taken (mm), as read and as edited. An unreinforced padstone is
// raised to cover its projection beyond the stiff bearing, at most about half the bearing's length,
// in 25 mm steps: any height the calculation gives for a bearing the reader takes lies within it.
// A bearing plate's thickness is kept under the same key and held to the same range; the
// calculation lays plates out up to 150 mm (the thickest BS 5950-1 Table 9 covers) and does not
// design one typed thicker.
inline constexpr int kMaxBearingHeightMm = kMaxBearingSizeMm;

// The key of an end's field in the page's typed texts and refusals: "R1.Wid" for (1, "Wid").
QString BearingKey(int end, const char* what);

// The page filled from the record: the sizes as typed, what the calculation took beside them.
void BearGatherFields(const TBearingData& d, BearingPageFields& f);
// The record written from the page (types outside 0..3 store 0).
void BearScatterFields(const BearingPageFields& f, TBearingData& d);

// A type chosen for an end: the plate box's label and step; a padstone height above 50 mm carried to
// a bearing plate becomes 0 (the plate's thickness laid out by the calculation). The box's range is
// the field's declared domain whatever the type.
void ChooseBearType(BearingPageFields& f, int end, int type);
// Leaving the masonry box with a new value: a change of more than 0.005 forgets the code.
void MasonryLeft(BearingPageFields& f, int end, double value);
// The calculator confirmed a code: the box takes its local design strength and turns green.
void MasonryCodeChosen(BearingPageFields& f, int end, const QString& code);
// "Copy values to R2": masonry, width and code; the unreinforced state when R2 is a padstone.
void CopyBearingToR2(BearingPageFields& f);
// "Recalc": length and plate 0 (the calculation puts in the minimum it finds).
void ResetBearingEnd(BearingPageFields& f, int end);
// After a change of the details: an "Omit" end with details becomes "User defined".
void DetailsChanged(BearingPageFields& f, int end);
// The additional-load references of a brought-forward reaction: "#4R2D" and "#4R2L".
QString BroughtForwardRef(int itemId, int reaction, bool live);
// "Double click to reset to section width (n mm)" hint of a length box.
QString LengthResetHint(int minLen);

} // namespace vt
