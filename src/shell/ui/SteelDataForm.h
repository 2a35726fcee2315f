#pragma once

// The steel data viewer: the loaded section catalogue as a table, one tab per section family and
// one per order (table, weight, depth). It only reads the catalogue, through the main window's
// bar-data messages, and remembers where it was on screen.

#include "project/SteelUtils.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTabBar;
class QTableWidget;

namespace vt::ui
{

class TSteelDataForm : public QWidget
{
public:
    explicit TSteelDataForm(QWidget* mainForm);

    QTabBar* TabSet1 = nullptr; // section families
    QTabBar* TabSet2 = nullptr; // orders: table, weight, depth
    QPushButton* btClose = nullptr;
    QLabel* stCount = nullptr;
    QTableWidget* Grid1 = nullptr;

    // Fills the grid from the bar data of the shown family in the chosen order.
    void FillGrid();
    void SizeColumns();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void moveEnded();
    void rowChanged(int row);

    QWidget* mainForm_ = nullptr;
    int fLastMonitorNo = -1;
    TStlOrder SecOrder = TStlOrder::soTable;
    int SelSecIndex = 1;
    bool placed_ = false;
};

// Opens a new viewer owned by the main form; it frees itself when closed.
TSteelDataForm* ShowSteelData(QWidget* mainForm);

} // namespace vt::ui
