#pragma once

// The window side of text pages: a page is shown in a report window (TViewer) with the "&Text"
// item menu and pop-up entries of its kind, or, when its first line is HTML, in an HTML page
// window; Edit opens the text editor on it.

#include "pages/TextPage.h"

#include <QPointer>

class QMdiArea;

namespace vt
{

class TViewer;
class THTMLPageViewer;

class TextPageViewerPort : public TextPageWindowPort
{
public:
    explicit TextPageViewerPort(QMdiArea* area);

    bool hasWindow(const TTextPage& page) const override;
    void showReport(TTextPage& page, const QStringList& lines, bool bring, bool expandWhenLocked) override;
    void showHTML(TTextPage& page, const QString& source, bool bring, bool expandWhenLocked) override;
    void editPage(TTextPage& page, const QString& fileName) override;
    void updateCaption(TTextPage& page) override;
    void retag(int oldWinNo, int newWinNo) override;

    TViewer* findViewer(int tag) const;
    THTMLPageViewer* findHTML(int tag) const;

private:
    QPointer<QMdiArea> area_;
};

} // namespace vt
