#include "loads/DiagramPictures.h"

#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "loads/BMSFDiag.h"
#include "loads/Beam.h"
#include "loads/LoadDiag.h"

#include <QFileInfo>
#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace vt
{

namespace
{

// Puts the record in force back however the drawing ends.
class ChartOpsInForce
{
public:
    explicit ChartOpsInForce(const ChartOptions& ops) : fSaved(ChartOps()) { ChartOps() = ops; }
    ~ChartOpsInForce() { ChartOps() = fSaved; }
    ChartOpsInForce(const ChartOpsInForce&) = delete;
    ChartOpsInForce& operator=(const ChartOpsInForce&) = delete;

private:
    ChartOptions fSaved;
};

std::unique_ptr<TJPEG> DiagramJPEG(int itemId, BeamDiagram which, TBMPRect size)
{
    const QImage img =
        BeamDiagramImage(itemId, which, QSize(size.Width, size.Height), PrintChartOptions(PtrChartOps()));
    if (img.isNull())
        return nullptr;
    return std::make_unique<TJPEG>(EncodeJpeg(img));
}

std::unique_ptr<TJPEG> TakePicture(MsgResult r)
{
    return std::unique_ptr<TJPEG>(ResultAsObject<TJPEG>(r));
}

} // namespace

void DrawBeamDiagram(QPainter& painter, const QRect& rect, int itemId, BeamDiagram which,
                     const ChartOptions& ops)
{
    ChartOpsInForce inForce(ops);
    std::unique_ptr<TBaseChart> chart;
    if (which == BeamDiagram::Loading)
        chart = std::make_unique<TLoadDiag>(itemId, rect, &painter);
    else
        chart = std::make_unique<TBMSFDiag>(itemId, rect, &painter);
    chart->ScaleY();
    chart->RecalcPointXY();
    chart->Draw();
}

QImage BeamDiagramImage(int itemId, BeamDiagram which, QSize size, const ChartOptions& ops, int dotsPerInch)
{
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    QImage img(size, QImage::Format_RGB32);
    if (dotsPerInch > 0) {
        const int dpm = static_cast<int>(std::lround(dotsPerInch / 0.0254));
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
    }
    img.fill(Qt::white);
    QPainter p(&img);
    DrawBeamDiagram(p, QRect(QPoint(0, 0), size), itemId, which, ops);
    p.end();
    return img;
}

QString DiagramJpegName(const QString& projectPath, int itemId, BeamDiagram which)
{
    QString name = QFileInfo(projectPath).completeBaseName();
    if (name.trimmed().isEmpty())
        name = QStringLiteral("noname");
    return name + QLatin1Char('-') + QString::number(itemId) +
           (which == BeamDiagram::Loading ? QStringLiteral("-Loading.jpg") : QStringLiteral("-BMSF.jpg"));
}

QSize DiagramPictureSize(const ChartOptions& ops, int dotsPerInch)
{
    if (ops.WidthMm <= 0 || ops.HeightMm <= 0 || dotsPerInch <= 0)
        return {};
    return QSize(static_cast<int>(std::lround(ops.WidthMm * dotsPerInch / 25.4)),
                 static_cast<int>(std::lround(ops.HeightMm * dotsPerInch / 25.4)));
}

std::unique_ptr<TJPEG> LoadDiagramJPEG(int itemId, TBMPRect size)
{
    return DiagramJPEG(itemId, BeamDiagram::Loading, size);
}

std::unique_ptr<TJPEG> BMSFDiagramJPEG(int itemId, TBMPRect size)
{
    return DiagramJPEG(itemId, BeamDiagram::BMSF, size);
}

TBMPRect PictureSizeOf(std::intptr_t lParam)
{
    TBMPRect r;
    r.Width = static_cast<std::uint16_t>(lParam & 0xFFFF);
    r.Height = static_cast<std::uint16_t>((lParam >> 16) & 0xFFFF);
    return r;
}

std::intptr_t PictureSizeParam(TBMPRect size)
{
    return static_cast<std::intptr_t>(size.Width) | (static_cast<std::intptr_t>(size.Height) << 16);
}

std::unique_ptr<TJPEG> GetLoadDiagJPEG(int itemId, TBMPRect size)
{
    return TakePicture(SendToMain(Msg::wmGetLoadDiagJPEG, itemId, PictureSizeParam(size)));
}

std::unique_ptr<TJPEG> GetBMSFDiagJPEG(int itemId, TBMPRect size)
{
    return TakePicture(SendToMain(Msg::wmGetBMSFDiagJPEG, itemId, PictureSizeParam(size)));
}

std::unique_ptr<TJPEG> GetBeamOpeningsJPEG(int itemId, TBMPRect size)
{
    return TakePicture(SendToMain(Msg::wmGetBeamOpeningsJPEG, itemId, PictureSizeParam(size)));
}

std::unique_ptr<TJPEG> GetSpliceJPEG(int itemId, TBMPRect size)
{
    return TakePicture(SendToMain(Msg::wmGetSpliceJPEG, itemId, PictureSizeParam(size)));
}

std::unique_ptr<TJPEG> GetOLEItemJPEG(int itemId, TBMPRect size)
{
    return TakePicture(SendToMain(Msg::wmGetOLEItemJPEG, itemId, PictureSizeParam(size)));
}

// ---- the beam item's pictures ----------------------------------------------------------------------------

std::unique_ptr<TJPEG> TBeam::JPEG(int ImageNo, TBMPRect Sz)
{
    try {
        switch (ImageNo) {
        case 1:
            return LoadDiagramJPEG(Id(), Sz);
        case 2:
            return BMSFDiagramJPEG(Id(), Sz);
        case 3: // the splice drawing of a spliced steel beam, drawn by the splice unit
            return GetSpliceJPEG(Id(), Sz);
        case 4: // the openings drawing of a steel beam with openings
            if (HoleCount() > 0)
                if (TBeamSteelSide* side = SteelSide())
                    return side->HolesJPEG(Sz);
            return nullptr;
        default:
            WarningMsg(QStringLiteral("Invalid beam JPEG request ") + QString::number(ImageNo));
            return std::make_unique<TJPEG>();
        }
    } catch (const std::exception& e) {
        const QString msg =
            QStringLiteral("Beam JPEG error [%1]: ").arg(ImageNo) + QString::fromUtf8(e.what());
        ShowTaskMessage(QStringLiteral("Error"), msg);
        throw std::runtime_error(msg.toStdString());
    }
}

} // namespace vt
