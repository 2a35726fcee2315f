#pragma once

// The frame the tabbed item editors (beam, column) share around their pages: one modeless window,
// deleted when closed, in the dialog font, with the colour tab bar on top, the pages under it, and
// a row of buttons: Help on the left, Undo, Apply and Close on the right. None of the buttons is
// the default (Enter stays with the field typed in); Apply carries the tick, Close the cross and
// Help the question mark. A tab chosen (a click, the keys or the wheel) asks the editor for that
// page (ClickTab); the tab bar then shows the page the editor shows, also when the change was
// refused (Cancel at the question about unapplied changes). Help is enabled when the program has a
// help viewer for the steel dialogs (SteelDialogHelp): a click announces the editor's help topic
// (helpRequested) and opens it there. Escape is Close, so that the editor's question about
// unapplied changes comes first.

#include "core/ui/ItemEditors.h"

#include <QDialog>

#include <initializer_list>
#include <span>

class QPushButton;
class QStackedWidget;

namespace vt
{

class ColourTabBar;

namespace ui
{

class ItemEditorFrame : public QDialog, public ItemEditor
{
    Q_OBJECT
public:
    // --- ItemEditor ---
    QWidget* Form() override { return this; }
    void CloseEditor() override { close(); }
    void ItemIdChanged(int newId) override { SetItemId(newId); }

    // Binds the editor to the item (asking about unapplied edits first); false when it stays.
    virtual bool SetItemId(int id) = 0;
    // A tab click as the user makes it.
    virtual void ClickTab(int page) = 0;
    // The page shown.
    virtual int ShownPage() const = 0;
    // The help topic the Help button opens.
    virtual int HelpButtonContext() const = 0;

    ColourTabBar* Tabs() const { return tabs_; }
    QPushButton* ApplyButton() const { return btApply_; }
    QPushButton* UndoButton() const { return btUndo_; }
    QPushButton* CloseButton() const { return btClose_; }
    QPushButton* HelpButton() const { return btHelp_; }

    // Escape: Close.
    void reject() override;
    // Shown: the editor opens with its first field ready for the keys, nothing selected, so that
    // what is typed as it opens is added to the text, never put in its place.
    void setVisible(bool visible) override;

signals:
    void helpRequested(int helpContext);

protected:
    explicit ItemEditorFrame(QWidget* parent);

    // The tab bar (object name `tabsName`, a tab for each caption, drawn by the program unless the
    // settings ask for the theme's tabs) and the page stack under it, empty.
    void makeTabsAndPages(const QString& tabsName, std::span<const char* const> captions);
    // The pages in tab order. Each page scrolls when the screen is too low for it, so that the
    // buttons stay on the screen.
    void addPages(std::initializer_list<QWidget*> pages);
    // Lays the frame out and connects the tabs and Help, once the pages and the four buttons are made.
    void layOutFrame();
    // The tab bar on the page shown.
    void showTabOfPage();

    ColourTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QPushButton* btUndo_ = nullptr;
    QPushButton* btClose_ = nullptr;
    QPushButton* btApply_ = nullptr;
    QPushButton* btHelp_ = nullptr;
};

} // namespace ui
} // namespace vt
