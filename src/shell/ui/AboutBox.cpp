#include "shell/ui/AboutBox.h"

#include "core/MessageBoxes.h"
#include "core/SystemOpener.h"
#include "core/ui/DialogGlyphs.h"
#include "shell/DataHandlers.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vt
{

namespace
{
constexpr int kLicenceHeight = 35;
constexpr int kButtonsHeight = 41;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 35;
} // namespace

QString AboutBox::PageHtml()
{
    const QString release = QLatin1String(kProgramReleaseText);
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                          "\"http://www.w3.org/TR/html4/strict.dtd\">\n"
                          "<html><head><title>Disclaimer and licence</title>\n"
                          "<style type=\"text/css\">\n"
                          "body { color: navy; background-color: #F0F0F0; }\n"
                          "p { font-family: Arial; font-size: 10pt; }\n"
                          "h1 { text-align: center; font-weight: bold; font-size: 14pt; }\n"
                          "h2 { text-align: center; font-weight: bold; font-size: 12pt; }\n"
                          "h3 { text-align: center; font-weight: bold; font-size: 11pt; }\n"
                          "h4 { text-align: center; font-weight: bold; font-size: 10pt; }\n"
                          "cite { font-size: 8pt; text-align: right; }\n"
                          ".highlight { font-size: 12pt; font-weight: bold; color: yellow; "
                          "background-color: purple; }\n"
                          "</style></head><body>\n"
                          "<h1>Vantrose 7</h1>\n"
                          "<h3>Steelwork design and checking to BS 5950-1:2000</h3>\n"
                          "<p align=\"center\">Release %1, built %2</p>\n"
                          "<h2>Disclaimer</h2>\n"
                          "<p>This program is a tool for qualified structural engineers. Its results are "
                          "only as good as the data put into it: every input, assumption and result must be "
                          "checked by a competent engineer before it is relied upon. The design remains the "
                          "responsibility of the engineer who signs it off.</p>\n"
                          "<p><span class=\"highlight\">&nbsp;No warranty&nbsp;</span></p>\n"
                          "<p>The program is supplied as it is, without warranty of any kind. Its authors "
                          "accept no liability for any loss or damage arising from its use.</p>\n"
                          "<h2>Licence</h2>\n"
                          "<p>By accepting, you agree to use this program under the terms of the licence "
                          "that came with it. If you do not agree, choose Quit.</p>\n"
                          "<h2>Help</h2>\n"
                          "<p>The Help menu opens the program's help and its other documents; Latest "
                          "Information says what is new in this release.</p>\n"
                          "<h2>Acknowledgements</h2>\n"
                          "<p>Built with the Qt framework (LGPL 3) and zlib.</p>\n"
                          "<p align=\"right\"><cite>Vantrose %1</cite></p>\n"
                          "</body></html>\n")
        .arg(release, QLatin1String(kProgramBuildDateText));
}

