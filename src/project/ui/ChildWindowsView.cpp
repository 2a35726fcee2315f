#include "project/ui/ChildWindowsView.h"

#include "core/ViewerCore.h"
#include "project/ui/Viewer.h"

#include <QMdiSubWindow>
#include <QVariant>

namespace vt
{

namespace
{

const char* const kTag = "Tag";
const char* const kContent = "Content";
const char* const kChildKind = "ChildKind";

TViewer* asViewer(const QMdiSubWindow* w)
{
    return qobject_cast<TViewer*>(const_cast<QMdiSubWindow*>(w));
}

QString kindOf(const QMdiSubWindow* w)
{
    return w ? w->property(kChildKind).toString() : QString();
}

} // namespace

int ChildTag(const QMdiSubWindow* w)
{
    if (!w)
        return 0;
    if (const TViewer* v = asViewer(w))
        return v->Tag();
    return w->property(kTag).toInt();
}

void SetChildTag(QMdiSubWindow* w, int tag)
{
    if (!w)
        return;
    if (TViewer* v = asViewer(w)) {
        v->SetTag(tag);
        return;
    }
    w->setProperty(kTag, tag);
}

int ChildContent(const QMdiSubWindow* w)
{
    if (!w)
        return vcUnknown;
    if (const TViewer* v = asViewer(w))
        return v->Content;
    const QVariant c = w->property(kContent);
    return c.isValid() ? c.toInt() : vcUnknown;
}

void SetChildContent(QMdiSubWindow* w, int content)
{
    if (!w)
        return;
    if (TViewer* v = asViewer(w)) {
        v->Content = static_cast<TViewerContent>(content);
        return;
    }
    w->setProperty(kContent, content);
}

bool IsReportViewer(const QMdiSubWindow* w)
{
    if (asViewer(w))
        return true;
    return kindOf(w) == QLatin1String("ReportViewer");
}

bool IsEmbeddedDocWindow(const QMdiSubWindow* w)
{
    return kindOf(w) == QLatin1String("OLEPage");
}

bool IsChartWindow(const QMdiSubWindow* w)
{
    return kindOf(w) == QLatin1String("Diagram");
}

bool IsDrawingWindow(const QMdiSubWindow* w)
{
    const QString kind = kindOf(w);
    return kind == QLatin1String("ConnDrawing") || kind == QLatin1String("SpliceDrawing") ||
           kind == QLatin1String("ColumnDrawing");
}

QStringList ViewerLines(const QMdiSubWindow* w)
{
    if (const TViewer* v = asViewer(w))
        return v->Lines();
    if (IsReportViewer(w))
        return w->property("Lines").toStringList();
    return {};
}

void ExpandViewer(QMdiSubWindow* w)
{
    if (TViewer* v = asViewer(w)) {
        v->SetExpanded(true);
        return;
    }
    if (w && (IsReportViewer(w) || IsEmbeddedDocWindow(w)))
        w->setProperty("Expanded", true);
}

void RefreshViewer(QMdiSubWindow* w)
{
    if (TViewer* v = asViewer(w)) {
        v->ContentChanged = true;
        v->CalcLayout();
    }
    if (w)
        w->update();
}

} // namespace vt
