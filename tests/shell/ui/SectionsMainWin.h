#pragma once

// The main window as it is once steel sections are loaded (the tests load no data file).

#include "shell/ui/MainWin.h"

namespace vt::test
{

class SectionsMainWin : public MainWin
{
public:
    using MainWin::MainWin;
    bool sectionsLoaded = true;

protected:
    bool SectionsLoaded() const override { return sectionsLoaded; }
};

} // namespace vt::test
