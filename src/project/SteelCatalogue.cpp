#include "project/SteelCatalogue.h"

#include "core/UserPrompts.h"
#include "platform/Cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace vt {

namespace {

void showBox(const QString& title, const QString& text, const QString& footer,
             PromptIcon icon = PromptIcon::Error)
{
    TaskMessageArgs a;
    a.title = title;
    a.text = text;
    a.footer = footer;
    a.icon = icon;
    Prompts().taskMessage(a);
}

bool lessCI(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }
bool equalCI(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

} // namespace

TSteelCatalogue::TSteelCatalogue() = default;
TSteelCatalogue::~TSteelCatalogue() = default;

void TSteelCatalogue::Clear()
{
    list_.clear();
    firstSec_ = {};
    firstSecIdx_ = {-1, -1, -1, -1};
    codes_.clear();
    loaded_ = false;
    advanceAtLoad_ = false;
    defBeam_ = defColumn_ = defSplice_ = -1;
    rejected_ = filledIn_ = 0;
}

QString TSteelCatalogue::DefaultDataFile() const
{
    if (!defaultFile_.isEmpty())
        return defaultFile_;
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(dir).filePath(QString::fromLatin1(kDefaultSteelDataFileName));
}

void TSteelCatalogue::LoadSteelDataFile(QString& path, const SteelLoadProgress& progress)
{
    if (loaded_)
        return; // the catalogue is read once per run
    const QString def = DefaultDataFile();
    const bool differsFromDefault = path.toUpper() != def.toUpper();
    if (!QFileInfo::exists(path)) {
        if (differsFromDefault && QFileInfo::exists(def)) {
            showBox(QStringLiteral("Error loading steel section data"),
                    QStringLiteral("The file shown below was not found. Retrying using file ") + def, path);
            path = def;
        } else {
            showBox(QStringLiteral("Error loading steel section data"),
                    QStringLiteral("The file shown below was not found.The data file name can be changed in the "
                                   "Configuration, User Setup dialog."),
                    path);
        }
        return;
    }

    if (!readFile(path, progress))
        return;

    loaded_ = firstSec_[std::size_t(TStlOrder::soWeight)] != nullptr;
    if (loaded_) {
        SecCodes() = codes_;
        Prompts().flashMessage(QStringLiteral("Steel data loaded"),
                               QStringLiteral("%1 sections").arg(SectionCount()), 0);
        if (progress)
            progress(0, 100);
        defBeam_ = SectionIndexOf(QStringLiteral("127x76x13 UB"));
        defColumn_ = SectionIndexOf(QStringLiteral("152x152x30 UC"));
        defSplice_ = SectionIndexOf(QStringLiteral("305x165x40 UB"));
    }
    if (rejected_ > 0 || filledIn_ > 0) {
        QString text;
        if (rejected_ > 0)
            text += QStringLiteral("%1 line(s) of the steel data file were rejected: a dimension or property "
                                   "(D, B, t, T, A, Ix, Iy, rx, ry, Zx, Sx) was not greater than 0, or a CHS had "
                                   "B different from D.")
                        .arg(rejected_);
        if (filledIn_ > 0) {
            if (!text.isEmpty())
                text += QLatin1Char(' ');
            text += QStringLiteral("The buckling parameter u or torsional index x was missing for %1 section(s) "
                                   "and has been filled in (u by BS 5950-1 B.2.3, or 0.9; x = D/T).")
                        .arg(filledIn_);
        }
        showBox(QStringLiteral("Steel data file warning"), text, QStringLiteral("File: ") + path,
                PromptIcon::Warning);
    }
    if (!loaded_) {
        if (differsFromDefault && QFileInfo::exists(def)) {
            showBox(QStringLiteral("Error loading steel section data"),
                    QStringLiteral("The file shown below was found but contains no valid data. Retrying using file ") +
                        def,
                    path);
            path = def;
        } else {
            showBox(QStringLiteral("Error loading steel section data"),
                    QStringLiteral("The file shown below was found but contains no valid data. The data file name "
                                   "can be changed in the Configuration, User Setup dialog."),
                    path);
        }
    }
}

bool TSteelCatalogue::readFile(const QString& path, const SteelLoadProgress& progress)
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        const QString text = DecodeCp1252(file.readAll());
        QStringList lines = text.split(QLatin1Char('\n'));
        codes_.clear();
        list_.clear();
        rejected_ = filledIn_ = 0;

