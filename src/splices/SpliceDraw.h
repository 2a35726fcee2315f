#pragma once

// The drawing of one beam splice to scale, into a rectangle of a canvas: on the left an elevation
// of the joint (the two beam ends broken off either side of the splice line, the end plates or the
// flange and web plates, the bolts and the dimensions of the bolt layout), on the right a section
// through the beam looking along it with the plates and the bolt cross-centres, a description of
// plates and bolts across the bottom and, when the splice asks for it, its location above.
//
// The same drawing paints the splice drawing window, the editors' previews and the pictures of the
// report pages. The scale S is pixels per millimetre and px(v) is v·S rounded to the nearest pixel
// (halves to even). A drawing that cannot be made (no data, data of the other kind, no section)
// draws nothing and throws std::runtime_error with its reason; a rectangle under 10 pixels wide or
// high draws nothing at all.

#include "splices/SpliceData.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

namespace vt
{

class Canvas;
class TJPEG;

// The dimensions of the spliced section, mm.
struct SpliceSectionDims {
    double D = 0, B = 0, t = 0, T = 0;
    QString LongName;
};

// The frame of a splice drawing: extents (mm), scale, margins and origins (pixels).
struct SpliceFrame {
    bool valid = false;
    double E = 0, V = 0, S = 0;
    int hMargin = 0, vMargin = 0;
    int border = 0;
    int Xe = 0; // splice line of the elevation
    int Xc = 0; // centre line of the section view
    int Y0 = 0; // beam centre line
    int px(double v) const;
    int X(double d) const { return Xe + px(d); }
    int Xs(double d) const { return Xc + px(d); }
    int Y(double d) const { return Y0 + px(d); }
};

// The frame of an end-plate or flange-plate splice in `rect` with border width `border`; a record
// that shows its location on the drawing gains the height of its location lines.
SpliceFrame ComputeEPSpliceFrame(const TEPSpliceData& d, const SpliceSectionDims& s, const QRect& rect,
                                 int border);
SpliceFrame ComputeFPSpliceFrame(const TFPSpliceData& d, const SpliceSectionDims& s, const QRect& rect,
                                 int border);

// Why the splice of a record is not drawn (the drawing draws what the project file holds, or says
// what it refuses): a value of the project file that was refused, a bolt diameter that is no bolt
// size, or sizes left to the program that it could not lay out. Empty when it is drawn; in place of
// the drawing the reason is written in the rectangle.
QString SpliceNotDrawnReason(const TBaseSpliceData& d);

// Draw the splice of item `ItemNo` (a stand-alone splice item or a steel beam with a splice) into
// `Rect`; the horizontal and vertical margins of the picture inside the rectangle come back in
// `HMargin` and `VMargin`. DrawSpliceByType chooses the drawing by the splice type and draws
// nothing for any other type.
void DrawSpliceByType(int ItemNo, const QRect& Rect, Canvas& cnv, int& HMargin, int& VMargin);
void DrawEPSplice(int ItemNo, const QRect& Rect, Canvas& cnv, int& HMargin, int& VMargin);
void DrawFPSplice(int ItemNo, const QRect& Rect, Canvas& cnv, int& HMargin, int& VMargin);

// The same drawings from a record and a section given directly (used by the editors' previews and
// the tests); `beamLocation` is the owning beam's location text for a beam splice.
void DrawEPSpliceData(const TEPSpliceData& d, const SpliceSectionDims& s, const QRect& Rect, Canvas& cnv,
                      int& HMargin, int& VMargin, const QString& beamLocation = {});
void DrawFPSpliceData(const TFPSpliceData& d, const SpliceSectionDims& s, const QRect& Rect, Canvas& cnv,
                      int& HMargin, int& VMargin, const QString& beamLocation = {});

// The splice of item `ItemNo` drawn on a new white 24-bit picture of the given size, with the
// border of the setting. A failed drawing shows the standard message box "Error" and the picture
// is returned as far as it was drawn. `error`, when given, receives the failure's text.
QImage SpliceDiagramBitmap(int ItemNo, int Width, int Height, QString* error = nullptr);
// The same picture as a JPEG image.
std::unique_ptr<TJPEG> SpliceDiagramJPEG(int ItemNo, int Width, int Height);
// The print-diagram operation of a splice: the drawing prints with its report; nothing to do here.
void SpliceDwgPrint(int ItemNo);

} // namespace vt
