#include "shell/ui/PrjMgrView.h"

#include "shell/ui/PrjMgr.h"

#include <QWidget>

namespace vt
{

namespace
{

class PrjMgrView : public ProjectManagerView
{
public:
    bool Exists() const override { return ProjectManagerExists(); }
    QWidget* Widget() const override { return ProjectManagerExists() ? GetProjectManager() : nullptr; }
    void SelectItem(int row) override { SendToProjectManager(Msg::wmPrjMgrSelectItem, row); }
    void Update(int code) override { PostToProjectManager(Msg::wmPrjMgrUpdate, code); }
    void ChangeFont() override { SendToProjectManager(Msg::wmPrjMgrChangeFont); }
    bool ExpandLocked() const override { return PrjMgrExpandLocked(); }
    void SetExpandLocked(bool on) override { SetPrjMgrExpandLock(on); }
    void SetBusyTiling(bool on) override
    {
        if (ProjectManagerExists())
            GetProjectManager()->BusyTiling = on;
    }
    void FitPanelToItems() override
    {
        if (ProjectManagerExists())
            GetProjectManager()->FitPanelToItems();
    }
    void SetCream() override
    {
        if (ProjectManagerExists())
            GetProjectManager()->SetColor(0xF0FBFF); // cream
    }
};

} // namespace

std::unique_ptr<ProjectManagerView> MakeProjectManagerView()
{
    return std::make_unique<PrjMgrView>();
}

} // namespace vt
