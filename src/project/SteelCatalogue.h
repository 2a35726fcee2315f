#pragma once

// The steel section catalogue: the steel data file read once into a list of sections sorted by
// name, chained by weight, by depth and in catalogue table order, with the lookups every design
// part uses (by name, index or family) and the bar-data listing.
//
// Data file: plain text, one section per line. After every blank is removed, a line of exactly
// 20 comma-separated fields is an SDF20 line; a line starting with ">" with exactly 24 fields is
// an SDF24 line (the first field is cut off); every other line is skipped. Lines whose
// dimensions or properties are not greater than 0 are rejected and counted; a missing u or x
// of an I section or channel is filled in (BS 5950-1 B.2.3 or u = 0.9; x = D/T). Both are
// reported once, after the load.

#include "core/Settings.h"
#include "project/StlSection.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vt
{

// Progress of a load: line index and line count. The loader never processes events itself;
// a window may repaint from here.
using SteelLoadProgress = std::function<void(int line, int count)>;

// The default steel data file name, in the program folder: kDefaultSteelDataFileName (core/Settings.h).

class TSteelCatalogue
{
public:
    TSteelCatalogue();
    ~TSteelCatalogue();
    TSteelCatalogue(const TSteelCatalogue&) = delete;
    TSteelCatalogue& operator=(const TSteelCatalogue&) = delete;

    // Loads the catalogue once (a second call after a successful load does nothing). May replace
    // `path` by the default data file's path so that the caller can retry with it.
    void LoadSteelDataFile(QString& path, const SteelLoadProgress& progress = {});
    // Empties the catalogue (program end, tests).
    void Clear();

    // Path of the default data file (the program folder plus the default name unless set).
    QString DefaultDataFile() const;
    void SetDefaultDataFile(const QString& path) { defaultFile_ = path; }

    int SectionCount() const { return int(list_.size()); }
    TStlSection* SectionAt(int index) const;
    TStlSection* FindSection(const QString& name) const;
    int SectionIndexOf(const QString& name) const;
    TStlSection* FindSec(QChar code, int n, TStlOrder order) const;
    TStlSection* DefaultBeamSection() const;
    void ZapSectionNames();
    QStringList BarDataHeader(QChar code, TStlOrder order) const;

    bool SteelLoaded() const { return loaded_; }
    bool AdvanceAtLoad() const { return advanceAtLoad_; }
    const QString& Codes() const { return codes_; }
    TStlSection* FirstSec(TStlOrder order) const { return firstSec_[std::size_t(order)]; }
    int FirstSecIdx(TStlOrder order) const { return firstSecIdx_[std::size_t(order)]; }
    int DefBeamSecIdx() const { return defBeam_; }
    int DefColumnSecIdx() const { return defColumn_; }
    int DefSpliceSecIdx() const { return defSplice_; }
    // Counts of the last load.
    int RejectedLines() const { return rejected_; }
    int FilledInSections() const { return filledIn_; }

private:
    bool readFile(const QString& path, const SteelLoadProgress& progress);
    void buildChains();
    QString advanceForm(const QString& name) const;
    // The position of the first section named `key` (compared as FindSection compares names),
    // from an index of the names; nullopt when the index cannot answer (a name or the key not
    // ASCII), and the names are then searched one by one.
    std::optional<int> indexedPosition(const QString& key) const;
    void forgetNameIndex()
    {
        nameIndexBuilt_ = false;
        nameIndex_.clear();
    }

    std::vector<std::unique_ptr<TStlSection>> list_; // sorted by name, IdxNo = position
    std::array<TStlSection*, 4> firstSec_{};
    std::array<int, 4> firstSecIdx_{-1, -1, -1, -1};
    QString codes_;
    QString defaultFile_;
    bool loaded_ = false;
    bool advanceAtLoad_ = false;
    int defBeam_ = -1, defColumn_ = -1, defSplice_ = -1;
    int rejected_ = 0, filledIn_ = 0;
    // The names lower-cased (all ASCII) with the first position of each, built when first asked
    // after a load or after any section's name was cleared.
    mutable std::unordered_map<std::string, int> nameIndex_;
    mutable bool nameIndexUsable_ = false;
    mutable bool nameIndexBuilt_ = false;
    mutable std::uint64_t nameIndexGeneration_ = 0;
};

// The program-wide catalogue and the lookups on it.
TSteelCatalogue& SteelCatalogue();
void LoadSteelDataFile(QString& path, const SteelLoadProgress& progress = {});
int SectionCount();
TStlSection* SectionAt(int index);
TStlSection* FindSection(const QString& name);
int SectionIndexOf(const QString& name);
TStlSection* FindSec(QChar code, int n, TStlOrder order);
TStlSection* DefaultBeamSection();
// A section named in a project file that the tables do not hold is refused with this reason, and
// the member then names no section but this.
inline QString NotInSectionTablesReason()
{
    return QStringLiteral("is not in the section tables");
}
inline QString NotDesignedSectionName()
{
    return QStringLiteral("Not designed");
}
void ZapSectionNames();
QStringList BarDataHeader(QChar code, TStlOrder order);

} // namespace vt