AboutBox::AboutBox(QWidget* mainForm, bool closeOnly)
    : QDialog(mainForm, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), mainForm_(mainForm)
{
    setObjectName(QStringLiteral("AboutBox"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnLicence_ = new QLabel(this);
    pnLicence_->setObjectName(QStringLiteral("pnLicence"));
    pnLicence_->setFixedHeight(kLicenceHeight);
    layout->addWidget(pnLicence_);

    viewer_ = new QTextBrowser(this);
    viewer_->setFrameShape(QFrame::Panel);
    viewer_->setFrameShadow(QFrame::Sunken);
    viewer_->setOpenLinks(false);
    connect(viewer_, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        const QString target = url.toString();
        const OpenResult r =
            url.isLocalFile() ? OpenLocalDocument(url.toLocalFile()) : OpenWebAddress(target);
        if (!r.opened())
            WarningMsg(QStringLiteral("Could not open ") + target + QStringLiteral(": ") + r.reason);
    });
    layout->addWidget(viewer_, 1);

    pnButtons_ = new QWidget(this);
    pnButtons_->setFixedHeight(kButtonsHeight);
    btOK_ = new QPushButton(QStringLiteral("&Accept"), pnButtons_);
    btQuit_ = new QPushButton(QStringLiteral("&Quit"), pnButtons_);
    for (QPushButton* b : {btOK_, btQuit_}) {
        b->setFixedSize(kButtonWidth, kButtonHeight);
        b->setAutoDefault(false);
    }
    btOK_->setDefault(true);
    connect(btOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btQuit_, &QPushButton::clicked, this, &QDialog::reject);
    btOK_->installEventFilter(this);
    viewer_->installEventFilter(this);
    layout->addWidget(pnButtons_);

    // Width: 3/5 of the main form, at most 7/9 of the screen height.
    int w = 422;
    int screenH = 0;
    if (QScreen* s = mainForm ? mainForm->screen() : QGuiApplication::primaryScreen())
        screenH = s->geometry().height();
    if (mainForm) {
        w = static_cast<int>(std::lround(mainForm->width() * 3.0 / 5.0));
        if (screenH > 0)
            w = std::min(w, static_cast<int>(std::lround(screenH * 7.0 / 9.0)));
    }
    resize(w, 447);
    const int half = w / 2;
    btOK_->move(half - kButtonWidth - 5, 3);
    btQuit_->move(half + 5, 3);
    if (closeOnly) {
        btQuit_->hide();
        btOK_->setText(QStringLiteral("Close"));
        btOK_->move((w - kButtonWidth) / 2, 3);
    }
}

void AboutBox::showEvent(QShowEvent* event)
{
    setWindowTitle(QStringLiteral("VANTROSE ") + QLatin1String(kProgramReleaseText));
    SetButtonGlyph(btOK_, DlgGlyph::Ok);
    SetButtonGlyph(btQuit_, DlgGlyph::Cancel);
    viewer_->setHtml(PageHtml());
    FitHeight();
    QDialog::showEvent(event);
}

void AboutBox::FitHeight()
{
    QTextDocument* doc = viewer_->document();
    // The viewer fills the width less its frame and a scroll bar.
    doc->setTextWidth(std::max(100, width() - 2 * viewer_->frameWidth() - 20));
    int h = static_cast<int>(std::ceil(doc->size().height())) + kLicenceHeight + kButtonsHeight + 25;
    if (mainForm_) {
        const int mainH = mainForm_->height();
        if (h > mainH - 90)
            h = mainH < 290 ? 200 : mainH - 90;
    }
    resize(width(), h);
    if (mainForm_) {
        const QRect m = mainForm_->geometry();
        int top = m.top() + (m.height() - h) / 2;
        if (top < m.top() + 20)
            top = m.top() + 20;
        move(m.left() + (m.width() - width()) / 2, top);
    }
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    const int k = event->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_O) {
        accept();
        return;
    }
    if (k == Qt::Key_Escape || k == Qt::Key_Q) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewer_ && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const int k = ke->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_O || k == Qt::Key_Escape ||
            k == Qt::Key_Q) {
            keyPressEvent(ke);
            return true;
        }
    }
    if (watched == btOK_ && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        int step = 0;
        switch (ke->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_Home:
        case Qt::Key_Up:
            step = -1;
            break;
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Down:
            step = 1;
            break;
        default:
            break;
        }
        if (step != 0) {
            QScrollBar* bar = viewer_->verticalScrollBar();
            bar->setValue(bar->value() + step * bar->pageStep());
            return true;
        }
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter || ke->key() == Qt::Key_O ||
            ke->key() == Qt::Key_Escape || ke->key() == Qt::Key_Q) {
            keyPressEvent(ke);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int ShowAboutBox(QWidget* mainForm, bool closeOnly)
{
    AboutBox box(mainForm, closeOnly);
    return box.exec();
}

} // namespace vt
