#include "loads/CustomBeam.h"

#include "core/MessageBoxes.h"
#include "core/NumberText.h"
#include "loads/BeamLoadList.h"
#include "platform/Xml.h"

#include <stdexcept>

namespace vt
{

void TCustomBeam::XMLSaveToNode(TXmlNode& Node)
{
    try {
        Node.SetAttr(QStringLiteral("ItemType"), QStringLiteral("Beam"));
        Node.SetAttr(QStringLiteral("UniqueID"), UniqueId());
        Node.SetAttr(QStringLiteral("Location"), GetLocation());
        Node.SetAttr(QStringLiteral("Span"), FloatToDotStr(3, false, GetSpan()));
        Node.SetAttrFlag(QStringLiteral("AutoOW"), GetAutoOW());
        Node.SetAttr(QStringLiteral("PrintPrjOps"), PrtPrjOps);
        Node.SetAttrFlag(QStringLiteral("PrintLoadDiag"), GetPrintLoadDiagram());
        Node.SetAttrFlag(QStringLiteral("PrintBMSFDiag"), GetPrintBMSFDiagram());
        const TItemTypes kind = What();
        if (kind == whLdOnlyBeam || kind == whStlBeam || kind == whStlTimBeam) {
            Node.SetAttrFlag(QStringLiteral("Steel"), kind != whLdOnlyBeam);
            Node.SetAttrFlag(QStringLiteral("Timber"), kind == whStlTimBeam);
            Node.SetAttrFlag(QStringLiteral("RC"), false);
        }
        Loads().XMLSaveToNode(Node);
        Node.SetAttr(QStringLiteral("WebOpenings"), HoleCount());
        Node.SetAttrFlag(QStringLiteral("Splices"), GetIfSpliced());
    } catch (const std::exception& e) {
        const QString text = QStringLiteral("Error saving beam data") + QString::fromUtf8(e.what());
        ShowTaskMessage(QStringLiteral("Error"), text);
        throw std::runtime_error(text.toStdString());
    }
}

} // namespace vt
