#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/log/Log.h"
#include "engine/system/Handle.h"

namespace Zeb {

/// One "needs saving" flag, shared by all the objects that go into one file.
class DataDirtyRecorder {
public:
    void SetIsDirty(bool dirty) { m_IsDirty = dirty; }
    bool GetIsDirty() const { return m_IsDirty; }

private:
    bool m_IsDirty = false;
};

/// Base of an object whose changes are tracked. Without a recorder it is never dirty.
class DataDirtyHandler {
public:
    /// The recorder must outlive this object.
    void SetDirtyRecorder(DataDirtyRecorder* recorder) { m_Recorder = recorder; }
    void SetDataDirty() { Mark(true); }
    void ResetDataDirty() { Mark(false); }
    bool GetIsDataDirty() const { return m_Recorder && m_Recorder->GetIsDirty(); }

protected:
    DataDirtyRecorder* m_Recorder = nullptr;

private:
    void Mark(bool dirty) {
        if (m_Recorder) {
            m_Recorder->SetIsDirty(dirty);
        }
    }
};

/// Hears what was wrong with a saved value that loading repaired rather than read.
using DamageNote = std::function<void(std::string_view problem)>;

/// Base of saved state. `Describe` lists the saved fields in file order; an absent optional is saved as null.
/// Timers and listeners bound to an object end with it, as when a loaded one is dropped.
class IDataClass : public DataDirtyHandler, public Trackable {
public:
    /// Gives a fresh object the state of a new player.
    virtual void InitWithEmptyData() {}
    /// Builds what follows from the saved fields, for fresh and loaded objects alike. Throwing rejects the file.
    virtual void OnDataLoadFinish() {}

    /// The saved fields whose values could not be used and were repaired, most of them to their first values. The
    /// file as it was is kept aside, and the player is told.
    const std::vector<std::string>& badFields() const { return m_BadFields; }
    /// The one way loading repairs a saved value rather than reading it: the log names the field and its `problem`.
    void NoteBadField(std::string field, std::string_view problem) {
        Log::e("The saved {0} cannot be used ({1})", field, problem);
        if (std::ranges::find(m_BadFields, field) == m_BadFields.end()) m_BadFields.push_back(std::move(field));
    }

private:
    std::vector<std::string> m_BadFields;
};

}  // namespace Zeb