        std::vector<std::unique_ptr<TStlSection>> read;
        read.reserve(std::size_t(lines.size()));
        const int count = int(lines.size());
        for (int i = 0; i < count; ++i) {
            if (progress)
                progress(i, count);
            QString line = lines[i];
            line.remove(QLatin1Char(' '));
            line.remove(QLatin1Char('\r'));
            line.remove(QLatin1Char('\t'));
            const int fields = int(line.count(QLatin1Char(','))) + 1;
            TSteelDataFileFormat fmt = TSteelDataFileFormat::SDFUnknown;
            if (line.startsWith(QLatin1Char('>'))) {
                if (fields == 24) {
                    fmt = TSteelDataFileFormat::SDF24;
                    line = line.mid(line.indexOf(QLatin1Char(',')) + 1);
                }
            } else if (fields == 20) {
                fmt = TSteelDataFileFormat::SDF20;
            }
            if (fmt == TSteelDataFileFormat::SDFUnknown)
                continue;
            const QString family = line.left(line.indexOf(QLatin1Char(',')));
            const QChar letter = SectionTypeLetter(family);
            if (letter.isNull())
                continue;
            if ((letter == QLatin1Char('E') || letter == QLatin1Char('H')) && line.contains(QLatin1Char('x')))
                continue;
            std::unique_ptr<TStlSection> sec = CreateStlSection(letter);
            if (!sec)
                continue;
            if (!sec->ProcessFileDataLine(fmt, line)) {
                ++rejected_;
                continue;
            }
            if (!codes_.contains(letter) && codes_.size() < 19)
                codes_ += letter;
            read.push_back(std::move(sec));
        }

        // Sorted by name; of two sections with the same name only the first is kept.
        std::stable_sort(read.begin(), read.end(),
                         [](const auto& a, const auto& b) { return lessCI(a->Name(), b->Name()); });
        for (auto& s : read) {
            if (!list_.empty() && equalCI(list_.back()->Name(), s->Name()))
                continue;
            if (s->BucklingFilledIn())
                ++filledIn_;
            list_.push_back(std::move(s));
        }

        if (list_.empty()) {
            showBox(QStringLiteral("Steel data file error"), QStringLiteral("This file does not contain valid steel data"),
                    QStringLiteral("File: ") + path);
            return true;
        }
        buildChains();
        advanceAtLoad_ = SteelAdvanceNames();
        return true;
    } catch (const std::exception& ex) {
        showBox(QStringLiteral("Error reading steel data file"), QStringLiteral("Cannot access steel data file ") + path,
                QString::fromUtf8(ex.what()));
        list_.clear();
        firstSec_ = {};
        return false;
    }
}

void TSteelCatalogue::buildChains()
{
    for (std::size_t i = 0; i < list_.size(); ++i)
        list_[i]->SetIdxNo(int(i));
    std::vector<TStlSection*> order;
    for (auto& s : list_)
        order.push_back(s.get());
    for (TStlOrder o : {TStlOrder::soWeight, TStlOrder::soDepth, TStlOrder::soTable}) {
        std::vector<std::pair<QString, TStlSection*>> keyed;
        keyed.reserve(order.size());
        for (TStlSection* s : order) {
            QString key = o == TStlOrder::soWeight  ? s->SortNameWeight()
                          : o == TStlOrder::soDepth ? s->SortNameDepth()
                                                    : s->SortNameTable() + "-" + s->Name();
            keyed.emplace_back(std::move(key), s);
        }
        // Ties keep name order.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return lessCI(a.first, b.first); });
        const std::size_t k = std::size_t(o);
        firstSec_[k] = keyed.front().second;
        firstSecIdx_[k] = keyed.front().second->IdxNo();
        for (std::size_t i = 0; i < keyed.size(); ++i)
            keyed[i].second->Next[k] = i + 1 < keyed.size() ? keyed[i + 1].second : nullptr;
    }
}

