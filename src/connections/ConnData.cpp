#include "connections/ConnData.h"

namespace vt
{

void TConnData::Assign(const TConnData& Src)
{
    What = Src.What;
    BeamNo = Src.BeamNo;
    SupportedSecName = Src.SupportedSecName;
    SupportedSecGrade = Src.SupportedSecGrade;
    SupportNo = Src.SupportNo;
    SupportSecName = Src.SupportSecName;
    SupportSecGrade = Src.SupportSecGrade;
    ReactNo = Src.ReactNo;
    ConnTo = Src.ConnTo;
    ConnLoad = Src.ConnLoad;
    Location = Src.Location;
    Bolt = Src.Bolt;
    EndCl = Src.EndCl;
    TopCl = Src.TopCl;
    NL = Src.NL;
    NDT = Src.NDT;
    NDB = Src.NDB;
    PlateLen = Src.PlateLen;
    PlateWid = Src.PlateWid;
    PlateThk = Src.PlateThk;
    WeldSize = Src.WeldSize;
    Offset = Src.Offset;
    ShowDetails = Src.ShowDetails;
    ShowLocOnDwg = Src.ShowLocOnDwg;
    Notes.clear();
    for (const QString& line : Src.Notes)
        Notes.append(QString(line));
    PrintOp = Src.PrintOp;
}

QString TConnData::BoltGradeName() const
{
    return Bolt.Grade == TBoltGrade::bg109 ? QStringLiteral("10.9") : QStringLiteral("8.8");
}

} // namespace vt
