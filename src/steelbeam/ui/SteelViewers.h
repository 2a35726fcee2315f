#pragma once

// The report windows of a steel beam: the steel view (the calculation's report, tagged with the
// beam's window number + 1) and the steel analysis viewer (+ 2), both report viewers (TViewer) of
// the main window's document area. The main window installs one (SetSteelViewPort).

#include "steelbeam/SteelViewPort.h"

#include <QPointer>

class QMdiArea;

namespace vt
{

class TViewer;

class SteelViewers : public SteelViewPort
{
public:
    explicit SteelViewers(QMdiArea* area);

    void showSteelView(const SteelViewContent& content) override;
    void updateSteelView(int tag, const QStringList& lines, const QString& caption) override;
    void closeSteelView(int tag) override;
    void showSteelAnalysis(const SteelAnalysisContent& content) override;

    // The report window tagged `tag` in the area; null when there is none.
    TViewer* findViewer(int tag) const;

private:
    QPointer<QMdiArea> area_;
};

// Installs the steel beam windows of the main window's document area (the port lives until the
// next call; a null area removes it).
void RegisterSteelBeamWindows(QMdiArea* area);

// The beam editor's page for Edit from a window of the given content: Openings from the web
// openings report, Splices from a splice report or drawing, Loads from any other window.
int BeamEditPageForWindow(int content);

// Adds the entries to a viewer's item menu and pop-up menu.
void AddSteelMenus(TViewer& v, const std::vector<SteelMenuEntry>& itemMenu,
                   const std::vector<SteelMenuEntry>& popupMenu);

} // namespace vt
