#pragma once

// The drawing of one simple beam connection to scale, into a rectangle of a canvas: on the left a
// side elevation of the supported beam's end at its support (support, beam with notches and break
// line, cleats or plate, bolts, labels and dimensions), on the right a section through the supported
// beam looking at the support (support behind, beam section, connector, bolts, cross-centres), a
// bold title and a description across the top. The same drawing paints the drawing window, the
// editor's preview, the pictures of the reports and the printed page.
//
// The plate, cleats and welds are drawn where the data puts them; the welds of an end plate are drawn
// only where the plate lies on the flat of the web (project/FlatWeb.h), the weld the check counts.
//
// All lengths of the data are whole millimetres; the scale S is pixels per millimetre and px(v) is
// v·S rounded to the nearest pixel (halves to even). With the print option cpLHBeam every
// horizontal position becomes Left + Right − x (the left-hand end of the beam).
//
// No message box opens while drawing: an error inside one step is collected (its text followed by
// the exception's message) and the drawing goes on with the next step; the caller shows the
// collected texts once the paint is over (ShowConnDrawErrors).

#include "connections/ConnData.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

#include <vector>

namespace vt
{

class Canvas;
class TBaseStlSection;

// Set while a connection drawing is made for a printed page: only then is the border drawn.
extern bool DwgPrinting;

// The dimensions of a section the drawing uses, mm.
struct ConnSectionDims {
    double D = 0, B = 0, t = 0, T = 0, r = 0;
    QString LongName;
    bool hollow = false;
};
ConnSectionDims DimsOf(TBaseStlSection& sec);

// Every position of the picture, pixels (before mirroring), with the scale and fonts.
struct ConnLayout {
    bool valid = false;
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    double E = 0, V = 0, A = 0, G = 0; // extents, mm
    double S = 0;                      // pixels per mm
    int mx = 0, my = 0, q = 0;
    int widen = 0; // widening of the border rectangle each side (end plate drawn to height)
    int border = 0;
    int b = 0, c = 0, R = 0; // support face, beam top, section-view centre line
    // Fonts, pixel heights: text, title (before shrinking), description (before shrinking).
    int textFont = 0, titleFont = 0, descFont = 0;
    // Elevation, support.
    int supNear = 0, supInnerNear = 0, supInnerFar = 0, supFar = 0; // column flange
    int nearWeb = 0, nearTip = 0, farWeb = 0, farTip = 0;           // column web, beam web
    int supTop = 0, supTopInner = 0, supBotInner = 0, supBottom = 0;
    // Elevation, beam and connector.
    int beamEnd = 0, topNotchEnd = 0, botNotchEnd = 0, farEnd = 0;
    int beamTop = 0, beamTopInner = 0, beamBotInner = 0, beamBottom = 0;
    int topNotchBottom = 0, botNotchTop = 0;
    int plateTop = 0, plateBottom = 0;
    // The end plate's welds to the beam web: along the plate where it lies on the flat web (the
    // weld the check counts); weldTop == weldBottom where none does.
    int weldTop = 0, weldBottom = 0;
    std::vector<int> rows;
    int outerFace = 0, plateEnd = 0, boltLine = 0, boltDimLine = 0, beamLabelX = 0, offsetDimY = 0;
    // Section view.
    int tipL = 0, tipR = 0, webL = 0, webR = 0;
    int supOuterL = 0, supOuterR = 0, supInnerL = 0, supInnerR = 0;
    int legEndL = 0, legEndR = 0, legFaceL = 0, legFaceR = 0, boltColL = 0, boltColR = 0;
    int plateEdgeL = 0, plateEdgeR = 0, weldFaceL = 0, weldFaceR = 0;
    int finWeldFace = 0, finPlateFace = 0;
    int dimColumn = 0;
    // The pixel value of v mm at the layout's scale.
    int px(double v) const;
};

// The layout of a connection in the rectangle, the border width in pixels. `avgCharWidth`, when
// given, measures the average character width of the drawing font at a pixel height (for an end
// plate drawn to height); without it no widening is made. Not valid when a section has no depth.
ConnLayout ComputeConnLayout(const TConnData& data, const ConnSectionDims& beam, const ConnSectionDims& sup,
                             const QRect& rect, int border, int (*avgCharWidth)(int pixelHeight) = nullptr);

// Draws the connection with the data and sections given; the texts of the steps that failed.
QStringList ConnDrawData(const TConnData& data, const ConnSectionDims& beam, const ConnSectionDims& sup,
                         const QRect& rect, Canvas& cnv, int border, bool printing);

// Draws connection item `itemNo` (its data by wmGetConnData, its sections by item number or by name)
// into the rectangle; `printFlag` 1 from the print path, 0 otherwise (the drawing does not depend on
// it). Nothing is drawn for a negative number, missing data or a missing section. The border width
// is the setting cfgConnDwgBorder. Returns the texts of the steps that failed.
QStringList ConnDraw(int itemNo, int left, int top, int right, int bottom, Canvas& cnv, int printFlag);

// Shows the collected texts of a drawing in the standard message box titled "Error", one box.
void ShowConnDrawErrors(const QStringList& errors);

// The connection drawn on a white picture of the given size (a null image for a size of 0).
QImage ConnDrawingImage(int itemNo, QSize size, QStringList* errors = nullptr);

// The picture of connection item `itemNo` for its report pages: a white ground and the drawing over
// the whole picture. A failed step shows the standard message box "An error occurred while trying to
// print the connection diagram for item " and the number, with the step's text as footer; the
// picture is returned all the same.
QImage ConnDiagramBitmap(int itemNo, QSize size);

// The drawing of a printed page: connection item `itemNo` across `rect` of the page painter, drawn
// as for printing (DwgPrinting set, the border when the setting asks for one) on a picture of about
// 200 dots per inch that is then laid over the rectangle, so lines and texts keep the proportions
// they have on the screen at any printer resolution.
void PrintConnDrawing(QPainter& painter, const QRect& rect, int itemNo);

} // namespace vt
