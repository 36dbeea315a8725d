// The tests' data folder: the same boot as the program's, on a temp folder of its own.
#include "tests/support/DataFolder.h"

#include <filesystem>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/files/PersistentData.h"
#include "engine/kits/Kits.h"
#include "engine/net/Reachability.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/PlayerPrefs.h"
#include "services/ApiHandler.h"
#include "services/DelegateHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/SoundPause.h"

namespace kq::testing {

namespace {
// Boots and shuts the stores, kits and world around one temp folder. The constructor makes the
// folder and opens it; the destructor closes it and deletes it. The process-wide statics are reset
// on both opening and closing, so a test neither inherits them from the one before nor leaves them
// to the next.
void ResetRunState() {
    GlobalScript::ResetSession();
    DelegateHandler::ClearAll();
    GamesTranslationManager::game_Translation.reset();
    GamesTranslationManager::gameTranslationDone = false;
    GamesTranslationManager::gameTranslationFailed = false;
    ApiHandler::openTutorial = nullptr;
    SoundPause::apply = nullptr;
    Reachability::ForceOffline(false);
    Time::timeScale = 1.0f;
}
}  // namespace

DataFolder::DataFolder(const std::string& prefix) {
    std::random_device random;
    path_ = (std::filesystem::temp_directory_path() /
             (prefix + "-" + std::to_string(random()) + std::to_string(random())))
                .string();
    std::filesystem::create_directories(path_);
    Open();
}

DataFolder::~DataFolder() {
    // The stores let go of their files before the folder is removed.
    Close();
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(path_, ignored);
}

void DataFolder::Open() {
    if (open_) return;
    open_ = true;
    Engine::Reset();
    SceneManager::ClearScenes();
    // The path is set before the stores and kits start.
    files::SetPersistentDataPath(path_);
    PlayerPrefs::Open(PrefsPath());
    CredentialStore::SetFolder(path_ + "/credentials");
    kits::Kits::Start(path_);
    ResetRunState();
}

void DataFolder::Close() {
    if (!open_) return;
    open_ = false;
    // The world goes first, so objects being destroyed still find the settings and kits open.
    Engine::Reset();
    SceneManager::ClearScenes();
    ResetRunState();
    PlayerPrefs::Close();
    kits::Kits::Stop();
    files::SetPersistentDataPath("");
    CredentialStore::SetFolder("");
}

}  // namespace kq::testing
