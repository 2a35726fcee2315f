#include "columns/ui/ColumnSectionForm.h"

#include "columns/BaseColumn.h"
#include "core/MainLink.h"
#include "core/ui/TaggedSubWindows.h"
#include "project/StlSection.h"
#include "project/StlSectionPicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>

namespace vt
{

TColumnSectionForm::TColumnSectionForm(QMdiArea* area, const TBaseStanchion& column)
    : ItemDrawingWindow(QStringLiteral("ColumnDrawing"), column.WinNo() + 1, std::nullopt),
      fColumnNo(column.Id())
{
    setWindowTitle(column.GetCaption());

    const auto fill = [this](QMenu* m) {
        QAction* showCalc = m->addAction(QStringLiteral("Show column calculation"));
        m->addSeparator();
        QAction* copy = m->addAction(QStringLiteral("Copy to clipboard"));
        connect(showCalc, &QAction::triggered, this, [this] { SendToMain(Msg::wmShowItem, fColumnNo, 0); });
        connect(copy, &QAction::triggered, this,
                [this] { QGuiApplication::clipboard()->setImage(Picture()); });
    };
    fMenu = new QMenu(QStringLiteral("Drawing"), this);
    fill(fMenu);
    setProperty("vtItemMenu", QVariant::fromValue<QObject*>(fMenu));
    fPopup = new QMenu(this);
    fill(fPopup);
    // Alt+E edits the drawing's column, as it does in the column's report window.
    auto* edit = new QAction(QStringLiteral("Edit"), this);
    edit->setShortcut(QKeySequence(QStringLiteral("Alt+E")));
    edit->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(edit);
    connect(edit, &QAction::triggered, this, [] { SendToMain(Msg::wmEditActiveItem); });

    if (area)
        area->addSubWindow(this);
    resize(320, 360);
}

QImage TColumnSectionForm::Picture() const
{
    QImage img(fClient->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(Qt::white);
    const auto* column = dynamic_cast<const TBaseStanchion*>(
        ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, fColumnNo, 0)));
    if (const TStlSection* sec = column ? column->ShownSection() : nullptr) {
        QPainter p(&img);
        DrawStanchSection(*sec, p, img.rect());
    }
    return img;
}

void TColumnSectionForm::paintClient(QPainter& p)
{
    p.drawImage(0, 0, Picture());
}

void TColumnSectionForm::Refresh(const TBaseStanchion& column)
{
    fColumnNo = column.Id();
    setWindowTitle(column.GetCaption());
    fClient->update();
}

void TColumnSectionForm::ItemRetagged(int newTag, int itemId)
{
    fTag = newTag;
    setProperty("Tag", fTag);
    if (itemId > 0)
        fColumnNo = itemId;
    fClient->update();
}

TColumnSectionForm* FindColumnSectionForm(QMdiArea* area, int tag)
{
    return ui::FindTaggedSubWindow<TColumnSectionForm>(area, tag);
}

TColumnSectionForm* OpenColumnSectionForm(QMdiArea* area, TBaseStanchion& column)
{
    return ui::OpenTaggedSubWindow<TColumnSectionForm>(
        area, column.WinNo() + 1, [&] { return new TColumnSectionForm(area, column); },
        [&](TColumnSectionForm& f) { f.Refresh(column); });
}

} // namespace vt
