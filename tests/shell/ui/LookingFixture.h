#pragma once

// The main window as the program builds it with a copy of the shipped sample open, and a look at
// every item: each item's editor opened, each of its pages shown, and closed untouched, noting what
// the look changed (the project's changed mark, a question about changes nobody made, the lines a
// save writes).

#include "core/MainLink.h"
#include "core/ui/ItemEditors.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "project/ItemList.h"
#include "project/ItemTypes.h"
#include "shell/ui/ChildWindows.h"
#include "shell/ui/MainWin.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include "ProgramWindows.h"
#include "SectionsMainWin.h"

#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace vt::test
{

class LookingFixture : public ProgramWindows
{
protected:
    LookingFixture()
    {
        freshSettings(ScreenSize{1400, 1000});
        openProgram(ItemWindows::AllButEmbedded);
    }
    ~LookingFixture() override { closeProgram(); }

    // Every editor and item window closed.
    void reset()
    {
        win->Children().CloseEditors();
        settle();
        win->Children().CloseAll();
        settle();
    }
    // The project as a save writes it.
    static QStringList savedLines()
    {
        QStringList lines;
        GetItemList().AddSaveLines(lines);
        return lines;
    }
    // Opens the editor of every item (of `only`, when given) in turn, shows each of its pages and
    // closes it untouched; the items whose editor marked the project changed, asked about changes
    // nobody made, or left the project saving other lines than before it was opened.
    QStringList lookingMarks(const std::vector<int>& only = {})
    {
        QStringList marked;
        const QStringList saved = savedLines();
        for (int id = 1; id <= GetItemList().ItemCount(); ++id) {
            if (!only.empty() && std::find(only.begin(), only.end(), id) == only.end())
                continue;
            TBaseItem* it = item(id);
            // (An embedded document opens in the desktop's own program: no editor of ours.)
            if (!it || it->What() == OLE)
                continue;
            reset();
            SendToMain(Msg::wmProjectSaved);
            settle();
            if (win->Modified())
                return {QStringLiteral("the project was marked changed before item %1").arg(id)};
            bool asked = false;
            prompts.confirmChangesBy = [&asked](const QString&, const QString&, int) {
                asked = true;
                return int(mrNo);
            };
            it->Edit();
            settle();
            const bool opened = Editors().Last() != nullptr;
            const bool markedOpen = win->Modified();
            // Each page of the editor shown in turn, then its first again.
            if (opened)
                if (QWidget* form = Editors().Last()->Form()) {
                    if (auto* beam = qobject_cast<TVTBeamEditDlg*>(form)) {
                        const int first = beam->Model().Page();
                        for (int p = 0; p < kBeamEditPageCount; ++p) {
                            beam->ClickTab(p);
                            settle();
                        }
                        beam->ClickTab(first);
                        settle();
                    }
                    for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
                        const int first = tabs->currentIndex();
                        for (int p = 0; p < tabs->count(); ++p) {
                            tabs->setCurrentIndex(p);
                            settle();
                        }
                        tabs->setCurrentIndex(first);
                        settle();
                    }
                }
            const bool markedSwitching = !markedOpen && win->Modified();
            win->Children().CloseEditors();
            settle();
            prompts.confirmChangesBy = nullptr;
            if (opened && (markedOpen || win->Modified() || asked))
                marked << QStringLiteral("item %1 (%2)%3%4")
                              .arg(id)
                              .arg(it->PrjMgrLine().trimmed(),
                                   markedOpen        ? QStringLiteral(": marked on opening")
                                   : markedSwitching ? QStringLiteral(": marked on showing its pages")
                                                     : QStringLiteral(": marked on closing"),
                                   asked ? QStringLiteral(", asked about changes") : QString());
            if (const QStringList now = savedLines(); now != saved) {
                qsizetype k = 0;
                while (k < now.size() && k < saved.size() && now.at(k) == saved.at(k))
                    ++k;
                marked << QStringLiteral("item %1: the project saves \"%2\" for \"%3\" after its editor was "
                                         "opened and closed")
                              .arg(id)
                              .arg(now.value(k), saved.value(k));
            }
        }
        return marked;
    }

    FakeClock clock;
    RecordingPrompts prompts;
    ModalCanceller modals;
};

} // namespace vt::test
