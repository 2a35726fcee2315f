#include "project/XmlExport.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Scramble.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/UserPrompts.h"
#include "project/ItemList.h"
#include "project/ProjectValues.h"
#include "project/ProjectWriter.h"

#include <QFileInfo>

namespace vt
{

namespace
{

void ShowBox(const QString& title, const QString& text, const QString& footer)
{
    TaskMessage(title, text, footer, pbOk, PromptIcon::Error, 0, {}, 0);
}

const char* AdvanceText(TUseAdvSteel u)
{
    switch (u) {
    case uAdvFlag: return "Flag";
    case uAdvIgnore: return "Ignore";
    default: return "Use";
    }
}

} // namespace

bool BuildProjectXML(TItemList& list, XmlDoc& xml)
{
    try {
        const int n = list.ItemCount();
        SendToMain(Msg::wmSetProgress, 1, n);
        list.Renumber();
        TPRJInfo& prj = PRJInfo();
        const QString initials = CurrentUserInitials();
        const QString build = ProgramBuildText();
        xml.AddLeadingComment(QStringLiteral("Technical support for this file is available from the makers of "
                                             "Vantrose 7"));
        TXmlNode root = xml.SetRoot(QStringLiteral("ZEMBRICK"));

        TXmlNode file = root.AddChild(QStringLiteral("FILE"));
        file.SetAttr(QStringLiteral("Producer"), QStringLiteral("Vantrose") + build +
                                                     QStringLiteral(" Copyright (c) the makers of Vantrose"));
        file.SetAttr(QStringLiteral("ProgramCode"), list.ProgramCodeStr());
        file.SetAttr(QStringLiteral("Originator"), QStringLiteral("VT") + build);
        file.SetAttr(QStringLiteral("FileDate"), FileTodayText());
        file.SetAttr(QStringLiteral("FileTime"), TimeStrAmPm());
        file.SetAttr(QStringLiteral("Author"), initials);

        TXmlNode project = root.AddChild(QStringLiteral("PROJECT"));
        project.SetAttr(QStringLiteral("ProjectId"), prj.GetProjectId());
        project.SetAttr(QStringLiteral("Count"), n);
        project.SetAttr(QStringLiteral("LastSaved"), FileTodayText() + QStringLiteral(" by ") + initials);
        for (int k = 1; k <= 4; ++k)
            project.SetAttr(QStringLiteral("FieldDesc%1").arg(k), ProjectFieldLabel(k));
        for (int k = 1; k <= 4; ++k)
            project.SetAttr(QStringLiteral("Field%1").arg(k), prj.Field[static_cast<std::size_t>(k)]);
        project.SetAttr(QStringLiteral("PrintCopies"), 1);
        project.SetAttrFlag(QStringLiteral("PrtPrjIncSumm"), prj.PrtPrjIncSummary);
        project.SetAttrFlag(QStringLiteral("SummIncNotes"), prj.SummaryNotes);
        project.SetAttrFlag(QStringLiteral("MakeQAFile"), prj.MakeQAFile);
        project.SetAttr(QStringLiteral("AdvanceSteel"), AdvanceText(prj.UseAdvSteel));
        project.SetAttr(QStringLiteral("LogPgNums"), QStringLiteral("N"));
        project.SetAttrFlag(QStringLiteral("NewBeamAutoOW"), prj.NewBeamAutoOW);
        project.SetAttr(QStringLiteral("NoteLines"), static_cast<int>(list.UserNotes.size()));
        for (int k = 0; k < list.UserNotes.size(); ++k)
            project.SetAttr(QStringLiteral("NoteLine%1").arg(k + 1), list.UserNotes.at(k));

        TXmlNode itemList = root.AddChild(QStringLiteral("ITEMLIST"));
        for (int i = 0; i < n; ++i)
            itemList.SetAttr(QStringLiteral("Item_%1").arg(i + 1), ProjectIndexLine(*list.GetItem(i)));

        for (int i = 0; i < n; ++i) {
            SendToMain(Msg::wmSetProgress, i, n);
            TXmlNode node = root.AddChild(QStringLiteral("ITEM_%1").arg(i + 1));
            list.GetItem(i)->XMLSaveToNode(node);
        }
        list.SaveOLEData();
        SendToMain(Msg::wmPrjMgrUpdate);
        return true;
    } catch (const std::exception& e) {
        ShowBox(QStringLiteral("Error"), QStringLiteral("Item manager XML save error: ") + QString::fromUtf8(e.what()),
                {});
        return false;
    }
}

bool TItemList::XMLSaveToString(QString& qProj)
{
    XmlDoc xml;
    const bool ok = BuildProjectXML(*this, xml);
    if (!ok)
        return false;
    try {
        qProj = xml.ToText();
        SaveOLEData();
        SendToMain(Msg::wmPrjMgrUpdate);
    } catch (const std::exception& e) {
        ShowBox(QStringLiteral("Error"),
                QStringLiteral("Item manager XML save to string error: ") + QString::fromUtf8(e.what()), {});
        return false;
    }
    return ok;
}

bool TItemList::SaveFileAsXML(const QString& fn)
{
    AssignItemIds();
    if (QFileInfo(fn).fileName().endsWith(QLatin1String(".qnz6"), Qt::CaseSensitive)) {
        XmlDoc xml;
        if (!BuildProjectXML(*this, xml))
            return false;
        Prompts().flashMessage(QStringLiteral("Saving project as"), fn, 0);
        const AtomicSaveResult r = SaveBytesAtomically(fn, xml.ToBytes(), true);
        Prompts().killFlashMessages();
        if (r.stage == AtomicSaveResult::Backup || r.stage == AtomicSaveResult::ReadOnlyRefused) {
            ShowBox(QStringLiteral("Project save cancelled"),
                    QStringLiteral("File could not be backed up. Please try saving under a different name or to a "
                                   "different drive or folder"),
                    QStringLiteral("File name: ") + fn);
            return false;
        }
        if (!r.ok()) {
            ShowBox(QStringLiteral("File error"),
                    QStringLiteral("A error occurred when trying to create the file shown below. Error: ") + r.error,
                    QStringLiteral("File: ") + fn);
            return false;
        }
        SaveOLEData();
        SendToMain(Msg::wmPrjMgrUpdate);
        return true;
    }
    QString text;
    if (!XMLSaveToString(text))
        return false;
    const AtomicSaveResult r = SaveBytesAtomically(fn, ScrambleText(text).toUtf8(), false);
    if (!r.ok()) {
        ShowBox(QStringLiteral("Save error"), QStringLiteral("Project save error: ") + r.error,
                QStringLiteral("File: ") + fn);
        return false;
    }
    return true;
}

} // namespace vt
