#pragma once

// The data record of one beam item (its item number and its load list, owned), and the lookups
// by which any part of the program finds another item's kind, object, span or load list from its
// item number alone. The lookups ask the main window by message number; items never hold each
// other.

#include "loads/BeamLoadList.h"
#include "project/ItemTypes.h"

#include <memory>

namespace vt
{

class TBaseItem;

class TBeamData
{
public:
    explicit TBeamData(int id);
    ~TBeamData();
    TBeamData(const TBeamData&) = delete;
    TBeamData& operator=(const TBeamData&) = delete;

    int Id() const { return fId; }
    void SetId(int value);
    // The load list: owned, it lives exactly as long as the record.
    TBeamLoadList& Loads() { return *fLoads; }
    const TBeamLoadList& Loads() const { return *fLoads; }

    // Copies src's location, span, loads, notes and settings; this record keeps its own Id and
    // its list is marked edited so that the next use recalculates.
    void Assign(const TBeamData& src);
    // Clears the load list's notes; the loads stay.
    void DeleteNotes();

private:
    int fId = 0;
    std::unique_ptr<TBeamLoadList> fLoads;
};

// The kind of item Id; Nul when there is no such item (wmGetItemType).
TItemTypes GetItemTypeById(int id);
// Item Id, null when there is none (wmGetItem).
TBaseItem* GetItemById(int id);
// The span (m) of beam item Id; 0 when the item is not a beam (wmGetBeamSpan).
float GetBeamSpanById(int id);
// The load list of beam item Id; null after the error box "Could not find beam load list for
// item <Id>" when the item is not a beam (wmGetBeamLoadList).
TBeamLoadList* GetBeamLoadListById(int id);

} // namespace vt
