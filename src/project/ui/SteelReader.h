#pragma once

// The small progress window shown while the steel data file is read at start-up: a frameless
// form that stays on top, "Reading " and the file name centred above a progress bar. The loader
// reports its progress through the callback that Progress() returns; the window repaints itself
// there and never processes events, so nothing the user does can reach the program while the
// catalogue is half built. Each report is also passed to the main window's progress bar
// (wmSetProgress). The window hides once the last line is reached and when it is destroyed.

#include "project/SteelCatalogue.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace vt::ui
{

class TSteelReader : public QWidget
{
    Q_OBJECT
public:
    TSteelReader(const QString& path, QWidget* owner);
    ~TSteelReader() override;

    // The callback for LoadSteelDataFile: line index and line count.
    SteelLoadProgress Progress();
    void StepTo(int line, int count);

    QLabel* FileNameLabel() const { return lFileName_; }
    QProgressBar* Bar() const { return ProgressBar1_; }

    static constexpr int kClientWidth = 335;
    static constexpr int kClientHeight = 42;
    // The bar is repainted every this many lines.
    static constexpr int kRepaintEvery = 25;

private:
    QWidget* pnBackground_ = nullptr;
    QLabel* lFileName_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
    bool finished_ = false;
};

// Loads the steel data file with the progress window shown over `owner`.
void LoadSteelDataFileShowingProgress(QString& path, QWidget* owner);

} // namespace vt::ui
