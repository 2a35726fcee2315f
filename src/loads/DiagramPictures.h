#pragma once

// Beam diagrams as pictures and on printed pages. A diagram is drawn with a given options record in
// force (ChartOps), the record in force before being put back afterwards, so a printed or pictured
// diagram never changes what the screen shows.

#include "loads/DiagramOptions.h"
#include "platform/Jpeg.h"
#include "project/BaseItem.h"

#include <QImage>
#include <QRect>

#include <memory>

class QPainter;

namespace vt
{

enum class BeamDiagram { Loading = 1, BMSF = 2 };

// Draws diagram `which` of beam item `itemId` on the painter within rect, with `ops` in force.
void DrawBeamDiagram(QPainter& painter, const QRect& rect, int itemId, BeamDiagram which,
                     const ChartOptions& ops);

// The diagram drawn on an image of `size` pixels with `ops` in force; a null image for a size of 0.
// With dotsPerInch (> 0) the image has that resolution, so the options' point-size fonts keep their
// size on paper.
QImage BeamDiagramImage(int itemId, BeamDiagram which, QSize size, const ChartOptions& ops,
                        int dotsPerInch = 0);

// "Save as JPEG" of a diagram window: the name it proposes, the project file's name without folder
// and extension ("noname" without a project), "-", the item number, "-", then "Loading" or "BMSF",
// then ".jpg" ("Sample-4-BMSF.jpg"); and the picture's size, the diagram size of the options
// (WidthMm x HeightMm) at dotsPerInch (an empty size when the options give none).
QString DiagramJpegName(const QString& projectPath, int itemId, BeamDiagram which);
QSize DiagramPictureSize(const ChartOptions& ops, int dotsPerInch);
// The resolution of a saved diagram picture, as the drawings laid on printed pages.
inline constexpr int kDiagramPictureDpi = 200;

// The pictures of a report page (images 1 and 2 of a beam item): the diagram drawn with the printer
// record's line widths and fonts in the screen's colours (PrintChartOptions) at `size` pixels, as
// JPEG; null for a size of 0.
std::unique_ptr<TJPEG> LoadDiagramJPEG(int itemId, TBMPRect size);
std::unique_ptr<TJPEG> BMSFDiagramJPEG(int itemId, TBMPRect size);

// The picture size of a message's LParam: low 16 bits the width, the next 16 the height.
TBMPRect PictureSizeOf(std::intptr_t lParam);
std::intptr_t PictureSizeParam(TBMPRect size);

// The pictures that the main window answers by message, owned by the caller; null when item n is not
// a beam (or has no such picture): wmGetLoadDiagJPEG, wmGetBMSFDiagJPEG, wmGetBeamOpeningsJPEG.
std::unique_ptr<TJPEG> GetLoadDiagJPEG(int itemId, TBMPRect size);
std::unique_ptr<TJPEG> GetBMSFDiagJPEG(int itemId, TBMPRect size);
std::unique_ptr<TJPEG> GetBeamOpeningsJPEG(int itemId, TBMPRect size);
// wmGetSpliceJPEG: the splice drawing of a spliced steel beam or of a splice item.
std::unique_ptr<TJPEG> GetSpliceJPEG(int itemId, TBMPRect size);
// wmGetOLEItemJPEG: picture 1 of an embedded-document page; null for any other item.
std::unique_ptr<TJPEG> GetOLEItemJPEG(int itemId, TBMPRect size);

} // namespace vt
