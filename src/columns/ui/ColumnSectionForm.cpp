#include "columns/ui/ColumnSectionForm.h"

#include "columns/BaseColumn.h"
#include "core/MainLink.h"
#include "project/StlSection.h"
#include "project/StlSectionPicture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>

namespace vt
{

// The client area: paints the picture.
class ColumnSectionClient : public QWidget
{
public:
    explicit ColumnSectionClient(TColumnSectionForm* form) : QWidget(form), fForm(form)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, fForm->Picture());
    }
    void contextMenuEvent(QContextMenuEvent* e) override { fForm->fPopup->exec(e->globalPos()); }

private:
    TColumnSectionForm* fForm;
};

TColumnSectionForm::TColumnSectionForm(QMdiArea* area, const TBaseStanchion& column)
    : fColumnNo(column.Id()), fTag(column.WinNo() + 1)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("ChildKind", QStringLiteral("ColumnDrawing"));
    setProperty("Tag", fTag);
    setWindowTitle(column.GetCaption());
    fClient = new ColumnSectionClient(this);
    setWidget(fClient);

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
    if (const TStlSection* sec = column ? column->GetSection() : nullptr) {
        QPainter p(&img);
        DrawStanchSection(*sec, p, img.rect());
    }
    return img;
}

void TColumnSectionForm::Refresh(const TBaseStanchion& column)
{
    fColumnNo = column.Id();
    setWindowTitle(column.GetCaption());
    fClient->update();
}

void TColumnSectionForm::contextMenuEvent(QContextMenuEvent* e)
{
    fPopup->exec(e->globalPos());
}

TColumnSectionForm* FindColumnSectionForm(QMdiArea* area, int tag)
{
    if (!area)
        return nullptr;
    for (QMdiSubWindow* w : area->subWindowList())
        if (auto* f = qobject_cast<TColumnSectionForm*>(w); f && f->Tag() == tag)
            return f;
    return nullptr;
}

TColumnSectionForm* OpenColumnSectionForm(QMdiArea* area, TBaseStanchion& column)
{
    if (!area)
        return nullptr;
    TColumnSectionForm* f = FindColumnSectionForm(area, column.WinNo() + 1);
    if (!f) {
        f = new TColumnSectionForm(area, column);
        f->show();
    } else {
        f->showNormal();
        f->Refresh(column);
    }
    area->setActiveSubWindow(f);
    f->raise();
    return f;
}

} // namespace vt
