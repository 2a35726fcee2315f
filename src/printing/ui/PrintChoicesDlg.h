#pragma once

// "Add/remove items" of the "Print Project" list (its Edit entries, Alt+E and the toolbar Edit
// button): a dialog that lists every item of the project with the print options it offers as
// check boxes, and "Print Project includes summary". OK stores the choices (printing/
// PrintChoices.h): the project is marked changed, saves them, and the list shows the new sheets.

#include "printing/PrintChoices.h"

#include <QDialog>

#include <map>
#include <utility>

class QCheckBox;

namespace vt
{

class TItemList;

class TPrintChoicesDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TPrintChoicesDlg(const PrintChoices& choices, QWidget* parent = nullptr);

    // The choices as the boxes stand now.
    PrintChoices Choices() const;
    QCheckBox* SummaryBox() const { return summary_; }
    // The box of an item's print option; none when the item does not offer it here.
    QCheckBox* OptionBox(int itemId, int option) const;

private:
    PrintChoices choices_;
    QCheckBox* summary_ = nullptr;
    std::map<std::pair<int, int>, QCheckBox*> boxes_; // (item number, option) -> box
};

// Shows the dialog for the project's items and stores the choices on OK; the dialog's result.
int EditPrintChoices(TItemList& items, QWidget* parent);

} // namespace vt
