// The older page headings: a settings-file section describing a grid of 4 columns and up to 8
// rows of texts with optional cell lines, made into heading elements.
//
// Keys: "Font 1" .. "Font 4" = name, size in points, styles ("B", "I"), colour (decimal);
// "A" .. "D" = relative column widths (70, 5, 20, 5); "A1" .. "D8" = code, text. The code packs
// the font (code mod 4 + 1), the alignment ((code div 16) mod 16: 2 centre, 4 right, 8 centred on
// the page, else left) and the cell lines ((code div 256) mod 16: 1 top, 2 bottom, 4 left edge,
// 8 right edge). A font's row height is ceil(size x 1.79) thousandths of the page width.

#include "printing/AdvHeading.h"

#include "core/Markup.h"
#include "core/NumberText.h"
#include "core/UserPrompts.h"
#include "platform/NWQIniFile.h"

#include <array>
#include <cmath>
#include <exception>

namespace vt
{

namespace
{

constexpr int kCols = 4;
constexpr int kRows = 8;
constexpr int kTop = 1, kBottom = 2, kLeft = 4, kRight = 8;
constexpr int kAlignCentre = 2, kAlignRight = 4, kAlignPage = 8;
constexpr int kLineThk = 2;

struct Cell {
    bool used = false; // the value holds a comma
    QString text;
    int font = 1;
    int align = 0;
    int lines = 0;
};

struct CellFont {
    QFont font;
    Colour colour = clBlack;
    int height = 0;
};

// Whole numbers of the section, held to +-1,000,000 so that sums of widths stay in range.
int lenient(const QString& s)
{
    return HeadFileInt(s);
}

} // namespace

void TAdvHeading::ImportINI(const TNWQIniFile& iniFile, const QString& secName)
{
    ZapItems();
    try {
        if (iniFile.ReadSection(secName).isEmpty())
            return;
        auto read = [&](const QString& key) { return iniFile.ReadString(secName, key, QString()); };

        std::array<CellFont, kCols + 1> fonts{}; // 1..4
        for (int n = 1; n <= kCols; ++n) {
            const QStringList f = read(QStringLiteral("Font %1").arg(n)).split(QLatin1Char(','));
            CellFont& cf = fonts[static_cast<std::size_t>(n)];
            const int size = std::clamp(f.size() > 1 ? lenient(f[1]) : 0, 0, 1000);
            cf.font = QFont(f.value(0));
            cf.font.setPointSize(std::clamp(size, 4, 120));
            cf.font.setBold(f.value(2).contains(QLatin1Char('B')));
            cf.font.setItalic(f.value(2).contains(QLatin1Char('I')));
            cf.colour = lenient(f.value(3));
            cf.height = static_cast<int>(std::ceil(size * 1.79 - 1e-9));
            if (cf.height < 0)
                cf.height = 0;
        }

        // Column edges; widths that sum to nothing, or a negative width, take the defaults.
        std::array<int, kCols> widths{70, 5, 20, 5};
        std::array<int, kCols> read4{};
        int sum = 0;
        bool negative = false;
        for (int c = 0; c < kCols; ++c) {
            read4[static_cast<std::size_t>(c)] = lenient(iniFile.ReadString(
                secName, QString(QChar(u'A' + c)), QString::number(widths[static_cast<std::size_t>(c)])));
            negative = negative || read4[static_cast<std::size_t>(c)] < 0;
            sum += read4[static_cast<std::size_t>(c)];
        }
        if (!negative && sum > 0)
            widths = read4;
        sum = 0;
        for (int w : widths)
            sum += w;
        std::array<int, kCols> left{}, right{};
        int edge = 0;
        for (int c = 0; c < kCols; ++c) {
            left[static_cast<std::size_t>(c)] = edge;
            edge += MarkupMulDiv(widths[static_cast<std::size_t>(c)], 1000, sum);
            right[static_cast<std::size_t>(c)] = edge;
        }

        // Cells and the last row with text.
        std::array<std::array<Cell, kCols>, kRows + 2> cells{}; // rows 1..8 (+1 spare below)
        int last = 0;
        for (int r = 1; r <= kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                const QString value = read(QString(QChar(u'A' + c)) + QString::number(r));
                const qsizetype comma = value.indexOf(QLatin1Char(','));
                if (comma < 0)
                    continue;
                Cell& cell = cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                const int code = std::max(0, lenient(value.left(comma)));
                cell.used = true;
                cell.text = value.mid(comma + 1);
                cell.font = code % 4 + 1;
                cell.align = (code / 16) % 16;
                cell.lines = (code / 256) % 16;
                if (!cell.text.isEmpty())
                    last = r;
            }

        // Rows: the smallest font height, raised to the font of every cell with text.
        int minHeight = fonts[1].height;
        for (int n = 2; n <= kCols; ++n)
            minHeight = std::min(minHeight, fonts[static_cast<std::size_t>(n)].height);
        std::array<int, kRows + 2> top{}, height{}, base{};
        int y = 0;
        for (int r = 1; r <= last; ++r) {
            int h = minHeight;
            for (const Cell& cell : cells[static_cast<std::size_t>(r)])
                if (cell.used && !cell.text.isEmpty())
                    h = std::max(h, fonts[static_cast<std::size_t>(cell.font)].height);
            top[static_cast<std::size_t>(r)] = y;
            height[static_cast<std::size_t>(r)] = h;
            base[static_cast<std::size_t>(r)] = y + static_cast<int>(std::lround(1.1 * h));
            y += static_cast<int>(std::lround(1.2 * h));
        }
        top[static_cast<std::size_t>(last + 1)] = y;
        auto bottomOf = [&](int r) { return top[static_cast<std::size_t>(r + 1)]; };
        auto at = [&](int r, int c) -> Cell& {
            return cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        };

        // Texts.
        for (int r = 1; r <= last; ++r)
            for (int c = 0; c < kCols; ++c) {
                const Cell& cell = at(r, c);
                if (!cell.used || cell.text.isEmpty())
                    continue;
                auto item = std::make_unique<THeadItemText>();
                THeadData& d = item->Data;
                d.Caption = cell.text;
                d.Font = fonts[static_cast<std::size_t>(cell.font)].font;
                d.FontColor = fonts[static_cast<std::size_t>(cell.font)].colour;
                d.y1 = base[static_cast<std::size_t>(r)];
                d.VAlign = kVAlignBaseline;
                const int l = left[static_cast<std::size_t>(c)], rt = right[static_cast<std::size_t>(c)];
                if (cell.align == kAlignCentre) {
                    d.x1 = (l + rt) / 2;
                    d.HAlign = kHAlignCentre;
                } else if (cell.align == kAlignRight) {
                    d.x1 = rt - 20;
                    d.HAlign = kHAlignRight;
                } else if (cell.align == kAlignPage) {
                    d.x1 = 500;
                    d.HAlign = kHAlignCentre;
                } else {
                    d.x1 = l + 20;
                    d.HAlign = kHAlignLeft;
                }
                Items.push_back(std::move(item));
            }

        auto addLine = [&](int x1, int y1, int x2, int y2) {
            auto line = std::make_unique<THeadItemLine>();
            line->Data.x1 = x1;
            line->Data.y1 = y1;
            line->Data.x2 = x2;
            line->Data.y2 = y2;
            line->Data.BorderThk = kLineThk;
            Items.push_back(std::move(line));
        };
        auto has = [&](int r, int c, int flag) { return (at(r, c).lines & flag) != 0; };

        // A right edge in columns 1 to 3 is the left edge of the cell to its right.
        for (int r = 1; r <= last; ++r)
            for (int c = 0; c < kCols - 1; ++c)
                if (has(r, c, kRight)) {
                    at(r, c).lines &= ~kRight;
                    at(r, c + 1).lines |= kLeft;
                }
        // Left edges: one line per column over each run of rows.
        for (int c = 0; c < kCols; ++c)
            for (int r = 1; r <= last;) {
                if (!has(r, c, kLeft)) {
                    ++r;
                    continue;
                }
                int e = r;
                while (e + 1 <= last && has(e + 1, c, kLeft))
                    ++e;
                addLine(left[static_cast<std::size_t>(c)], top[static_cast<std::size_t>(r)],
                        left[static_cast<std::size_t>(c)], bottomOf(e));
                r = e + 1;
            }
        // Right edges of the last column: one line per row.
        for (int r = 1; r <= last; ++r)
            if (has(r, kCols - 1, kRight))
                addLine(right[kCols - 1], top[static_cast<std::size_t>(r)], right[kCols - 1], bottomOf(r));
        // Above the last row a bottom line is the top line of the cell below; page-centred cells
        // carry their lines across all four columns.
        for (int r = 1; r < last; ++r) {
            bool pageTop = false, pageBottom = false;
            for (int c = 0; c < kCols; ++c) {
                Cell& cell = at(r, c);
                if (cell.align == kAlignPage && cell.used) {
                    pageTop = pageTop || (cell.lines & kTop);
                    pageBottom = pageBottom || (cell.lines & kBottom);
                }
                if (cell.lines & kBottom) {
                    cell.lines &= ~kBottom;
                    at(r + 1, c).lines |= kTop;
                }
            }
            for (int c = 0; c < kCols; ++c) {
                if (pageTop)
                    at(r, c).lines |= kTop;
                if (pageBottom)
                    at(r + 1, c).lines |= kTop;
            }
        }
        // Top lines: per row, one line over each run of adjacent columns.
        auto runs = [&](int r, int flag, int yLine) {
            for (int c = 0; c < kCols;) {
                if (!has(r, c, flag)) {
                    ++c;
                    continue;
                }
                int e = c;
                while (e + 1 < kCols && has(r, e + 1, flag))
                    ++e;
                addLine(left[static_cast<std::size_t>(c)], yLine, right[static_cast<std::size_t>(e)], yLine);
                c = e + 1;
            }
        };
        for (int r = 1; r <= last; ++r)
            runs(r, kTop, top[static_cast<std::size_t>(r)]);
        if (last > 0)
            runs(last, kBottom, bottomOf(last));

        Height1000 = (fonts[1].height + fonts[4].height) / 3 + (last > 0 ? bottomOf(last) : 0);
    } catch (const std::exception& e) {
        TaskMessageArgs a;
        a.title = QStringLiteral("Error importing heading");
        a.text =
            QStringLiteral("An error was encountered importing this heading: ") + QString::fromUtf8(e.what());
        a.footer = QStringLiteral("Heading: ") + secName;
        a.icon = PromptIcon::Warning;
        Prompts().taskMessage(a);
    }
}

} // namespace vt
