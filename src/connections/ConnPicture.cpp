#include "connections/BaseConnect.h"
#include "connections/ConnDraw.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "platform/Jpeg.h"
#include "project/SteelCatalogue.h"
#include "project/StlSection.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vt
{

QImage ConnDiagramBitmap(int itemNo, QSize size)
{
    QStringList errors;
    QImage img = ConnDrawingImage(itemNo, size, &errors);
    if (!errors.isEmpty())
        ShowTaskMessage(
            QStringLiteral("Error"),
            QStringLiteral("An error occurred while trying to print the connection diagram for item ") +
                QString::number(itemNo),
            errors.join(QLatin1Char('\n')));
    return img;
}

void PrintConnDrawing(QPainter& painter, const QRect& rect, int itemNo)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const QPaintDevice* device = painter.device();
    const double dpi = device ? std::max(1, device->logicalDpiX()) : 96.0;
    const double k = std::min(1.0, 200.0 / dpi);
    const QSize size(std::max(1, static_cast<int>(std::lround(rect.width() * k))),
                     std::max(1, static_cast<int>(std::lround(rect.height() * k))));
    const bool was = DwgPrinting;
    DwgPrinting = true;
    QImage img;
    try {
        img = ConnDiagramBitmap(itemNo, size);
    } catch (...) {
        DwgPrinting = was;
        throw;
    }
    DwgPrinting = was;
    if (!img.isNull())
        painter.drawImage(rect, img);
}

// ---- the item's drawing operations ---------------------------------------------------------------

std::unique_ptr<TJPEG> TBaseConnect::JPEG(int, TBMPRect Sz)
{
    const QImage img = ConnDiagramBitmap(Id(), QSize(Sz.Width, Sz.Height));
    if (img.isNull())
        return nullptr;
    return std::make_unique<TJPEG>(EncodeJpeg(img));
}

void TBaseConnect::Draw()
{
    // The members as the drawing finds them: by item number, else by section name.
    const auto section = [](int no, const QString& name) -> TBaseStlSection* {
        if (no >= 1)
            return ResultAsObject<TBaseStlSection>(SendToMain(Msg::wmGetItemSteelSection, no));
        return FindSection(name);
    };
    TBaseStlSection* beam = section(Data.BeamNo, Data.SupportedSecName);
    TBaseStlSection* sup = section(Data.SupportNo, Data.SupportSecName);
    const auto closeDrawing = [this] { SendToMain(Msg::wmCloseItemWindows, 0, WinNo() + 1); };
    if (beam && beam->IsChannel()) {
        closeDrawing();
        ShowFlashMessage(QStringLiteral("Drawing of connection using"),
                         QStringLiteral("channel beam is not supported"));
        return;
    }
    if (sup && sup->IsChannel()) {
        closeDrawing();
        ShowFlashMessage(QStringLiteral("Drawing of connection to"),
                         QStringLiteral("channel is not supported ") + Data.SupportSecName);
        return;
    }
    ConnWindows().drawConn(*this);
}

void TBaseConnect::BringDwgToFront()
{
    ConnWindows().bringDwgToFront(*this);
}

} // namespace vt
