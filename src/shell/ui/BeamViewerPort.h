#pragma once

// The window side of beams: a beam's loads report is shown in a report window (TViewer) of the
// main window's document area, tagged with the beam's window number, with the beam's item and
// pop-up menus; its lines and caption follow the beam's recalculations.

#include "loads/Beam.h"
#include "loads/ui/BeamEditorOpener.h"

#include <QPointer>

#include <functional>

class QMdiArea;

namespace vt
{

class TViewer;

class BeamViewerPort : public BeamWindowPort
{
public:
    explicit BeamViewerPort(QMdiArea* area);

    void showLoads(TBeam& beam, bool show) override;
    void updateLoads(TBeam& beam) override;
    void noteLoadsChanged(TBeam& beam) override;
    void showDiagram(TBeam& beam, int which) override;
    // The beam editor installed by the steel beam windows (SetBeamEditorOpener); without one the
    // port says that it is not built.
    void editBeam(TBeam& beam) override;

    // The report window tagged `tag` in the area; null when there is none.
    TViewer* findViewer(int tag) const;

private:
    QPointer<QMdiArea> area_;
};

} // namespace vt
