// An editor that stays on its item when asked for another has the main window show its own item
// again. Fault pinned: a beam editor with "abc" typed in its span, its line left for another
// item's: the span's refusal box opened as the field lost the keys, the question came over it, and
// after Cancel the main window, still in the request that asked, ignored the message; once the
// box was closed the project manager and status bar named the other item while the editor (and
// its Apply) stayed on its own.

#include "core/MainLink.h"
#include "core/ui/ItemEditors.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include <vector>

namespace vt
{
namespace
{

class EditorOnItem : public ItemEditor
{
public:
    explicit EditorOnItem(int id) : id_(id) {}
    EditorKind Kind() const override { return EditorKind::Beam; }
    QWidget* Form() override { return nullptr; }
    void CloseEditor() override {}
    int ItemId() const override { return id_; }

private:
    int id_;
};

class ItemStillEdited : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MainLink::setCurrent(&link);
        link.setHandler(Msg::wmShowItem, [this](MsgParam w, MsgParam) {
            shown.push_back(static_cast<int>(w));
            return MsgResult{0};
        });
    }
    void TearDown() override { MainLink::setCurrent(nullptr); }
    MainLink link;
    std::vector<int> shown;
};

TEST_F(ItemStillEdited, TheEditorsItemIsShownAndShownAgainOnceABoxUnderTheQuestionHasGone)
{
    const EditorOnItem editor(4);
    // Asked for its own item: nothing to show.
    ShowItemStillEdited(editor, 4);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.empty());
    // Asked for item 5 and staying on 4, no box open: item 4 shown once.
    ShowItemStillEdited(editor, 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, std::vector<int>{4});
    // A refusal box still open: shown now, and again once the box has gone.
    shown.clear();
    auto* box = new QDialog;
    box->setModal(true);
    box->show();
    ASSERT_EQ(QApplication::activeModalWidget(), box);
    ShowItemStillEdited(editor, 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, std::vector<int>{4});
    delete box;
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, (std::vector<int>{4, 4}));
}

} // namespace
} // namespace vt