TStlSection* TSteelCatalogue::SectionAt(int index) const
{
    if (index < 0 || index >= SectionCount())
        return nullptr;
    return list_[std::size_t(index)].get();
}

QString TSteelCatalogue::advanceForm(const QString& name) const
{
    QString s = name.toUpper();
    s.replace(QLatin1String(" X "), QLatin1String("X"));
    s.remove(QLatin1String(" #"));
    if (advanceAtLoad_) {
        s.replace(QLatin1String("UB"), QLatin1String("UKB"));
        s.replace(QLatin1String("UC"), QLatin1String("UKC"));
        s.replace(QLatin1String("PFC"), QLatin1String("UKPFC"));
        s.replace(QLatin1String("UKUKPFC"), QLatin1String("UKPFC"));
    } else {
        s.replace(QLatin1String("UKB"), QLatin1String("UB"));
        s.replace(QLatin1String("UKC"), QLatin1String("UC"));
        s.replace(QLatin1String("UKPFC"), QLatin1String("PFC"));
    }
    return s;
}

TStlSection* TSteelCatalogue::FindSection(const QString& name) const
{
    const QString key = advanceForm(name);
    for (const auto& s : list_)
        if (equalCI(s->Name(), key))
            return s.get();
    return nullptr;
}

int TSteelCatalogue::SectionIndexOf(const QString& name) const
{
    const TStlSection* s = FindSection(name);
    return s ? s->IdxNo() : -1;
}

TStlSection* TSteelCatalogue::FindSec(QChar code, int n, TStlOrder order) const
{
    if (codes_.isEmpty() || order == TStlOrder::soCheck)
        return nullptr;
    if (!codes_.contains(code))
        code = codes_[0];
    int seen = 0;
    for (TBaseStlSection* s = firstSec_[std::size_t(order)]; s; s = s->Next[std::size_t(order)])
        if (s->SecCode() == code && ++seen == n)
            return static_cast<TStlSection*>(s);
    return nullptr;
}

TStlSection* TSteelCatalogue::DefaultBeamSection() const
{
    TStlSection* first = firstSec_[std::size_t(TStlOrder::soWeight)];
    TStlSection* found = nullptr;
    for (TBaseStlSection* s = first; s; s = s->Next[std::size_t(TStlOrder::soWeight)])
        if (s->SecCode() == QLatin1Char('B') && s->Depth <= 310.0f)
            found = static_cast<TStlSection*>(s);
    return found ? found : first;
}

void TSteelCatalogue::ZapSectionNames()
{
    for (auto& s : list_)
        s->ZapName();
}

QStringList TSteelCatalogue::BarDataHeader(QChar code, TStlOrder order) const
{
    QStringList out{TBaseStlSection::BarDataHeaderLine()};
    if (!codes_.contains(code) || order == TStlOrder::soCheck)
        return out;
    bool odd = true;
    for (TBaseStlSection* s = firstSec_[std::size_t(order)]; s; s = s->Next[std::size_t(order)])
        if (s->SecCode() == code) {
            out << s->BarDataLine(odd);
            odd = !odd;
        }
    return out;
}

// ---------------------------------------------------------------------------------------------

TSteelCatalogue& SteelCatalogue()
{
    static TSteelCatalogue catalogue;
    return catalogue;
}

void LoadSteelDataFile(QString& path, const SteelLoadProgress& progress)
{
    SteelCatalogue().LoadSteelDataFile(path, progress);
}
int SectionCount() { return SteelCatalogue().SectionCount(); }
TStlSection* SectionAt(int index) { return SteelCatalogue().SectionAt(index); }
TStlSection* FindSection(const QString& name) { return SteelCatalogue().FindSection(name); }
int SectionIndexOf(const QString& name) { return SteelCatalogue().SectionIndexOf(name); }
TStlSection* FindSec(QChar code, int n, TStlOrder order) { return SteelCatalogue().FindSec(code, n, order); }
TStlSection* DefaultBeamSection() { return SteelCatalogue().DefaultBeamSection(); }
void ZapSectionNames() { SteelCatalogue().ZapSectionNames(); }
QStringList BarDataHeader(QChar code, TStlOrder order) { return SteelCatalogue().BarDataHeader(code, order); }

} // namespace vt
