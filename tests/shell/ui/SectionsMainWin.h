#pragma once

// The main window as it is once steel sections are loaded (the tests load no data file).

#include "project/ItemKindRegistry.h"
#include "project/SteelCatalogue.h"
#include "shell/ui/MainWin.h"
#include "steelbeam/SteelBeamKinds.h"

namespace vt::test
{

// The steel beams of the shipped sample project as the program has them: the steel beam kinds
// registered and the shipped steel section catalogue loaded (both program-wide).
inline void UseShippedSteelBeams()
{
    RegisterSteelBeamKinds(ItemKinds());
    QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
    SteelCatalogue().LoadSteelDataFile(path);
}

class SectionsMainWin : public MainWin
{
public:
    using MainWin::MainWin;
    bool sectionsLoaded = true;

protected:
    bool SectionsLoaded() const override { return sectionsLoaded; }
};

} // namespace vt::test
