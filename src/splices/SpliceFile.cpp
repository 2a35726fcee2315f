// The XML element and the QA lines of a splice (the project-file lines are written by
// TVTEPSplice and TVTFPSplice and read by the data records).

#include "splices/BaseSplice.h"

#include "core/MainLink.h"
#include "core/NumberText.h"
#include "core/PlainText.h"
#include "platform/Xml.h"
#include "project/FileValues.h"
#include "project/ProjectReader.h"
#include "project/SteelCatalogue.h"
#include "splices/SpliceFields.h"
#include "splices/SpliceFormats.h"

#include <cmath>

namespace vt
{

namespace
{

using splfmt::n;

// "BoltGrade", "ShowLocOnDwg"; the note count and the "NOTES" child.
void xmlNotes(TXmlNode& node, const TBaseSpliceData& d)
{
    node.SetAttr(QStringLiteral("NoteLines"), int(d.Notes.size()));
    if (d.Notes.isEmpty())
        return;
    TXmlNode notes = node.AddChild(QStringLiteral("NOTES"));
    for (int i = 0; i < d.Notes.size(); ++i)
        notes.SetAttr(QStringLiteral("Line_") + n(i + 1), d.Notes.at(i));
}

// The attributes both kinds open with: the type and positions of a beam splice, or the item
// type, unique id, location, section and grade of a stand-alone one; then the bolt grade.
void xmlHead(TBaseSplice& splice, TXmlNode& node, TSpliceType beamType, TSpliceType itemType,
             const QString& kindWord, const char* assertion)
{
    TBaseSpliceData& d = splice.SpliceData();
    const TSpliceType type = splice.GetSpliceType();
    if (type == beamType) {
        node.SetAttr(QStringLiteral("Type"), kindWord);
        node.SetAttr(QStringLiteral("Splice1Pos"), FloatToDotStr(3, false, d.xPos1));
        node.SetAttr(QStringLiteral("Splice2Pos"), FloatToDotStr(3, false, d.xPos2));
    } else if (type == itemType) {
        node.SetAttr(QStringLiteral("ItemType"), kindWord + QStringLiteral(" splice"));
        node.SetAttr(QStringLiteral("UniqueId"), splice.UniqueId());
        node.SetAttr(QStringLiteral("Location"), d.Location);
        if (TStlSection* sec = splice.StlSec())
            node.SetAttr(QStringLiteral("Section"), sec->Name());
        node.SetAttr(QStringLiteral("BeamGrade"), d.BeamGradeName());
    } else {
        throw TItemAssertion(QString::fromLatin1(assertion), "SpliceFile", __LINE__);
    }
    node.SetAttr(QStringLiteral("BoltGrade"), d.BoltGradeName());
    node.SetAttrFlag(QStringLiteral("ShowLocOnDwg"), d.ShowLocOnDwg);
}

} // namespace

void TBaseSplice::AddQAHead(QStringList& ts, const QString& P)
{
    TBaseSpliceData& d = SpliceData();
    ts << QString();
    if (IsBeamSplice()) {
        ts << P + QStringLiteral("Splice type,Beam ") + KindWord().toLower();
        if (d.xPos1 > 0)
            ts << P + QStringLiteral("Splice 1 pos,") + FloatToDotStr(2, false, d.xPos1)
               << P + QStringLiteral("Splice 1 BM,") + fQASpliceBM1
               << P + QStringLiteral("Splice 1 SF,") + fQASpliceSF1;
        if (d.xPos2 > 0)
            ts << P + QStringLiteral("Splice 2 pos,") + FloatToDotStr(2, false, d.xPos2)
               << P + QStringLiteral("Splice 2 BM,") + fQASpliceBM2
               << P + QStringLiteral("Splice 2 SF,") + fQASpliceSF2;
        return;
    }
    ts << P + QStringLiteral("ItemNo,") + n(Id()) << P + QStringLiteral("Splice type,") + KindWord()
       << P + QStringLiteral("Location,") + d.Location;
    // Index 0 is a section like any other (the first by name).
    if (d.GetStlSecIdx() >= 0)
        if (TStlSection* sec = StlSec())
            ts << P + QStringLiteral("Section,") + MarkupToPlainText(sec->ExtendedName(d.BeamGrade));
}

void TBaseEPSplice::XMLSaveToNode(TXmlNode& Node)
{
    xmlHead(*this, Node, sptBeamEndPlate, sptEndPlate, QStringLiteral("End plate"),
            "TBaseEPSplice.XMLSaveToNode invalid splice type");
    const TEPSpliceData& d = Data();
    Node.SetAttr(QStringLiteral("EndPlateHt"), d.EPPlateHt);
    Node.SetAttr(QStringLiteral("EndPlateWidth"), d.EPPlateWid);
    Node.SetAttr(QStringLiteral("EndPlateThk"), d.EPPlateThk);
    Node.SetAttr(QStringLiteral("EndPlateBoltPairs"), d.EPBoltPairs);
    Node.SetAttr(QStringLiteral("EndPlateBoltDiam"), d.EPBoltDiam);
    Node.SetAttr(QStringLiteral("EndPlateBoltHPitch"), d.EPBoltHPitch);
    Node.SetAttr(QStringLiteral("EndPlateBoltVPitch"), d.EPBoltVPitch);
    Node.SetAttr(QStringLiteral("EndPlateBolt1Down"), d.EPBolt1Down);
    Node.SetAttr(QStringLiteral("EndPlateBolt2Down"), d.EPBolt2Down);
    xmlNotes(Node, d);
}

void TBaseFPSplice::XMLSaveToNode(TXmlNode& Node)
{
    xmlHead(*this, Node, sptBeamFlangePlate, sptFlangePlate, QStringLiteral("Flange plate"),
            "TBaseFPSplice.XMLSaveToNode invalid type");
    const TFPSpliceData& d = Data();
    Node.SetAttr(QStringLiteral("FlangePlateLength"), d.FPPlateLen);
    Node.SetAttr(QStringLiteral("FlangePlateWidth"), d.FPPlateWid);
    Node.SetAttr(QStringLiteral("FlangePlateThk"), d.FPPlateThk);
    Node.SetAttr(QStringLiteral("FlangePlateBoltPairs"), d.FPBoltPairs);
    Node.SetAttr(QStringLiteral("FlangePlateBoltDiam"), d.FPBoltDiam);
    Node.SetAttr(QStringLiteral("FlangePlateBolt1Pitch"), d.FPBolt1Pitch);
    Node.SetAttr(QStringLiteral("FlangePlateBoltLPitch"), d.FPBoltLPitch);
    Node.SetAttr(QStringLiteral("FlangePlateBoltHPitch"), d.FPBoltHPitch);
    Node.SetAttr(QStringLiteral("WebPlateWidth"), d.FPWPWid);
    Node.SetAttr(QStringLiteral("WebPlateHt"), d.FPWPHt);
    Node.SetAttr(QStringLiteral("WebPlateThk"), d.FPWPThk);
    Node.SetAttr(QStringLiteral("WebPlateBoltPairs"), d.FPWPBoltPairs);
    Node.SetAttr(QStringLiteral("WebPlateBoltDiam"), d.FPWPBoltDiam);
    Node.SetAttr(QStringLiteral("WebPlateBoltVPitch"), d.FPWPBoltVPitch);
    Node.SetAttr(QStringLiteral("WebPlateBoltHPitch"), d.FPWPBoltHPitch);
    xmlNotes(Node, d);
}

// A capacity for the QA file: "not designed" where the splice stopped on an input that cannot be
// read (a value refused in the file) or was not checked, never an empty value; a beam's splice
// too where its beam is not designed (it gives no reactions: an input of its own cannot be read),
// as the beam's summary and sheet say.
QString TBaseSplice::QACapacity(const QString& figure) const
{
    const bool beamNotDesigned =
        IsBeamSplice() && std::isnan(SendToMainFloat(Msg::wmGetItemR1Total, OwnerId, 0));
    return HasUnreadInput() || beamNotDesigned || figure.trimmed().isEmpty() ? QStringLiteral("not designed")
                                                                             : figure;
}

void TBaseEPSplice::AddQALines(QStringList& ts)
{
    Recalc(true);
    const QString P = n(UniqueId()) + QLatin1Char(',');
    AddQAHead(ts, P);
    const TEPSpliceData& d = Data();
    // A value refused when the file was read is given as the file holds it (as the save writes
    // it), never as the figure kept meanwhile; the weld size, worked out, is not designed then.
    const auto a = [&d](char x, char y, int v) { return d.AsReadText(x, y, v); };
    ts << P + QStringLiteral("End plates,") + a('e', 'h', d.EPPlateHt) + QLatin1Char('x') +
              a('e', 'w', d.EPPlateWid) + QLatin1Char('x') + a('e', 't', d.EPPlateThk)
       << P + QStringLiteral("Weld size,") + QACapacity(n(d.EPWebWeldSize))
       << P + QStringLiteral("End plate bolts,") + a('n', 'e', d.EPBoltPairs) + QStringLiteral("pr x M") +
              a('d', 'e', d.EPBoltDiam) + QStringLiteral(": ") + a('h', 'e', d.EPBoltHPitch) +
              QStringLiteral("H ") + a('v', 'e', d.EPBoltVPitch) + QStringLiteral("V y1 ") +
              a('o', '1', d.EPBolt1Down) + QStringLiteral(" y2 ") + a('o', '2', d.EPBolt2Down)
       << P + QStringLiteral("Splice moment cap,") + QACapacity(fQASpliceBMCapac)
       << P + QStringLiteral("Splice shear cap,") + QACapacity(fQASpliceSFCapac);
}

void TBaseFPSplice::AddQALines(QStringList& ts)
{
    Recalc(true);
    const QString P = n(UniqueId()) + QLatin1Char(',');
    AddQAHead(ts, P);
    const TFPSpliceData& d = Data();
    // A value refused when the file was read is given as the file holds it (as the save writes it).
    const auto a = [&d](char x, char y, int v) { return d.AsReadText(x, y, v); };
    ts << P + QStringLiteral("Flange plates,") + a('f', 'l', d.FPPlateLen) + QLatin1Char('x') +
              a('f', 'b', d.FPPlateWid) + QLatin1Char('x') + a('f', 't', d.FPPlateThk)
       << P + QStringLiteral("Flange plate bolts,") + a('n', 'f', d.FPBoltPairs) + QStringLiteral("pr x M") +
              a('d', 'f', d.FPBoltDiam) + QStringLiteral(": ") + a('h', 'f', d.FPBoltHPitch) +
              QStringLiteral("H ") + a('o', 'f', d.FPBolt1Pitch) + QStringLiteral("i ") +
              a('v', 'f', d.FPBoltLPitch) + QLatin1Char('s')
       << P + QStringLiteral("Web plates,") + a('w', 'b', d.FPWPWid) + QLatin1Char('x') + a('w', 'h', d.FPWPHt) +
              QLatin1Char('x') + a('w', 't', d.FPWPThk)
       << P + QStringLiteral("Web plate bolts,") + a('n', 'w', d.FPWPBoltPairs) + QStringLiteral("pr x M") +
              a('d', 'w', d.FPWPBoltDiam) + QStringLiteral(": ") + a('h', 'w', d.FPWPBoltHPitch) +
              QStringLiteral("H ") + a('v', 'w', d.FPWPBoltVPitch) + QLatin1Char('V')
       << P + QStringLiteral("Splice moment cap,") + QACapacity(fQASpliceBMCapac)
       << P + QStringLiteral("Splice shear cap,") + QACapacity(fQASpliceSFCapac);
}

} // namespace vt

