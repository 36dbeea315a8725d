// What follows the first panels' choices.
#include "legacy/AfterSelectionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"

namespace kq {

void AfterSelectionPanel::OnEnable() {
    if (PlayerPrefs::GetInt("GameFirstStart") == 0) return;
    // Closed with the first panels: left shown, it would close them again the next time they
    // open for another reason (the menu's language list).
    gameObject()->SetActive(false);
    if (Transform* first = transform()->parent()) first->gameObject()->SetActive(false);
}

}  // namespace kq
