#pragma once

#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "tests/platform/core/temp_folder.h"

namespace services_testing {

// Preferences and persistent data in a fresh folder for the life of a test.
class TempPrefs {
  public:
    TempPrefs() {
        platform::PersistentData::SetFolder(folder_.path());
        platform::Prefs::Open(folder_ / "prefs.sqlite");
    }
    ~TempPrefs() {
        platform::Prefs::Close();
        platform::PersistentData::ResetFolderForTesting();
    }
    TempPrefs(const TempPrefs&) = delete;
    TempPrefs& operator=(const TempPrefs&) = delete;

  private:
    platform::testing::TempFolder folder_;
};

}  // namespace services_testing