namespace vt
{

void TBaseSplice::Process(QString& Line)
{
    if (ReadingCurrentFormFile() && Line.startsWith(QLatin1Char('c'))) {
        const QString key = FileLineKey(Line);
        if (key != QLatin1String("c/") && FileKeysRead.contains(key))
            return; // given twice: named and kept by the project reader
        // A size of the other kind of splice (an end plate's on a flange-plate splice, or the
        // reverse) is none of this splice's: left to the project reader, which names it and keeps it
        // as read, never read into a field the splice does not use.
        static const QSet<QString> endPlateKeys = {
            QStringLiteral("ceh"), QStringLiteral("cew"), QStringLiteral("cet"),
            QStringLiteral("cne"), QStringLiteral("cde"), QStringLiteral("che"),
            QStringLiteral("cve"), QStringLiteral("co1"), QStringLiteral("co2")};
        static const QSet<QString> flangePlateKeys = {
            QStringLiteral("cfl"), QStringLiteral("cfb"), QStringLiteral("cft"), QStringLiteral("cnf"),
            QStringLiteral("cdf"), QStringLiteral("cof"), QStringLiteral("cvf"), QStringLiteral("chf"),
            QStringLiteral("cwb"), QStringLiteral("cwh"), QStringLiteral("cwt"), QStringLiteral("cnw"),
            QStringLiteral("cdw"), QStringLiteral("cvw"), QStringLiteral("chw")};
        const TSpliceType type = GetSpliceType();
        const bool endPlate = type == sptEndPlate || type == sptBeamEndPlate;
        if ((endPlate && flangePlateKeys.contains(key)) || (!endPlate && endPlateKeys.contains(key)))
            return;
        FileKeysRead << key;
    }
    SpliceData().Process(Line);
}

FileKeyOfLine TBaseSplice::FileKeyOf(const QString& line) const
{
    static const FileKeyTable keys(QStringLiteral("c"),
                                   {{"c#"},  {.key = "cl", .text = true},
                                    {"cns"}, {"cg"},
                                    {"cpo"}, {"ct"},
                                    {"cbg"}, {"ceh"},
                                    {"cew"}, {"cet"},
                                    {"cne"}, {"cde"},
                                    {"che"}, {"cve"},
                                    {"co1"}, {"co2"},
                                    {"cfl"}, {"cfb"},
                                    {"cft"}, {"cnf"},
                                    {"cdf"}, {"cof"},
                                    {"cvf"}, {"chf"},
                                    {"cwb"}, {"cwh"},
                                    {"cwt"}, {"cnw"},
                                    {"cdw"}, {"cvw"},
                                    {"chw"}, {.key = "c/", .use = FileKeyUse::Repeats, .text = true}});
    return keys.Of(line);
}

void TBaseSplice::FileBlockRead(const QStringList& lines, bool currentForm)
{
    FileKeysRead.clear();
    if (!currentForm)
        return;
    const QSet<QString> keys = FileLineKeys(lines);
    const auto refuse = [&](const char* key, const char* field) {
        const QString k = QString::fromLatin1(key);
        if (!keys.contains(k) && !RefusedValueOf(k))
            RefuseFileValue(k, QString::fromLatin1(field), QString(), kMissingFromFile);
    };
    const TSpliceType type = GetSpliceType();
    const bool beam = type == sptBeamEndPlate || type == sptBeamFlangePlate;
    if (beam) {
        refuse(kSplicePos1.key, kSplicePos1.field);
        refuse(kSplicePos2.key, kSplicePos2.field);
        // A splice lies on its beam's span, the beam's own bound of its domain, as the beam editor's
        // splices page takes it: a position the domain on the span refuses (a text that is no
        // number, a place outside 0 to the span) is refused by name in the page's words ("is
        // outside 0 to 8 m, the span") and kept as read, never checked at a place of the beam that
        // is not there. (The reader of the line leaves these refusals to this point.)
        const TBaseSpliceData& d = SpliceData();
        const double span = d.OwnerBeamSpan();
        const FieldDomain* positions[] = {&kSplicePos1, &kSplicePos2};
        for (std::size_t i = 0; i < 2; ++i) {
            const FieldDomain& domain = *positions[i];
            const QString key = QString::fromLatin1(domain.key);
            if (!keys.contains(key) || RefusedValueOf(key))
                continue;
            double v = 0;
            if (const QString why = FieldFileProblem(ItemBounded(domain, span), d.PositionsRead[i], v);
                !why.isEmpty())
                RefuseFileValue(key, QString::fromLatin1(domain.field), d.PositionsRead[i], why);
        }
    } else {
        if (!keys.contains(QStringLiteral("c#")))
            NoteMissingFileLine(Id(), QStringLiteral("c#"), QStringLiteral("unique ID"),
                                QStringLiteral("the splice is given a new one"));
        if (!keys.contains(QStringLiteral("cl")))
            NoteMissingFileLine(Id(), QStringLiteral("cl"), QStringLiteral("location"),
                                QStringLiteral("the splice has no location"));
        refuse("cns", "section");
        refuse("cg", "steel grade");
        refuse("ct", "splice type");
    }
    refuse("cbg", "bolt grade");
    // Every size line of the splice's kind, by its declared field.
    const auto refuseAll = [&](const auto& fields) {
        for (const FieldDomain* f : fields)
            refuse(f->key, f->field);
    };
    if (type == sptEndPlate || type == sptBeamEndPlate)
        refuseAll(kSpliceEPFieldDomains);
    else
        refuseAll(kSpliceFPFieldDomains);
}

} // namespace vt
