#include "project/ui/ItemEditorFrame.h"

#include "core/Fonts.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ColourTabBar.h"
#include "core/ui/DialogGlyphs.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/ItemEditors.h"
#include "project/ui/SectionPicker.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vt::ui
{

ItemEditorFrame::ItemEditorFrame(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    SetStyleFormFont(this, InterfaceFont());
}

void ItemEditorFrame::makeTabsAndPages(const QString& tabsName, std::span<const char* const> captions)
{
    tabs_ = new ColourTabBar(this);
    tabs_->setObjectName(tabsName);
    tabs_->setOwnerDraw(!SettingFlag(cfgTabsUseTheme));
    for (const char* caption : captions)
        tabs_->addTab(QString::fromLatin1(caption));
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl"));
}

void ItemEditorFrame::addPages(std::initializer_list<QWidget*> pages)
{
    for (QWidget* page : pages)
        pages_->addWidget(ScrollablePage(page));
}

void ItemEditorFrame::layOutFrame()
{
    for (QPushButton* b : {btUndo_, btClose_, btApply_, btHelp_})
        b->setAutoDefault(false);
    SetButtonGlyph(btApply_, DlgGlyph::Ok);
    SetButtonGlyph(btClose_, DlgGlyph::Cancel);
    SetButtonGlyph(btHelp_, DlgGlyph::Help);
    btHelp_->setEnabled(static_cast<bool>(SteelDialogHelp()));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btHelp_);
    buttons->addStretch(1);
    buttons->addWidget(btUndo_);
    buttons->addWidget(btApply_);
    buttons->addWidget(btClose_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    // The tab bar has moved to the tab chosen when this runs: a change the editor refuses, or
    // turns to another page, puts it back on the page shown.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index != ShownPage())
            ClickTab(index);
        showTabOfPage();
    });
    connect(btHelp_, &QPushButton::clicked, this, [this] {
        const int ctx = HelpButtonContext();
        emit helpRequested(ctx);
        if (SteelDialogHelp())
            SteelDialogHelp()(ctx);
    });
}

void ItemEditorFrame::reject()
{
    // Escape is Close: the question about unapplied edits comes first.
    close();
}

void ItemEditorFrame::showTabOfPage()
{
    const int page = ShownPage();
    if (page >= 0 && page < tabs_->count() && tabs_->currentIndex() != page) {
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(page);
    }
}

void ItemEditorFrame::setVisible(bool visible)
{
    const bool wasHidden = isHidden();
    QDialog::setVisible(visible);
    // A dialog shown hands its focus field a focus as by the Tab key, which selects a text box's
    // whole text: the first key typed would replace it.
    if (visible && wasHidden)
        KeepOpeningTextUnselected(this);
}

} // namespace vt::ui
