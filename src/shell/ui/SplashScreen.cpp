#include "shell/ui/SplashScreen.h"

#include "core/Colours.h"
#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "shell/DataHandlers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace vt
{

namespace
{
const QColor kPurple(0x80, 0x00, 0x80);

QFont PixelFont(const QString& family, int pixels, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void SetColours(QWidget* w, const QColor& ground, const QColor& text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ground);
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
} // namespace

SplashScreen::SplashScreen(QWidget* mainForm, int tickMs)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("SplashScreen"));
    setFixedSize(kWidth, kHeight);
    setWindowOpacity(200.0 / 255.0);
    SetColours(this, kPurple, kPurple);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* strip = new QWidget(this); // the blank top strip
    strip->setObjectName(QStringLiteral("lTopStrip"));
    strip->setFixedHeight(16);
    layout->addWidget(strip);

    pnMain_ = new QWidget(this);
    auto* mainLayout = new QVBoxLayout(pnMain_);
    mainLayout->setContentsMargins(0, 0, 0, 6);
    mainLayout->setSpacing(0);
    lProgName_ = new QLabel(QStringLiteral("Vantrose 7"), pnMain_);
    lProgName_->setObjectName(QStringLiteral("lProgName"));
    lProgName_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Impact is a heavy condensed face; where it is not installed a narrow face drawn bold
    // stands in for it, and the stand-in is made small enough for the name to fit the window.
    QFont nameFont = PixelFont(QStringLiteral("Impact"), 96, false);
    nameFont.setFamilies(NameFamilies());
    if (QFontInfo(nameFont).family().compare(QStringLiteral("Impact"), Qt::CaseInsensitive) != 0)
        nameFont.setBold(true);
    while (nameFont.pixelSize() > 48 &&
           QFontMetrics(nameFont).horizontalAdvance(QStringLiteral("Vantrose 7")) > kWidth - 20)
        nameFont.setPixelSize(nameFont.pixelSize() - 4);
    lProgName_->setFont(nameFont);
    SetColours(lProgName_, ToQColor(0xE6F0FA), kPurple);
    lProgName_->setAutoFillBackground(false);
    lSubtitle_ = new QLabel(QStringLiteral("[ Steelwork design and checking to BS5950-1:2000 ]"), pnMain_);
    lSubtitle_->setObjectName(QStringLiteral("lSubtitle"));
    lSubtitle_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    lSubtitle_->setFont(PixelFont(QStringLiteral("Tahoma"), 14, true));
    SetColours(lSubtitle_, ToQColor(0xFFD8FF), kPurple);
    mainLayout->addWidget(lProgName_);
    mainLayout->addStretch(1);
    mainLayout->addWidget(lSubtitle_);
    layout->addWidget(pnMain_, 1);

    pnCopyright_ = new QLabel(this);
    pnCopyright_->setObjectName(QStringLiteral("pnCopyright"));
    pnCopyright_->setFixedHeight(20);
    pnCopyright_->setAlignment(Qt::AlignCenter);
    pnCopyright_->setFont(PixelFont(QStringLiteral("Verdana"), 12, true));
    layout->addWidget(pnCopyright_);

    // Placed by the program: on the middle of the main window's item area, 9/20 down its height.
    if (mainForm) {
        const int top = static_cast<int>(std::lround(mainForm->height() * 9.0 / 20.0));
        int centre = MainViewCentreX();
        if (centre == 0)
            centre = mainForm->geometry().center().x();
        move(centre - kWidth / 2, top);
    }
    ticks_ = 0;
    timer1_.setInterval(tickMs);
    connect(&timer1_, &QTimer::timeout, this, &SplashScreen::Timer1Timer);
    timer1_.start();
}

QStringList SplashScreen::NameFamilies()
{
    return {QStringLiteral("Impact"), QStringLiteral("Haettenschweiler"), QStringLiteral("Arial Narrow"),
            QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")};
}

QString SplashScreen::ProgName() const
{
    return lProgName_->text();
}
QString SplashScreen::Subtitle() const
{
    return lSubtitle_->text();
}
QString SplashScreen::Copyright() const
{
    return pnCopyright_->text();
}

void SplashScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Windows colour values ($BBGGRR): a lavender release line on purple, a linen main panel.
    SetColours(pnCopyright_, kPurple, ToQColor(0xFAE6E6));
    pnCopyright_->setText(QStringLiteral("Release %1  -  Orvandell").arg(QLatin1String(kProgramReleaseText)));
    SetColours(pnMain_, ToQColor(0xE6F0FA), kPurple);
    Flags().SplashShowing = true;
    SetSplashTop(y());
}

void SplashScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SetSplashTop(y());
}

void SplashScreen::closeEvent(QCloseEvent* event)
{
    SetSplashTop(y());
    Flags().SplashShowing = false;
    timer1_.stop();
    event->accept();
}

void SplashScreen::Timer1Timer()
{
    setUpdatesEnabled(false);
    ++ticks_;
    setUpdatesEnabled(true);
    if (ticks_ > kLastTick) {
        timer1_.stop();
        Flags().SplashShowing = false;
        SetSplashTop(y());
        hide();
        deleteLater();
    }
}

SplashScreen* ShowSplashScreen(QWidget* mainForm, int tickMs)
{
    auto* splash = new SplashScreen(mainForm, tickMs);
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return splash;
}

} // namespace vt
