// The descriptions, the R2-as-R1 test and the XML elements of the bearings.

#include "steelbeam/Bearings.h"

#include "core/MainLink.h"
#include "core/NumberText.h"
#include "platform/Xml.h"
#include "steelbeam/Masonry.h"

namespace vt
{

QString TBearings::BearDesc(int end) const
{
    if (!TBearingData::validEnd(end))
        return {};
    const std::size_t i = TBearingData::idx(end);
    // The sizes the calculation took; an end that could not be laid out within the program's
    // limits shows none.
    const QString len = QString::number(Data.UsedLen[i]);
    const QString wid = QString::number(Data.UsedWid[i]);
    switch (WorkedTypes()[i]) {
    case kBearNone:
        return QStringLiteral("None");
    case kBearUser:
        return QStringLiteral("User-defined");
    case kBearPadstone: {
        if (Data.NotDesigned[i])
            return QStringLiteral("Padstone - not designed");
        QString s = len + QStringLiteral(" x ") + wid;
        if (Data.UsedHt[i] > 0)
            s += QStringLiteral(" x ") + QString::number(Data.UsedHt[i]);
        return s + QStringLiteral(" mm Padstone ");
    }
    case kBearPlate:
        if (Data.NotDesigned[i])
            return QStringLiteral("S275 bearing plate - not designed");
        return len + QStringLiteral(" x ") + wid + QStringLiteral(" x ") + QString::number(Data.UsedHt[i]) +
               QStringLiteral(" mm S275 bearing plate");
    default:
        return {};
    }
}

bool TBearings::R2SameAsR1() const
{
    const TBearingData& D = Data;
    const std::array<std::uint8_t, 2> typ = WorkedTypes();
    if (typ[0] != typ[1])
        return false;
    const bool sameDetails = D.DetailLinesOrEmpty(1) == D.DetailLinesOrEmpty(2);
    if (typ[0] == kBearUser && sameDetails)
        return true;
    // Bearings on different masonry are each reported in full, and so are bearings worked from
    // different projections (one beyond a short cantilever's end).
    // (An additional load's texts count only where it is on.)
    const bool sameAddLoad = D.IncAddLoad[0] == D.IncAddLoad[1] &&
                             (!D.IncAddLoad[0] || (D.AddLoadDesc[0] == D.AddLoadDesc[1] &&
                                                   D.AddLoadDeadXP[0] == D.AddLoadDeadXP[1] &&
                                                   D.AddLoadLiveXP[0] == D.AddLoadLiveXP[1]));
    return D.FactReact[0] == D.FactReact[1] && D.ReqdThk[0] == D.ReqdThk[1] && D.BearWid[0] == D.BearWid[1] &&
           D.BearLen[0] == D.BearLen[1] && D.BearHt[0] == D.BearHt[1] && sameDetails && sameAddLoad &&
           D.UnreinfPS[0] == D.UnreinfPS[1] &&
           D.MasRef[0] == D.MasRef[1] && D.MasonryStress[0] == D.MasonryStress[1] &&
           D.UsedWid[0] == D.UsedWid[1] && D.UsedLen[0] == D.UsedLen[1] && D.UsedHt[0] == D.UsedHt[1] &&
           D.NotDesigned[0] == D.NotDesigned[1];
}

void TBearings::XMLSaveToNode(TXmlNode& node) const
{
    const TBearingData& D = Data;
    const std::array<std::uint8_t, 2> worked = WorkedTypes();
    const bool noSpan = SendToMainFloat(Msg::wmGetBeamSpan, fId, 0) == 0.0f;
    for (int end = 1; end <= 2; ++end) {
        const std::size_t i = TBearingData::idx(end);
        TXmlNode el = node.AddChild(QStringLiteral("BEARING_R") + QString::number(end));
        const int typ = worked[i];
        el.SetAttr(QStringLiteral("Type"), typ == kBearUser       ? QStringLiteral("User-defined")
                                           : typ == kBearPadstone ? QStringLiteral("Padstone")
                                           : typ == kBearPlate    ? QStringLiteral("Bearing plate")
                                                                  : QStringLiteral("None"));
        el.SetAttrFlag(QStringLiteral("AddLoad"), D.IncAddLoad[i]);
        if (D.IncAddLoad[i]) {
            el.SetAttr(QStringLiteral("Data.AddLoadDesc"), D.AddLoadDesc[i]);
            el.SetAttr(QStringLiteral("AddLoadDead"), D.AddLoadDeadXP[i]);
            el.SetAttr(QStringLiteral("AddLoadLive"), D.AddLoadLiveXP[i]);
        }
        if (typ == kBearPadstone || typ == kBearPlate) {
            const QString& code = D.MasRef[i];
            el.SetAttr(QStringLiteral("MasonryRef"), code);
            // The parts of a code only where it is valid: a code refused (a mortar "9") is never
            // exported as another designation (M2), nor its strength as worked from it.
            const bool fromCode = MasonryCodeValid(code);
            el.SetAttrFlag(QStringLiteral("CalcMasonryStrength"), fromCode);
            if (fromCode) {
                const QChar mortar = code[0];
                el.SetAttr(QStringLiteral("MortarClass"), mortar == QLatin1Char('0')   ? QStringLiteral("M12")
                                                          : mortar == QLatin1Char('1') ? QStringLiteral("M6")
                                                          : mortar == QLatin1Char('2')
                                                              ? QStringLiteral("M4")
                                                              : QStringLiteral("M2"));
                const QChar unit = code[1];
                el.SetAttr(QStringLiteral("UnitType"), unit == QLatin1Char('0') ? QStringLiteral("Brick")
                                                       : unit == QLatin1Char('1')
                                                           ? QStringLiteral("Hollow block")
                                                           : QStringLiteral("Solid block"));
                el.SetAttr(QStringLiteral("UnitThk"), code.mid(11, 3));
                el.SetAttr(QStringLiteral("UnitStrength"), code.mid(6, 4));
                const QChar bearing = code[2];
                el.SetAttr(QStringLiteral("BearingClass"),
                           bearing == QLatin1Char('1')   ? QStringLiteral("Class 1")
                           : bearing == QLatin1Char('2') ? QStringLiteral("Class 2")
                                                         : QStringLiteral("Normal"));
                el.SetAttrFlag(QStringLiteral("SpecialConst"), code[3] == QLatin1Char('1'));
                el.SetAttrFlag(QStringLiteral("SpecialMfr"), code[4] == QLatin1Char('1'));
            }
            el.SetAttr(QStringLiteral("MasonryStrength"), FloatToDotStr(3, false, D.MasonryStress[i]));
            el.SetAttr(QStringLiteral("Width"), D.BearWid[i]);
            el.SetAttr(QStringLiteral("Length"), D.BearLen[i]);
            el.SetAttrFlag(QStringLiteral("UnreinfPadstone"), D.UnreinfPS[i]);
            el.SetAttr(typ == kBearPadstone ? QStringLiteral("PadstoneHt") : QStringLiteral("PlateThk"),
                       D.BearHt[i]);
        }
        // A beam with no span (a cantilever alone) has no R2: its notes there belong to no bearing.
        const QStringList details = end == 2 && noSpan ? QStringList() : D.DetailLinesOrEmpty(end);
        el.SetAttr(QStringLiteral("NoteLines"), static_cast<int>(details.size()));
        if (!details.isEmpty()) {
            TXmlNode notes = el.AddChild(QStringLiteral("NOTES"));
            for (qsizetype k = 0; k < details.size(); ++k)
                notes.SetAttr(QStringLiteral("Line_") + QString::number(k + 1), details[k]);
        }
    }
}

} // namespace vt
