/*
 * Shows how far the reading of the steel data file has come, in a small window driven by the
 * loader's callback. The constructor builds and places the window hidden; the first report sizes
 * the bar and shows it, later ones move it, and the last one hides it for good. The reader must
 * outlive the load, since the callback holds a bare pointer to it.
 */
#include "project/ui/SteelReader.h"

#include "core/MainLink.h"
#include "core/Msg.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace vt::ui
{

TSteelReader::TSteelReader(const QString& path, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SteelReader"));
    setWindowTitle(QStringLiteral("Reading steel data file"));
    setFixedSize(kClientWidth, kClientHeight);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    pnBackground_ = new QWidget(this);
    pnBackground_->setObjectName(QStringLiteral("pnBackground"));
    pnBackground_->setAutoFillBackground(true);
    outer->addWidget(pnBackground_);

    auto* inner = new QVBoxLayout(pnBackground_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    lFileName_ = new QLabel(QStringLiteral("Reading ") + path, pnBackground_);
    lFileName_->setObjectName(QStringLiteral("lFileName"));
    lFileName_->setAlignment(Qt::AlignCenter);
    inner->addWidget(lFileName_, 1);
    ProgressBar1_ = new QProgressBar(pnBackground_);
    ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1_->setTextVisible(false);
    // A range of 0 to 0 is Qt's busy state; StepTo sets the real maximum once the line count is
    // known.
    ProgressBar1_->setRange(0, 0);
    inner->addWidget(ProgressBar1_, 0, Qt::AlignBottom);

    // Centred over the main window, or on the screen before it is shown.
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - QPoint(kClientWidth / 2, kClientHeight / 2));
}

TSteelReader::~TSteelReader() = default;

SteelLoadProgress TSteelReader::Progress()
{
    return [this](int line, int count) { StepTo(line, count); };
}

void TSteelReader::StepTo(int line, int count)
{
    SendToMain(Msg::wmSetProgress, line, count);
    if (finished_)
        return;
    if (!isVisible()) {
        // At least 1, as a maximum of 0 would put the bar back in its busy state.
        ProgressBar1_->setRange(0, std::max(count, 1));
        show();
        repaint();
    }
    ProgressBar1_->setValue(std::clamp(line, 0, ProgressBar1_->maximum()));
    if (line % kRepaintEvery == 0)
        repaint();
    // The sections are sorted and chained after the last line: nothing more to show.
    if (line + 1 >= count) {
        // The line index starts at 0: of 100 lines, index 99 gives 100 >= 100 and ends the
        // display. The flag keeps a later report from showing the window again.
        finished_ = true;
        hide();
    }
}

void LoadSteelDataFileShowingProgress(QString& path, QWidget* owner)
{
    TSteelReader reader(path, owner);
    LoadSteelDataFile(path, reader.Progress());
}

} // namespace vt::ui
